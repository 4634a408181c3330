#include "kernel/foundation/system_info.h"

#include "platform/system_information.h"

#include <cstdio>

namespace {

// The compiler text reads "<maker> <product> <version...>".
void split_build_text(const std::string& text, TPX_string& maker, TPX_string& product, TPX_string& version)
{
    const std::size_t first = text.find(' ');
    const std::size_t second = first == std::string::npos ? std::string::npos : text.find(' ', first + 1);
    maker = text.substr(0, first).c_str();
    product = first == std::string::npos ? "" : text.substr(first + 1, second - first - 1).c_str();
    version = second == std::string::npos ? "" : text.substr(second + 1).c_str();
}

} // namespace

TPX_system_info::TPX_system_info()
{
    namespace platform_info = Tarvo::platform;
    split_build_text(platform_info::compiler_text(), build_maker, build_product, build_version);
    platform = build_maker + " " + build_product + " " + build_version;

    const platform_info::probed_text brand = platform_info::processor_brand();
    processor = brand.text.c_str();
    processor_known = brand.read;

    const platform_info::probed_word word = platform_info::floating_point_control_word();
    control_word = word.value;
    control_word_known = word.read;

    const platform_info::probed_word fma = platform_info::fused_multiply_add_enabled();
    fma3_enabled = fma.value != 0;
    fma3_known = fma.read;

    const platform_info::probed_text system = platform_info::operating_system_text();
    operating_system = system.text.c_str();
    operating_system_known = system.read;

    const platform_info::probed_text physical = platform_info::physical_memory_text();
    memory = physical.text.c_str();
    memory_known = physical.read;
}

const char* TPX_system_info::report()
{
    report_text = "#\n";
    if (processor_known)
        report_text += "# CPU: " + processor + "\n";
    report_text += "# Platform: " + platform + "\n";
    if (control_word_known) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(control_word));
        report_text += TPX_string("# _controlfp: 0x") + hex + "\n";
    }
    if (fma3_known)
        report_text += TPX_string("# FMA3: ") + (fma3_enabled ? "enabled" : "disabled") + "\n";
    if (operating_system_known)
        report_text += "# OS: " + operating_system + "\n";
    if (memory_known)
        report_text += "# Memory: " + memory + "\n";
    report_text += "#\n";
    return report_text.c_str();
}
