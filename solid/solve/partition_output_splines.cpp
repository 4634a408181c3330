// The partition's spline output and undo swaps, its checksum and the
// transform reset of its geometry lists.

#include "solid/api/ksv3_globals.h"
#include "solid/graph/checksum_data.h"
#include "solid/graph/g_node.h"
#include "solid/solve/node_list_walk.h"
#include "solid/solve/partition.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/splines/spline_statuses.h"

namespace {

// Every spline curve of the lists with its data, the solver's own too
// unless host_only.
template <class Visit>
void each_spline(std::initializer_list<KSV3_g_node_list*> lists, bool host_only, Visit visit)
{
    KSV3_each_g(lists, [&](KSV3_basic_g_node& node) {
        const KSV3_g_node* g = node.gnode();
        if (g == nullptr || !node.a_spline_curve() || (host_only && node.system(true)))
            return;
        if (KSV3_spline_g_node_data* data = g->spline_g_node())
            visit(*data);
    });
}

} // namespace

void KSV3_partition::output_spline_statuses()
{
    each_spline({&m_unknown_list, &m_resolved_list, &m_unresolved_list}, true,
                [](KSV3_spline_g_node_data& data) { KSV3_output_spline_status(data); });
}

void KSV3_partition::swap_spline_data(std::int32_t kind)
{
    each_spline({&m_unknown_list, &m_resolved_list, &m_unresolved_list}, false,
                [kind](KSV3_spline_g_node_data& data) { data.swap_cached(kind); });
}

void KSV3_partition::reset_transforms()
{
    KSV3_each_g({&m_unknown_list, &m_resolved_list, &m_unresolved_list}, [](KSV3_basic_g_node& node) {
        if (KSV3_g_node* g = node.gnode())
            g->set_at_identity();
    });
}

KSV3_checksum_data KSV3_partition::checksum() const
{
    KSV3_checksum_data sum(m_globals);
    for (const KSV3_g_node_list* list : {&m_resolved_list, &m_unresolved_list, &m_unknown_list})
        list->add_to_checksum(&sum);
    m_dimension_list.add_to_checksum(&sum);
    return sum;
}

void KSV3_partition::restore_splines_to_normal_solve()
{
    each_spline({&m_unknown_list, &m_resolved_list, &m_unresolved_list}, false,
                [](KSV3_spline_g_node_data& data) { data.restore_cached(2); });
}
