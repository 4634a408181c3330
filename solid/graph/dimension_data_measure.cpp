// The dimension data's value and the distances and angles it asks for or
// measures.

#include "solid/graph/dimension_data.h"

#include "solid/api/ksv3_globals.h"

#include "solid/foundation/user_settings.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_kinds.h"
#include "solid/graph/dimension_measure_scope.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point.h"

#include <cmath>
#include <numbers>

namespace {

bool round(KSV3_geometry_type type) noexcept
{
    return type == KSV3_GT_CIRCLE || type == KSV3_GT_CYLINDER || type == KSV3_GT_SPHERE;
}

bool line_or_cylinder(KSV3_geometry_type type) noexcept
{
    return type == KSV3_GT_LINE || type == KSV3_GT_CYLINDER;
}

} // namespace

dimension_type KSV3_dimension_data::type() const noexcept
{
    return m_internal != nullptr ? m_internal->type() : m_type;
}

bool KSV3_dimension_data::value(double* value) const
{
    if (m_internal != nullptr) {
        *value = m_internal->value();
        return true;
    }
    if (m_external != nullptr && m_frustum != nullptr) {
        *value = m_frustum->dimension_value(m_external);
        return true;
    }
    *value = 0.0;
    return false;
}

KSV3_alignment KSV3_dimension_data::alignment() const
{
    if (m_external != nullptr && m_frustum != nullptr)
        return m_frustum->dimension_align(m_external);
    return KSV3_ALIGNMENT_NOT_SPECIFIED;
}

bool KSV3_dimension_data::allowed_signed_distance(const KSV3_geometry* g1, const KSV3_geometry* g2, bool raw) const
{
    if (m_owner != nullptr) {
        KSV3_dir_3d direction;
        KSV3_g_node* node = nullptr;
        if (m_owner->directed_distance(&direction, &node) != KSV3_NOT_DIRECTED)
            return true;
    }
    // In a plane the host's planar sides decide.
    if (planar_half_space_case())
        return specified_planar_half_space_case();
    const bool carries1 = g1 != nullptr && can_have_half_space(g1, true);
    const bool carries2 = g2 != nullptr && can_have_half_space(g2, false);
    const auto has_half_space = [&](const KSV3_geometry* g, bool first) {
        if (raw)
            return (first ? m_sroot.active_specified_hs() : m_sroot.other_specified_hs()) !=
                   KSV3_HALF_SPACE_NOT_SPECIFIED;
        return cached_raw_half_space(g, first) != KSV3_HALF_SPACE_NOT_SPECIFIED;
    };
    if ((carries1 && has_half_space(g1, true)) || (carries2 && has_half_space(g2, false)))
        return true;
    // Otherwise only a curve length keeps its sign.
    return type() == CURVE_LENGTH;
}

