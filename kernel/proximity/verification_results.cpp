// Verification mode: the world's switch, the record of collision verdicts and
// the enquiries that read them.

#include "kernel/proximity/verification_results.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/core_blocks.h"

void TPX_verification_results::record(TPX_instance_set* first, TPX_instance_set* second, std::int32_t outcome)
{
    if (outcome == 0 && m_failures_only)
        return;
    TPX_lock_guard guard(&m_mutex);
    m_outcomes.push(outcome);
    m_pairs.first_sets().push(first);
    m_pairs.second_sets().push(second);
}

void TPX_verification_results::clear()
{
    TPX_lock_guard guard(&m_mutex);
    m_outcomes.clear();
    m_pairs.first_sets().clear();
    m_pairs.second_sets().clear();
}

void TPX_verification_results::get(TPX_NODE** first, TPX_NODE** second, int* outcomes) const
{
    TPX_lock_guard guard(&m_mutex);
    for (std::int32_t i = 0; i < m_outcomes.size(); ++i) {
        TPX_instance_set* a = nullptr;
        TPX_instance_set* b = nullptr;
        std::int32_t outcome = 0;
        m_outcomes.examine(&outcome, i);
        m_pairs.first_sets().examine(&a, i);
        m_pairs.second_sets().examine(&b, i);
        first[i] = cast_tpx_node(a);
        second[i] = cast_tpx_node(b);
        outcomes[i] = outcome;
    }
}

TPX_OUTCOME QV_world::set_verification_mode(int mode)
{
    if (mode == 0) {
        TPX_delete(verification_results);
        verification_results = nullptr;
        cl_ap_verification = false;
        return TPX_OUTCOME_OK;
    }
    if (mode & 2) {
        if (verification_results)
            verification_results->set_failures_only(false);
        else
            verification_results = TPX_new<TPX_verification_results>(false);
    } else if ((mode & 1) && !verification_results) {
        verification_results = TPX_new<TPX_verification_results>(true);
    }
    cl_ap_verification = (mode & 4) != 0;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_collision_verification_results(int capacity, TPX_NODE** first, TPX_NODE** second,
                                                         int* outcomes, int* count) const
{
    if (!count)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    if (!verification_results) {
        *count = 0;
        return TPX_OUTCOME_NOT_COMPUTED;
    }
    *count = verification_results->count();
    if (first && second && outcomes && capacity >= *count)
        verification_results->get(first, second, outcomes);
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_cl_ap_verification_result(int* outcome) const
{
    if (!outcome)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    if (!cl_ap_verification) {
        *outcome = -1;
        return TPX_OUTCOME_NOT_COMPUTED;
    }
    *outcome = cl_ap_verification_result;
    return TPX_OUTCOME_OK;
}
