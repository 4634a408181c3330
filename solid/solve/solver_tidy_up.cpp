// The last stage of a compute: output statuses for the host, the check
// that every solved dimension really holds, the statuses of dimensions
// between rigid bodies, and the choice of the transform copy the host reads.

#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point_update.h"
#include "solid/graph/v_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/node_list_walk.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solid/splines/spline_g_node_data.h"

#include <initializer_list>

bool KSV3_solver::tidy_up(bool jiggled, bool* satisfied)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::tidy_up", 1);
    set_output_statuses(jiggled);
    if (jiggled)
        hack_mark_underdefined();
    merge_final_transforms();
    const bool splines_ok = post_solve_check_csc_splines();
    const bool all_satisfied = post_solve_satisfied(satisfied);
    const KSV3_user_settings& settings = *m_globals->user_settings();
    if (settings.solve_between_rigid_statuses())
        calculate_between_rigid_statuses();
    m_globals->set_last_apply_transforms(m_globals->apply_transforms());
    const KSV3_at_status for_host = jiggled && settings.local_solve() ? KSV3_AT_STATUS_2 : KSV3_AT_STATUS_1;
    m_globals->set_apply_transforms(for_host);
    m_globals->set_last_solution_transform(for_host);
    const auto* system = static_cast<const KSV3_idimension_system*>(m_globals->idim_sys());
    if (system == nullptr || !system->a_client()) {
        KSV3_update_help_points(m_partition->dimension_list());
        KSV3_update_help_points(m_partition->pruned_dimension_list());
    }
    const bool answer = all_satisfied && splines_ok && post_solved_satisfied_point_order();
    reset_splines_updated();
    return answer;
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
    KSV3_each_g({m_partition->resolved_list()}, [&answer](KSV3_basic_g_node& node) {
        const KSV3_g_node* g = node.gnode();
        const KSV3_spline_g_node_data* data =
            g != nullptr && node.a_spline_curve() ? g->spline_g_node() : nullptr;
        if (data == nullptr || !data->conditions_active() || data->check().state == 0 ||
            (data->check().flags & KSV3_spline_check::failed_bit) == 0)
            return;
        node.set_output_status(KSV3_G_NOT_CONSISTENT_OTHER);
        answer = false;
    });
    if (all_solved != nullptr)
        *all_solved = solved;
    return answer;
}
