#pragma once
// Independent units of work of one computation packed as tasks and handed to the
// host all at once; the host runs each through run_single_task on any thread.
// A host that declines gets them run one after another in the calling thread.

#include "kernel/api/tpx_records.h"

class QV_world;

class TPX_task_array_manager {
public:
    using task_function = TPX_OUTCOME (*)(void* data);

    // One task per data pointer, in order, each not yet computed; tasks that
    // cannot be allocated leave the array empty.
    TPX_task_array_manager(QV_world* world, int count, void* const* data, task_function function);
    ~TPX_task_array_manager();
    TPX_task_array_manager(const TPX_task_array_manager&) = delete;
    TPX_task_array_manager& operator=(const TPX_task_array_manager&) = delete;

    // Runs the array, with a new function when one is given.
    TPX_OUTCOME run_tasks(task_function function);
    // Runs every task in the calling thread, stopping after an abort.
    TPX_OUTCOME run_serially();
    // The array's outcome from its tasks' and the host's answer.
    TPX_OUTCOME check_outcomes(int host_answer);

    // Runs one task; answers whether it aborted.
    static bool run(TPX_TASK& task);

    int task_count() const { return count; }
    TPX_TASK* task(int i) const { return tasks[i]; }

    bool allow_host = true;
    bool started = false;
    bool ran_serially = true;

private:
    QV_world* world;
    int count;
    TPX_TASK** tasks;
};
