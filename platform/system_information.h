#pragma once
// What the journal headers say about the machine: processor brand, compiler,
// floating-point control state, operating system, memory and local time.
// Each probe reports whether it could read its answer.

#include <cstdint>
#include <string>

namespace Tarvo::platform {

struct probed_text {
    std::string text;
    bool read = false;
};

struct probed_word {
    std::uint32_t value = 0;
    bool read = false;
};

struct local_time {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 0; // 0 is Sunday
};

// The 48-character brand text of the processor's extended information leaves,
// unchanged (leading blanks kept); empty and unread where they are not offered.
probed_text processor_brand();

// The compiler's vendor, name and version texts joined by single blanks.
std::string compiler_text();

// The floating-point control and status word of the calling thread.
probed_word floating_point_control_word();

// Whether the processor offers fused multiply-add and the build uses it.
probed_word fused_multiply_add_enabled();

// The operating system's name and release, e.g. "Linux version 6.1".
probed_text operating_system_text();

// "Physical Total %dMB, Free %dMB"; unread when memory cannot be queried.
probed_text physical_memory_text();

// The current local time.
local_time current_local_time();

// The system-information block of a journal header, one "#" line each:
// "#", CPU, Platform, _controlfp, FMA3, OS, Memory (dropped when unread), "#".
std::string system_information_block();

} // namespace Tarvo::platform
