// Geometry components: the sets each geometry type binds, the freedoms they
// stand for, and the small tables used when a dimension is added.

#include "solid/graph/g_component.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/dimension_type.h"
#include "solid/journal/call_back_enums.h"

#include <bit>
#include <initializer_list>

namespace {

// Type bits that mark a planar curve.
constexpr std::uint32_t planar_curve_bits = 0x3210c;
// The ellipse's components but its direction.
constexpr std::uint32_t ellipse_body = 4294;

bool one_of(std::int32_t v, std::initializer_list<std::int32_t> values)
{
    for (std::int32_t x : values)
        if (v == x)
            return true;
    return false;
}

// The geometry type that dimension-to k selects on a geometry of type t.
std::int32_t selected_type(std::int32_t t, std::int32_t k)
{
    switch (k) {
    case KSV3_DIMENSION_TO_CENTRE_POINT:
    case KSV3_DIMENSION_TO_APEX: return KSV3_GT_POINT;
    case KSV3_DIMENSION_TO_AXIS: return KSV3_GT_LINE;
    case KSV3_DIMENSION_TO_PLANE: return KSV3_GT_PLANE;
    case KSV3_DIMENSION_TO_SPINE: return KSV3_GT_CIRCLE;
    default: return t;
    }
}

} // namespace

KSV3_g_component::KSV3_g_component(KSV3_alias_type alias, const KSV3_geometry& geometry) noexcept
{
    if (alias == KSV3_ALIAS_SELF)
        m_bits = KSV3_GC_DIRECTION;
    else if (alias == KSV3_ALIAS_MAJOR_AXIS)
        m_bits = KSV3_GC_MAJOR_DIRECTION;
    else
        set_from(geometry.alias_type(alias), geometry);
}

KSV3_g_component::KSV3_g_component(dimension_type type) noexcept
{
    switch (type) {
    case RADIUS:
    case MAJOR_RADIUS: m_bits = KSV3_GC_RADIUS; break;
    case MINOR_RADIUS: m_bits = KSV3_GC_MINOR_RADIUS; break;
    case HALF_ANGLE: m_bits = KSV3_GC_HALF_ANGLE; break;
    case PATTERN_VALUE_FREEDOM: m_bits = KSV3_GC_PATTERN_VALUE; break;
    default: m_bits = 0; break;
    }
}

void KSV3_g_component::set_from(KSV3_geometry_type type, const KSV3_geometry& geometry) noexcept
{
    switch (static_cast<std::int32_t>(type)) {
    case KSV3_GT_POINT: m_bits = 32; break;
    case KSV3_GT_LINE: m_bits = 65; break;
    case KSV3_GT_CIRCLE: m_bits = 195; break;
    case KSV3_GT_ELLIPSE: m_bits = 4295; break;
    case KSV3_GT_PLANE: m_bits = 129; break;
    case KSV3_GT_CYLINDER: m_bits = 67; break;
    case KSV3_GT_SPHERE: m_bits = 34; break;
    case KSV3_GT_TORUS: m_bits = 199; break;
    case KSV3_GT_CONE: m_bits = 329; break;
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        m_bits = (static_cast<std::uint32_t>(geometry.type_bp()) & planar_curve_bits) != 0 ? 2177 : 2048;
        break;
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE: m_bits = 513; break;
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE: m_bits = 1089; break;
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE: m_bits = 8192; break;
    case KSV3_GT_SET: m_bits = 262144; break;
    case KSV3_GT_RELATIVE_TRANSFORM: m_bits = 49152; break;
    case KSV3_GT_LINEAR_PATTERN: m_bits = 17; break;
    case KSV3_GT_CIRCULAR_PATTERN: m_bits = 81; break;
    case 29: m_bits = 0; break;
    case 31: m_bits = KSV3_GC_TYPE_31; break;
    default: m_bits = KSV3_GC_RADIUS; break;
    }
}

bool KSV3_g_component::has_sub_component(KSV3_g_component c) const noexcept
{
    if (!has(c))
        return false;
    return !((c.m_bits == 66 || c.m_bits == 67) && has(KSV3_GC_PLANE));
}

