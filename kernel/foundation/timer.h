#pragma once
// Timing scopes and the timers they report to. A scope (TPX_experiment) opens
// at the start of an operation and closes at its end; the world's current
// timer reads the host's clock at both ends and reports the elapsed time with
// the names of the scopes open at that moment. Timing is off until the host
// switches it on, and the process-wide timing level limits it to coarse scopes.

#include <cstdint>

class QV_stack;

using TPX_clock_function = void (*)(double* time);
using TPX_report_function = void (*)(const char* label, double elapsed);

// What the host hands to TPX_DEB::performance.
struct TPX_timing_functions {
    TPX_clock_function clock;
    TPX_report_function report;
    std::int32_t level;
};

// The process-wide timing level: a scope is timed when its level is at most
// this (0 times only the model-definition and collision-service calls, 2
// times everything, a negative level nothing). 0 when the library is loaded.
std::int32_t TPX_timing_level();
void TPX_set_timing_level(std::int32_t level);

class TPX_basic_timer {
public:
    virtual void stop(double elapsed) = 0;
    // True for the timer lent by the assembly manager.
    virtual bool is_lent() const = 0;
    virtual ~TPX_basic_timer() = default;
    // Answers whether the scope is timed; when it is, *start holds its start.
    virtual bool start(const char* name, double* start, std::int32_t level) = 0;

    TPX_clock_function clock = nullptr;   // writes the current time
    TPX_report_function report = nullptr; // may be null: nothing is reported
};

// Keeps the names of the open timed scopes, innermost on top. One thread at a
// time: with tasks running in parallel, timing must stay off.
class TPX_timer final : public TPX_basic_timer {
public:
    // Without a name stack (the host's memory functions gave none) the timer
    // must not be made current.
    TPX_timer();
    ~TPX_timer() override;
    TPX_timer(const TPX_timer&) = delete;
    TPX_timer& operator=(const TPX_timer&) = delete;

    bool start(const char* name, double* start, std::int32_t level) override;
    // Reports "TPX_timer <" and the open names, innermost first, joined by
    // " - "; then pops the innermost name.
    void stop(double elapsed) override;
    bool is_lent() const override { return false; }
    bool has_name_stack() const { return m_names != nullptr; }

private:
    QV_stack* m_names; // names of the open timed scopes
};

// One slot of the assembly manager's notification table.
using TPX_lnk_notification = void (*)();

// Forwards scopes to the assembly manager's timing call-backs: slots 10
// (start: name, start time, level; non-zero when timed) and 11 (stop: the
// elapsed time) of the world's notification table. Keeps nothing itself.
class TPX_LX_timer final : public TPX_basic_timer {
public:
    static constexpr int start_slot = 10;
    static constexpr int stop_slot = 11;
    using start_call = std::int32_t (*)(const char* name, double* start, std::int32_t level);
    using stop_call = void (*)(double elapsed);

    // notifications: the world's field holding its table, read at each call.
    explicit TPX_LX_timer(TPX_lnk_notification* const* notifications) : m_notifications(notifications) {}

    bool start(const char* name, double* start, std::int32_t level) override;
    void stop(double elapsed) override;
    bool is_lent() const override { return true; }

private:
    TPX_lnk_notification* const* m_notifications; // the world's table field
};

// One timing scope; scopes close in the reverse order of opening.
class TPX_experiment {
public:
    // timer: the world's current timer, or null when timing is off.
    TPX_experiment(TPX_basic_timer* timer, const char* name, std::int32_t level);
    ~TPX_experiment();
    TPX_experiment(const TPX_experiment&) = delete;
    TPX_experiment& operator=(const TPX_experiment&) = delete;

private:
    TPX_basic_timer* m_timer; // null when the scope is not timed
    double m_start = 0.0;     // the clock's reading when the scope opened
};

// Seconds since the first call in the process, on a monotonic clock.
extern "C" double TPX_perf_time();