bool KSV3_dimension_data::effective_distance(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                             bool raw) const
{
    *value = 0.0;
    const KSV3_geometry_type k1 = applies_to(g1, true);
    const KSV3_geometry_type k2 = applies_to(g2, false);
    // A value a circle root or a known surface orientation turns into the
    // distance between the defining elements.
    const auto adjusted = [&] {
        if (m_croot.croot() != 0 || m_sroot.surf_orient() != KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED)
            return adjust_distance_value(value, g1, g2, raw);
        return true;
    };
    const auto radius_of_round = [&](const KSV3_geometry* g, KSV3_geometry_type k) {
        return raw && k == KSV3_GT_CIRCLE ? 0.0 : g->radius();
    };
    // A coincidence is met at 0 but between a point or line and round
    // geometry, or a circle and a sphere, where the radius counts.
    const auto coincident = [&] {
        const auto point_or_line = [](KSV3_geometry_type k) { return k == KSV3_GT_POINT || k == KSV3_GT_LINE; };
        const auto circle_sphere = [](KSV3_geometry_type a, KSV3_geometry_type b) {
            return a == KSV3_GT_CIRCLE && b == KSV3_GT_SPHERE;
        };
        if ((point_or_line(k1) && round(k2)) || (round(k1) && point_or_line(k2)) || circle_sphere(k1, k2) ||
            circle_sphere(k2, k1))
            return adjusted();
        return true;
    };
    switch (static_cast<std::int32_t>(type())) {
    case DISTANCE:
        this->value(value);
        return adjusted();
    case ANGLE:
    case PARALLEL:
    case PERPENDICULAR:
    case EQUAL_DIRECTION:
    case 129:
    case 130: return false;
    case CONCENTRIC:
    case EQUAL_RADIUS:
    case EQUAL_CURVATURE:
    case EQUAL_FIRST_DERIVATIVE:
    case EQUAL_SECOND_DERIVATIVE:
    case EQUAL_CURVATURE_VECTOR:
    case COPLANAR:
    case DIRECTED_DISTANCE:
    case SPLINE_CP_COI:
    case EQUAL_CURVATURE_DIRECTION: return true;
    case TANGENT:
        if (!round(k1) && !round(k2))
            return true;
        if (KSV3_plane_like_kind(k1) && round(k2)) {
            *value = radius_of_round(g2, k2);
            return true;
        }
        if (round(k1) && KSV3_plane_like_kind(k2)) {
            *value = radius_of_round(g1, k1);
            return true;
        }
        return adjusted();
    case INTERSECT:
        if ((k1 == KSV3_GT_LINE && k2 == KSV3_GT_LINE) || raw)
            return true;
        if (line_or_cylinder(k1)) {
            if (line_or_cylinder(k2))
                return true;
            if (k2 == KSV3_GT_CIRCLE) {
                *value = g2->radius();
                return true;
            }
            return coincident();
        }
        if (k1 == KSV3_GT_CIRCLE) {
            if (line_or_cylinder(k2)) {
                *value = g1->radius();
                return true;
            }
            if (k2 == KSV3_GT_CIRCLE) {
                const std::int32_t root = m_croot.croot();
                *value = root == 0 || root == 1 ? g1->radius() + g2->radius() : std::abs(g1->radius() - g2->radius());
                return true;
            }
            if (k2 == KSV3_GT_POINT || k2 == KSV3_GT_SPHERE)
                return adjusted();
            return true;
        }
        return coincident();
    case COINCIDENT: return coincident();
    default:
        // Every other type asks for 0 before adjusting.
        return adjusted();
    }
}

bool KSV3_dimension_data::effective_angle(double* value, bool raw) const
{
    switch (static_cast<std::int32_t>(type())) {
    case ANGLE:
    case 129:
    case 130: return this->value(value);
    case PARALLEL: *value = raw ? 0.0 : std::numbers::pi; return true;
    case PERPENDICULAR: *value = std::numbers::pi / 2; return true;
    default: *value = 0.0; return true;
    }
}

bool KSV3_dimension_data::adjust_distance_value(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                bool raw) const
{
    // The root the half spaces now give; the stored one moves only through
    // set_compute_circle_root.
    KSV3_croot root = m_croot;
    bool changed = false;
    if (root.croot() != 0 && !raw)
        root = compute_circle_root(g1, g2, &changed);
    const double r1 = g1->circle_root_radius(alias_type_of(true));
    const double r2 = g2->circle_root_radius(alias_type_of(false));
    KSV3_g3_globals* globals = g1->globals();
    const double resabs = globals->resabs();
    if (r1 <= resabs && r2 <= resabs)
        return true;
    const KSV3_geometry_type k1 = applies_to(g1, true);
    const KSV3_geometry_type k2 = applies_to(g2, false);

    if (type() == DISTANCE) {
        const double l = *value;
        const auto by_half_space = [&](KSV3_half_space h, double r) {
            if (h == KSV3_HALF_SPACE_POSITIVE)
                *value = std::abs(l + r);
            else if (h == KSV3_HALF_SPACE_NEGATIVE)
                *value = std::abs(r - l);
            return h != KSV3_HALF_SPACE_NOT_SPECIFIED;
        };
        if (KSV3_cylinder_or_sphere_kind(k1) && !KSV3_surface_kind(k2) &&
            by_half_space(m_sroot.active_specified_hs(), r1))
            return true;
        if (!KSV3_surface_kind(k1) && KSV3_cylinder_or_sphere_kind(k2) &&
            by_half_space(m_sroot.other_specified_hs(), r2))
            return true;
    }

    const KSV3_user_settings* settings = m_globals != nullptr ? m_globals->user_settings() : nullptr;
    const KSV3_surface_orientation o =
        surface_orientable(g1, g2) ? m_sroot.specified_surf_orient() : KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    if (settings != nullptr && settings->help_points_v46() && KSV3_surface_kind(k1) && KSV3_surface_kind(k2) &&
        o != KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED && type() != DISTANCE) {
        *value = o == KSV3_SURFACE_ORIENTATION_ALIGN ? std::abs(r1 - r2) : r1 + r2;
    } else if (root.croot() != 0) {
        const KSV3_dimension_measure_scope scope(*this, g1, g2);
        *value = root.effective_value(*value, g1, g2, false, *this);
    }
    if (changed)
        *value = std::abs(*value);

    const KSV3_alias_type a1 = alias_type_of(true);
    const KSV3_alias_type a2 = alias_type_of(false);
    const int sign1 = g1->direction_alignment_sign(a1);
    const int sign2 = g2->direction_alignment_sign(a2);
    if (type() == TANGENT && !raw && sign1 != 0 && sign2 != 0 && m_tan_alignment != KSV3_TAN_ALIGNMENT_FREE) {
        int o_sign = sign1 == sign2 ? 1 : -1;
        if (m_tan_alignment != KSV3_TAN_ALIGNMENT_EQUAL)
            o_sign = -o_sign;
        const double magnitude = o_sign == 1 ? std::abs(r2 - r1) : r1 + r2;
        *value = *value > 0.0 ? magnitude : -magnitude;
    }
    return true;
}

