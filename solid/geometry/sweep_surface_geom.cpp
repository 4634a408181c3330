#include "solid/geometry/sweep_surface_geom.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/cache_outputs.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/guarded_evaluators.h"
#include "solid/geometry/jiggled_evaluation.h"
#include "solid/geometry/jiggled_parametric.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/journal/call_back_enums.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double quiet_nan = std::numeric_limits<double>::quiet_NaN();

} // namespace

KSV3_sweep_surface_geom::KSV3_sweep_surface_geom(KSV3_geometry* geometry, KSV3_application_geometry* host)
    : KSV3_geom_cache(geometry, host), m_sweep_type(KSV3_PARAMETRIC_PERIODIC), m_direction(unknown_direction()),
      m_upper(quiet_nan), m_lower(quiet_nan)
{
}

bool KSV3_sweep_surface_geom::immutable_cache() const
{
    return immutable() && geometry()->my_set() != nullptr;
}

bool KSV3_sweep_surface_geom::update_cache(bool, bool)
{
    KSV3_geometry* g = geometry();
    const bool keep = immutable_cache();
    g->frustum()->sweep_data(&m_sweep_type, keep ? nullptr : &m_lower, keep ? nullptr : &m_upper, &m_direction,
                             external());
    KSV3_curve_value_ring::values& lower_values = m_values.lower_values;
    KSV3_curve_value_ring::values& upper_values = m_values.upper_values;
    guarded_sweep_evaluator(g->globals(), &lower_values.point, &lower_values.first, &lower_values.second, *g, m_lower);
    guarded_sweep_evaluator(g->globals(), &upper_values.point, &upper_values.first, &upper_values.second, *g, m_upper);
    reset_internal_cache();
    m_values.restart();
    get_parametric_discontinuities();
    set_immutable();
    return true;
}

void KSV3_sweep_surface_geom::get_parametric_discontinuities()
{
    if (immutable_cache())
        return;
    KSV3_geometry* g = geometry();
    KSV3_base_frustum* frustum = g->frustum();
    const int count = frustum->sweep_n_discons(external());
    std::vector<double> values(count > 0 ? count : 0);
    if (count > 0)
        frustum->sweep_discon_values(values.data(), external(), count);
    m_discontinuities = mapped_discontinuity_data(g, m_sweep_type, std::move(values), m_upper, m_lower);
}

KSV3_parametric_type KSV3_sweep_surface_geom::sweep_limits(double* lower, double* upper)
{
    *lower = m_lower;
    *upper = m_upper;
    return m_sweep_type;
}

KSV3_parametric_type KSV3_sweep_surface_geom::parametric_curve_limits(double* lower, double* upper)
{
    return sweep_limits(lower, upper);
}

bool KSV3_sweep_surface_geom::periodic() const
{
    return m_sweep_type == KSV3_PARAMETRIC_PERIODIC;
}

void KSV3_sweep_surface_geom::parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                                     int index, double t, KSV3_discontinuity_side side)
{
    KSV3_geometry* g = geometry();
    guarded_sweep_discon_data(g->globals(), point, first, second, *g, index, t, side);
}

void KSV3_sweep_surface_geom::sweep_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                              KSV3_vec_3d* third, KSV3_discontinuity_side side, bool jiggle, bool)
{
    KSV3_geometry* g = geometry();
    t = g->parameter_map_into_range(t);
    // Without a jiggled parametric the sweep curve answers as itself:
    // callers that ask with the jiggle flag expect values.
    const bool jiggled =
        jiggle && KSV3_jiggled_evaluation_in_force(g->globals()) && jiggled_circle(t, point, first, second);
    if (!jiggled) {
        int index = 0;
        if (m_discontinuities && m_discontinuities->discontinuity_at_parameter(t, &index)) {
            parametric_discon_data(point, first, second, index, t, side);
        } else if (const KSV3_curve_value_ring::values* found = m_values.lookup(t, m_lower, m_upper, last_cached())) {
            KSV3_copy_curve_values(*found, point, first, second);
        } else {
            std::int32_t last = last_cached();
            KSV3_curve_value_ring::values& v = m_values.entry_for(t, &last);
            set_last_cached(last);
            guarded_sweep_evaluator(g->globals(), &v.point, &v.first, &v.second, *g, t);
            KSV3_copy_curve_values(v, point, first, second);
        }
    }
    if (third != nullptr)
        *third = g->numerical_3rd_derivative(t, side);
}

void KSV3_sweep_surface_geom::parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                                         KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                         KSV3_discontinuity_side side, bool)
{
    sweep_evaluator(t, point, first, second, third, side, true, true);
}

void KSV3_sweep_surface_geom::uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                           KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                           KSV3_discontinuity_side u_side, KSV3_discontinuity_side, bool jiggle, bool)
{
    KSV3_vec_3d k;
    KSV3_vec_3d k1;
    KSV3_vec_3d k2;
    sweep_evaluator(u, &k, &k1, &k2, nullptr, u_side, jiggle, jiggle);
    const KSV3_vec_3d d = m_direction.vec_3d();
    copy_out(k + v * d, point);
    copy_out(k1, du);
    copy_out(d, dv);
    copy_out(k2, duu);
    copy_out(KSV3_vec_3d(0, 0, 0), duv);
    copy_out(KSV3_vec_3d(0, 0, 0), dvv);
}

void KSV3_sweep_surface_geom::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                        KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
{
    *u_type = sweep_limits(u_lower, u_upper);
    const KSV3_g3_globals* globals = geometry()->globals();
    const double model_size = globals->resabs() / globals->resnor();
    *v_type = KSV3_PARAMETRIC_BOUNDED;
    *v_lower = -model_size;
    *v_upper = model_size;
}

// The jiggled circle of the parametric curve cache on the sweep curve: the
// curve at the jiggled parameter comes from the untransformed sweep, and
// the circle lies in its osculating plane.
bool KSV3_sweep_surface_geom::jiggled_circle(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    KSV3_geometry* g = geometry();
    KSV3_g3_globals* globals = g->globals();
    const KSV3_jiggled_parametric* jiggled = KSV3_jiggled_parametric_for(globals, external());
    if (jiggled == nullptr)
        return false;
    const double c = jiggled->parameters().parameter();
    KSV3_vec_3d p;
    KSV3_vec_3d d1;
    KSV3_vec_3d d2;
    g->sweep_evaluator(c, &p, &d1, &d2, nullptr, jiggled->parameters().side(), false, false);
    const KSV3_vec_3d tangent = d1 / length(d1);
    const KSV3_vec_3d normal = d2 / length(d2);
    const double root_resnor = std::sqrt(globals->resnor());
    const double r = globals->resabs() / root_resnor;
    const double w = std::numbers::pi * r / (root_resnor * 4.0 * (m_upper - m_lower));
    const double theta = (t - c) * w;
    const double cs = std::cos(theta);
    const double sn = std::sin(theta);
    copy_out(p - r * normal + r * cs * normal + r * sn * tangent, point);
    copy_out(w * r * (-sn * normal + cs * tangent), first);
    copy_out(-w * w * r * (cs * normal + sn * tangent), second);
    return true;
}
