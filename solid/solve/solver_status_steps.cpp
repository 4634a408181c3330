// Status steps after a compute that work through sets, super sets and
// splines: well-defined statuses spread from solved super sets, the
// statuses splines settle for themselves, the not-consistent update and the
// check of dimensions still inside a set.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/flagged.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/node_status_rules.h"
#include "solid/graph/v_node.h"
#include "solid/solve/node_list_walk.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solid/splines/spline_statuses.h"

namespace {

// An under-defined node of a solved super set, computed in the jiggled
// pass, becomes well defined.
bool spread_well_defined(KSV3_g_node& node)
{
    if (!node.jiggled_computed() || node.status() != KSV3_NS_UNDER_DEFINED)
        return false;
    node.set_status(KSV3_NS_WELL_DEFINED);
    node.set_int_underdef_status(0);
    return true;
}

} // namespace

void KSV3_solver::set_well_defined_from_supersets()
{
    KSV3_each_g({m_partition->resolved_list()}, [&](KSV3_basic_g_node& node) {
        const KSV3_g_node* g = node.gnode();
        const KSV3_set_g_node* set = g != nullptr ? g->set() : node.set_gnode();
        KSV3_set_g_node* super = set != nullptr ? KSV3_super_set(*set) : nullptr;
        if (super == nullptr || super->status() != KSV3_NS_WELL_DEFINED || KSV3_any_under_defined_mates(*super))
            return;
        KSV3_flagged<KSV3_g_node> marked(m_globals);
        for (KSV3_set_g_node* mate : KSV3_super_set_mates(*super))
            if (spread_well_defined(*mate))
                marked.add(mate);
        for (KSV3_g_node* member : super->members()) {
            const KSV3_set_g_node* from = member->original_set();
            if (from != nullptr && marked.contains(from) && !member->currently_regenerating())
                spread_well_defined(*member);
        }
    });
}

void KSV3_solver::process_spline_statuses()
{
    KSV3_each_g({m_partition->resolved_list(), m_partition->unresolved_list()}, [](KSV3_basic_g_node& node) {
        const KSV3_g_node* g = node.gnode();
        if (g == nullptr || !node.a_spline_curve() || node.system(true))
            return;
        if (KSV3_spline_g_node_data* data = g->spline_g_node())
            KSV3_settle_spline_output_status(*data);
    });
}

void KSV3_solver::update_not_consistent()
{
    start_updating_statuses();
    for (KSV3_g_node_list* list :
         {m_partition->unknown_list(), m_partition->resolved_list(), m_partition->unresolved_list()})
        KSV3_update_not_consistent(list, true);
    finish_updating_statuses();
}

void KSV3_solver::check_internal_to_super_set_bonds()
{
    KSV3_each_v({m_partition->dimension_list()}, [](KSV3_v_node& node) {
        KSV3_d_node* d = node.dnode();
        if (d == nullptr || d->still_inside_set() == nullptr || !d->pruned())
            return;
        const KSV3_dimension_data* data = d->dimension_data();
        if (data != nullptr && !data->variable())
            d->satisfied(false, nullptr);
    });
}
