// The dimension points of a dimension: the points, one on each geometry,
// between which it is measured, found at the geometries' current placement
// consistently with the ends' help points and the dimension's roots.

#include "solid/graph/dimension_data.h"

#include "solid/api/ksv3_globals.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/dd_help_point.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_kinds.h"
#include "solid/graph/dimension_measure_scope.h"
#include "solid/graph/help_point.h"

#include <cmath>

namespace {

using dp_return = KSV3_dimension_data::dp_return;

// A search point of the kind the geometry presents under alias. Help points
// keep a pointer to evaluate the geometry; they never change it.
KSV3_help_point scratch_point(const KSV3_geometry* g, KSV3_alias_type alias)
{
    return KSV3_help_point(g->globals(), const_cast<KSV3_geometry&>(*g), alias);
}

// A point on a geometry of these kinds is a position the geometry carries.
bool carried_kind(KSV3_geometry_type k) noexcept
{
    return k == KSV3_GT_POINT || k == KSV3_GT_LINE || k == KSV3_GT_CYLINDER || k == KSV3_GT_SPHERE ||
           k == KSV3_GT_SWEEP_SURFACE || k == KSV3_GT_SWEEP_SPLINE_SURFACE;
}

bool projected_kind(KSV3_geometry_type k) noexcept
{
    return k == KSV3_GT_POINT || k == KSV3_GT_LINE || k == KSV3_GT_CYLINDER || k == KSV3_GT_SPHERE;
}

// The centre a round geometry's point is judged from: a circle's or
// sphere's centre, the foot on a cylinder's axis; any other end its point.
KSV3_vec_3d centre_of(const KSV3_geometry* g, KSV3_geometry_type kind, const KSV3_vec_3d& point)
{
    if (kind == KSV3_GT_CIRCLE || kind == KSV3_GT_SPHERE)
        return g->value();
    if (kind == KSV3_GT_CYLINDER)
        return g->projected_point(point, KSV3_ALIAS_CENTRE);
    return point;
}

KSV3_vec_3d normal_at(const KSV3_geometry* g, KSV3_geometry_type kind, KSV3_help_point& point, KSV3_alias_type alias)
{
    KSV3_dir_3d n;
    if (KSV3_surface_kind(kind) && g->surface_normal(&point, &n, alias, nullptr))
        return n.vec_3d();
    return KSV3_vec_3d(0, 0, 0);
}

} // namespace

bool KSV3_dm_help_point(const KSV3_geometry* geometry, const KSV3_dimension_data& data, bool first,
                        KSV3_help_point& point)
{
    if (!data.help_point_available(first))
        return false;
    data.enquire_help_point(first, point);
    const auto kind = static_cast<KSV3_geometry_type>(geometry->type());
    if (carried_kind(kind)) {
        KSV3_vec_3d v = data.help_vector(first);
        geometry->apply_transform_to(v);
        if (projected_kind(kind))
            v = geometry->projected_point(v, data.alias_type_of(first));
        point.set_value(v);
    }
    return true;
}

void KSV3_dimension_data::best_dimension_points(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                const KSV3_croot& root, KSV3_help_point& p1, KSV3_help_point& p2,
                                                KSV3_nr_info* nr, bool correct, double target) const
{
    if (type() == INTERSECT && intersect_points(g1, g2, p1, p2))
        return;
    const KSV3_alias_type a1 = alias_type_of(true);
    const KSV3_alias_type a2 = alias_type_of(false);
    const bool has1 = help_point_available(true);
    const bool has2 = help_point_available(false);

    // The help points, corrected towards the target where asked.
    if (correct && (has1 || has2)) {
        KSV3_help_point s1 = scratch_point(g1, a1);
        KSV3_help_point s2 = scratch_point(g2, a2);
        if (correct_dimension_points(g1, g2, root, target, s1, s2, a1, a2) != 0 ||
            get_improved_dimension_points(g1, g2, root, s1, s2, a1, a2, nr) != DP_NONE) {
            const KSV3_dimension_measure_scope scope(*this, g1, g2);
            p1.set_value(s1);
            p2.set_value(s2);
            return;
        }
    }

    const dp_return r = get_improved_dimension_points(g1, g2, root, p1, p2, a1, a2, nr);
    if (r == DP_HELP_POINTS || r == DP_CONSISTENT)
        return;
    if (has1)
        enquire_help_point(true, p1);
    if (has2)
        enquire_help_point(false, p2);
    if (has1 && !has2)
        p2.set_value(g2->projected_point(p1.vector(), a2));
    else if (has2 && !has1)
        p1.set_value(g1->projected_point(p2.vector(), a1));
    else if (!has1 && !has2)
        g1->near_point(&p1, &p2, *g2, a1, a2);
}

