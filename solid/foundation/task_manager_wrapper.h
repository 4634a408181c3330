#pragma once
// Task batches. The solver creates no threads: work that can run in parallel
// is packed into a batch (KSV3_int_task_manager) and either run in the
// calling thread or handed to the host, which runs each task through the
// single-task entry with the batch pointer it was given. A host that cannot
// run tasks gets them run in the calling thread.

#include "solid/foundation/task.h"

#include <cstdint>
#include <vector>

class KSV3_base_frustum;
class KSV3_g3_globals;

class KSV3_int_task_manager {
public:
    KSV3_int_task_manager(KSV3_g3_globals* globals, KSV3_base_frustum* frustum) noexcept
        : m_globals(globals), m_frustum(frustum)
    {
    }
    KSV3_int_task_manager(const KSV3_int_task_manager&) = delete;
    KSV3_int_task_manager& operator=(const KSV3_int_task_manager&) = delete;
    ~KSV3_int_task_manager() { delete_tasks(); }

    // Takes ownership of the task.
    void add_task(KSV3_task* task) { m_tasks.push_back(task); }
    // Runs the task of that index; INVALID for an index outside the batch.
    KSV3_task_outcome run_task(std::int32_t index);
    // Runs every task in order in the calling thread.
    bool run_all_tasks();
    // Deletes every task and empties the batch.
    void delete_tasks();

    std::int32_t task_count() const noexcept { return static_cast<std::int32_t>(m_tasks.size()); }
    const std::vector<KSV3_task*>& tasks() const noexcept { return m_tasks; }
    KSV3_g3_globals* globals() const noexcept { return m_globals; }
    std::int32_t mode() const noexcept { return m_mode; }
    void set_mode(std::int32_t mode) noexcept { m_mode = mode; }
    KSV3_base_frustum* frustum() const noexcept { return m_frustum; }

private:
    KSV3_g3_globals* m_globals;      // the system's geometry globals
    std::vector<KSV3_task*> m_tasks; // owned, in the order added
    std::int32_t m_mode = 1;         // 1 calling thread, 0 the host
    KSV3_base_frustum* m_frustum;    // asks the host to run the batch
};

class KSV3_task_manager_wrapper {
public:
    // An empty batch that runs in the calling thread.
    KSV3_task_manager_wrapper(KSV3_g3_globals* globals, KSV3_base_frustum* frustum);
    ~KSV3_task_manager_wrapper();
    KSV3_task_manager_wrapper(const KSV3_task_manager_wrapper&) = delete;
    KSV3_task_manager_wrapper& operator=(const KSV3_task_manager_wrapper&) = delete;

    void add_task(KSV3_task* task) { m_batch->add_task(task); }
    // Hands the batch to the host when executed.
    void use_frustum() noexcept { m_batch->set_mode(0); }
    // Runs the batch; false when the host answered with an error.
    bool execute();
    // Every task finished (true for an empty batch).
    bool all_tasks_ran_ok() const;
    // What the host gets back as the batch pointer.
    KSV3_int_task_manager* batch() const noexcept { return m_batch; }

private:
    KSV3_int_task_manager* m_batch; // owned
};
