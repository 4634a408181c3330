#pragma once
// KSV3_task: one piece of work of a batch that may run on a host thread.

#include <cstdint>

// What the single-task entry answers the host.
enum KSV3_task_outcome : int { KSV3_TASK_OUTCOME_OK = 0, KSV3_TASK_OUTCOME_INVALID = 1, KSV3_TASK_OUTCOME_ABORTED = 2 };

// How far a task has run.
enum KSV3_task_run_state : std::int32_t { KSV3_TASK_NOT_RUN = 0, KSV3_TASK_RUNNING = 1, KSV3_TASK_FINISHED = 2 };

class KSV3_task {
public:
    KSV3_task() noexcept = default;
    KSV3_task(const KSV3_task&) = delete;
    KSV3_task& operator=(const KSV3_task&) = delete;
    virtual ~KSV3_task() = default;
    // Does the work; sets the run state as it goes.
    virtual void run() = 0;

    KSV3_task_run_state run_state() const noexcept { return m_state; }

protected:
    void set_run_state(KSV3_task_run_state state) noexcept { m_state = state; }

private:
    KSV3_task_run_state m_state = KSV3_TASK_NOT_RUN;
};