KSV3_dimension_data::dp_return
KSV3_dimension_data::get_improved_dimension_points(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                   const KSV3_croot& root, KSV3_help_point& p1, KSV3_help_point& p2,
                                                   KSV3_alias_type alias1, KSV3_alias_type alias2,
                                                   KSV3_nr_info* nr) const
{
    if (!KSV3_round_kind(g1->alias_type(alias1)) && !KSV3_round_kind(g2->alias_type(alias2)))
        return get_dimension_points(g1, g2, root, p1, p2, alias1, alias2, nr);
    const dp_return r = get_dimension_points(g1, g2, root, p1, p2, alias1, alias2, nr);
    if (r == DP_NONE || r == DP_HELP_POINTS || r == DP_CONSISTENT)
        return r;
    for (int mode = 1; mode <= 4; ++mode)
        if (find_help_points(g1, g2, root, p1, p2, mode) == DP_CONSISTENT)
            return DP_CONSISTENT;
    for (int mode = 0; mode <= 4; ++mode) {
        const dp_return again = find_help_points(g1, g2, root, p1, p2, mode);
        if (again == DP_OPPOSITE || again == DP_CONSISTENT)
            return again;
    }
    return DP_OTHER_ROOT;
}

KSV3_dimension_data::dp_return
KSV3_dimension_data::get_dimension_points(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_croot& root,
                                          KSV3_help_point& p1, KSV3_help_point& p2, KSV3_alias_type alias1,
                                          KSV3_alias_type alias2, KSV3_nr_info* nr) const
{
    const dp_return r = get_dimension_points_core(g1, g2, root, p1, p2, alias1, alias2, nr);
    if (r == DP_NONE || r == DP_HELP_POINTS)
        return r;
    const bool locked1 = help_point_locked(true);
    const bool locked2 = help_point_locked(false);
    // A locked end keeps its help point; the other end's point, unless that
    // is locked too, is the turning point seen from it.
    const auto keep = [&](bool first, const KSV3_geometry* own_g, KSV3_help_point& own, const KSV3_geometry* g_other,
                          KSV3_help_point& other, bool other_locked) {
        keep_locked_help_point(own_g, first, own);
        if (!other_locked)
            g_other->project_point(own.vector(), &other, &other);
    };
    if (locked1)
        keep(true, g1, p1, g2, p2, locked2);
    if (locked2)
        keep(false, g2, p2, g1, p1, locked1);
    return r;
}