bool KSV3_dimension_data::measured_distance(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                            const KSV3_croot& root, bool correct, double target,
                                            std::unique_ptr<KSV3_help_point>* out_p1,
                                            std::unique_ptr<KSV3_help_point>* out_p2, bool signed1, bool flip1,
                                            bool flip2, KSV3_vec_3d* vector, bool signed2) const
{
    // Between circles in a plane the host's planar sides pick the radii's signs.
    if (g1 != nullptr && g2 != nullptr && g1->type() == KSV3_GT_CIRCLE && g2->type() == KSV3_GT_CIRCLE &&
        specified_planar_half_space_case()) {
        *value = circle_root_sign(true) * g1->circle_radius() - circle_root_sign(false) * g2->circle_radius();
        return true;
    }
    // Between lines in a plane the side of end 2's line the host calls
    // positive gives the distance its sign.
    if (g1 != nullptr && g2 != nullptr && g1->type() == KSV3_GT_LINE && g2->type() == KSV3_GT_LINE &&
        specified_planar_half_space_case()) {
        KSV3_vec_3d near1;
        KSV3_vec_3d near2;
        g1->near_point(&near1, &near2, *g2);
        const KSV3_vec_3d apart = near1 - near2;
        *value = length(apart);
        const KSV3_dim_end* second = end(false);
        if (second != nullptr && second->geometry != nullptr && second->planar_reference != nullptr &&
            dot(apart, planar_positive_direction(false, second->planar_reference).vec_3d()) < 0.0)
            *value = -*value;
        return true;
    }
    *value = 0.0;
    double s = 1.0;
    if ((signed2 || (signed1 != signed2 && allowed_signed_distance(g1, g2, true))) && type() == DISTANCE) {
        const auto differs = [&](const KSV3_geometry* g, const KSV3_geometry* other, bool first, bool flip) {
            if (!can_have_half_space(g, first) || !KSV3_surface_kind(applies_to(g, first)))
                return false;
            KSV3_half_space wanted = first ? m_sroot.active_specified_hs() : m_sroot.other_specified_hs();
            if (wanted == KSV3_HALF_SPACE_NOT_SPECIFIED && signed2)
                wanted = first ? m_sroot.active_hs() : m_sroot.other_hs();
            KSV3_half_space present = measure_half_space(g, other, true, first, false, false);
            if (flip && present != KSV3_HALF_SPACE_NOT_SPECIFIED)
                present = present == KSV3_HALF_SPACE_POSITIVE ? KSV3_HALF_SPACE_NEGATIVE : KSV3_HALF_SPACE_POSITIVE;
            return wanted != KSV3_HALF_SPACE_NOT_SPECIFIED && present != KSV3_HALF_SPACE_NOT_SPECIFIED &&
                   wanted != present;
        };
        if (differs(g1, g2, true, flip1) || differs(g2, g1, false, flip2))
            s = -1.0;
    }

    const KSV3_alias_type a1 = alias_type_of(true);
    const KSV3_alias_type a2 = alias_type_of(false);
    if (help_point_available(true) || help_point_available(false)) {
        auto p1 = std::make_unique<KSV3_help_point>(g1->globals(), const_cast<KSV3_geometry&>(*g1), a1);
        auto p2 = std::make_unique<KSV3_help_point>(g2->globals(), const_cast<KSV3_geometry&>(*g2), a2);
        bool found = true;
        if (correct && correct_dimension_points(g1, g2, root, target, *p1, *p2, a1, a2) != 0) {
            *value = target;
            if (vector != nullptr)
                *vector = p2->vector() - p1->vector();
        } else {
            const dp_return r = get_improved_dimension_points(g1, g2, root, *p1, *p2, a1, a2, nullptr);
            const double d = length(p2->vector() - p1->vector());
            if (r == DP_OTHER_ROOT || r == DP_CONSISTENT)
                *value = s * d;
            else if (r == DP_OPPOSITE)
                *value = -d;
            else
                found = false;
        }
        if (out_p1 != nullptr)
            *out_p1 = std::move(p1);
        if (out_p2 != nullptr)
            *out_p2 = std::move(p2);
        return found;
    }

    switch (type()) {
    case DIRECTED_DISTANCE:
    case PARAMETER1:
    case PARAMETER2: return true;
    case SPLINE_CP_COI:
        // A control point only an internal dimension names.
        return internal() != nullptr && internal()->spline_cp_index() >= 0 &&
               measured_spline_cp_coi(value, g1, g2, internal()->spline_cp_index());
    default: break;
    }
    if (m_owner != nullptr) {
        KSV3_dir_3d direction;
        KSV3_g_node* node = nullptr;
        const KSV3_directed_type directed = m_owner->directed_distance(&direction, &node);
        if (directed == KSV3_PARALLEL_TO_GEOM && node != nullptr && node->geometry() != nullptr)
            direction = node->geometry()->direction();
        if (directed == KSV3_FIXED_DIRECTION || (directed == KSV3_PARALLEL_TO_GEOM && node != nullptr)) {
            *value = dot(g2->value() - g1->value(), direction.vec_3d());
            return true;
        }
    }
    if (!g1->measured_distance(*g2, value, a1, a2, vector))
        return false;
    *value *= s;
    return true;
}

