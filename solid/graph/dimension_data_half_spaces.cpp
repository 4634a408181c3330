// The configuration a dimension's geometry shows: which side of a surface
// the other end lies, how two surfaces face each other, how they are
// directed, and the circle root of dimensions to round geometry.

#include "solid/graph/dimension_data.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_kinds.h"
#include "solid/graph/dimension_measure_scope.h"
#include "solid/graph/help_point.h"

#include <cmath>

namespace {

bool distance_family(dimension_type type) noexcept
{
    return KSV3_effective_type(type) == DISTANCE;
}

// position carried along normal into the plane through point.
KSV3_vec_3d into_plane(const KSV3_vec_3d& position, const KSV3_vec_3d& point, const KSV3_vec_3d& normal)
{
    return position - normal * dot(position - point, normal);
}

// The root of a plane-like geometry (point a, normal na) and a cylinder or
// sphere (point b, normal nb, centre c); order: the plane-like one is g1.
KSV3_croot plane_round_root(const KSV3_vec_3d& a, const KSV3_vec_3d& na, const KSV3_vec_3d& b, const KSV3_vec_3d& nb,
                            const KSV3_vec_3d& c, bool order, double resabs, double accuracy)
{
    bool s1 = false;
    bool s2 = false;
    if (length(a - b) > resabs) {
        s1 = dot(a - b, nb) >= accuracy;
        s2 = dot(b - a, na) >= accuracy;
    } else {
        s2 = dot(c - a, na) >= accuracy;
        s1 = (dot(na, nb) >= accuracy) != s2;
    }
    KSV3_croot root;
    root.set_pla_and_cyl_or_sph_root(order, s1, s2, false);
    return root;
}

} // namespace

bool KSV3_dimension_data::surface_orientable(const KSV3_geometry* g1, const KSV3_geometry* g2) const noexcept
{
    const KSV3_geometry_type k1 = applies_to(g1, true);
    const KSV3_geometry_type k2 = applies_to(g2, false);
    if (!KSV3_surface_kind(k1) || !KSV3_surface_kind(k2) || !distance_family(type()))
        return false;
    if (!g1->a_surface() || !g2->a_surface())
        return false;
    return !(type() == COINCIDENT && k1 == k2 && k1 != KSV3_GT_PLANE);
}

bool KSV3_dimension_data::can_have_half_space(const KSV3_geometry* g, bool first) const noexcept
{
    if (type() != DISTANCE || g == nullptr)
        return false;
    const bool carrier = g->a_surface() || ((g->type() == KSV3_GT_CIRCLE || g->type() == KSV3_GT_TORUS) &&
                                            alias_type_of(first) == KSV3_ALIAS_PLANE);
    return carrier && KSV3_surface_kind(applies_to(g, first));
}

bool KSV3_dimension_data::can_have_half_space(const KSV3_geometry* g1, const KSV3_geometry* g2) const noexcept
{
    return can_have_half_space(g1, true) || can_have_half_space(g2, false);
}

bool KSV3_dimension_data::to_circumference(const KSV3_geometry* g, bool first) const noexcept
{
    const auto k = static_cast<KSV3_geometry_type>(g->type());
    const bool whole = alias_type_of(first) == KSV3_ALIAS_WHOLE;
    switch (type()) {
    case DISTANCE:
        if (k == KSV3_GT_POINT || k == KSV3_GT_LINE || k == KSV3_GT_PLANE ||
            (k >= KSV3_GT_SWEEP_SURFACE && k <= KSV3_GT_SPIN_SPLINE_SURFACE))
            return true;
        return (k == KSV3_GT_CIRCLE || k == KSV3_GT_ELLIPSE || (k >= KSV3_GT_CYLINDER && k <= KSV3_GT_SPLINE_CURVE)) &&
               whole;
    case COINCIDENT:
    case TANGENT:
    case INTERSECT: return whole;
    default: return false;
    }
}

