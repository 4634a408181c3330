#include "kernel/api/tpx_task_array_manager.h"

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_journal.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_jou_data.h"
#include "kernel/foundation/core_blocks.h"

TPX_task_array_manager::TPX_task_array_manager(QV_world* world_, int count_, void* const* data, task_function function)
    : world(world_), count(0), tasks(nullptr)
{
    if (count_ <= 0)
        return;
    tasks = static_cast<TPX_TASK**>(TPX_allocate_counted(static_cast<std::uint64_t>(count_), sizeof(TPX_TASK*)));
    if (!tasks)
        return;
    for (; count < count_; ++count) {
        tasks[count] = TPX_new<TPX_TASK>(TPX_TASK{function, data[count], TPX_OUTCOME_NOT_COMPUTED});
        if (!tasks[count])
            break;
    }
    if (count < count_) {
        // A partial array cannot do the computation's work.
        for (int i = 0; i < count; ++i)
            TPX_delete(tasks[i]);
        TPX_free_counted(tasks);
        tasks = nullptr;
        count = 0;
    }
}

TPX_task_array_manager::~TPX_task_array_manager()
{
    for (int i = 0; i < count; ++i)
        TPX_delete(tasks[i]);
    if (tasks)
        TPX_free_counted(tasks);
}

bool TPX_task_array_manager::run(TPX_TASK& task)
{
    task.outcome = task.function(task.data);
    return task.outcome == TPX_OUTCOME_ABORTED;
}

TPX_OUTCOME TPX_task_array_manager::run_tasks(task_function function)
{
    if (count == 0)
        return TPX_OUTCOME_OK;
    const bool new_function = function && function != tasks[0]->function;
    if (new_function || started) {
        for (int i = 0; i < count; ++i) {
            tasks[i]->outcome = TPX_OUTCOME_NOT_COMPUTED;
            if (new_function)
                tasks[i]->function = function;
        }
        ran_serially = true;
    }
    if (!tasks[0]->function)
        return TPX_OUTCOME_ERROR;
    started = true;
    if (allow_host) {
        const TPX_F_OUTCOME answer =
            world->callback_manager->QV_FQV_run_multiple_tasks(world->application_pointer, count, tasks);
        if (answer != TPX_F_OUTCOME_NOT_IMPLEMENTED && answer != TPX_F_OUTCOME_NOT_REGISTERED) {
            ran_serially = false;
            return check_outcomes(answer);
        }
    }
    return run_serially();
}

TPX_OUTCOME TPX_task_array_manager::run_serially()
{
    for (int i = 0; i < count; ++i)
        if (run(*tasks[i]))
            return TPX_OUTCOME_ABORTED;
    return check_outcomes(TPX_F_OUTCOME_OK);
}

TPX_OUTCOME TPX_task_array_manager::check_outcomes(int host_answer)
{
    TPX_OUTCOME result = host_answer == TPX_F_OUTCOME_ERROR ? TPX_OUTCOME_ERROR : TPX_OUTCOME_OK;
    int unfinished = 0;
    for (int i = 0; i < count; ++i) {
        if (result == TPX_OUTCOME_ABORTED)
            return result;
        const TPX_OUTCOME outcome = tasks[i]->outcome;
        if (outcome == TPX_OUTCOME_NOT_COMPUTED || outcome == TPX_OUTCOME_ERROR) {
            result = TPX_OUTCOME_ERROR;
            ++unfinished;
        } else if (outcome == TPX_OUTCOME_ABORTED) {
            result = TPX_OUTCOME_ABORTED;
        }
    }
    if (result == TPX_OUTCOME_ABORTED || unfinished == 0)
        return result;
    if (TPX_journal_file* jfile = world->jfile(TPX_JOURNAL_KIND_CALLBACKS, false)) {
        QV_JOURNAL entry(jfile, nullptr, nullptr);
        entry.application_error_message(world->jfile(0, true), "Not all tasks have been executed.", 1);
    }
    return TPX_OUTCOME_ERROR;
}