std::int32_t KSV3_g_component::n_bits() const noexcept
{
    return std::popcount(m_bits);
}

std::int32_t KSV3_g_component::n_ang_con() const noexcept
{
    if (has(KSV3_GC_SET) || has(KSV3_GC_ROTATION) || has(static_cast<KSV3_g_comp>(KSV3_GC_SWEEP | KSV3_GC_DIRECTION)))
        return 3;
    return has(KSV3_GC_DIRECTION) ? 2 : 0;
}

std::int32_t KSV3_g_component::n_cen_con() const noexcept
{
    if (has(KSV3_GC_CENTRE))
        return 3;
    return has(KSV3_GC_AXIS) ? 2 : 0;
}

std::int32_t KSV3_g_component::n_if_con() const noexcept
{
    const bool first = (m_bits & (KSV3_GC_RADIUS | KSV3_GC_HALF_ANGLE | KSV3_GC_PATTERN_VALUE)) != 0;
    return (first ? 1 : 0) + (has(KSV3_GC_MINOR_RADIUS) ? 1 : 0);
}

std::int32_t KSV3_g_component::n_iden_con() const noexcept
{
    if (has(KSV3_GC_APEX))
        return 1;
    if (has(static_cast<KSV3_g_comp>(KSV3_GC_SHAPE | KSV3_GC_PLANE)) || has(KSV3_GC_SWEEP))
        return 2;
    if (has(static_cast<KSV3_g_comp>(ellipse_body)) || has(KSV3_GC_SHAPE) || has(KSV3_GC_TRANSLATION)
        || has(KSV3_GC_SPIN) || has(KSV3_GC_SET))
        return 3;
    return 0;
}

bool KSV3_g_component::position_only_resolvable() const noexcept
{
    return has(KSV3_GC_DIRECTION) && m_bits != KSV3_GC_DIRECTION;
}

bool KSV3_g_component::non_centre_only_resolvable() const noexcept
{
    return (m_bits & (KSV3_GC_CENTRE | KSV3_GC_AXIS)) != 0
           && (m_bits & ~std::uint32_t{KSV3_GC_CENTRE | KSV3_GC_AXIS | KSV3_GC_DIRECTION}) != 0;
}

bool KSV3_g_component::non_circle_only_resolvable() const noexcept
{
    return has(static_cast<KSV3_g_comp>(KSV3_GC_PLANE | KSV3_GC_AXIS | KSV3_GC_RADIUS))
           && (m_bits & ~std::uint32_t{KSV3_GC_PLANE | KSV3_GC_AXIS | KSV3_GC_RADIUS | KSV3_GC_DIRECTION}) != 0;
}

bool KSV3_g_component::non_plane_only_resolvable() const noexcept
{
    return has(KSV3_GC_PLANE) && (m_bits & ~std::uint32_t{KSV3_GC_PLANE | KSV3_GC_DIRECTION}) != 0;
}

bool KSV3_g_component::simple() const noexcept
{
    const auto v = static_cast<std::int32_t>(m_bits);
    return one_of(v, {1, 32, 65, 129, 329, 513, 1089, 2048, 4295, 8192, 49152});
}

KSV3_g_component KSV3_g_component::centre_comp() const noexcept
{
    std::uint32_t v =
        m_bits & ~std::uint32_t{KSV3_GC_RADIUS | KSV3_GC_MINOR_RADIUS | KSV3_GC_HALF_ANGLE | KSV3_GC_PATTERN_VALUE};
    if (v == 192 || v == 320)
        v = 64;
    else if (v == 193 || v == 321)
        v = 65;
    else if (v == 256)
        v = 0;
    return KSV3_g_component(v);
}

KSV3_alias_type KSV3_g_component::alias() const noexcept
{
    const auto v = static_cast<std::int32_t>(m_bits);
    if (v == 1)
        return KSV3_ALIAS_SELF;
    if (one_of(v, {32, 64, 65}))
        return KSV3_ALIAS_CENTRE;
    if (v == 128 || v == 129)
        return KSV3_ALIAS_PLANE;
    if (v >= 192 && v <= 195)
        return KSV3_ALIAS_RIGID;
    if (v == 4096)
        return KSV3_ALIAS_MAJOR_AXIS;
    return KSV3_ALIAS_WHOLE;
}