std::int32_t KSV3_dimension_data::half_space(const KSV3_geometry* g1, const KSV3_geometry* g2) const
{
    if (g1->a_surface() && to_circumference(g1, true)) {
        const KSV3_half_space h = m_sroot.active_specified_hs();
        if (h != KSV3_HALF_SPACE_NOT_SPECIFIED)
            return h == KSV3_HALF_SPACE_POSITIVE ? 1 : 2;
    }
    if (g2->a_surface() && to_circumference(g2, false)) {
        const KSV3_half_space h = m_sroot.other_specified_hs();
        if (h != KSV3_HALF_SPACE_NOT_SPECIFIED)
            return h == KSV3_HALF_SPACE_POSITIVE ? 3 : 4;
    }
    return 0;
}

std::int32_t KSV3_dimension_data::plane_root(const KSV3_geometry* g1, const KSV3_geometry* g2) const
{
    if (const std::int32_t h = half_space(g1, g2); h != 0)
        return h;
    if (g1->type() == KSV3_GT_PLANE)
        return g1->half_space(*g2) != 0 ? 1 : 2;
    if (g2->type() == KSV3_GT_PLANE)
        return g2->half_space(*g1) != 0 ? 3 : 4;
    return 0;
}

std::int32_t KSV3_dimension_data::get_plane_root(const KSV3_geometry* g, const KSV3_geometry* other,
                                                 const KSV3_help_point* p, const KSV3_help_point* p_other,
                                                 bool first) const
{
    const auto k = static_cast<KSV3_geometry_type>(g->type());
    const auto ko = static_cast<KSV3_geometry_type>(other->type());
    KSV3_vec_3d q = p_other != nullptr ? p_other->vector() : other->value();
    if ((k == KSV3_GT_PLANE && (ko == KSV3_GT_PLANE || ko == KSV3_GT_LINE)) ||
        (k == KSV3_GT_LINE && ko == KSV3_GT_PLANE))
        q = other->value();
    const bool tangent_kind = (k >= KSV3_GT_CYLINDER && k <= KSV3_GT_CONE) ||
                              (k >= KSV3_GT_SWEEP_SURFACE && k <= KSV3_GT_SPIN_SPLINE_SURFACE);
    if (k != KSV3_GT_PLANE && (!tangent_kind || p == nullptr))
        return 0;
    KSV3_pla_3d plane;
    {
        const KSV3_dimension_measure_scope scope(*this, first ? g : other, first ? other : g);
        if (!g->tangent_plane(const_cast<KSV3_help_point*>(p), &plane, alias_type_of(first)))
            return 0;
    }
    const double e = dot(q - plane.point(), plane.dir()->vec_3d());
    const double accuracy = g->globals()->linear_accuracy();
    if (e < -accuracy)
        return 4;
    return e > accuracy ? 3 : 0;
}

KSV3_alignment KSV3_dimension_data::measure_alignment(const KSV3_geometry* g1, const KSV3_geometry* g2) const
{
    if (!g1->directed() || !g2->directed())
        return KSV3_ALIGNMENT_NOT_SPECIFIED;
    const double d = dot(g1->direction().vec_3d(), g2->direction().vec_3d());
    const double resnor = g1->globals()->resnor();
    if (d > resnor)
        return KSV3_ALIGNMENT_ALIGN;
    return d < -resnor ? KSV3_ALIGNMENT_ANTI_ALIGN : KSV3_ALIGNMENT_NOT_SPECIFIED;
}

