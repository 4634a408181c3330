#pragma once
// Timing scopes. An RXS_experiment times the block it lives in when its
// owner has set up an RXS_timing_mgr with an interface: the manager keeps the
// names of the open experiments and, as each ends, hands the interface a line
// naming the whole nesting path with the elapsed seconds. Without a manager
// an experiment costs two pointer tests.

#include "flat/utility/ksv2_ptr_stack.h"
#include "platform/critical_section.h"

#include <memory>

class RXS_timer;

// Which area of the system an experiment belongs to; it chooses the start
// of the report text.
enum RXS_experiment_module : int {
    RXS_EXPERIMENT_UTILITY = 0,
    RXS_EXPERIMENT_KSV2 = 1,
    RXS_EXPERIMENT_GQS = 2,
    RXS_EXPERIMENT_INTERVAL = 3,
    RXS_EXPERIMENT_FRUSTUM_INTERVAL = 4, // counted but never reported
    RXS_EXPERIMENT_QW2 = 5
};

// Receives finished measurements; process_seconds is null when only the
// elapsed time was measured.
class RXS_timing_itf {
public:
    virtual void report_time(const char* text, double seconds, double* process_seconds) = 0;
    virtual ~RXS_timing_itf() = default;
};

class RXS_timing_mgr {
public:
    // The environment variable whose value above 0 switches timing on, with
    // that value as the greatest nesting depth timed.
    static constexpr const char* environment_variable = "N2R_TIME_DLL";

    RXS_timing_mgr(RXS_timing_itf* itf, int level, int max_depth);

    void set_level(int level) { m_level = level; }
    void set_max_depth(int max_depth) { m_max_depth = max_depth; }
    RXS_timing_itf* interface() const { return m_itf; }

    // Refuses a level above the manager's or a full depth; else opens name.
    bool new_experiment(RXS_experiment_module module, const char* name, int level);
    // Reports the ending (innermost) experiment and closes its name.
    void output(RXS_experiment_module module, double seconds, double* process_seconds);

    // The depth asked for by N2R_TIME_DLL; 0 (no timing) when it is unset or
    // not above 0.
    static int max_depth_from_environment();

private:
    // Experiments of host tasks on several threads share the name stack.
    Tarvo::platform::critical_section m_lock;
    ksv2_ptr_stack m_open_names;
    RXS_timing_itf* m_itf;
    int m_max_depth;
    int m_level;
};

class RXS_experiment {
public:
    RXS_experiment(RXS_experiment_module module, RXS_timing_mgr* manager, const char* name, int level,
                   bool process_time);
    // Module 4, level 0, elapsed time only.
    RXS_experiment(RXS_timing_mgr* manager, const char* name);
    ~RXS_experiment();
    RXS_experiment(const RXS_experiment&) = delete;
    RXS_experiment& operator=(const RXS_experiment&) = delete;

    // Reports once; later calls do nothing.
    void stop();

private:
    std::unique_ptr<RXS_timer> m_process_timer;
    RXS_experiment_module m_module;
    bool m_started = false;
    RXS_timing_mgr* m_manager;
    std::unique_ptr<RXS_timer> m_elapsed_timer;
};
