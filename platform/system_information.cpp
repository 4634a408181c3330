#include "platform/system_information.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <xmmintrin.h>
#define TARVO_X86 1
#endif

namespace Tarvo::platform {

probed_text processor_brand()
{
    probed_text brand;
#ifdef TARVO_X86
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    __cpuid(0x80000000u, eax, ebx, ecx, edx);
    const unsigned highest = eax;
    char text[49] = {};
    for (unsigned leaf = 0x80000002u; leaf <= 0x80000004u; ++leaf) {
        if (leaf > highest)
            break;
        unsigned regs[4] = {};
        __cpuid(leaf, regs[0], regs[1], regs[2], regs[3]);
        std::memcpy(text + 16 * (leaf - 0x80000002u), regs, sizeof regs);
    }
    brand.text = text;
    brand.read = highest >= 0x80000004u;
#endif
    return brand;
}

std::string compiler_text()
{
#if defined(__clang__)
    return std::string("LLVM clang ") + __clang_version__;
#elif defined(__GNUC__)
    return std::string("GNU g++ ") + __VERSION__;
#else
    return "unknown compiler";
#endif
}

probed_word floating_point_control_word()
{
#ifdef TARVO_X86
    // The control bits only: the low six bits of the register are sticky exception flags.
    constexpr std::uint32_t exception_flags = 0x3F;
    return {static_cast<std::uint32_t>(_mm_getcsr()) & ~exception_flags, true};
#else
    return {};
#endif
}

probed_word fused_multiply_add_enabled()
{
#ifdef TARVO_X86
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return {};
    const bool offered = (ecx & bit_FMA) != 0;
#if defined(__FMA__)
    constexpr bool built_with_fma = true;
#else
    constexpr bool built_with_fma = false;
#endif
    return {offered && built_with_fma ? 1u : 0u, true};
#else
    return {};
#endif
}

probed_text operating_system_text()
{
    utsname names{};
    if (uname(&names) != 0)
        return {};
    int major = 0, minor = 0;
    std::sscanf(names.release, "%d.%d", &major, &minor);
    char text[128];
    std::snprintf(text, sizeof text, "%s version %d.%d", names.sysname, major, minor);
    return {text, true};
}

probed_text physical_memory_text()
{
    struct sysinfo info {};
    if (sysinfo(&info) != 0)
        return {};
    const unsigned long long unit = info.mem_unit;
    const unsigned long long total = static_cast<unsigned long long>(info.totalram) * unit;
    const unsigned long long available = static_cast<unsigned long long>(info.freeram) * unit;
    char text[96];
    std::snprintf(text, sizeof text, "Physical Total %dMB, Free %dMB", static_cast<int>(total >> 20),
                  static_cast<int>(available >> 20));
    return {text, true};
}

local_time current_local_time()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    local_time result;
    result.year = parts.tm_year + 1900;
    result.month = parts.tm_mon + 1;
    result.day = parts.tm_mday;
    result.hour = parts.tm_hour;
    result.minute = parts.tm_min;
    result.second = parts.tm_sec;
    result.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    result.weekday = parts.tm_wday;
    return result;
}

std::string system_information_block()
{
    char line[512];
    std::string block = "#\n";
    std::snprintf(line, sizeof line, "# CPU: %s\n", processor_brand().text.c_str());
    block += line;
    std::snprintf(line, sizeof line, "# Platform: %s\n", compiler_text().c_str());
    block += line;
    std::snprintf(line, sizeof line, "# _controlfp: 0x%x\n", floating_point_control_word().value);
    block += line;
    std::snprintf(line, sizeof line, "# FMA3: %s\n", fused_multiply_add_enabled().value ? "enabled" : "disabled");
    block += line;
    const probed_text os = operating_system_text();
    std::snprintf(line, sizeof line, "# OS: %s\n", os.read ? os.text.c_str() : "Unknown");
    block += line;
    const probed_text memory = physical_memory_text();
    if (memory.read) {
        std::snprintf(line, sizeof line, "# Memory: %s\n", memory.text.c_str());
        block += line;
    }
    block += "#\n";
    return block;
}

} // namespace Tarvo::platform