KSV3_half_space KSV3_dimension_data::measure_half_space(const KSV3_geometry* g, const KSV3_geometry* other,
                                                        bool use_accuracy, bool first, bool use_centre,
                                                        bool centre_fallback) const
{
    KSV3_g3_globals* globals = g->globals();
    const double tolerance = use_accuracy ? globals->linear_accuracy() : globals->resabs();
    const KSV3_alias_type alias = alias_type_of(first);
    if (!KSV3_surface_kind(applies_to(g, first)))
        return KSV3_HALF_SPACE_NOT_SPECIFIED;
    const KSV3_geometry* g1 = first ? g : other;
    const KSV3_geometry* g2 = first ? other : g;
    KSV3_help_point p1(g1->globals(), const_cast<KSV3_geometry&>(*g1), alias_type_of(true));
    KSV3_help_point p2(g2->globals(), const_cast<KSV3_geometry&>(*g2), alias_type_of(false));
    best_dimension_points(g1, g2, m_croot, p1, p2, nullptr, false, 0.0);
    KSV3_help_point& own = first ? p1 : p2;
    const KSV3_help_point& theirs = first ? p2 : p1;

    KSV3_vec_3d normal(0, 0, 0);
    if (g->type() == KSV3_GT_CONE && alias == KSV3_ALIAS_PLANE) {
        normal = g->direction().vec_3d();
    } else {
        KSV3_dir_3d n;
        if (!g->surface_normal(&own, &n, alias, nullptr))
            return KSV3_HALF_SPACE_NOT_SPECIFIED;
        normal = n.vec_3d();
    }
    const KSV3_vec_3d position = own.vector();
    KSV3_vec_3d other_position = theirs.vector();
    const bool other_round = KSV3_round_kind(applies_to(other, !first));
    if (use_centre || (centre_fallback && other_round && length(other_position - position) <= globals->resabs()))
        other_position = other->value();
    const double o = dot(other_position - position, normal);
    if (o > tolerance)
        return KSV3_HALF_SPACE_POSITIVE;
    return o < -tolerance ? KSV3_HALF_SPACE_NEGATIVE : KSV3_HALF_SPACE_NOT_SPECIFIED;
}

double KSV3_dimension_data::actual_surface_orientation(const KSV3_geometry* g1, const KSV3_geometry* g2, bool correct,
                                                       double target) const
{
    const KSV3_alias_type a1 = alias_type_of(true);
    const KSV3_alias_type a2 = alias_type_of(false);
    if (!KSV3_surface_kind(applies_to(g1, true)) || !KSV3_surface_kind(applies_to(g2, false)))
        return 0.0;
    KSV3_help_point p1(g1->globals(), const_cast<KSV3_geometry&>(*g1), a1);
    KSV3_help_point p2(g2->globals(), const_cast<KSV3_geometry&>(*g2), a2);
    best_dimension_points(g1, g2, m_croot, p1, p2, nullptr, correct, target);
    KSV3_dir_3d n1;
    KSV3_dir_3d n2;
    if (!g1->surface_normal(&p1, &n1, a1, nullptr) || !g2->surface_normal(&p2, &n2, a2, nullptr))
        return 0.0;
    return dot(n1.vec_3d(), n2.vec_3d());
}

KSV3_surface_orientation KSV3_dimension_data::measure_surface_orientation(const KSV3_geometry* g1,
                                                                          const KSV3_geometry* g2, bool correct,
                                                                          double target) const
{
    const double d = actual_surface_orientation(g1, g2, correct, target);
    const double resnor = g1->globals()->resnor();
    if (d > resnor)
        return KSV3_SURFACE_ORIENTATION_ALIGN;
    return d < -resnor ? KSV3_SURFACE_ORIENTATION_ANTI_ALIGN : KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
}