dimension_type KSV3_g_component::d_type(const KSV3_geometry& geometry) const noexcept
{
    switch (m_bits) {
    case KSV3_GC_RADIUS: return geometry.internal_freedom_type(0);
    case KSV3_GC_MINOR_RADIUS: return MINOR_RADIUS;
    case KSV3_GC_HALF_ANGLE: return HALF_ANGLE;
    case KSV3_GC_PATTERN_VALUE: return PATTERN_VALUE_FREEDOM;
    default: return DISTANCE;
    }
}

std::int32_t KSV3_g_component::geometry_type() const noexcept
{
    const auto v = static_cast<std::int32_t>(m_bits);
    if (one_of(v, {1, 128, 129, 257}))
        return KSV3_GT_PLANE;
    if (v == 17)
        return KSV3_GT_LINEAR_PATTERN;
    if (v == 32)
        return KSV3_GT_POINT;
    if (v == 34)
        return KSV3_GT_SPHERE;
    if (v == 64 || v == 65)
        return KSV3_GT_LINE;
    if (v == 66 || v == 67)
        return KSV3_GT_CYLINDER;
    if (v == 81)
        return KSV3_GT_CIRCULAR_PATTERN;
    if (v >= 192 && v <= 195)
        return KSV3_GT_CIRCLE;
    if (v == 198 || v == 199)
        return KSV3_GT_TORUS;
    if (one_of(v, {256, 320, 321, 328, 329}))
        return KSV3_GT_CONE;
    if (v == 513)
        return KSV3_GT_SWEEP_SURFACE;
    if (v == 1089)
        return KSV3_GT_SPIN_SURFACE;
    if (one_of(v, {2048, 2176, 2177}))
        return KSV3_GT_PARAMETRIC_CURVE;
    if (one_of(v, {4096, 4160, 4224, 4288, 4289, 4294, 4295}))
        return KSV3_GT_ELLIPSE;
    if (v == 8192 || v == 8193)
        return KSV3_GT_PARAMETRIC_SURFACE;
    if (v == 49152)
        return KSV3_GT_RELATIVE_TRANSFORM;
    if (v == 262144)
        return KSV3_GT_SET;
    return 28;
}

