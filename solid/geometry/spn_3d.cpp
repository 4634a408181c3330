#include "solid/geometry/spn_3d.h"

#include "solid/geometry/con_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>
#include <numbers>

KSV3_spn_3d::KSV3_spn_3d(KSV3_geometry* geometry) : KSV3_sur_3d(geometry)
{
    if (geometry == nullptr)
        return;
    m_frame.set_centre(geometry->value());
    m_frame.set_direction(geometry->globals(), geometry->direction());
    m_frame.set_x_axis(geometry->x_axis());
    m_frame.set_y_axis(geometry->y_axis());
}

KSV3_spn_3d::KSV3_spn_3d(KSV3_geometry* geometry, const KSV3_dir_3d& x_axis, const KSV3_dir_3d& y_axis)
    : KSV3_sur_3d(geometry)
{
    m_frame.set_x_axis(x_axis);
    m_frame.set_y_axis(y_axis);
}

KSV3_geometry_type KSV3_spn_3d::type() const
{
    return KSV3_GT_SPIN_SURFACE;
}

KSV3_geometry_type KSV3_sps_3d::type() const
{
    return KSV3_GT_SPIN_SPLINE_SURFACE;
}

void KSV3_spn_3d::uv_evaluator(KSV3_g3_globals*, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv,
                               KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side u_side,
                               KSV3_discontinuity_side v_side) const
{
    const KSV3_geometry* g = geometry();
    if (g == nullptr)
        return;
    const double own_v = g->convert_axis_parameter(v, m_frame.x_axis(), m_frame.y_axis());
    g->uv_evaluator(u, own_v, p, pu, pv, puu, puv, pvv, u_side, v_side, true, true);
}

KSV3_vec_3d KSV3_spn_3d::special_point() const
{
    return geometry()->spin_special_point(true);
}

double KSV3_spn_3d::v_param_of_point(KSV3_g3_globals* g, const KSV3_vec_3d& p) const
{
    const KSV3_ray_3d* axis = m_frame.ray();
    if (axis->distance_to_vec(g, p) < g->resabs())
        return 0.0;
    const KSV3_vec_3d w = p - axis->projected_vec(g, p);
    const double a = std::atan2(dot(w, m_frame.y_axis().vec_3d()), dot(w, m_frame.x_axis().vec_3d()));
    return a < 0.0 ? a + 2.0 * std::numbers::pi : a;
}

void KSV3_geometry::spin_surface_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                           KSV3_discontinuity_side side) const
{
    KSV3_geometry* self = const_cast<KSV3_geometry*>(this);
    switch (m_type) {
    case KSV3_GT_TORUS:
        KSV3_tor_3d(self).spin_surface_evaluator(m_globals, t, p, first, second, side);
        break;
    case KSV3_GT_CONE:
        KSV3_con_3d(self).spin_surface_evaluator(m_globals, t, p, first, second, side);
        break;
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        spin_evaluator(t, p, first, second, nullptr, side, true);
        break;
    default:
        break;
    }
}

KSV3_ray_3d KSV3_geometry::spin_surface_axis() const
{
    return KSV3_ray_3d(this);
}
