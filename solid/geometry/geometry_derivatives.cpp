// KSV3_geometry: derivatives of curves and surfaces through the value of
// each kind, and the data's values at discontinuities, in the current
// position.
#include "solid/geometry/geometry.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/parametric_derivatives.h"
#include "solid/geometry/spl_3d.h"
#include "solid/geometry/spn_3d.h"
#include "solid/geometry/sur_3d.h"
#include "solid/geometry/swp_3d.h"
#include "solid/geometry/tor_3d.h"

#include <initializer_list>

void KSV3_geometry::apply_transforms(KSV3_vec_3d* p, KSV3_vec_3d* v1, KSV3_vec_3d* v2, KSV3_vec_3d* v3, KSV3_vec_3d* v4,
                                     KSV3_vec_3d* v5) const
{
    if (p != nullptr)
        apply_transform_to(*p);
    for (KSV3_vec_3d* v : {v1, v2, v3, v4, v5})
        if (v != nullptr)
            apply_transform_rotation_to(*v);
}

void KSV3_geometry::uv_evaluator(const KSV3_parameters& parameters, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv,
                                 KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv) const
{
    uv_evaluator(parameters.u_parameter(), parameters.v_parameter(), p, pu, pv, puu, puv, pvv, parameters.u_side(),
                 parameters.v_side(), true, true);
}

bool KSV3_geometry::parametric_derivatives(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                           KSV3_dir_3d* tangent, KSV3_vec_3d* tangent_first,
                                           KSV3_vec_3d* tangent_second, const KSV3_dir_3d* x_axis,
                                           const KSV3_dir_3d* y_axis, KSV3_discontinuity_side side) const
{
    // The values read this geometry but never change it.
    KSV3_geometry* self = const_cast<KSV3_geometry*>(this);
    switch (m_type) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_TORUS: {
        const KSV3_cir_3d circle(this, x_axis != nullptr ? *x_axis : this->x_axis(),
                                 y_axis != nullptr ? *y_axis : this->y_axis());
        return ::parametric_derivatives(circle, m_globals, t, p, first, second, tangent, tangent_first, tangent_second,
                                        KSV3_DS_NO_DISCONTINUITY);
    }
    case KSV3_GT_ELLIPSE:
        return ::parametric_derivatives(KSV3_ell_3d(self), m_globals, t, p, first, second, tangent, tangent_first,
                                        tangent_second, side);
    case KSV3_GT_PARAMETRIC_CURVE:
        return ::parametric_derivatives(KSV3_par_3d(self), m_globals, t, p, first, second, tangent, tangent_first,
                                        tangent_second, side);
    case KSV3_GT_SPLINE_CURVE:
        return ::parametric_derivatives(KSV3_spl_3d(KSV3_par_3d(self)), m_globals, t, p, first, second, tangent,
                                        tangent_first, tangent_second, side);
    case KSV3_GT_SWEEP_SURFACE:
        return ::parametric_derivatives(KSV3_swp_3d(self), m_globals, t, p, first, second, tangent, tangent_first,
                                        tangent_second, side);
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return ::parametric_derivatives(KSV3_sws_3d(self), m_globals, t, p, first, second, tangent, tangent_first,
                                        tangent_second, side);
    default:
        return false;
    }
}

KSV3_vec_3d KSV3_geometry::sweep_special_point(bool away) const
{
    return KSV3_swp_3d(const_cast<KSV3_geometry*>(this)).sweep_special_point(m_globals, away);
}

bool KSV3_geometry::parametric_derivatives(const KSV3_parameters& parameters, KSV3_vec_3d* p, KSV3_vec_3d* first,
                                           KSV3_vec_3d* second, KSV3_dir_3d* tangent, KSV3_vec_3d* tangent_first,
                                           KSV3_vec_3d* tangent_second, const KSV3_dir_3d* x_axis,
                                           const KSV3_dir_3d* y_axis) const
{
    return parametric_derivatives(parameters.parameter(), p, first, second, tangent, tangent_first, tangent_second,
                                  x_axis, y_axis, parameters.side());
}

bool KSV3_geometry::parasurf_derivatives(const KSV3_parameters& parameters, KSV3_dir_3d* tu, KSV3_vec_3d* tu_u,
                                         KSV3_vec_3d* tu_v, KSV3_dir_3d* tv, KSV3_vec_3d* tv_u, KSV3_vec_3d* tv_v,
                                         KSV3_dir_3d* n, KSV3_vec_3d* n_u, KSV3_vec_3d* n_v) const
{
    KSV3_geometry* self = const_cast<KSV3_geometry*>(this);
    switch (m_type) {
    case KSV3_GT_TORUS:
        return KSV3_tor_3d(self).parasurf_derivatives(m_globals, parameters, tu, tu_u, tu_v, tv, tv_u, tv_v, n, n_u,
                                                      n_v);
    case KSV3_GT_CONE:
        return KSV3_con_3d(self).parasurf_derivatives(m_globals, parameters.v_parameter(), tu, tu_u, tu_v, tv, tv_u,
                                                      tv_v, n, n_u, n_v);
    case KSV3_GT_SPIN_SURFACE:
        return KSV3_spn_3d(self).parasurf_derivatives(m_globals, parameters, tu, tu_u, tu_v, tv, tv_u, tv_v, n, n_u,
                                                      n_v);
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return KSV3_sps_3d(self).parasurf_derivatives(m_globals, parameters, tu, tu_u, tu_v, tv, tv_u, tv_v, n, n_u,
                                                      n_v);
    case KSV3_GT_PARAMETRIC_SURFACE:
        return KSV3_sur_3d(self).parasurf_derivatives(m_globals, parameters, tu, tu_u, tu_v, tv, tv_u, tv_v, n, n_u,
                                                      n_v);
    case KSV3_GT_SPLINE_SURFACE:
        return KSV3_ssf_3d(self).parasurf_derivatives(m_globals, parameters, tu, tu_u, tu_v, tv, tv_u, tv_v, n, n_u,
                                                      n_v);
    default:
        return false;
    }
}

void KSV3_geometry::parametric_discon_data(KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, int index, double t,
                                           KSV3_discontinuity_side side) const
{
    m_cache->parametric_discon_data(p, first, second, index, t, side);
    apply_transforms(p, first, second, nullptr, nullptr, nullptr);
}

void KSV3_geometry::parasurface_discon_data(KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu,
                                            KSV3_vec_3d* puv, KSV3_vec_3d* pvv, int u_index, int v_index, double u,
                                            double v, KSV3_discontinuity_side u_side,
                                            KSV3_discontinuity_side v_side) const
{
    m_cache->parasurface_discon_data(p, pu, pv, puu, puv, pvv, u_index, v_index, u, v, u_side, v_side);
    apply_transforms(p, pu, pv, puu, puv, pvv);
}

KSV3_vec_3d KSV3_geometry::spin_special_point(bool flag) const
{
    KSV3_vec_3d point = m_cache->spin_special_point(flag);
    if (flag)
        apply_transform_to(point);
    return point;
}

void KSV3_geometry::set_spin_special_point(const KSV3_vec_3d& point)
{
    m_cache->set_spin_special_point(point);
}
