#include "solid/geometry/para_surface_geom.h"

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

KSV3_para_surface_geom::KSV3_para_surface_geom(KSV3_geometry* geometry, KSV3_application_geometry* host)
    : KSV3_geom_cache(geometry, host), m_u_type(KSV3_PARAMETRIC_PERIODIC), m_v_type(KSV3_PARAMETRIC_PERIODIC),
      m_u_upper(quiet_nan), m_u_lower(quiet_nan), m_v_upper(quiet_nan), m_v_lower(quiet_nan)
{
    const KSV3_vec_3d unknown(quiet_nan, quiet_nan, quiet_nan);
    const values none{unknown, unknown, unknown, unknown, unknown, unknown};
    m_ring_parameters.fill({quiet_nan, quiet_nan});
    m_corners.fill(none);
    m_ring_values.fill(none);
}

bool KSV3_para_surface_geom::immutable_cache() const
{
    return immutable() && geometry()->my_set() != nullptr;
}

bool KSV3_para_surface_geom::update_cache(bool, bool)
{
    KSV3_geometry* g = geometry();
    if (!immutable_cache())
        g->frustum()->para_surface_limits(&m_u_type, &m_u_lower, &m_u_upper, &m_v_type, &m_v_lower, &m_v_upper,
                                          external());
    evaluate(m_u_upper, m_v_upper, &m_corners[0]);
    evaluate(m_u_lower, m_v_upper, &m_corners[1]);
    evaluate(m_u_upper, m_v_lower, &m_corners[2]);
    evaluate(m_u_lower, m_v_lower, &m_corners[3]);
    reset_internal_cache();
    m_ring_next = 0;
    get_parametric_discontinuities();
    set_immutable();
    return true;
}

void KSV3_para_surface_geom::get_parametric_discontinuities()
{
    if (immutable_cache())
        return;
    KSV3_geometry* g = geometry();
    int u_count = 0;
    int v_count = 0;
    g->frustum()->para_surface_n_discons(external(), &u_count, &v_count);
    std::vector<double> u_values(u_count > 0 ? u_count : 0, 0.0);
    std::vector<double> v_values(v_count > 0 ? v_count : 0, 0.0);
    if (!u_values.empty() || !v_values.empty()) {
        g->frustum()->para_surface_discon_values(u_values.empty() ? nullptr : u_values.data(),
                                                 v_values.empty() ? nullptr : v_values.data(), external(),
                                                 static_cast<int>(u_values.size()), static_cast<int>(v_values.size()));
    }
    m_u_discontinuities = mapped_uv_discontinuity_data(g, true, m_u_type, std::move(u_values), m_u_upper, m_u_lower,
                                                       m_v_lower);
    m_v_discontinuities = mapped_uv_discontinuity_data(g, false, m_v_type, std::move(v_values), m_v_upper, m_v_lower,
                                                       m_u_lower);
}

void KSV3_para_surface_geom::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                       KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
{
    *u_type = m_u_type;
    *u_lower = m_u_lower;
    *u_upper = m_u_upper;
    *v_type = m_v_type;
    *v_lower = m_v_lower;
    *v_upper = m_v_upper;
}

bool KSV3_para_surface_geom::u_periodic() const
{
    return m_u_type == KSV3_PARAMETRIC_PERIODIC;
}

bool KSV3_para_surface_geom::v_periodic() const
{
    return m_v_type == KSV3_PARAMETRIC_PERIODIC;
}

void KSV3_para_surface_geom::parasurface_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                                     KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv, int u_index,
                                                     int v_index, double u, double v, KSV3_discontinuity_side u_side,
                                                     KSV3_discontinuity_side v_side)
{
    KSV3_geometry* g = geometry();
    guarded_para_surface_discon_data(g->globals(), point, du, dv, duu, duv, dvv, *g, u_index, v_index, u, v, u_side,
                                     v_side);
}

void KSV3_para_surface_geom::evaluate(double u, double v, values* into)
{
    KSV3_geometry* g = geometry();
    guarded_para_surface_evaluator(g->globals(), &into->point, &into->du, &into->dv, &into->duu, &into->duv, &into->dvv,
                                   *g, u, v);
}

const KSV3_para_surface_geom::values* KSV3_para_surface_geom::lookup(double u, double v) const
{
    if (disabled())
        return nullptr;
    const bool u_edge = u == m_u_lower || u == m_u_upper;
    const bool v_edge = v == m_v_lower || v == m_v_upper;
    if (u_edge && v_edge)
        return &m_corners[(u == m_u_upper ? 0 : 1) + (v == m_v_upper ? 0 : 2)];
    for (int i = 0; i <= last_cached(); ++i) {
        if (u == m_ring_parameters[i][0] && v == m_ring_parameters[i][1])
            return &m_ring_values[i];
    }
    return nullptr;
}

