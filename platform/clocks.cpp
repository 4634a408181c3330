#include "platform/clocks.h"

#include <ctime>

namespace Tarvo::platform {

namespace {
constexpr std::int64_t nanoseconds_per_second = 1000000000;
}

std::int64_t performance_counter()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * nanoseconds_per_second + now.tv_nsec;
}

std::int64_t performance_frequency()
{
    return nanoseconds_per_second;
}

double process_clock_seconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / nanoseconds_per_second;
}

} // namespace Tarvo::platform
