// Geometry pairs a dimension node measures by their own rules, and the
// conditions behind the constraints the solver implied itself.

#include "solid/foundation/angle_helpers.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

bool one_of(KSV3_geometry_type t, std::initializer_list<KSV3_geometry_type> types)
{
    return std::find(types.begin(), types.end(), t) != types.end();
}

bool sweep(KSV3_geometry_type t)
{
    return t == KSV3_GT_SWEEP_SURFACE || t == KSV3_GT_SWEEP_SPLINE_SURFACE;
}

// The pairs a coincidence measures by their own rules, in this order.
bool special_coincident_pair(KSV3_geometry_type a, KSV3_geometry_type o)
{
    if (a == KSV3_GT_LINE && o == KSV3_GT_CONE)
        return true;
    if (a == KSV3_GT_CIRCLE && one_of(o, {KSV3_GT_PLANE, KSV3_GT_SPHERE, KSV3_GT_TORUS, KSV3_GT_CONE,
                                          KSV3_GT_SPIN_SURFACE, KSV3_GT_SPIN_SPLINE_SURFACE}))
        return true;
    return (sweep(a) && sweep(o)) || (a == KSV3_GT_ELLIPSE && o == KSV3_GT_ELLIPSE);
}

// |x - y| below tolerance (or at most it, when inclusive), added to the
// residual as a linear deviation.
bool radii_agree(double x, double y, double tolerance, KSV3_residual* residual, bool inclusive = false)
{
    const double difference = std::fabs(x - y);
    if (residual != nullptr)
        residual->add_linear(difference);
    return inclusive ? difference <= tolerance : difference < tolerance;
}

} // namespace

bool KSV3_d_node::special_constraint(const KSV3_g_node* a, const KSV3_g_node* o) const
{
    if (m_type == RIGIDITY || m_type == COINCIDENT_AROUND_SPINE || m_type == COINCIDENT_WITH_SPINE)
        return true;
    if (!coincident())
        return false;
    const KSV3_geometry_type ta = dimensioned_to(a);
    const KSV3_geometry_type to = dimensioned_to(o);
    return special_coincident_pair(ta, to) || special_coincident_pair(to, ta);
}

double KSV3_d_node::measure_special_constraint(const KSV3_g_node* a, const KSV3_g_node* o, double tolerance,
                                               KSV3_residual* residual) const
{
    if (m_type == RIGIDITY)
        return 0.0;
    const double failure = 3.0 * tolerance;
    KSV3_g3_globals* g = globals();
    double measure = 0.0;
    if (coincident_with_spine_special_constraint(a, o, failure, &measure, residual) ||
        circle_special_constraint(a, o, failure, &measure, residual) ||
        circle_special_constraint(o, a, failure, &measure, residual) ||
        ellipse_special_constraint(a, o, failure, &measure, residual))
        return measure;
    // A line lying on a cone: a generator of it.
    for (auto [x, y] : {std::pair{a, o}, std::pair{o, a}}) {
        if (dimensioned_to(x) == KSV3_GT_LINE && dimensioned_to(y) == KSV3_GT_CONE) {
            const KSV3_geometry& line = *x->geometry();
            const KSV3_ray_3d ray(line.value(), line.direction());
            return KSV3_con_3d(y->geometry()).coincident(g, ray, KSV3_current_accuracy(), residual) ? 0.0 : failure;
        }
    }
    return failure;
}

bool KSV3_d_node::coincident_with_spine_special_constraint(const KSV3_g_node* g1, const KSV3_g_node* g2,
                                                           double failure, double* out,
                                                           KSV3_residual* residual) const
{
    if (m_type != COINCIDENT_WITH_SPINE || g1 == nullptr || g2 == nullptr || g1->geometry() == nullptr ||
        g2->geometry() == nullptr)
        return false;
    const KSV3_cir_3d c1(g1->geometry());
    const KSV3_cir_3d c2(g2->geometry());
    *out = c1.coincident(globals(), c2, KSV3_current_accuracy(), residual) ? 0.0 : failure;
    return true;
}

bool KSV3_d_node::ellipse_special_constraint(const KSV3_g_node* g1, const KSV3_g_node* g2, double failure, double* out,
                                             KSV3_residual* residual) const
{
    if (g1 == nullptr || g2 == nullptr || dimensioned_to(g1) != KSV3_GT_ELLIPSE ||
        dimensioned_to(g2) != KSV3_GT_ELLIPSE)
        return false;
    const KSV3_ell_3d e1(g1->geometry());
    const KSV3_ell_3d e2(g2->geometry());
    *out = e1.coincident(globals(), e2, residual) ? 0.0 : failure;
    return true;
}

