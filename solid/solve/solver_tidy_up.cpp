// The last stage of a compute: output statuses for the host, the check
// that every solved dimension really holds, the statuses of dimensions
// between rigid bodies, and the choice of the transform copy the host reads.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/d_node.h"
#include "solid/graph/v_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

#include <initializer_list>

bool KSV3_solver::tidy_up(bool jiggled, bool* satisfied)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::tidy_up", 1);
    set_output_statuses(jiggled);
    if (jiggled)
        hack_mark_underdefined();
    const bool all_satisfied = post_solve_satisfied(satisfied);
    const KSV3_user_settings& settings = *m_globals->user_settings();
    if (settings.solve_between_rigid_statuses())
        calculate_between_rigid_statuses();
    m_globals->set_last_apply_transforms(m_globals->apply_transforms());
    const KSV3_at_status for_host = jiggled && settings.local_solve() ? KSV3_AT_STATUS_2 : KSV3_AT_STATUS_1;
    m_globals->set_apply_transforms(for_host);
    m_globals->set_last_solution_transform(for_host);
    return all_satisfied;
}

bool KSV3_solver::post_solve_satisfied(bool* all_solved)
{
    const KSV3_d_node_status not_consistent = m_globals->user_settings()->version_number() != KSV3_STATUS_VERSION_240
                                                  ? KSV3_D_NOT_CONSISTENT_UNKNOWN
                                                  : KSV3_D_NOT_CONSISTENT;
    bool solved = true;
    bool answer = true;
    KSV3_v_node_list* equations = m_partition->equation_list();
    for (KSV3_v_node_list* list : {m_partition->dimension_list(), m_partition->radius_list(), equations}) {
        for (KSV3_node_iter it(list); it.cur() != nullptr; it.next()) {
            auto* node = static_cast<KSV3_v_node*>(it.cur());
            if (node->system(true))
                continue;
            if (node->ksv_status() != KSV3_D_SOLVED) {
                solved = false;
                continue;
            }
            if (node->satisfied(true, nullptr))
                continue;
            if (list == equations)
                node->set_output_status(not_consistent);
            else
                node->set_worse_output_status(not_consistent, nullptr);
            solved = false;
            answer = false;
        }
    }
    if (all_solved != nullptr)
        *all_solved = solved;
    return answer;
}
