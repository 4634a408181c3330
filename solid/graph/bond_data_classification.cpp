// What kind of constraint a bond is: its effective type, whether it acts as
// an angle or makes its geometries concentric, the order in which placement
// takes bonds, and the support relationships recorded between the far
// geometries of two bonds of one node.

#include "solid/graph/bond_data.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/index/bond_kind_rank.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr std::int32_t none = 28;

bool one_of(std::int32_t x, std::initializer_list<std::int32_t> set) noexcept
{
    for (const std::int32_t s : set)
        if (x == s)
            return true;
    return false;
}

// Rank of a far compute type: lower comes first. The flag ranks surfaces of
// revolution by the curve or point they reduce to.
std::int32_t far_rank(std::int32_t t, bool flag) noexcept
{
    switch (t) {
    case KSV3_GT_POINT:
        return 1;
    case KSV3_GT_LINE:
        return 2;
    case KSV3_GT_CIRCLE:
        return 3;
    case KSV3_GT_ELLIPSE:
        return flag ? 9 : 10;
    case KSV3_GT_PLANE:
        return 4;
    case KSV3_GT_CYLINDER:
        return flag ? 2 : 6;
    case KSV3_GT_SPHERE:
        return flag ? 1 : 5;
    case KSV3_GT_TORUS:
        return flag ? 3 : 8;
    case KSV3_GT_CONE:
        return flag ? 3 : 7;
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return 9;
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return 11;
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return 12;
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
        return 13;
    case 25:
        return 0;
    case 29:
        return 14;
    default:
        return 20;
    }
}

// Geometry types that stand for one another in a relationship: parametric
// and spline curves, parametric and spline surfaces.
bool types_match(std::int32_t a, std::int32_t b) noexcept
{
    if (a == b)
        return true;
    const auto pair = [&](std::int32_t x, std::int32_t y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(KSV3_GT_PARAMETRIC_CURVE, KSV3_GT_SPLINE_CURVE) ||
           pair(KSV3_GT_PARAMETRIC_SURFACE, KSV3_GT_SPLINE_SURFACE);
}

enum class concentric_answer { yes, when_concentric_type, no };

// The effective-concentric table: own value type t against far type u.
concentric_answer concentric_for(std::int32_t t, std::int32_t u) noexcept
{
    using enum concentric_answer;
    const auto pick = [&](std::initializer_list<std::int32_t> yes_set, std::initializer_list<std::int32_t> r_set) {
        if (one_of(u, yes_set))
            return yes;
        return one_of(u, r_set) ? when_concentric_type : no;
    };
    switch (t) {
    case KSV3_GT_POINT:
        return pick({0, 1, 3, 4, 9, 10, 12, 14, 15, 16}, {2, 5, 6, 7, 8, 13, 17, 22});
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN:
        return pick({0, 1, 3, 4, 22}, {2, 5, 6, 7, 8, 13, 17});
    case KSV3_GT_CIRCLE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return when_concentric_type;
    case KSV3_GT_PLANE:
        return pick({0, 1, 4}, {2, 5, 6, 7, 8, 13, 17});
    case KSV3_GT_CYLINDER:
        return pick({4}, {0, 1, 2, 5, 6, 7, 8, 13, 17});
    case KSV3_GT_SPHERE:
        return pick({}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17});
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return pick({0, 1, 4}, {2, 5, 6});
    default:
        return no;
    }
}

} // namespace

std::int32_t KSV3_bond_priority(std::int32_t e) noexcept
{
    return KSV3_bond_kind_rank(e);
}

bool KSV3_support_relationship::supports_match(const KSV3_bond_data& other) const noexcept
{
    if (&other == bond)
        return true;
    return bond != nullptr && other.geom_f() == bond->geom_f() && types_match(other.gtype_f(), bond->gtype_f());
}

KSV3_geometry_type KSV3_bond_data::gtype() const noexcept
{
    return m_s.geom ? static_cast<KSV3_geometry_type>(m_s.geom->type()) : no_geometry;
}