KSV3_alias_type KSV3_dimension_end_alias_type(std::int32_t t, std::int32_t k, dimension_type d, std::int32_t o)
{
    KSV3_alias_type r = KSV3_ALIAS_CENTRE;
    if (t == KSV3_GT_PLANE) {
        r = KSV3_ALIAS_PLANE;
    } else if (t != KSV3_GT_POINT && t != KSV3_GT_LINE) {
        const std::int32_t u = selected_type(t, k);
        r = u == t                ? KSV3_ALIAS_WHOLE
            : u == KSV3_GT_PLANE  ? KSV3_ALIAS_PLANE
            : u == KSV3_GT_CIRCLE ? KSV3_ALIAS_RIGID
                                  : KSV3_ALIAS_CENTRE;
    }

    std::int32_t b = t;
    switch (k) {
    case KSV3_DIMENSION_TO_CENTRE_POINT:
    case KSV3_DIMENSION_TO_AXIS:
    case KSV3_DIMENSION_TO_PLANE:
    case KSV3_DIMENSION_TO_APEX: return r;
    case KSV3_DIMENSION_TO_SPINE: b = KSV3_GT_CIRCLE; break;
    default:
        if (one_of(t, {KSV3_GT_POINT, KSV3_GT_LINE, KSV3_GT_PLANE}))
            return r;
        if (t == KSV3_GT_CIRCULAR_PATTERN)
            return one_of(d, {16, 122, 123}) ? KSV3_ALIAS_WHOLE : KSV3_ALIAS_CENTRE;
        break;
    }

    const bool curve_like = one_of(b, {KSV3_GT_CIRCLE, KSV3_GT_ELLIPSE, KSV3_GT_PARAMETRIC_CURVE, KSV3_GT_SPLINE_CURVE});
    switch (static_cast<std::int32_t>(d)) {
    case DISTANCE:
    case TANGENT:
    case SURFACE_NORMAL: return r;
    case ANGLE:
    case PARALLEL:
    case PERPENDICULAR:
    case 129:
    case 130:
        return b == KSV3_GT_ELLIPSE && k == KSV3_DIMENSION_TO_MAJOR_AXIS ? KSV3_ALIAS_MAJOR_AXIS : KSV3_ALIAS_SELF;
    case CONCENTRIC:
    case 101:
    case 102: return KSV3_ALIAS_CENTRE;
    case EQUAL_DIRECTION:
        return one_of(t, {KSV3_GT_ELLIPSE, KSV3_GT_PARAMETRIC_CURVE, KSV3_GT_SPLINE_CURVE}) ? KSV3_ALIAS_WHOLE
                                                                                           : KSV3_ALIAS_CENTRE;
    case 100:
        return one_of(t, {KSV3_GT_CIRCLE, KSV3_GT_ELLIPSE, KSV3_GT_PARAMETRIC_CURVE, KSV3_GT_SPLINE_CURVE})
                   ? KSV3_ALIAS_WHOLE
                   : KSV3_ALIAS_CENTRE;
    case COINCIDENT_WITH_SPINE: return KSV3_ALIAS_PLANE;
    default: break;
    }
    const auto v = static_cast<std::int32_t>(d);
    if (one_of(v, {3, 12, 14, 15, 16, 17, 20, 21, 22, 25, 50, 52, 57, 59, 127}) || (v >= 103 && v <= 108)
        || (v >= 112 && v <= 115) || (v >= 120 && v <= 125))
        return KSV3_ALIAS_WHOLE;
    if (b == o)
        return r;
    return curve_like && o == KSV3_GT_PLANE ? KSV3_ALIAS_PLANE : r;
}

bool KSV3_default_dimension_to(dimension_type d, std::int32_t t, std::int32_t* k)
{
    *k = KSV3_DIMENSION_TO_EXTERIOR;
    if (one_of(t, {KSV3_GT_POINT, KSV3_GT_LINE, KSV3_GT_PLANE, KSV3_GT_LINEAR_PATTERN}))
        return true;
    if (t == KSV3_GT_CIRCULAR_PATTERN) {
        *k = KSV3_DIMENSION_TO_AXIS;
        return true;
    }
    const auto v = static_cast<std::int32_t>(d);
    if (v > 130)
        return true;
    if (one_of(v, {0, 6, 7}))
        return false;
    if (one_of(v, {1, 4, 5, 129, 130}))
        return t != KSV3_GT_ELLIPSE;
    if (v == 2) {
        if (one_of(t, {KSV3_GT_CIRCLE, KSV3_GT_ELLIPSE, KSV3_GT_CYLINDER, KSV3_GT_TORUS, KSV3_GT_CONE, KSV3_GT_SPIN_SURFACE,
                       KSV3_GT_SPIN_SPLINE_SURFACE}))
            *k = KSV3_DIMENSION_TO_AXIS;
        else if (t == KSV3_GT_SPHERE)
            *k = KSV3_DIMENSION_TO_CENTRE_POINT;
        return true;
    }
    if (v == 53) {
        if (t == KSV3_GT_TORUS)
            *k = KSV3_DIMENSION_TO_SPINE;
        return true;
    }
    if (v == 61) {
        if (!one_of(t, {KSV3_GT_CIRCLE, KSV3_GT_CYLINDER, KSV3_GT_TORUS, KSV3_GT_CONE}))
            return false;
        *k = KSV3_DIMENSION_TO_AXIS;
        return true;
    }
    return true;
}

std::int32_t KSV3_merge_state(std::int32_t a, std::int32_t b)
{
    switch (a) {
    case 0: return b;
    case 1: return b == 2 ? 2 : one_of(b, {3, 4, 5}) ? 5 : 1;
    case 2:
    case 4: return one_of(b, {2, 3, 4, 5}) ? 5 : a;
    case 3: return one_of(b, {1, 2, 4, 5}) ? 5 : 3;
    case 5: return 5;
    default: return a;
    }
}