const KSV3_para_surface_geom::values& KSV3_para_surface_geom::evaluate_into_ring(double u, double v)
{
    int entry = 0;
    if (last_cached() < ring_size - 1) {
        entry = last_cached() + 1;
        set_last_cached(entry);
    } else {
        entry = m_ring_next;
        m_ring_next = (m_ring_next + 1) % ring_size;
    }
    m_ring_parameters[entry] = {u, v};
    evaluate(u, v, &m_ring_values[entry]);
    return m_ring_values[entry];
}

void KSV3_para_surface_geom::uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                          KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                          KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side, bool jiggle,
                                          bool)
{
    KSV3_geometry* g = geometry();
    g->uv_map_into_range(&u, &v);
    // Without a jiggled parametric the surface answers as itself: callers
    // that ask with the jiggle flag expect values.
    if (jiggle && KSV3_jiggled_evaluation_in_force(g->globals()) && jiggled_sphere(u, v, point, du, dv, duu, duv, dvv))
        return;
    const bool derivatives = du != nullptr || dv != nullptr || duu != nullptr || duv != nullptr || dvv != nullptr;
    if (derivatives && m_u_discontinuities && m_v_discontinuities) {
        int u_index = 0;
        int v_index = 0;
        const bool u_at = m_u_discontinuities->discontinuity_at_parameter(u, &u_index);
        const bool v_at = m_v_discontinuities->discontinuity_at_parameter(v, &v_index);
        if (u_at || v_at) {
            parasurface_discon_data(point, du, dv, duu, duv, dvv, u_at ? u_index : -1, v_at ? v_index : -1, u, v,
                                    u_at ? u_side : KSV3_DS_NO_DISCONTINUITY, v_at ? v_side : KSV3_DS_NO_DISCONTINUITY);
            return;
        }
    }
    const values* found = lookup(u, v);
    const values& entry = found != nullptr ? *found : evaluate_into_ring(u, v);
    copy_out(entry.point, point);
    copy_out(entry.du, du);
    copy_out(entry.dv, dv);
    copy_out(entry.duu, duu);
    copy_out(entry.duv, duv);
    copy_out(entry.dvv, dvv);
}

// A sphere of radius resabs / sqrt(resnor) touching the surface at the
// jiggled help parameters (u_c, v_c), its angles growing in step with the
// parameters: a jiggled help point then moves over a well-conditioned shape.
bool KSV3_para_surface_geom::jiggled_sphere(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                            KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv)
{
    KSV3_g3_globals* globals = geometry()->globals();
    const KSV3_jiggled_parametric* jiggled = KSV3_jiggled_parametric_for(globals, external());
    if (jiggled == nullptr)
        return false;
    const KSV3_parameters& centre = jiggled->parameters();
    const double uc = centre.u_parameter();
    const double vc = centre.v_parameter();
    KSV3_vec_3d p;
    KSV3_vec_3d pu;
    KSV3_vec_3d pv;
    uv_evaluator(uc, vc, &p, &pu, &pv, nullptr, nullptr, nullptr, centre.u_side(), centre.v_side(), false, false);
    const KSV3_vec_3d normal_vector = cross(pu, pv);
    const KSV3_vec_3d n = normal_vector / length(normal_vector);
    const KSV3_vec_3d tu = pu / length(pu);
    const KSV3_vec_3d tv = pv / length(pv);
    const double root_resnor = std::sqrt(globals->resnor());
    const double r = globals->resabs() / root_resnor;
    const double wu = std::numbers::pi * r / (root_resnor * 4.0 * (m_u_upper - m_u_lower));
    const double wv = std::numbers::pi * r / (root_resnor * 4.0 * (m_v_upper - m_v_lower));
    const double a = (u - uc) * wu;
    const double b = (v - vc) * wv;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    const double cb = std::cos(b);
    const double sb = std::sin(b);
    const KSV3_vec_3d q = p - r * n;
    copy_out(q + r * (cb * ca * n + cb * sa * tu + sb * tv), point);
    copy_out(wu * r * cb * (-sa * n + ca * tu), du);
    copy_out(wv * r * (-sb * ca * n - sb * sa * tu + cb * tv), dv);
    copy_out(-wu * wu * r * cb * (ca * n + sa * tu), duu);
    copy_out(wu * wv * r * sb * (sa * n - ca * tu), duv);
    copy_out(-wv * wv * r * (cb * ca * n + cb * sa * tu + sb * tv), dvv);
    return true;
}
