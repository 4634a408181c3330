// KSV3_partition: how far the partition's constraints are from holding, as
// the resolutions at which they would all count as satisfied.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/node_list.h"
#include "solid/foundation/vec_3d.h"
#include "solid/freedom/residual.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_box.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node.h"
#include "solid/solve/partition.h"

#include <cmath>
#include <initializer_list>

namespace {

// A normalised residual above this cannot be met by any resolution.
constexpr double largest_normalised = 0.01;
// Near-parallel directed ends of a distance or tangency are judged by their
// cross product only in this range.
constexpr double near_parallel_limit = 1e-4;
// The box of the unknown geometry counts this many times its largest side.
constexpr double box_side_factor = 5.0;
// The maximum resolutions must leave this much room above a residual.
constexpr double maximum_margin = 10.0;

bool held(KSV3_residual_state state) noexcept { return state == KSV3_RESIDUAL_HELD; }

// The length of the cross product of the directions of two directed ends
// of a distance or tangency; negative when the node is neither or an end
// is not directed.
double directed_cross_length(const KSV3_d_node& dimension)
{
    if (dimension.type() != DISTANCE && dimension.type() != TANGENT)
        return -1.0;
    const KSV3_g_node* first = dimension.gact();
    const KSV3_g_node* second = dimension.goth();
    if (first == nullptr || second == nullptr || first->geometry() == nullptr || second->geometry() == nullptr ||
        !first->geometry()->directed() || !second->geometry()->directed())
        return -1.0;
    return KSV3_cross_length(first->geometry()->direction(), second->geometry()->direction());
}

// One list's share: each unsatisfied node's deviations raise the partition's
// residual where they exceed the resolutions.
KSV3_satisfied_resolutions_return residual_of_list(KSV3_v_node_list* list, const KSV3_ksv3_globals& globals,
                                                   KSV3_residual& residual)
{
    KSV3_satisfied_resolutions_return answer = KSV3_SRR_SUCCEEDED;
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next()) {
        KSV3_v_node& node = *static_cast<KSV3_v_node*>(it.cur());
        KSV3_residual own;
        if (node.satisfied(true, &own))
            continue;
        const KSV3_d_node* dimension = node.dnode();
        const double cross = dimension != nullptr ? directed_cross_length(*dimension) : -1.0;
        if (cross > globals.resnor() && cross < near_parallel_limit &&
            (!held(own.linear_state()) || cross < own.linear())) {
            own = KSV3_residual();
            own.add_angular(cross);
        }
        if (own.angular_state() == KSV3_RESIDUAL_NONE && own.linear_state() == KSV3_RESIDUAL_NONE)
            return KSV3_SRR_ERROR;
        if (held(own.angular_state())) {
            if (own.angular() > globals.resnor())
                residual.add_angular(own.angular());
        } else if (own.angular_state() == KSV3_RESIDUAL_MISALIGNED) {
            residual.set_angular_misaligned();
            answer = KSV3_SRR_FAILED;
        }
        if (held(own.linear_state())) {
            if (own.linear() > globals.resabs())
                residual.add_linear(own.linear());
        } else if (own.linear_state() == KSV3_RESIDUAL_MISALIGNED) {
            residual.set_linear_misaligned();
            answer = KSV3_SRR_FAILED;
        }
    }
    return answer;
}

} // namespace

KSV3_satisfied_resolutions_return KSV3_partition::find_satisfied_resolutions(KSV3_residual* residual)
{
    KSV3_satisfied_resolutions_return answer = residual_of_list(&m_dimension_list, *m_globals, *residual);
    if (answer != KSV3_SRR_SUCCEEDED)
        return answer;
    if (held(residual->angular_state())) {
        if (residual->angular() > largest_normalised)
            return KSV3_SRR_FAILED;
        // Near-parallel ends may hide linear deviations at the finer angle.
        const KSV3_temp_resolutions coarser(m_globals, m_globals->resabs(), 10.0 * residual->angular());
        answer = residual_of_list(&m_dimension_list, *m_globals, *residual);
        if (answer != KSV3_SRR_SUCCEEDED)
            return answer;
    }
    for (KSV3_v_node_list* list : {&m_radius_list, &m_equation_list}) {
        answer = residual_of_list(list, *m_globals, *residual);
        if (answer != KSV3_SRR_SUCCEEDED)
            return answer;
    }
    // No geometry keeps an effectively fixed copy of itself yet, so the
    // unknown geometry adds no residual of its own.
    if (m_unknown_list.empty() ||
        (residual->angular_state() == KSV3_RESIDUAL_NONE && residual->linear_state() == KSV3_RESIDUAL_NONE))
        return KSV3_SRR_SUCCEEDED;
    const bool angular_set = held(residual->angular_state());
    const bool linear_set = held(residual->linear_state());
    const bool exceeds = residual->angular_state() == KSV3_RESIDUAL_MISALIGNED ||
                         residual->linear_state() == KSV3_RESIDUAL_MISALIGNED ||
                         (angular_set && residual->angular() > m_globals->resnor()) ||
                         (linear_set && residual->linear() > m_globals->resabs());
    if (exceeds) {
        if (!angular_set && !linear_set)
            return KSV3_SRR_FAILED;
        // A deviation only matters against the model it sits in: one of the
        // two is raised until the pair fits the box of the geometry.
        KSV3_geometry_box& box = geometry_box();
        box.reset();
        box.add(KSV3_vec_3d(0.0, 0.0, 0.0));
        for (KSV3_node_iter it(&m_unknown_list); it.cur() != nullptr; it.next()) {
            const KSV3_g_node* node = static_cast<KSV3_basic_g_node*>(it.cur())->gnode();
            if (node != nullptr && node->geometry() != nullptr)
                node->geometry()->add_to_box(box);
        }
        const double side = box_side_factor * box.max_side();
        const double size = m_globals->resabs() / m_globals->resnor();
        if (angular_set && linear_set && residual->angular() > 0.0) {
            const double normalised = residual->angular();
            const double ratio = residual->linear() / normalised;
            if (side <= size && ratio > size)
                residual->add_angular(residual->linear() / size);
            else if (ratio < side)
                residual->add_linear(side * normalised);
        }
    }
    double linear_maximum = 0.0;
    double angular_maximum = 0.0;
    maximum_resolutions(&linear_maximum, &angular_maximum);
    if ((held(residual->angular_state()) && angular_maximum < maximum_margin * residual->angular()) ||
        (held(residual->linear_state()) && linear_maximum < maximum_margin * residual->linear()))
        return KSV3_SRR_FAILED;
    return KSV3_SRR_SUCCEEDED;
}

void KSV3_partition::reset_all_transforms()
{
    for (KSV3_g_node_list* list : {&m_unknown_list, &m_resolved_list, &m_unresolved_list, &m_unresolvable_list})
        for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
            if (KSV3_g_node* node = static_cast<KSV3_basic_g_node*>(it.cur())->gnode())
                node->reset_all_transforms();
}
