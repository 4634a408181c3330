#include "solid/geometry/spin_surface_geom.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/cache_outputs.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/guarded_evaluators.h"
#include "solid/geometry/jiggled_evaluation.h"
#include "solid/geometry/jiggled_parametric.h"
#include "solid/geometry/spin_axes.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/journal/call_back_enums.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double quiet_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double two_pi = 2.0 * std::numbers::pi;

} // namespace

KSV3_spin_surface_geom::KSV3_spin_surface_geom(KSV3_geometry* geometry, KSV3_application_geometry* host)
    : KSV3_geom_cache(geometry, host), m_spin_type(KSV3_PARAMETRIC_PERIODIC),
      m_axis_point(quiet_nan, quiet_nan, quiet_nan), m_axis_direction(unknown_direction()),
      m_x_axis(unknown_direction()), m_y_axis(unknown_direction()), m_upper(quiet_nan), m_lower(quiet_nan),
      m_special_point(quiet_nan, quiet_nan, quiet_nan)
{
}

bool KSV3_spin_surface_geom::immutable_cache() const
{
    return immutable() && geometry()->my_set() != nullptr;
}

bool KSV3_spin_surface_geom::update_cache(bool, bool)
{
    const bool keep = immutable_cache();
    geometry()->frustum()->spin_data(&m_spin_type, keep ? nullptr : &m_lower, keep ? nullptr : &m_upper, &m_axis_point,
                                     &m_axis_direction, external());
    find_axes();
    get_parametric_discontinuities();
    set_immutable();
    return true;
}

void KSV3_spin_surface_geom::find_axes()
{
    const KSV3_spin_axes axes =
        KSV3_find_spin_axes(geometry()->globals(), m_axis_point, m_axis_direction, m_lower, m_upper, [this](double c) {
            KSV3_vec_3d q;
            spin_evaluator(c, &q, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false);
            return q;
        });
    m_x_axis = axes.x;
    m_y_axis = axes.y;
    if (axes.special_point)
        m_special_point = *axes.special_point;
}

// A spin surface has no discontinuities of its own.
void KSV3_spin_surface_geom::get_parametric_discontinuities()
{
    if (immutable_cache())
        return;
    KSV3_geometry* g = geometry();
    m_discontinuities = std::make_unique<KSV3_discontinuity_data>(g, m_spin_type, 0, nullptr, m_upper, m_lower,
                                                                  g->parametric_accuracy());
}

KSV3_parametric_type KSV3_spin_surface_geom::spin_limits(double* lower, double* upper)
{
    *lower = m_lower;
    *upper = m_upper;
    return m_spin_type;
}

KSV3_parametric_type KSV3_spin_surface_geom::parametric_curve_limits(double* lower, double* upper)
{
    return spin_limits(lower, upper);
}

void KSV3_spin_surface_geom::spin_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                            KSV3_vec_3d* third, KSV3_discontinuity_side side, bool)
{
    KSV3_geometry* g = geometry();
    guarded_spin_evaluator(g->globals(), point, first, second, *g, t);
    if (third != nullptr)
        *third = g->numerical_3rd_derivative(t, side);
}

void KSV3_spin_surface_geom::parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                                        KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                        KSV3_discontinuity_side side, bool)
{
    spin_evaluator(t, point, first, second, third, side, false);
}

void KSV3_spin_surface_geom::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                       KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
{
    *u_type = spin_limits(u_lower, u_upper);
    *v_type = KSV3_PARAMETRIC_PERIODIC;
    *v_lower = 0.0;
    *v_upper = two_pi;
}

void KSV3_spin_surface_geom::uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                          KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                          KSV3_discontinuity_side u_side, KSV3_discontinuity_side, bool jiggle, bool)
{
    KSV3_geometry* g = geometry();
    g->uv_map_into_range(&u, &v);
    if (jiggle && KSV3_jiggled_evaluation_in_force(g->globals()) && jiggled_torus(u, v, point, du, dv, duu, duv, dvv))
        return;
    surface(u, v, point, du, dv, duu, duv, dvv, u_side);
}