KSV3_croot KSV3_dimension_data::circle_root(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_vec_3d& p1,
                                            const KSV3_vec_3d& p2, const KSV3_vec_3d& c1, const KSV3_vec_3d& c2,
                                            const KSV3_vec_3d& n1, const KSV3_vec_3d& n2, bool opposite) const
{
    KSV3_croot root;
    const KSV3_geometry_type k1 = applies_to(g1, true);
    const KSV3_geometry_type k2 = applies_to(g2, false);
    const bool round1 = KSV3_round_kind(k1);
    const bool round2 = KSV3_round_kind(k2);
    if (!round1 && !round2)
        return root;
    KSV3_g3_globals* globals = g1->globals();
    const double resabs = globals->resabs();
    const double r1 = round1 ? g1->radius() : 0.0;
    const double r2 = round2 ? g2->radius() : 0.0;
    const KSV3_surface_orientation orientation =
        surface_orientable(g1, g2) ? m_sroot.specified_surf_orient() : KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;

    if (type() == DISTANCE) {
        if (KSV3_plane_like_kind(k1) && KSV3_cylinder_or_sphere_kind(k2))
            return plane_round_root(p1, n1, p2, n2, c2, true, resabs, globals->linear_accuracy());
        if (KSV3_cylinder_or_sphere_kind(k1) && KSV3_plane_like_kind(k2))
            return plane_round_root(p2, n2, p1, n1, c1, false, resabs, globals->linear_accuracy());
    }

    KSV3_vec_3d a = p1;
    KSV3_vec_3d b = p2;
    KSV3_vec_3d ca = c1;
    KSV3_vec_3d cb = c2;
    const bool parallel_circles = k1 == KSV3_GT_CIRCLE && k2 == KSV3_GT_CIRCLE &&
                                  std::abs(dot(g1->direction().vec_3d(), g2->direction().vec_3d())) >
                                      1.0 - globals->resnor();
    if (k1 == KSV3_GT_CIRCLE && (k2 == KSV3_GT_LINE || parallel_circles)) {
        const KSV3_vec_3d axis = g1->direction().vec_3d();
        b = into_plane(b, g1->value(), axis);
        cb = into_plane(cb, g1->value(), axis);
    } else if (k2 == KSV3_GT_CIRCLE && k1 == KSV3_GT_LINE) {
        const KSV3_vec_3d axis = g2->direction().vec_3d();
        a = into_plane(a, g2->value(), axis);
        ca = into_plane(ca, g2->value(), axis);
    }

    const double separation = length(a - b);
    if (separation > resabs) {
        KSV3_vec_3d n = (a - b) / separation;
        if (opposite)
            n = -n;
        const auto side = [&](bool round, const KSV3_vec_3d& p, const KSV3_vec_3d& c) {
            if (!round)
                return 0;
            return dot(p - c, n) < -resabs ? 2 : 1;
        };
        const int v = side(round1, a, ca);
        const int w = side(round2, b, cb);
        const int m = w + (dot(ca - cb, n) > resabs ? 3 : 0);
        root.set_croot(10 + 3 * m + v);
        return root;
    }

    const double d = length(ca - cb);
    const bool first_larger = r1 > r2 - resabs;
    std::int32_t code = 2;
    if (d > r1 + r2 - resabs) {
        code = 1;
    } else if (d <= r1 - resabs || d <= r2 - resabs) {
        if (d > std::abs(r1 - r2) - resabs) {
            code = first_larger ? 3 : 4;
            root.set_singular(std::abs(r1 - r2) < resabs);
        } else {
            code = first_larger ? 5 : 6;
        }
    }
    if (orientation == KSV3_SURFACE_ORIENTATION_ALIGN) {
        if (code == 1)
            code = first_larger ? 5 : 6;
        else if (code == 2)
            code = first_larger ? 3 : 4;
    } else if (orientation == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN) {
        if (code == 5 || code == 6)
            code = 2;
        else if (code == 3 || code == 4)
            code = 1;
    }
    root.set_croot(code);
    return root;
}