void KSV3_dimension_data::keep_locked_help_point(const KSV3_geometry* g, bool first, KSV3_help_point& point) const
{
    const auto kind = static_cast<KSV3_geometry_type>(g->type());
    if (kind == KSV3_GT_SWEEP_SURFACE || kind == KSV3_GT_SWEEP_SPLINE_SURFACE) {
        // The point moves along the sweep by the step the profile parameter
        // takes back to the help point's.
        KSV3_help_point help = scratch_point(g, alias_type_of(first));
        enquire_help_point(first, help);
        const double from = point.parameter();
        KSV3_vec_3d before;
        KSV3_vec_3d after;
        g->uv_evaluator(from, 0.0, &before, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                        KSV3_DS_NO_DISCONTINUITY, true, true);
        g->uv_evaluator(help.parameter(), 0.0, &after, nullptr, nullptr, nullptr, nullptr, nullptr,
                        KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, true, true);
        point.set_value(point.vector() + (after - before));
        point.set_value(help.parameter());
        return;
    }
    if (kind == KSV3_GT_SPIN_SURFACE || kind == KSV3_GT_SPIN_SPLINE_SURFACE) {
        // v stays; u is the help point's.
        KSV3_help_point help = scratch_point(g, alias_type_of(first));
        enquire_help_point(first, help);
        double u = 0.0;
        double v = 0.0;
        double help_u = 0.0;
        double help_v = 0.0;
        point.uv_parameters(&u, &v);
        help.uv_parameters(&help_u, &help_v);
        point.set_uv_values(help_u, v);
        return;
    }
    enquire_help_point(first, point);
}

KSV3_dimension_data::dp_return
KSV3_dimension_data::get_dimension_points_core(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                               const KSV3_croot& root, KSV3_help_point& p1, KSV3_help_point& p2,
                                               KSV3_alias_type alias1, KSV3_alias_type alias2,
                                               KSV3_nr_info* nr) const
{
    if (type() == INTERSECT && intersect_points(g1, g2, p1, p2))
        return DP_CONSISTENT;
    if (type() == SURFACE_NORMAL)
        return relax_surface_normal_parameters(g1, g2, p1, p2);
    const bool has1 = help_point_available(true);
    const bool has2 = help_point_available(false);
    if (has1 || has2) {
        KSV3_help_point s1 = scratch_point(g1, alias1);
        KSV3_help_point s2 = scratch_point(g2, alias2);
        if (has1)
            KSV3_dm_help_point(g1, *this, true, s1);
        if (has2)
            KSV3_dm_help_point(g2, *this, false, s2);
        if (has1 && !has2)
            s2.set_value(g2->projected_point(s1.vector(), alias2));
        else if (has2 && !has1)
            s1.set_value(g1->projected_point(s2.vector(), alias1));
        if (!g1->turning_point(&s1, *g2, &s2, &p1, &p2, alias1, alias2, nr)) {
            p1.set_value(s1);
            p2.set_value(s2);
            return DP_HELP_POINTS;
        }
    } else if (!g1->near_point(&p1, &p2, *g2, alias1, alias2)) {
        return DP_NONE;
    }

    const KSV3_geometry_type k1 = g1->alias_type(alias1);
    const KSV3_geometry_type k2 = g2->alias_type(alias2);
    const bool surfaces = KSV3_surface_kind(k1) && KSV3_surface_kind(k2);
    const bool family = KSV3_effective_type(type()) == DISTANCE;
    if (m_sroot.is_init()) {
        const KSV3_half_space h1 = m_sroot.active_specified_hs();
        const KSV3_half_space h2 = m_sroot.other_specified_hs();
        if (family && surfaces && h1 != KSV3_HALF_SPACE_NOT_SPECIFIED && h2 != KSV3_HALF_SPACE_NOT_SPECIFIED) {
            // The tangent-plane test: each point on the side of the other's
            // tangent plane its half space names.
            KSV3_pla_3d plane1;
            KSV3_pla_3d plane2;
            if (g1->tangent_plane(&p1, &plane1, alias1) && g2->tangent_plane(&p2, &plane2, alias2)) {
                const double resabs = g1->globals()->resabs();
                const auto passes = [&](const KSV3_pla_3d& plane, const KSV3_vec_3d& q, KSV3_half_space h) {
                    const double d = dot(q - plane.point(), plane.dir()->vec_3d());
                    return std::abs(d) <= resabs || (d > 0.0) == (h == KSV3_HALF_SPACE_POSITIVE);
                };
                if (passes(plane1, p2.vector(), h1) && passes(plane2, p1.vector(), h2))
                    return DP_CONSISTENT;
            }
        }
        const KSV3_surface_orientation o = m_sroot.specified_surf_orient();
        if (family && surfaces && o != KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED) {
            KSV3_dir_3d n1;
            KSV3_dir_3d n2;
            if (g1->surface_normal(&p1, &n1, alias1, nullptr) && g2->surface_normal(&p2, &n2, alias2, nullptr)) {
                const double product = dot(n1.vec_3d(), n2.vec_3d());
                if (std::abs(product) >= g1->globals()->resnor() &&
                    ((o == KSV3_SURFACE_ORIENTATION_ALIGN && product > 0.0) ||
                     (o == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN && product < 0.0)))
                    return DP_CONSISTENT;
            }
        }
        if (type() == DISTANCE && KSV3_surface_kind(k1) != KSV3_surface_kind(k2)) {
            const KSV3_half_space h = KSV3_surface_kind(k1) ? h1 : h2;
            if (h != KSV3_HALF_SPACE_NOT_SPECIFIED)
                return DP_CONSISTENT;
        }
    }
    if (root.croot() == 0)
        return DP_CONSISTENT;
    if ((KSV3_round_kind(k1) && has1) || (KSV3_round_kind(k2) && has2))
        return find_help_points(g1, g2, root, p1, p2, 0);
    return DP_CONSISTENT;
}

