#include "solid/geometry/spin_spline_surface_geom.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/spin_axes.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>
#include <numbers>

namespace {

template <class T> void put(T* out, const T& value)
{
    if (out != nullptr)
        *out = value;
}

} // namespace

bool KSV3_spin_spline_surface_geom::update_cache(bool, bool)
{
    find_axes();
    set_immutable();
    return true;
}

void KSV3_spin_spline_surface_geom::set_direction(const KSV3_dir_3d& direction)
{
    m_axis_direction = direction;
    find_axes();
}

// No special point is kept: the axis point answers for it.
void KSV3_spin_spline_surface_geom::find_axes()
{
    double lower = 0.0;
    double upper = 0.0;
    spin_limits(&lower, &upper);
    const KSV3_spin_axes axes =
        KSV3_find_spin_axes(geometry()->globals(), m_axis_point, m_axis_direction, lower, upper, [this](double c) {
            KSV3_vec_3d q(0, 0, 0);
            parametric_curve_evaluator(c, &q, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true);
            return q;
        });
    m_x_axis = axes.x;
    m_y_axis = axes.y;
}

void KSV3_spin_spline_surface_geom::spin_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                                   KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                   KSV3_discontinuity_side side, bool)
{
    parametric_curve_evaluator(t, point, first, second, third, side, true);
}

KSV3_parametric_type KSV3_spin_spline_surface_geom::spin_limits(double* lower, double* upper)
{
    return parametric_curve_limits(lower, upper);
}

// The generator point K(u), seen by its height a along the axis A and its
// reach h along X, turned to the angle v: O + a A + h R(v).
void KSV3_spin_spline_surface_geom::uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du,
                                                 KSV3_vec_3d* dv, KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                                 KSV3_discontinuity_side u_side, KSV3_discontinuity_side, bool jiggle,
                                                 bool)
{
    if (generator() == nullptr)
        return;
    KSV3_vec_3d k(0, 0, 0);
    KSV3_vec_3d k1(0, 0, 0);
    KSV3_vec_3d k2(0, 0, 0);
    parametric_curve_evaluator(u, &k, &k1, &k2, nullptr, u_side, jiggle);
    const KSV3_vec_3d o = m_axis_point;
    const KSV3_vec_3d a = m_axis_direction.vec_3d();
    const KSV3_vec_3d x = m_x_axis.vec_3d();
    const KSV3_vec_3d y = m_y_axis.vec_3d();
    const KSV3_vec_3d rv = std::cos(v) * x + std::sin(v) * y;
    const KSV3_vec_3d rv1 = -std::sin(v) * x + std::cos(v) * y;
    const double h = dot(k - o, x);
    put(point, o + dot(k - o, a) * a + h * rv);
    put(du, dot(k1, a) * a + dot(k1, x) * rv);
    put(dv, h * rv1);
    put(duu, dot(k2, a) * a + dot(k2, x) * rv);
    put(duv, dot(k1, x) * rv1);
    put(dvv, -h * rv);
}

void KSV3_spin_spline_surface_geom::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                              KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
{
    double lower = 0.0;
    double upper = 0.0;
    put(u_type, generator_limits(&lower, &upper));
    put(u_lower, lower);
    put(u_upper, upper);
    put(v_type, KSV3_PARAMETRIC_PERIODIC);
    put(v_lower, 0.0);
    put(v_upper, 2.0 * std::numbers::pi);
}
