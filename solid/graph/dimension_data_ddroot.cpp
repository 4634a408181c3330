// The root of a dimension: which of the configurations its value allows
// the pair is in, read off lines, surfaces and symmetry planes.

#include "solid/graph/dimension_data.h"

#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dimension_kinds.h"
#include "solid/graph/dimension_measure_scope.h"
#include "solid/graph/help_point.h"

#include <cmath>

namespace {

bool line_group(KSV3_geometry_type k) noexcept
{
    return k == KSV3_GT_LINE || k == KSV3_GT_ELLIPSE || k == KSV3_GT_CYLINDER || k == KSV3_GT_PARAMETRIC_CURVE ||
           k == KSV3_GT_SPLINE_CURVE;
}

int side_code(KSV3_half_space h) noexcept
{
    return h == KSV3_HALF_SPACE_POSITIVE ? 1 : (h == KSV3_HALF_SPACE_NEGATIVE ? 2 : 0);
}

} // namespace

std::int32_t KSV3_dimension_data::get_line_root(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                const KSV3_dir_3d* direction, const KSV3_help_point* p1,
                                                const KSV3_help_point* p2) const
{
    const KSV3_dimension_measure_scope scope(*this, g1, g2);
    // A curve with a help point gives its tangent there; an intersection of
    // a directed geometry keeps its own line.
    const auto line_of = [&](const KSV3_geometry* g, const KSV3_help_point* p, bool first, KSV3_vec_3d* point,
                             KSV3_vec_3d* dir) {
        *point = g->value();
        *dir = g->direction().vec_3d();
        const bool curve = g->type() == KSV3_GT_ELLIPSE || g->a_pcurve();
        if (curve && p != nullptr && !(type() == INTERSECT && g->directed())) {
            KSV3_dir_3d tangent;
            if (g->curve_tangent_dir(&tangent, const_cast<KSV3_help_point*>(p), alias_type_of(first))) {
                *point = p->vector();
                *dir = tangent.vec_3d();
            }
        }
    };
    KSV3_vec_3d a;
    KSV3_vec_3d da;
    KSV3_vec_3d b;
    KSV3_vec_3d db;
    line_of(g1, p1, true, &a, &da);
    line_of(g2, p2, false, &b, &db);
    const KSV3_vec_3d normal = cross(da, db);
    const double size = length(normal);
    if (size <= g1->globals()->resnor())
        return 0;
    const KSV3_vec_3d along = direction != nullptr ? direction->vec_3d() : normal / size;
    const double d = dot(b - a, along);
    const double accuracy = g1->globals()->linear_accuracy();
    if (d < -accuracy)
        return 4;
    return d > accuracy ? 3 : 0;
}

std::int32_t KSV3_dimension_data::surface_root(const KSV3_geometry* g1, const KSV3_geometry* g2, bool use_help,
                                               KSV3_half_space h1, KSV3_half_space h2, const KSV3_help_point* p1,
                                               const KSV3_help_point* p2) const
{
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (h1 != KSV3_HALF_SPACE_NOT_SPECIFIED) {
        b = side_code(h1);
        a = side_code(h2);
    } else if (h2 != KSV3_HALF_SPACE_NOT_SPECIFIED) {
        a = side_code(h2);
    } else if (use_help && type() == DISTANCE) {
        b = cached_raw_half_space(g1, true);
        if (b == 0)
            b = get_plane_root(g1, g2, p1, p2, true);
        a = cached_raw_half_space(g2, false);
        if (a == 0)
            a = get_plane_root(g2, g1, p2, p1, false);
    } else if (KSV3_effective_type(type()) == DISTANCE) {
        b = get_plane_root(g1, g2, p1, p2, true);
        a = get_plane_root(g2, g1, p2, p1, false);
    }
    return b + 32 * a;
}

