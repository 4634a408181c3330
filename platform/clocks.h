#pragma once
// Clocks for timing scopes: a high-resolution counter with its frequency, and
// the processor time used by the process.

#include <cstdint>

namespace Tarvo::platform {

// Ticks of a monotonic high-resolution counter.
std::int64_t performance_counter();

// Ticks of performance_counter() per second.
std::int64_t performance_frequency();

// Processor time used by the whole process, in seconds.
double process_clock_seconds();

} // namespace Tarvo::platform
