// KSV3_partition: whether the host's current geometry satisfies the
// partition's dimensions, for the host's satisfaction enquiry.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/node_list.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node.h"
#include "solid/solve/node_list_walk.h"
#include "solid/solve/partition.h"

#include <algorithm>

namespace {

// The cache update status a satisfaction refresh leaves behind.
constexpr KSV3_cache_update_status satisfied_update_status = 7;

constexpr double full_turn = 6.283185307179586;

} // namespace

void KSV3_partition::model_satisfied_update_cache(bool all_lists)
{
    KSV3_v_node_stack ignored;
    if (all_lists)
        KSV3_each_v({&m_dimension_list, &m_equation_list, &m_radius_list, &m_pruned_dimension_list},
               [&ignored](KSV3_v_node& node) {
                   if (!node.ignore())
                       return;
                   ignored.push(&node);
                   node.set_ignore(false);
               });
    update_cache(false, false, cache_locking_disabled());
    set_cache_update_status(satisfied_update_status);
    for (KSV3_v_node* node : ignored)
        node->set_ignore(true);
}

bool KSV3_partition::model_satisfied(KSV3_v_node_stack* unsatisfied, KSV3_v_node_stack* between_rigid,
                                     KSV3_v_node_stack* recompute)
{
    // The host's positions, not those a solve left in the transforms.
    const KSV3_temp_apply_transforms transforms(m_globals, KSV3_AT_STATUS_5);
    if (recompute != nullptr)
        model_satisfied_update_cache(between_rigid == nullptr);
    bool all = true;
    // Dimensions, radii and equations each carry their own test; only a
    // dimension between rigid geometry may be left unchecked.
    const auto test = [&](KSV3_v_node& node) {
        if ((!all && unsatisfied == nullptr) || !node.user())
            return;
        const KSV3_d_node* dimension = node.dnode();
        if (between_rigid != nullptr && dimension != nullptr && dimension->between_rigid()) {
            between_rigid->push(&node);
            return;
        }
        if (node.satisfied(recompute == nullptr, nullptr))
            return;
        all = false;
        if (unsatisfied != nullptr)
            unsatisfied->push(&node);
    };
    KSV3_each_v({&m_dimension_list, &m_pruned_dimension_list, &m_radius_list}, test);
    KSV3_each_v({&m_equation_list}, [&test](KSV3_v_node& node) {
        if (!node.a_bounded_dimension())
            test(node);
    });
    return all;
}

void KSV3_partition::maximum_resolutions(double* linear, double* angular)
{
    *angular = full_turn;
    *linear = m_globals->resabs() / m_globals->resnor();
    // Curve-length dimensions carry no length record yet, so only the
    // internal freedoms of the geometry limit the resolutions.
    KSV3_each_g({&m_unknown_list, &m_resolved_list, &m_unresolved_list}, [&](KSV3_basic_g_node& node) {
        const KSV3_g_node* geometry = node.gnode();
        if (geometry == nullptr)
            return;
        const std::int32_t freedoms = geometry->n_internal_freedoms();
        if (freedoms == 2)
            *linear = std::min(*linear, geometry->measured_internal_freedom(1));
        if (freedoms != 1 && freedoms != 2)
            return;
        const bool angular_freedom = node.type() == KSV3_GT_CONE || node.type() == KSV3_GT_CIRCULAR_PATTERN;
        double& maximum = angular_freedom ? *angular : *linear;
        maximum = std::min(maximum, geometry->measured_internal_freedom(0));
    });
}