bool KSV3_dimension_data::measured_effective_distance(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                      KSV3_alias_type alias1, KSV3_alias_type alias2) const
{
    return measured_effective_distance(value, g1, g2, m_croot, alias1, alias2, false, 0.0);
}

bool KSV3_dimension_data::measured_effective_distance(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                      const KSV3_croot& root, KSV3_alias_type alias1,
                                                      KSV3_alias_type alias2, bool correct, double target) const
{
    if (!help_point_available(true) && !help_point_available(false))
        return g1->measured_distance(*g2, value, alias1, alias2, nullptr);
    KSV3_help_point p1(g1->globals(), const_cast<KSV3_geometry&>(*g1), alias1);
    KSV3_help_point p2(g2->globals(), const_cast<KSV3_geometry&>(*g2), alias2);
    if (correct && correct_dimension_points(g1, g2, root, target, p1, p2, alias1, alias2) != 0) {
        *value = target;
        return true;
    }
    const dp_return r = get_improved_dimension_points(g1, g2, root, p1, p2, alias1, alias2, nullptr);
    const double d = length(p2.vector() - p1.vector());
    if (r == DP_OTHER_ROOT || r == DP_CONSISTENT)
        *value = d;
    else if (r == DP_OPPOSITE)
        *value = -d;
    else
        return false;
    return true;
}

bool KSV3_dimension_data::measured_spline_cp_coi(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                 int index) const
{
    if (!g2->a_pcurve())
        *value = length(g1->my_control_point(index, true) - g2->value());
    else
        *value = length(g2->my_control_point(index, true) - g1->value());
    return true;
}

bool KSV3_dimension_data::identical_data(const KSV3_dimension_data& other, const KSV3_geometry*,
                                         const KSV3_geometry*) const
{
    if (type() != other.type())
        return false;
    double own = 0.0;
    double theirs = 0.0;
    if (!value(&own) || !other.value(&theirs))
        return true;
    // Data not yet given to a node has no resolutions: only equal values match.
    double tolerance = 0.0;
    if (m_globals != nullptr)
        tolerance = type() == ANGLE ? m_globals->resnor() : m_globals->resabs();
    return std::abs(own - theirs) <= tolerance;
}

KSV3_g_node* KSV3_dimension_data::angle_axis() const
{
    // A planar angle's axis is its node's third geometry, not the host's answer.
    if (type() != ANGLE || external() == nullptr || frustum() == nullptr ||
        frustum()->dimension_type(external()) != KSV3_ANGLE)
        return nullptr;
    return frustum()->angle_axis(external());
}
