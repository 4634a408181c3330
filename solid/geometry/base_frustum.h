#pragma once
// KSV3_base_frustum: the call-backs into the host that the solver's
// foundation uses. The host's table is installed at registration; an
// optional call-back the host left out answers its default.

#include <cstdint>

// The result of a call-back into the host.
enum KSV3_f_outcome : int {
    KSV3_F_OUTCOME_OK = 0,
    KSV3_F_OUTCOME_ERROR = 1,
    KSV3_F_OUTCOME_NOT_IMPLEMENTED = 2,
    KSV3_F_OUTCOME_NOT_REGISTERED = 3
};

// The host runs every task of the batch, each through the single-task entry
// with the batch pointer and the task's index, and returns when all have run.
using KSV3_run_multiple_tasks_function = KSV3_f_outcome (*)(void* dimension_system, std::int32_t count, void* batch);

class KSV3_base_frustum {
public:
    // No call-back registered; dimension_system is passed back to the host.
    explicit KSV3_base_frustum(void* dimension_system) noexcept : m_dimension_system(dimension_system) {}
    KSV3_base_frustum(const KSV3_base_frustum&) = delete;
    KSV3_base_frustum& operator=(const KSV3_base_frustum&) = delete;
    virtual ~KSV3_base_frustum() = default;

    // A null function restores the default.
    void set_run_multiple_tasks(KSV3_run_multiple_tasks_function function) noexcept { m_run_multiple_tasks = function; }
    // Asks the host to run a batch; NOT_REGISTERED when it registered no function.
    virtual KSV3_f_outcome run_multiple_tasks(std::int32_t count, void* batch) const;

protected:
    void* dimension_system() const noexcept { return m_dimension_system; }

private:
    void* m_dimension_system;                                        // handed back to the host
    KSV3_run_multiple_tasks_function m_run_multiple_tasks = nullptr; // the host's, or null
};