KSV3_croot KSV3_dimension_data::compute_circle_root(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                    bool* changed) const
{
    *changed = false;
    const KSV3_geometry_type k1 = applies_to(g1, true);
    const KSV3_geometry_type k2 = applies_to(g2, false);
    if (!KSV3_surface_kind(k1) && !KSV3_surface_kind(k2))
        return m_croot;
    KSV3_sroot consistent = m_sroot;
    KSV3_half_space h1 = KSV3_HALF_SPACE_NOT_SPECIFIED;
    KSV3_half_space h2 = KSV3_HALF_SPACE_NOT_SPECIFIED;
    KSV3_surface_orientation o = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    consistent.construct_consistent_values(&h1, &h2, &o);
    const auto sign = [](bool positive, bool negative) { return positive ? 1 : (negative ? -1 : 0); };
    const int so = sign(o == KSV3_SURFACE_ORIENTATION_ALIGN, o == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN);
    const int s1 = sign(h1 == KSV3_HALF_SPACE_POSITIVE, h1 == KSV3_HALF_SPACE_NEGATIVE);
    const int s2 = sign(h2 == KSV3_HALF_SPACE_POSITIVE, h2 == KSV3_HALF_SPACE_NEGATIVE);
    KSV3_croot root = m_initial_croot;
    const bool hp1 = help_point_available(true);
    const bool hp2 = help_point_available(false);
    const bool tangent = type() == TANGENT;
    if ((KSV3_round_kind(k1) && KSV3_round_kind(k2)) ||
        (type() == DISTANCE && KSV3_plane_like_kind(k1) && KSV3_cylinder_or_sphere_kind(k2)))
        root.update_half_space_signs(so, s1, s2, hp1, hp2, tangent, changed);
    else if (type() == DISTANCE && KSV3_cylinder_or_sphere_kind(k1) && KSV3_plane_like_kind(k2))
        root.update_half_space_signs(s1, so, s2, hp2, hp1, tangent, changed);
    return root;
}

void KSV3_dimension_data::set_compute_circle_root(const KSV3_geometry* g1, const KSV3_geometry* g2, bool* changed)
{
    // The host's planar half spaces name the root of a circle outright.
    if (g1 != nullptr && g1->type() == KSV3_GT_CIRCLE && specified_planar_half_space_case()) {
        *changed = false;
        set_circle_root_from_planar_half_space();
        return;
    }
    m_croot = compute_circle_root(g1, g2, changed);
}

KSV3_croot KSV3_dimension_data::find_circle_root(const KSV3_geometry* g1, const KSV3_geometry* g2, bool compute) const
{
    KSV3_vec_3d p1;
    KSV3_vec_3d p2;
    KSV3_vec_3d n1(0, 0, 0);
    KSV3_vec_3d n2(0, 0, 0);
    if (!compute || !get_help_vectors(g1, g2, &p1, &p2, &n1, &n2) || !is_valid(p1) || !is_valid(p2))
        return KSV3_croot();
    // A round end is judged from its centre or the foot on its axis.
    const auto centre = [](const KSV3_geometry* g, KSV3_geometry_type k, const KSV3_vec_3d& p) {
        return KSV3_round_kind(k) ? g->projected_point(p, KSV3_ALIAS_CENTRE) : p;
    };
    return circle_root(g1, g2, p1, p2, centre(g1, applies_to(g1, true), p1), centre(g2, applies_to(g2, false), p2),
                       n1, n2, false);
}

void KSV3_dimension_data::set_circle_root(const KSV3_geometry* g1, const KSV3_geometry* g2)
{
    if (!distance_family(type()))
        return;
    const bool round = KSV3_round_kind(applies_to(g1, true)) || KSV3_round_kind(applies_to(g2, false));
    m_croot = find_circle_root(g1, g2, round);
    m_initial_croot = m_croot;
}

