// The solved status of a geometry node: well- or under-defined from the
// comparison of its normal and jiggled solutions, within bounds from the
// jiggled-dimension solution, the statuses of its pruned dimensions, and the
// spreading of over-definition towards fixed geometry.

#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

// The floating-point limit the fine tolerances are scaled from.
constexpr double float_limit = 2.220446049250313e-15;

// Computed from a bond of the spline kind: only the direction bit counts.
bool dependee_of_spline_curve(const KSV3_g_node& line)
{
    for (KSV3_node_iter it(line.h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        const KSV3_h_node* far = link->other();
        if (link->d_node()->type() == DEPENDENCE && far != nullptr &&
            far->geometry_node()->a_spline_curve())
            return true;
    }
    return false;
}

// The under-defined bits a node not computed in the jiggled solve reports.
std::int32_t unjiggled_underdef_bits(std::int32_t type) noexcept
{
    switch (type) {
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCLE:
    case KSV3_GT_PLANE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_LINEAR_PATTERN:
        return 0x1;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
    case KSV3_GT_SET:
    case KSV3_GT_RELATIVE_TRANSFORM:
        return 0x11;
    default:
        return 0;
    }
}

} // namespace

void KSV3_g_node::solved_status_tolerances(double& linear, double& angular) const
{
    linear = globals()->resabs();
    angular = globals()->resnor();
    const KSV3_compute_accuracy normal = compute_accuracy(KSV3_AT_STATUS_1);
    if (compute_accuracy(KSV3_AT_STATUS_3) == normal && normal == 4) {
        linear = 100.0 * (globals()->resabs() / globals()->resnor() * float_limit * 0.2);
        angular = 100.0 * float_limit;
    }
}

std::int32_t KSV3_g_node::solutions_differ_res(KSV3_at_status first, KSV3_at_status second, double linear,
                                               double angular) const
{
    if (m_geometry == nullptr)
        return 0;
    // The geometry reads its transform copies through its own globals.
    KSV3_g3_globals* g = m_geometry->globals();
    KSV3_transform_3d first_transform;
    {
        KSV3_temp_apply_transforms at(g, first);
        first_transform = m_geometry->transform();
    }
    KSV3_temp_apply_transforms at(g, second);
    // A copy reading the same geometry, placed by the first solution.
    KSV3_geometry first_solution(m_geometry.get());
    first_solution.set_transform(first_transform);
    return m_geometry->underdefined_components(first_solution, linear, angular);
}

bool KSV3_g_node::special_for_status() const noexcept
{
    return not_geometry() && !a_set() && !a_relative_transform_node();
}

void KSV3_g_node::set_solved_status()
{
    if (special_for_status())
        return;
    if (!jiggled_computed()) {
        m_int_underdef_status = unjiggled_underdef_bits(type());
        return;
    }
    double linear = 0.0;
    double angular = 0.0;
    solved_status_tolerances(linear, angular);
    std::int32_t bits = solutions_differ_res(KSV3_AT_STATUS_3, KSV3_AT_STATUS_1, linear, angular);
    if (a_line() && dependee_of_spline_curve(*this))
        bits &= 0x1;
    m_int_underdef_status = bits;
    set_status(bits != 0 ? KSV3_NS_UNDER_DEFINED : KSV3_NS_WELL_DEFINED);
}

void KSV3_g_node::set_within_bounds_status()
{
    if ((not_geometry() && !a_set()) || status() != KSV3_NS_UNDER_DEFINED)
        return;
    double linear = 0.0;
    double angular = 0.0;
    solved_status_tolerances(linear, angular);
    if (solutions_differ_res(KSV3_AT_STATUS_4, KSV3_AT_STATUS_1, linear, angular) == 0)
        set_status(KSV3_NS_WITHIN_BOUNDS);
}

void KSV3_g_node::set_pruned_statuses()
{
    const KSV3_node_list* pruned = pruned_h_list();
    if (pruned == nullptr)
        return;
    const auto placed = [](KSV3_g_node* g) { return g->resolved() || g->fixed_not_dragged(); };
    const auto settled = [](KSV3_g_node* g) { return g->computed() || g->fixed_not_dragged(); };
    for (KSV3_node_iter it(pruned); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        KSV3_d_node* d = link->d_node();
        KSV3_g_node* far = link->other() != nullptr ? link->other()->gnode() : nullptr;
        if (d->ignore() || far == nullptr)
            continue;
        if ((simply_relatively_rigid(*far) && !d->between_eff_fixed()) || d->status() == KSV3_NS_NOT_RESOLVABLE)
            continue;
        if (placed(this) && placed(far)) {
            d->set_status(KSV3_NS_RESOLVED);
            if (!settled(this) || !settled(far))
                d->set_status(KSV3_NS_NOT_CHANGED);
        } else {
            d->set_status(resolved() || far->resolved() ? KSV3_NS_NOT_CHANGED : KSV3_NS_NOT_RESOLVABLE);
        }
    }
}

bool KSV3_g_node::propagate_overdefined_to_fixed(bool angular_only, const KSV3_flag& flag,
                                                 KSV3_g_node_stack& visited)
{
    const KSV3_fixed_type kind = fixed_type(false);
    if (KSV3_counts_fixed(kind) && kind != KSV3_FT_EFFECTIVELY_FIXED && !this->flag(flag))
        return true;
    if (visited.contains(this))
        return false;
    visited.push(this);
    const bool effectively = kind == KSV3_FT_EFFECTIVELY_FIXED;
    bool reached = false;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        if (!effectively && link->state() == KSV3_h_node::passive)
            break;
        KSV3_h_node* partner = link->other();
        if (partner == nullptr || partner->gnode() == nullptr)
            continue;
        if (effectively ? !link->effective_fixed_active_passive() : partner->state() != KSV3_h_node::passive)
            continue;
        KSV3_d_node* d = link->d_node();
        if (angular_only && d->n_angular_constraints() <= 0)
            continue;
        if (partner->gnode()->propagate_overdefined_to_fixed(angular_only, flag, visited)) {
            d->set_worse_output_status(KSV3_D_OVER_DEFINED, nullptr);
            reached = true;
        }
    }
    return reached;
}
