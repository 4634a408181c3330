#include "solid/foundation/task_manager_wrapper.h"

#include "solid/geometry/base_frustum.h"

namespace {
constexpr std::int32_t run_in_calling_thread = 1;
constexpr std::int32_t run_by_host = 0;
} // namespace

KSV3_task_outcome KSV3_int_task_manager::run_task(std::int32_t index)
{
    if (index < 0 || index >= task_count())
        return KSV3_TASK_OUTCOME_INVALID;
    m_tasks[static_cast<std::size_t>(index)]->run();
    return KSV3_TASK_OUTCOME_OK;
}

bool KSV3_int_task_manager::run_all_tasks()
{
    for (KSV3_task* task : m_tasks)
        task->run();
    return true;
}

void KSV3_int_task_manager::delete_tasks()
{
    for (KSV3_task* task : m_tasks)
        delete task;
    m_tasks.clear();
    m_tasks.shrink_to_fit();
}

KSV3_task_manager_wrapper::KSV3_task_manager_wrapper(KSV3_g3_globals* globals, KSV3_base_frustum* frustum)
    : m_batch(new KSV3_int_task_manager(globals, frustum))
{
}

KSV3_task_manager_wrapper::~KSV3_task_manager_wrapper()
{
    delete m_batch;
}

bool KSV3_task_manager_wrapper::execute()
{
    switch (m_batch->mode()) {
    case run_in_calling_thread:
        return m_batch->run_all_tasks();
    case run_by_host:
        switch (m_batch->frustum()->run_multiple_tasks(m_batch->task_count(), m_batch)) {
        case KSV3_F_OUTCOME_OK:
            return true;
        case KSV3_F_OUTCOME_NOT_IMPLEMENTED:
        case KSV3_F_OUTCOME_NOT_REGISTERED:
            return m_batch->run_all_tasks();
        default:
            return false;
        }
    default:
        return false;
    }
}

bool KSV3_task_manager_wrapper::all_tasks_ran_ok() const
{
    for (const KSV3_task* task : m_batch->tasks())
        if (task->run_state() != KSV3_TASK_FINISHED)
            return false;
    return true;
}
