#pragma once
// KSV3_timer: receives the elapsed times of timing scopes (KSV3_experiment)
// and reports each labelled with the names of the scopes that enclose it on
// the same thread. A timer stays silent until a clock is installed; the host
// installs a clock and report functions per system, and the process timer of
// KSV3_TIME_DLL has a built-in clock and prints to standard output.

#include "numeric/mutex.h"
#include "solid/api/hash_table.h"
#include "solid/foundation/zq_stl_stack.h"

#include <cstdint>

enum KSV3_experiment_type : std::int32_t {
    KSV3_EXPERIMENT_SOLVER = 0,   // solver stages and public members
    KSV3_EXPERIMENT_ASSEMBLY = 1, // the assembly manager's members
    KSV3_EXPERIMENT_INTERVAL = 2, // printed intervals
    KSV3_EXPERIMENT_PROCESS = 3   // process timing switched on by KSV3_TIME_DLL
};

// Writes the current time in seconds.
using KSV3_clock_function = void (*)(double* seconds);
// Receives a label and an elapsed time in seconds.
using KSV3_report_function = void (*)(const char* label, double seconds);

class KSV3_timer {
public:
    // The names of a thread's open scopes, innermost on top; names are not copied.
    using name_stack = Tarvo::ksv3::zq_stl::stack<void*, 4>;

    // Level and maximum depth from the process-wide values; nothing installed.
    KSV3_timer();
    ~KSV3_timer();
    KSV3_timer(const KSV3_timer&) = delete;
    KSV3_timer& operator=(const KSV3_timer&) = delete;

    // Installs the host's functions; a null entry leaves that function unset.
    void register_functions(KSV3_clock_function clock, KSV3_report_function solver_report,
                            KSV3_report_function assembly_report) noexcept;
    bool has_clock() const noexcept { return m_clock != nullptr; }
    // The clock's reading; needs a clock.
    double now() const;

    // Starts a scope: false when it is not to be timed, else pushes its name
    // as a scope would and writes the clock's reading to start.
    bool new_experiment(KSV3_experiment_type type, const char* name, double* start, std::int32_t level);
    // Reports a scope's elapsed time and closes its name.
    void output(KSV3_experiment_type type, double elapsed, bool has_subtracted, double subtracted);

    // The process-wide timing level and maximum timing depth that new timers take.
    static void set_timing_level(std::int32_t level) noexcept;
    static void set_max_timing_depth(std::int32_t depth) noexcept;

private:
    // The calling thread's name stack in the solver or assembly table, made on first use.
    name_stack* stack();
    name_stack* lnk_stack();
    name_stack* stack_in(KSV3_hash_table<std::uint64_t, name_stack*>& table);
    // Whether the calling thread has a name stack in the solver table.
    bool existing_stack();
    // Whether the calling thread timed first, or no thread has timed yet.
    bool first_timed_thread();

    Tarvo::ksv3::common::v1::recursive_mutex m_lock;               // guards the two tables
    KSV3_hash_table<std::uint64_t, name_stack*> m_solver_stacks;   // per thread, types 0, 2, 3
    KSV3_hash_table<std::uint64_t, name_stack*> m_assembly_stacks; // per thread, type 1
    Tarvo::ksv3::zq_stl::stack<name_stack*, 4> m_all_stacks;       // every name stack, for deletion
    std::int32_t m_level;                                          // timing level
    std::int32_t m_max_depth;                                      // solver scopes timed per thread
    KSV3_clock_function m_clock = nullptr;
    KSV3_report_function m_solver_report = nullptr;
    KSV3_report_function m_assembly_report = nullptr;
};

// Seconds since the first call in the process, from the high-resolution counter.
double KSV3_perf_time();