bool KSV3_bond_data::effective_angle() const noexcept
{
    if (one_of(m_s.dtype, {ANGLE, PARALLEL, PERPENDICULAR}))
        return true;
    return one_of(m_s.dtype, {SYMMETRY, EQUAL_RELATIVE_TRANSFORM_END, PATTERN_END}) && m_s.gtype_f == KSV3_GT_PLANE &&
           m_s.n_constraints == 2;
}

bool KSV3_bond_data::effective_concentric() const noexcept
{
    if (!one_of(m_s.dtype, {CONCENTRIC, COINCIDENT, DIRECTED_DISTANCE}) || m_pgeo == nullptr)
        return false;
    std::int32_t far_type = none;
    if (m_s.geom_f)
        far_type = m_s.geom_f->type();
    else if (m_pgeo_f)
        far_type = m_pgeo_f->type();
    switch (concentric_for(m_pgeo->type(), far_type)) {
    case concentric_answer::yes:
        return true;
    case concentric_answer::when_concentric_type:
        return m_s.dtype != COINCIDENT;
    default:
        return false;
    }
}

bool KSV3_bond_data::defined_by_transform() const noexcept
{
    return one_of(m_s.dtype, {EQUAL_RELATIVE_TRANSFORM_END, PATTERN_END, ARRAY_PATTERN_END});
}

bool KSV3_bond_data::a_curve_f() const noexcept
{
    return one_of(m_s.gtype_f, {1, 2, 3, 9, 10, 11, 22});
}

bool KSV3_bond_data::a_surface_f() const noexcept
{
    return one_of(m_s.gtype_f, {4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17});
}

bool KSV3_bond_data::no_chirality(KSV3_g3_globals* g) const
{
    return effective_concentric() || (m_s.fixed_value && std::fabs(m_s.effective_value) < g->resabs());
}

bool KSV3_bond_data::order_before(const KSV3_bond_data& other, bool flag) const noexcept
{
    const std::int32_t e = effective_type();
    const std::int32_t e_other = other.effective_type();
    if (e != e_other)
        return KSV3_bond_priority(e) > KSV3_bond_priority(e_other);
    return far_rank(m_s.gtype_f, flag) < far_rank(other.m_s.gtype_f, flag);
}

void KSV3_bond_data::add_support_relationship(KSV3_bond_data* other, dimension_type type, KSV3_geometry_type a,
                                              KSV3_geometry_type a_other, const double* value)
{
    KSV3_support_relationship r;
    r.bond = other;
    r.dtype = type;
    r.rigid = value != nullptr || type == COINCIDENT || type == TANGENT;
    r.value = value ? *value : 0.0;
    r.applies_to = a;
    r.other_applies_to = a_other;
    r.dim_data = nullptr;
    r.ord = true;
    m_relationships.push(r);
}

void KSV3_bond_data::add_support_relationship(KSV3_bond_data* other, dimension_type type, KSV3_geometry_type a,
                                              KSV3_geometry_type a_other, KSV3_dimension_data* d, bool o)
{
    KSV3_support_relationship r;
    r.bond = other;
    r.dtype = type;
    r.rigid = type == COINCIDENT || type == TANGENT;
    r.value = 0.0;
    r.applies_to = a;
    r.other_applies_to = a_other;
    r.dim_data = d;
    r.ord = o;
    m_relationships.push(r);
}

bool KSV3_bond_data::support_relationship(const KSV3_bond_data& other, KSV3_support_relationship* out,
                                          KSV3_geometry_type a, KSV3_geometry_type a_other) const
{
    if (a == none)
        a = m_s.applies_to_f;
    if (a_other == none)
        a_other = other.m_s.applies_to_f;
    for (const KSV3_support_relationship& r : m_relationships) { // newest first
        if (!types_match(r.applies_to, a) || !types_match(r.other_applies_to, a_other))
            continue;
        if (r.bond == &other || (r.bond != nullptr && other.m_s.geom_f == r.bond->m_s.geom_f &&
                                 types_match(other.m_s.gtype_f, r.bond->m_s.gtype_f))) {
            *out = r;
            return true;
        }
    }
    return false;
}