KSV3_dimension_data::dp_return KSV3_dimension_data::find_help_points(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                                     const KSV3_croot& root, KSV3_help_point& p1,
                                                                     KSV3_help_point& p2, int mode) const
{
    const KSV3_alias_type a1 = alias_type_of(true);
    const KSV3_alias_type a2 = alias_type_of(false);
    const KSV3_geometry_type k1 = g1->alias_type(a1);
    const KSV3_geometry_type k2 = g2->alias_type(a2);
    const bool round1 = KSV3_round_kind(k1);
    const bool round2 = KSV3_round_kind(k2);
    if (!round1 && !round2)
        return DP_CONSISTENT;
    if (k1 == KSV3_GT_CIRCLE || k2 == KSV3_GT_CIRCLE) {
        const KSV3_alias_type c1 = round1 ? KSV3_ALIAS_CENTRE : a1;
        const KSV3_alias_type c2 = round2 ? KSV3_ALIAS_CENTRE : a2;
        if (!g1->same_coplanar_class(c1, *g2, c2) || !g1->coplanar(c1, *g2, c2))
            return DP_CONSISTENT;
    }
    const auto mirror = [](KSV3_help_point& p, const KSV3_vec_3d& centre) { p.set_value(centre * 2.0 - p.vector()); };
    switch (mode) {
    case 0:
    case 1: break;
    case 2:
        if (!round1)
            return DP_OTHER_ROOT;
        mirror(p1, centre_of(g1, k1, p1.vector()));
        break;
    case 3:
        if (!round2)
            return DP_OTHER_ROOT;
        mirror(p2, centre_of(g2, k2, p2.vector()));
        break;
    case 4:
        if (!round1 || !round2)
            return DP_OTHER_ROOT;
        mirror(p1, centre_of(g1, k1, p1.vector()));
        break;
    default: return DP_OTHER_ROOT;
    }
    const KSV3_vec_3d positions[2] = {p1.vector(), p2.vector()};
    const KSV3_vec_3d centres[2] = {centre_of(g1, k1, positions[0]), centre_of(g2, k2, positions[1])};
    const KSV3_vec_3d normals[2] = {normal_at(g1, k1, p1, a1), normal_at(g2, k2, p2, a2)};
    return equal_roots(positions, centres, normals, root, mode == 0, g1, g2);
}