void KSV3_dimension_data::set_surface_root(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                           KSV3_surface_orientation o, KSV3_half_space h1, KSV3_half_space h2)
{
    if (!distance_family(type())) {
        m_sroot.init_to_quiet();
        return;
    }
    const KSV3_geometry_type k1 = applies_to(g1, true);
    const KSV3_geometry_type k2 = applies_to(g2, false);
    if (type() == DISTANCE) {
        if (h1 == KSV3_HALF_SPACE_NOT_SPECIFIED && can_have_half_space(g1, true))
            h1 = static_cast<KSV3_half_space>(cached_raw_half_space(g1, true));
        if (h2 == KSV3_HALF_SPACE_NOT_SPECIFIED && can_have_half_space(g2, false))
            h2 = static_cast<KSV3_half_space>(cached_raw_half_space(g2, false));
    }
    // An orientation not given is the host's where the dimension carries
    // one; otherwise a coincidence of surfaces other than two planes faces
    // them alike.
    const bool surfaces = KSV3_surface_kind(k1) && KSV3_surface_kind(k2);
    if (has_orientation()) {
        if (o == KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED)
            o = cached_surface_orientation();
    } else if (o == KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED && type() == COINCIDENT && surfaces &&
               !(k1 == KSV3_GT_PLANE && k2 == KSV3_GT_PLANE)) {
        o = KSV3_SURFACE_ORIENTATION_ALIGN;
    }
    if (k1 == KSV3_GT_PLANE && k2 == KSV3_GT_PLANE && has_align()) {
        const KSV3_alignment a = alignment();
        if ((o == KSV3_SURFACE_ORIENTATION_ALIGN && a == KSV3_ALIGNMENT_ANTI_ALIGN) ||
            (o == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN && a == KSV3_ALIGNMENT_ALIGN)) {
            m_sroot.set_failed_values();
            return;
        }
        if (a == KSV3_ALIGNMENT_ALIGN)
            o = KSV3_SURFACE_ORIENTATION_ALIGN;
        else if (a == KSV3_ALIGNMENT_ANTI_ALIGN)
            o = KSV3_SURFACE_ORIENTATION_ANTI_ALIGN;
    }

    bool ordering = false;
    if (k1 == KSV3_GT_PLANE)
        ordering = true;
    else if (k1 == KSV3_GT_SWEEP_SURFACE || k1 == KSV3_GT_SWEEP_SPLINE_SURFACE)
        ordering = k2 != KSV3_GT_PLANE;
    else if (k1 == KSV3_GT_PARAMETRIC_SURFACE || k1 == KSV3_GT_SPLINE_SURFACE)
        ordering = k2 != KSV3_GT_PLANE && k2 != KSV3_GT_SWEEP_SURFACE && k2 != KSV3_GT_SWEEP_SPLINE_SURFACE;
    else
        ordering = k2 != KSV3_GT_PLANE && k2 != KSV3_GT_SWEEP_SURFACE && k2 != KSV3_GT_PARAMETRIC_SURFACE &&
                   k2 != KSV3_GT_SPLINE_SURFACE && k2 >= k1;
    const bool tangent = type() == TANGENT;
    m_sroot.set_specified_values(h1, h2, o, tangent, ordering);
    if (surface_orientable(g1, g2) && o == KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED)
        m_sroot.set_surf_orient(measure_surface_orientation(g1, g2, false, 0.0));

    const bool unspecified1 = m_sroot.active_specified_hs() == KSV3_HALF_SPACE_NOT_SPECIFIED;
    const bool unspecified2 = m_sroot.other_specified_hs() == KSV3_HALF_SPACE_NOT_SPECIFIED;
    if (!tangent) {
        if (type() == COINCIDENT && surfaces)
            return;
        if (unspecified1 && KSV3_surface_kind(k1))
            m_sroot.set_active_hs(measure_half_space(g1, g2, true, true, false, true));
        if (unspecified2 && KSV3_surface_kind(k2))
            m_sroot.set_other_hs(measure_half_space(g2, g1, true, false, false, true));
    } else if (m_sroot.so_align() || m_sroot.so_anti_align()) {
        const KSV3_half_space h = m_sroot.so_align() ? KSV3_HALF_SPACE_NEGATIVE : KSV3_HALF_SPACE_POSITIVE;
        if (unspecified1 && KSV3_surface_kind(k1))
            m_sroot.set_active_hs(h);
        if (unspecified2 && KSV3_surface_kind(k2))
            m_sroot.set_other_hs(h);
    } else if (k1 == KSV3_GT_CIRCLE && KSV3_surface_kind(k2) && unspecified2) {
        m_sroot.set_other_hs(measure_half_space(g2, g1, true, false, true, false));
    } else if (k2 == KSV3_GT_CIRCLE && KSV3_surface_kind(k1) && unspecified1) {
        m_sroot.set_active_hs(measure_half_space(g1, g2, true, true, true, false));
    }
}
