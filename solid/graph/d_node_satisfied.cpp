// Whether the current geometry satisfies a dimension node, with the worst
// angular and linear deviations left in an optional residual.

#include "solid/foundation/angle_helpers.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/ray_3d.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

void add_angular(KSV3_residual* residual, double value)
{
    if (residual != nullptr)
        residual->add_angular(value);
}

void add_linear(KSV3_residual* residual, double value)
{
    if (residual != nullptr)
        residual->add_linear(value);
}

} // namespace

bool KSV3_d_node::satisfied_shortcuts() const
{
    const KSV3_dimension_data* data = dimension_data();
    return m_type == RESOLVING_DEPENDENCE || user_info() || dir_distance() != nullptr || data == nullptr ||
           (minimum() && data->internal() != nullptr) || lnk_minimum();
}

bool KSV3_d_node::satisfied(bool /*use_value*/, KSV3_residual* residual)
{
    if (satisfied_shortcuts())
        return true;
    const KSV3_g_node* a = gorig_a();
    const KSV3_g_node* o = gorig_o();
    if (a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return false;
    const KSV3_geometry& ga = *a->geometry();
    const KSV3_geometry& go = *o->geometry();
    const KSV3_alias_type alias_a = to_alias_type(a);
    const KSV3_alias_type alias_o = to_alias_type(o);
    KSV3_g3_globals* g = globals();
    const double resabs = g->resabs();
    const double resnor = g->resnor();

    if (m_type == ANGLE) {
        double measured = 0.0;
        if (!ga.measured_angle(go, &measured, nullptr, alias_a, alias_o, KSV3_ALIAS_SELF))
            return false;
        const double required = std::fabs(KSV3_map_into_range(desired_value(measured), -pi, pi));
        add_angular(residual, std::fabs(measured - required));
        return std::fabs(KSV3_map_into_range(std::fabs(std::fabs(measured) - required), -pi, pi)) <= resnor;
    }
    if (m_type == COPLANAR) {
        const KSV3_g_node* a_now = gact();
        const KSV3_g_node* o_now = goth();
        if (a_now == nullptr || o_now == nullptr || a_now->geometry() == nullptr || o_now->geometry() == nullptr)
            return false;
        const KSV3_ray_3d ra(a_now->geometry()->value(), a_now->geometry()->direction());
        const KSV3_ray_3d ro(o_now->geometry()->value(), o_now->geometry()->direction());
        return ra.coplanar(g, ro, residual);
    }

    // Direction conditions, alone for a parallel or a perpendicular node.
    if (m_type == PARALLEL || implies_parallel()) {
        double angle = 0.0;
        if (!ga.measured_angle(go, &angle, nullptr, alias_a, alias_o, KSV3_ALIAS_SELF))
            return false;
        angle = KSV3_map_into_range(angle, -pi / 2, 3 * pi / 2);
        double target = 0.0;
        switch (alignment()) {
        case KSV3_ALIGNMENT_ALIGN:
            break;
        case KSV3_ALIGNMENT_ANTI_ALIGN:
            target = pi;
            break;
        default:
            angle = KSV3_map_into_range(angle, -pi / 2, pi / 2);
            break;
        }
        const double error = std::fabs(target - angle);
        add_angular(residual, error);
        if (error > resnor)
            return false;
        if (m_type == PARALLEL)
            return true;
    } else if (m_type == PERPENDICULAR || implies_perpendicular()) {
        double angle = 0.0;
        if (!ga.measured_angle(go, &angle, nullptr, alias_a, alias_o, KSV3_ALIAS_SELF))
            return false;
        const double error = std::fabs(pi / 2 - angle);
        add_angular(residual, error);
        if (error > resnor)
            return false;
        if (m_type == PERPENDICULAR)
            return true;
    } else if (m_type == EQUAL_RADIUS) {
        const double difference = std::fabs(ga.radius() - go.radius());
        add_linear(residual, difference);
        if (difference > resabs)
            return false;
    }

    if (special_constraint(a, o))
        return measure_special_constraint(a, o, resabs, residual) < resabs;

    if (!a_distance())
        return true;

    // Distances, and tangencies measured as the distance between their
    // defining elements.
    const KSV3_dimension_data* data = dimension_data();
    double measured = 0.0;
    if (implied_concentric() || m_type == TANGENT) {
        if (!data->measured_effective_distance(&measured, &ga, &go, alias_a, alias_o))
            return false;
        if (implied_concentric() && !extra_imp_con_checks(a, o, residual))
            return false;
    } else if (!measured_value(&measured, a, o)) {
        return false;
    }
    const bool signed_allowed = data->allowed_signed_distance(&ga, &go, false);
    if (!signed_allowed)
        measured = std::fabs(measured);
    double required = 0.0;
    if (m_type == TANGENT) {
        if (!effective_value(&required, false))
            return false;
    } else {
        required = desired_value(measured);
    }
    if (!signed_allowed)
        required = std::fabs(required);
    const double error = std::fabs(measured - required);
    add_linear(residual, error);
    if (error > resabs)
        return false;
    // The sides and facing of the surfaces, read at the dimension points.
    KSV3_help_point pa(ga.globals(), const_cast<KSV3_geometry&>(ga), alias_a);
    KSV3_help_point po(go.globals(), const_cast<KSV3_geometry&>(go), alias_o);
    if (pa.help() == nullptr || po.help() == nullptr)
        return true;
    data->best_dimension_points(&ga, &go, data->circle_root(), pa, po, nullptr, false, 0.0);
    if (satisfied_surface_orientation(pa, po) && satisfied_half_space(pa, po, required < resabs))
        return true;
    if (residual != nullptr)
        residual->set_linear_misaligned();
    return false;
}
