#pragma once
// Seconds since the first call in the process, on a monotonic clock.
extern "C" double TPX_perf_time();
