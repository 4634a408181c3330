#include "solid/geometry/parametric_curve_geom.h"

#include "solid/geometry/base_frustum.h"
#include "solid/geometry/cache_outputs.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type_tables.h"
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

KSV3_parametric_curve_geom::KSV3_parametric_curve_geom(KSV3_geometry* geometry, KSV3_application_geometry* host)
    : KSV3_geom_cache(geometry, host), m_para_type(KSV3_PARAMETRIC_PERIODIC), m_upper(quiet_nan), m_lower(quiet_nan),
      m_plane(std::make_unique<KSV3_pla_3d>())
{
}

bool KSV3_parametric_curve_geom::immutable_cache() const
{
    return immutable() && geometry()->my_set() != nullptr;
}

bool KSV3_parametric_curve_geom::update_cache(bool, bool)
{
    KSV3_geometry* g = geometry();
    const bool keep = immutable_cache();
    const bool was_immutable = immutable();
    KSV3_pcurve_type planarity = KSV3_PCURVE_NON_PLANAR;
    KSV3_parametric_type type = m_para_type;
    g->frustum()->parametric_curve_data(&type, keep ? nullptr : &m_lower, keep ? nullptr : &m_upper, &planarity,
                                        m_plane.get(), external());
    m_para_type = type;
    KSV3_g3_globals* globals = g->globals();
    KSV3_curve_value_ring::values& upper_values = m_values.upper_values;
    KSV3_curve_value_ring::values& lower_values = m_values.lower_values;
    guarded_parametric_curve_evaluator(globals, &upper_values.point, &upper_values.first, &upper_values.second, *g,
                                       m_upper);
    guarded_parametric_curve_evaluator(globals, &lower_values.point, &lower_values.first, &lower_values.second, *g,
                                       m_lower);
    // Once immutable, only a curve already known planar may stay so.
    if (planarity == KSV3_PCURVE_PLANAR && (!was_immutable || (g->type_bp() & KSV3_BP_PLANAR) != 0))
        g->set_type_planar(true);
    reset_internal_cache();
    m_values.restart();
    get_parametric_discontinuities();
    set_immutable();
    return true;
}

void KSV3_parametric_curve_geom::get_parametric_discontinuities()
{
    if (immutable_cache())
        return;
    KSV3_geometry* g = geometry();
    KSV3_base_frustum* frustum = g->frustum();
    const int count = frustum->parametric_curve_n_discons(external());
    std::vector<double> values(count > 0 ? count : 0);
    if (count > 0)
        frustum->parametric_curve_discon_values(external(), values.data(), count);
    m_discontinuities = mapped_discontinuity_data(g, m_para_type, std::move(values), m_upper, m_lower);
}

KSV3_parametric_type KSV3_parametric_curve_geom::parametric_curve_limits(double* lower, double* upper)
{
    *lower = m_lower;
    *upper = m_upper;
    return m_para_type;
}

bool KSV3_parametric_curve_geom::periodic() const
{
    return m_para_type == KSV3_PARAMETRIC_PERIODIC;
}

void KSV3_parametric_curve_geom::parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                                        int index, double t, KSV3_discontinuity_side side)
{
    KSV3_geometry* g = geometry();
    guarded_parametric_curve_discon_data(g->globals(), point, first, second, *g, index, t, side);
}

const KSV3_curve_value_ring::values* KSV3_parametric_curve_geom::lookup(double t) const
{
    return disabled() ? nullptr : m_values.lookup(t, m_lower, m_upper, last_cached());
}

const KSV3_curve_value_ring::values& KSV3_parametric_curve_geom::evaluate_into_ring(double t)
{
    std::int32_t last = last_cached();
    KSV3_curve_value_ring::values& v = m_values.entry_for(t, &last);
    set_last_cached(last);
    KSV3_geometry* g = geometry();
    guarded_parametric_curve_evaluator(g->globals(), &v.point, &v.first, &v.second, *g, t);
    return v;
}

void KSV3_parametric_curve_geom::parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                                            KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                            KSV3_discontinuity_side side, bool jiggle)
{
    KSV3_geometry* g = geometry();
    KSV3_g3_globals* globals = g->globals();
    const bool jiggled = jiggle && KSV3_jiggled_evaluation_in_force(globals);
    if (!jiggled || !jiggled_circle(t, point, first, second)) {
        t = g->parameter_map_into_range(t);
        int index = 0;
        if (m_discontinuities && m_discontinuities->discontinuity_at_parameter(t, &index)) {
            parametric_discon_data(point, first, second, index, t, side);
        } else {
            const KSV3_curve_value_ring::values* found = lookup(t);
            KSV3_copy_curve_values(found != nullptr ? *found : evaluate_into_ring(t), point, first, second);
        }
    }
    if (third != nullptr)
        *third = g->numerical_3rd_derivative(t, side);
}

// A circle of radius resabs / sqrt(resnor) in the osculating plane at the
// jiggled parameter c, touching the curve there, its angle growing in step
// with the parameter: near c a jiggled help parameter then moves smoothly
// over a well-conditioned shape whatever the curve's own curvature.
bool KSV3_parametric_curve_geom::jiggled_circle(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    KSV3_g3_globals* globals = geometry()->globals();
    const KSV3_jiggled_parametric* jiggled = KSV3_jiggled_parametric_for(globals, external());
    if (jiggled == nullptr)
        return false;
    const double c = jiggled->parameters().parameter();
    KSV3_vec_3d p;
    KSV3_vec_3d d1;
    KSV3_vec_3d d2;
    parametric_curve_evaluator(c, &p, &d1, &d2, nullptr, jiggled->parameters().side(), false);
    const double resabs = globals->resabs();
    const double root_resnor = std::sqrt(globals->resnor());
    const KSV3_vec_3d tangent = d1 / length(d1);
    const double curvature_length = length(d2);
    const KSV3_vec_3d normal = curvature_length < resabs ? orthogonal(globals, tangent) : d2 / curvature_length;
    const double r = resabs / root_resnor;
    const double w = std::numbers::pi * r / (root_resnor * 4.0 * (m_upper - m_lower));
    const double theta = (t - c) * w;
    const double cs = std::cos(theta);
    const double sn = std::sin(theta);
    copy_out(p - r * normal + r * cs * normal + r * sn * tangent, point);
    copy_out(w * r * (-sn * normal + cs * tangent), first);
    copy_out(-w * w * r * (cs * normal + sn * tangent), second);
    return true;
}