KSV3_droot KSV3_dimension_data::symmetry_root(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                              KSV3_alignment alignment, const KSV3_dir_3d& d) const
{
    KSV3_droot root;
    int a = alignment == KSV3_ALIGNMENT_ALIGN ? 1 : (alignment == KSV3_ALIGNMENT_ANTI_ALIGN ? 2 : 0);
    switch (g1->type()) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
    case KSV3_GT_SPLINE_CURVE: root.symmetry_default(); return root;
    case KSV3_GT_PLANE:
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCLE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_CIRCULAR_PATTERN: break;
    default: return root;
    }
    KSV3_g3_globals* globals = g1->globals();
    const double resnor = globals->resnor();
    const KSV3_vec_3d dir1 = g1->direction().vec_3d();
    const KSV3_vec_3d dir2 = g2->direction().vec_3d();
    const KSV3_vec_3d n = d.vec_3d();
    if (a == 0 && g1->type() == KSV3_GT_PLANE && g1->my_set() != nullptr && g1->my_set() == g2->my_set() &&
        g1->parallel(*g2, globals->resabs(), resnor) &&
        !g1->coincident(KSV3_ALIAS_WHOLE, *g2, KSV3_ALIAS_WHOLE, globals->resabs(), resnor, KSV3_current_accuracy()))
        a = dot(dir1, dir2) < -resnor ? 1 : 2;
    if (a == 0) {
        const KSV3_vec_3d mirrored = dir2 - n * (2.0 * dot(dir2, n));
        a = dot(mirrored, dir1) > resnor ? 1 : 2;
    }
    const double along = dot(dir1, n);
    const std::int32_t t = a + 2 * (along < resnor ? 1 : 0) + 4 * (std::abs(along) < length(cross(dir1, n)) ? 1 : 0);
    root.set_root(t, t, KSV3_DROOT_SYMMETRY);
    return root;
}

KSV3_ddroot KSV3_dimension_data::find_ddroot(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                             KSV3_alignment alignment, KSV3_half_space h1, KSV3_half_space h2,
                                             const KSV3_help_point* p1, const KSV3_help_point* p2, bool use_help,
                                             const KSV3_dir_3d* symmetry_direction, bool final) const
{
    KSV3_ddroot root;
    root.set_ddroot(find_root_code(g1, g2, alignment, h1, h2, p1, p2, use_help, symmetry_direction, final));
    return root;
}

std::int32_t KSV3_dimension_data::find_root_code(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                 KSV3_alignment alignment, KSV3_half_space h1, KSV3_half_space h2,
                                                 const KSV3_help_point* p1, const KSV3_help_point* p2, bool use_help,
                                                 const KSV3_dir_3d* symmetry_direction, bool final) const
{
    const dimension_type t = type();
    if (t == MIDPOINT || t == MIDSTAR_END || t == MIDSTAR_CEN)
        return 0;
    if (t == SYMMETRIC || t == SYMMETRY || t == AXIS_SYMMETRY) {
        if (final || symmetry_direction == nullptr)
            return 0;
        std::int32_t first = 0;
        std::int32_t second = 0;
        KSV3_droot_type kind = KSV3_DROOT_NONE;
        symmetry_root(g1, g2, alignment, *symmetry_direction).get_root(&first, &second, &kind);
        return first;
    }
    if (KSV3_effective_type(t) != DISTANCE)
        return 0;
    if (t == COINCIDENT && (g1->type() == g2->type() || (g1->type() != KSV3_GT_POINT && g2->type() != KSV3_GT_POINT)))
        return 0;
    const KSV3_geometry_type k1 = applies_to(g1, true);
    const KSV3_geometry_type k2 = applies_to(g2, false);
    const auto lin_root = [&] { return 33 * get_line_root(g1, g2, symmetry_direction, p1, p2); };
    const auto surface = [&] { return surface_root(g1, g2, use_help, h1, h2, p1, p2); };
    if (line_group(k1)) {
        if (line_group(k2))
            return lin_root();
        if (k2 == KSV3_GT_CIRCLE)
            return final ? surface() : lin_root();
        return KSV3_plane_like_kind(k2) ? surface() : 0;
    }
    if (k1 == KSV3_GT_CIRCLE && !final) {
        if (line_group(k2) || k2 == KSV3_GT_CIRCLE)
            return lin_root();
        return KSV3_plane_like_kind(k2) ? surface() : 0;
    }
    if (KSV3_plane_like_kind(k1) || k1 == KSV3_GT_CIRCLE) {
        if (k2 == KSV3_GT_ISO_PARAMETER_CURVE || k2 > KSV3_GT_SPIN_SPLINE_SURFACE)
            return 0;
        if (t == COINCIDENT && (k2 == KSV3_GT_SWEEP_SURFACE || k2 == KSV3_GT_SWEEP_SPLINE_SURFACE))
            return 0;
        return surface();
    }
    if (k1 == KSV3_GT_SPHERE && k2 == KSV3_GT_SPHERE)
        return surface();
    if (k1 == KSV3_GT_POINT || k1 == KSV3_GT_SPHERE)
        return KSV3_plane_like_kind(k2) ? surface() : 0;
    return 0;
}