KSV3_dimension_data::dp_return KSV3_dimension_data::equal_roots(const KSV3_vec_3d positions[2],
                                                                const KSV3_vec_3d centres[2],
                                                                const KSV3_vec_3d normals[2], const KSV3_croot& wanted,
                                                                bool exact, const KSV3_geometry* g1,
                                                                const KSV3_geometry* g2) const
{
    const std::int32_t c = wanted.croot();
    if (c <= 9)
        return DP_CONSISTENT;
    const KSV3_croot found = circle_root(g1, g2, positions[0], positions[1], centres[0], centres[1], normals[0],
                                         normals[1], false);
    const std::int32_t d = found.croot();
    if (exact && d == c)
        return DP_CONSISTENT;
    const KSV3_geometry_type k1 = applies_to(g1, true);
    const KSV3_geometry_type k2 = applies_to(g2, false);
    const bool plane_round = type() == DISTANCE && ((KSV3_plane_like_kind(k1) && KSV3_cylinder_or_sphere_kind(k2)) ||
                                                    (KSV3_cylinder_or_sphere_kind(k1) && KSV3_plane_like_kind(k2)));
    if (plane_round && wanted.is_pla_and_cyl_or_sph_root() && found.is_pla_and_cyl_or_sph_root()) {
        // The order flag is fixed by the pair; the two side flags matter.
        bool w[3];
        bool f[3];
        wanted.get_pla_and_cyl_or_sph_root(&w[0], &w[1], &w[2], nullptr);
        found.get_pla_and_cyl_or_sph_root(&f[0], &f[1], &f[2], nullptr);
        return w[1] != f[1] || w[2] != f[2] ? DP_OTHER_ROOT : DP_CONSISTENT;
    }
    const std::int32_t e = (c - 10) % 9;
    if (d > 9 && (d - 10) % 9 != e) {
        const std::int32_t f = circle_root(g1, g2, positions[0], positions[1], centres[0], centres[1], normals[0],
                                           normals[1], true)
                                   .croot();
        if ((exact && f == c) || (f - 10) % 9 == e)
            return DP_OPPOSITE;
        return f < 10 ? DP_OPPOSITE : DP_OTHER_ROOT;
    }
    return DP_CONSISTENT;
}

int KSV3_dimension_data::correct_dimension_points(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                  const KSV3_croot& root, double target, KSV3_help_point& p1,
                                                  KSV3_help_point& p2, KSV3_alias_type alias1,
                                                  KSV3_alias_type alias2) const
{
    KSV3_help_point s1 = scratch_point(g1, alias1);
    KSV3_help_point s2 = scratch_point(g2, alias2);
    if (get_dimension_points(g1, g2, root, s1, s2, alias1, alias2, nullptr) == DP_NONE)
        return 0;
    const double resabs = g1->globals()->resabs();
    const auto take = [&](int sign) {
        p1.set_value(s1);
        p2.set_value(s2);
        return sign;
    };
    double d = length(s2.vector() - s1.vector());
    if (std::abs(d - target) < resabs)
        return take(1);
    if (!KSV3_round_kind(g1->alias_type(alias1)) && !KSV3_round_kind(g2->alias_type(alias2))) {
        if (std::abs(-d - target) < resabs)
            return take(-1);
    } else {
        for (int mode = 1; mode <= 4; ++mode) {
            const dp_return r = find_help_points(g1, g2, root, s1, s2, mode);
            if (r != DP_OPPOSITE && r != DP_CONSISTENT)
                continue;
            const int sign = r == DP_OPPOSITE ? -1 : 1;
            d = length(s2.vector() - s1.vector());
            if (std::abs(sign * d - target) < resabs)
                return take(sign);
        }
    }
    if (std::abs(target) < resabs && !g1->parametric() && !g2->parametric() &&
        g2->near_point(&s2, &s1, *g1, alias2, alias1) &&
        std::abs(length(s2.vector() - s1.vector()) - target) <= resabs)
        return take(1);
    return 0;
}

