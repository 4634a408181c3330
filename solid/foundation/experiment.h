#pragma once
// KSV3_experiment: a timing scope. Public members, solver stages and many
// passes open one for their duration; it measures nothing unless timing is
// switched on, so an untimed scope costs a few stores.

#include "solid/foundation/timer.h"

#include <cstdint>

class KSV3_experiment {
public:
    // An interval scope without a timer: it never times anything.
    explicit KSV3_experiment(const char* name);
    // A process timing scope, active when KSV3_TIME_DLL holds an integer
    // above 0; the number is not used.
    KSV3_experiment(const char* name, std::int32_t number);
    // A solver scope (solver true) or an assembly scope reporting to timer.
    KSV3_experiment(bool solver, KSV3_timer* timer, const char* name, std::int32_t level);
    KSV3_experiment(const KSV3_experiment&) = delete;
    KSV3_experiment& operator=(const KSV3_experiment&) = default;
    ~KSV3_experiment() { stop(); }

    // Reports the elapsed time once; later calls do nothing.
    void stop();
    // Excludes seconds from the elapsed time (time spent in the host).
    void subtract(double seconds) noexcept
    {
        m_subtracted += seconds;
        m_has_subtracted = true;
    }
    bool active() const noexcept { return m_active; }

private:
    void start(const char* name, std::int32_t level);

    KSV3_timer* m_timer = nullptr; // the timer that reports, null when none
    double m_start;                // clock reading at the start, NaN before
    KSV3_experiment_type m_type;   // kind of scope
    bool m_active = false;         // being timed
    double m_subtracted = 0.0;     // time to exclude
    bool m_has_subtracted = false; // subtract was called
};
