#include "kernel/api/perf_time_pending.h"

#include "platform/clocks.h"

extern "C" double TPX_perf_time()
{
    static const std::int64_t epoch = Tarvo::platform::performance_counter();
    return static_cast<double>(Tarvo::platform::performance_counter() - epoch) /
           static_cast<double>(Tarvo::platform::performance_frequency());
}
