// The distance a circle root makes of a dimension value.

#include "solid/graph/croot.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_kinds.h"
#include "solid/graph/help_point.h"

#include <cmath>

namespace {

bool radial_kind(KSV3_geometry_type t) noexcept
{
    return t == KSV3_GT_CIRCLE || t == KSV3_GT_CYLINDER || t == KSV3_GT_SPHERE || t == KSV3_GT_TORUS;
}

bool torus_or_round(KSV3_geometry_type t) noexcept
{
    return t == KSV3_GT_CYLINDER || t == KSV3_GT_SPHERE || t == KSV3_GT_TORUS;
}

} // namespace

double KSV3_croot::effective_value(double x, const KSV3_geometry* g1, const KSV3_geometry* g2, bool flag,
                                   const KSV3_dimension_data& data)
{
    const KSV3_alias_type a1 = data.alias_type_of(true);
    const KSV3_alias_type a2 = data.alias_type_of(false);
    const double r1 = g1->circle_root_radius(a1);
    const double r2 = g2->circle_root_radius(a2);
    const KSV3_geometry_type t1 = g1->alias_type(a1);
    const KSV3_geometry_type t2 = g2->alias_type(a2);

    if (is_pla_and_cyl_or_sph_root()) {
        const std::int32_t k = m_case - 100;
        const double radius = (k & 1) != 0 ? r2 : r1;
        return (k & 2) == 0 ? x - radius : x + radius;
    }
    if (m_case >= 200)
        return x;

    int s1 = 0;
    int s2 = 0;
    int s3 = 1;
    signs(&s1, &s2, &s3);
    if (flag) {
        const bool c1 = t1 == KSV3_GT_CIRCLE;
        const bool c2 = t2 == KSV3_GT_CIRCLE;
        if (c1)
            s1 = 0;
        if (c2)
            s2 = 0;
        if ((c1 && !c2 && !torus_or_round(t2)) || (c2 && !c1 && !torus_or_round(t1)) ||
            (c1 && c2 && !g1->direction().logically_parallel(g2->direction())))
            s3 = 1;
    }
    if (s1 == 0 && s2 == 0 && m_case >= 9)
        s3 = 1;
    const double v = (x - s1 * r1 + s2 * r2) * s3;
    if (m_case < 10)
        return std::abs(v);
    if (s1 == 0 && s2 == 0)
        return v;

    // Which side the geometry is on: the normals at the dimension points
    // against the vector between them.
    KSV3_help_point p1(g1->globals(), const_cast<KSV3_geometry&>(*g1), a1);
    KSV3_help_point p2(g2->globals(), const_cast<KSV3_geometry&>(*g2), a2);
    data.best_dimension_points(g1, g2, KSV3_croot(), p1, p2, nullptr, false, 0.0);
    KSV3_vec_3d q1 = p1.vector();
    KSV3_vec_3d q2 = p2.vector();
    if (s1 != 0 && radial_kind(t1))
        q1 = g1->projected_point(q1, KSV3_ALIAS_CENTRE);
    if (s2 != 0 && radial_kind(t2))
        q2 = g2->projected_point(q2, KSV3_ALIAS_CENTRE);
    const KSV3_vec_3d d = q1 - q2;
    if (length(d) <= g1->globals()->linear_accuracy())
        return v;
    KSV3_dir_3d n1;
    KSV3_dir_3d n2;
    const bool has_n1 = s1 != 0 && KSV3_surface_kind(t1) && g1->surface_normal(&p1, &n1, KSV3_ALIAS_WHOLE, nullptr);
    const bool has_n2 = s2 != 0 && KSV3_surface_kind(t2) && g2->surface_normal(&p2, &n2, KSV3_ALIAS_WHOLE, nullptr);
    double side = 0.0;
    if (has_n1 && has_n2)
        side = dot((s1 * x - r1) * n1.vec_3d() + r2 * n2.vec_3d(), d);
    else if (has_n1)
        side = dot((s1 * x - r1) * n1.vec_3d(), d);
    else if (has_n2)
        side = dot((s2 * x + r2) * n2.vec_3d(), d);
    else
        return v;
    if (side >= 0.0)
        return std::abs(v);
    if (m_case >= 10 && m_case < 200)
        set_signs(s1, s2, -s3);
    return -std::abs(v);
}