// The curve point K(u) turned to the angle v about the axis: its foot on
// the axis plus its distance r from the axis along R(v), with the
// derivatives of r from those of K.
void KSV3_spin_surface_geom::surface(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                     KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                     KSV3_discontinuity_side u_side)
{
    KSV3_vec_3d k;
    KSV3_vec_3d k1;
    KSV3_vec_3d k2;
    spin_evaluator(u, &k, &k1, &k2, nullptr, u_side, false);
    const KSV3_vec_3d o = m_axis_point;
    const KSV3_vec_3d a = m_axis_direction.vec_3d();
    const KSV3_vec_3d x = m_x_axis.vec_3d();
    const KSV3_vec_3d y = m_y_axis.vec_3d();
    const KSV3_vec_3d rv = std::cos(v) * x + std::sin(v) * y;
    const KSV3_vec_3d rv1 = -std::sin(v) * x + std::cos(v) * y;
    const KSV3_vec_3d w = cross(k - o, a);
    const double r = length(w);
    const KSV3_vec_3d n =
        r > geometry()->globals()->g3_partition_globals()->linear_accuracy() ? w / r : KSV3_vec_3d(1, 0, 0);
    const KSV3_vec_3d foot = o + dot(a, k - o) * a;
    const KSV3_vec_3d w1 = cross(k1, a);
    const double r1 = dot(n, w1);
    const KSV3_vec_3d n1 = r == 0.0 ? KSV3_vec_3d(0, 0, 0) : (w1 - dot(n, w1) * n) / r;
    const double r2 = dot(n, cross(k2, a)) + dot(n1, w1);
    copy_out(foot + r * rv, point);
    copy_out(dot(a, k1) * a + r1 * rv, du);
    copy_out(r * rv1, dv);
    copy_out(dot(a, k2) * a + r2 * rv, duu);
    copy_out(r1 * rv1, duv);
    copy_out(-r * rv, dvv);
}

// A torus whose tube of radius resabs / sqrt(resnor) touches the surface at
// the jiggled help parameters, about the surface's own axis: a jiggled help
// point then moves over a well-conditioned shape.
bool KSV3_spin_surface_geom::jiggled_torus(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                           KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv)
{
    KSV3_g3_globals* globals = geometry()->globals();
    const KSV3_jiggled_parametric* jiggled = KSV3_jiggled_parametric_for(globals, external());
    if (jiggled == nullptr)
        return false;
    const KSV3_parameters& centre = jiggled->parameters();
    const double uc = centre.u_parameter();
    KSV3_vec_3d p;
    KSV3_vec_3d su;
    KSV3_vec_3d sv;
    uv_evaluator(uc, centre.v_parameter(), &p, &su, &sv, nullptr, nullptr, nullptr, centre.u_side(), centre.v_side(),
                 false, false);
    const KSV3_vec_3d normal_vector = cross(su, sv);
    const KSV3_vec_3d n = normal_vector / length(normal_vector);
    const double resabs = globals->resabs();
    const double root_resnor = std::sqrt(globals->resnor());
    const double tube = resabs / root_resnor;
    const KSV3_vec_3d q = p - tube * n;
    const KSV3_vec_3d a = m_axis_direction.vec_3d();
    const KSV3_vec_3d g = m_axis_point + dot(q - m_axis_point, a) * a;
    const double rho = length(q - g);
    if (rho < resabs)
        return false;
    const KSV3_vec_3d x = m_x_axis.vec_3d();
    const KSV3_vec_3d y = m_y_axis.vec_3d();
    const KSV3_vec_3d rv = std::cos(v) * x + std::sin(v) * y;
    const KSV3_vec_3d rv1 = -std::sin(v) * x + std::cos(v) * y;
    // The tube angle at which the torus passes through P: e, the unit from
    // the tube centre Q to P, lies in the meridian plane of the jiggled
    // point, so e = cos phi0 R(v_c) - sin phi0 A.
    const KSV3_vec_3d e = (p - q) / length(p - q);
    const double vc = centre.v_parameter();
    const KSV3_vec_3d meridian = std::cos(vc) * x + std::sin(vc) * y;
    const double phi0 = std::atan2(-dot(e, a), dot(e, meridian));
    const double w = std::numbers::pi * tube / (root_resnor * 4.0 * (m_upper - m_lower));
    const double phi = w * (u - uc) + phi0;
    const double cp = std::cos(phi);
    const double sp = std::sin(phi);
    const double reach = rho + tube * cp;
    copy_out(g + reach * rv - tube * sp * a, point);
    copy_out(-tube * w * (sp * rv + cp * a), du);
    copy_out(reach * rv1, dv);
    copy_out(tube * w * w * (sp * a - cp * rv), duu);
    copy_out(-tube * w * sp * rv1, duv);
    copy_out(-reach * rv, dvv);
    return true;
}