bool KSV3_dimension_data::intersect_points(const KSV3_geometry* g1, const KSV3_geometry* g2, KSV3_help_point& p1,
                                           KSV3_help_point& p2) const
{
    const bool has1 = help_point_available(true);
    const bool has2 = help_point_available(false);
    if (has1)
        enquire_help_point(true, p1);
    if (has2)
        enquire_help_point(false, p2);
    if (has1 && !has2 && p2.has_vector())
        p2.set_value(g2->projected_point(p1.vector(), alias_type_of(false)));
    else if (has2 && !has1 && p1.has_vector())
        p1.set_value(g1->projected_point(p2.vector(), alias_type_of(true)));
    else if (!has1 && !has2 && !g1->near_point(&p1, &p2, *g2, alias_type_of(true), alias_type_of(false)))
        return false;
    // Without help points the given points are unplaced: the test starts from
    // the geometries' near points so that it never meets two unplaced points.
    KSV3_g3_globals* globals = g1->globals();
    if (length(p1.vector() - p2.vector()) < globals->linear_accuracy())
        return true;
    // The minimum approach from those starts: where the distance is stationary.
    KSV3_help_point s1 = scratch_point(g1, alias_type_of(true));
    KSV3_help_point s2 = scratch_point(g2, alias_type_of(false));
    s1.set_value(p1);
    s2.set_value(p2);
    if (g1->turning_point(&s1, *g2, &s2, &p1, &p2, alias_type_of(true), alias_type_of(false), nullptr))
        return true;
    if (m_globals != nullptr && m_globals->solving_for_lnk()) {
        if (has1)
            enquire_help_point(true, p1);
        if (has2)
            enquire_help_point(false, p2);
        return has1 && has2;
    }
    return false;
}

bool KSV3_dimension_data::get_help_vectors(const KSV3_geometry* g1, const KSV3_geometry* g2, KSV3_vec_3d* p1,
                                           KSV3_vec_3d* p2, KSV3_vec_3d* n1, KSV3_vec_3d* n2) const
{
    const KSV3_alias_type a1 = alias_type_of(true);
    const KSV3_alias_type a2 = alias_type_of(false);
    const KSV3_geometry_type k1 = g1->alias_type(a1);
    const KSV3_geometry_type k2 = g2->alias_type(a2);
    if (!KSV3_round_kind(k1) && !KSV3_round_kind(k2))
        return false;
    KSV3_help_point s1 = scratch_point(g1, a1);
    KSV3_help_point s2 = scratch_point(g2, a2);
    if (get_dimension_points(g1, g2, KSV3_croot(), s1, s2, a1, a2, nullptr) == DP_NONE)
        return true;
    *p1 = s1.vector();
    *p2 = s2.vector();
    *n1 = normal_at(g1, k1, s1, a1);
    *n2 = normal_at(g2, k2, s2, a2);
    return true;
}

KSV3_vec_3d KSV3_dimension_data::get_boundary_point(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                    bool first) const
{
    const KSV3_geometry* own = first ? g1 : g2;
    const KSV3_geometry* other = first ? g2 : g1;
    const KSV3_alias_type alias = alias_type_of(first);
    if (alias == KSV3_ALIAS_CENTRE || alias == KSV3_ALIAS_PLANE)
        return own->value();
    KSV3_help_point p_own = scratch_point(own, alias);
    KSV3_help_point p_other = scratch_point(other, alias_type_of(!first));
    if (help_point_available(first)) {
        KSV3_help_point& q1 = first ? p_own : p_other;
        KSV3_help_point& q2 = first ? p_other : p_own;
        if (get_dimension_points(g1, g2, m_croot, q1, q2, alias_type_of(true), alias_type_of(false), nullptr) ==
            DP_CONSISTENT)
            return p_own.vector();
    }
    own->near_point(&p_own, &p_other, *other, alias, alias_type_of(!first));
    return p_own.vector();
}