bool KSV3_d_node::circle_special_constraint(const KSV3_g_node* g1, const KSV3_g_node* g2, double failure, double* out,
                                            KSV3_residual* residual) const
{
    if (g1 == gorig_a() && g1->geometry() != nullptr &&
        g1->geometry()->alias_type(KSV3_ALIAS_WHOLE) == KSV3_GT_CYLINDER)
        g1 = gact();
    if (g1 == nullptr || g2 == nullptr || dimensioned_to(g1) != KSV3_GT_CIRCLE || g2->geometry() == nullptr)
        return false;
    KSV3_g3_globals* g = globals();
    KSV3_geometry* circle_geometry = g1->geometry();
    const KSV3_geometry_type other = dimensioned_to(g2);
    if (m_type == TANGENT && circle_geometry->alias_type(KSV3_ALIAS_WHOLE) == KSV3_GT_TORUS && other == KSV3_GT_LINE) {
        const KSV3_ray_3d line(g2->geometry()->value(), g2->geometry()->direction());
        *out = KSV3_tor_3d(circle_geometry).tangent_to_spine(g, line, residual) ? 0.0 : failure;
        return true;
    }
    if (m_type == COINCIDENT_AROUND_SPINE) {
        const KSV3_tor_3d torus(g2->geometry());
        *out = torus.coincident_around_spine(g, KSV3_cir_3d(circle_geometry), residual) ? 0.0 : failure;
        return true;
    }
    if (one_of(other, {KSV3_GT_SPHERE, KSV3_GT_TORUS, KSV3_GT_CONE})) {
        *out = extra_imp_con_checks(g1, g2, residual) ? 0.0 : failure;
        return true;
    }
    // Any other geometry: the circle's centre lies on it.
    const KSV3_vec_3d centre = circle_geometry->value();
    KSV3_vec_3d foot;
    const bool measured = g2->geometry()->projected_point(centre, to_alias_type(g2), &foot);
    const double distance = measured ? length(foot - centre) : 0.0;
    if (residual != nullptr && measured)
        residual->add_linear(distance);
    *out = measured && distance < g->resabs() ? 0.0 : failure;
    return true;
}

bool KSV3_d_node::extra_imp_con_checks(const KSV3_g_node* g1, const KSV3_g_node* g2, KSV3_residual* residual) const
{
    if (!implied_concentric())
        return true;
    if (g1 == nullptr || g2 == nullptr || g1->geometry() == nullptr || g2->geometry() == nullptr)
        return false;
    KSV3_geometry* a = g1->geometry();
    KSV3_geometry* b = g2->geometry();
    KSV3_geometry_type ta = a->alias_type(KSV3_ALIAS_WHOLE);
    KSV3_geometry_type tb = b->alias_type(KSV3_ALIAS_WHOLE);
    if (tb < ta) {
        std::swap(a, b);
        std::swap(ta, tb);
    }
    KSV3_g3_globals* g = globals();
    const double resabs = g->resabs();
    const KSV3_current_accuracy accuracy;
    switch (ta) {
    case KSV3_GT_LINE:
        if (tb == KSV3_GT_CIRCLE) {
            const KSV3_g_node* o = gorig_o();
            return o != nullptr && o->geometry() != nullptr &&
                   radii_agree(o->geometry()->radius(), b->radius(), resabs, residual);
        }
        if (tb == KSV3_GT_CONE)
            return KSV3_con_3d(b).coincident(g, KSV3_ray_3d(a->value(), a->direction()), accuracy, residual);
        return false;
    case KSV3_GT_CIRCLE:
        switch (tb) {
        case KSV3_GT_CIRCLE: {
            const KSV3_pla_3d pa(a->value(), a->direction());
            const KSV3_pla_3d pb(b->value(), b->direction());
            // Both conditions are measured, so that a residual sees both.
            const bool planes = pa.coincident(g, pb, accuracy, residual);
            return radii_agree(a->radius(), b->radius(), resabs, residual, true) && planes;
        }
        case KSV3_GT_CYLINDER:
            return radii_agree(a->radius(), b->radius(), resabs, residual);
        case KSV3_GT_SPHERE: {
            const double offset = length(b->value() - a->value());
            const double r = a->radius();
            return radii_agree(b->radius(), std::sqrt(r * r + offset * offset), resabs, residual);
        }
        case KSV3_GT_TORUS:
            if (coincident())
                return KSV3_tor_3d(b).coincident(g, KSV3_cir_3d(a), accuracy, residual);
            if (m_type == COINCIDENT_WITH_SPINE)
                return KSV3_tor_3d(b).spine().coincident(g, KSV3_cir_3d(a), accuracy, residual);
            return false;
        case KSV3_GT_CONE:
            return KSV3_con_3d(b).coincident(g, KSV3_cir_3d(a), accuracy, residual);
        default:
            return false;
        }
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return tb == ta && radii_agree(a->radius(), b->radius(), resabs, residual);
    case KSV3_GT_TORUS:
        return tb == ta && KSV3_tor_3d(a).coincident(g, KSV3_tor_3d(b), accuracy, residual);
    case KSV3_GT_CONE:
        return tb == ta && KSV3_con_3d(a).coincident(g, KSV3_con_3d(b), accuracy, residual);
    default:
        return false;
    }
}

KSV3_accuracy KSV3_d_node::check_implicit_constraint() const
{
    const bool perpendicular = implies_perpendicular();
    if (!implies_parallel() && !perpendicular)
        return 0;
    if (ignore() && !a_variable())
        return 0;
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    double angle = 0.0;
    if (a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr ||
        !a->geometry()->measured_angle(*o->geometry(), &angle, nullptr, to_alias_type(a), to_alias_type(o), KSV3_ALIAS_SELF))
        return 2;
    // The difference itself is folded into [-pi/2, pi/2): folding angle and
    // target apart would put a perpendicular target on the fold, where an
    // angle just below a right angle would seem half a turn away.
    const double half = std::numbers::pi / 2;
    const double error = std::fabs(KSV3_map_into_range(angle - (perpendicular ? half : 0.0), -half, half));
    const double resnor = globals()->resnor();
    return error > resnor ? 2 : (error > 0.01 * resnor ? 1 : 0);
}
