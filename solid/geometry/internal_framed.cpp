#include "solid/geometry/internal_framed.h"

#include "solid/geometry/transform_3d.h"

namespace {

// The circle moved rigidly: centre mapped, normal and in-plane axes turned.
KSV3_cir_3d moved(KSV3_g3_globals* g, const KSV3_cir_3d& circle, const KSV3_transform_3d& t)
{
    KSV3_vec_3d centre = circle.centre();
    t.apply(centre);
    KSV3_dir_3d normal = circle.direction();
    KSV3_dir_3d x = circle.x_axis();
    KSV3_dir_3d y = circle.y_axis();
    t.apply_rotation(normal);
    t.apply_rotation(x);
    t.apply_rotation(y);
    return KSV3_cir_3d(g, KSV3_ray_3d(centre, normal), circle.radius(), x, y);
}

} // namespace

void KSV3_internal_circle::concatenate_transform(const KSV3_transform_3d* t)
{
    m_circle = moved(globals(), m_circle, *t);
}

void KSV3_internal_circle::parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first,
                                                      KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                      KSV3_discontinuity_side side)
{
    m_circle.curve_evaluator(globals(), t, p, first, second, third, side);
}

void KSV3_internal_ellipse::concatenate_transform(const KSV3_transform_3d* t)
{
    KSV3_vec_3d centre = m_ellipse.centre();
    t->apply(centre);
    m_ellipse.set_centre(centre);
    m_ellipse.rotate_axes(globals(), t->rot());
}

void KSV3_internal_ellipse::concatenate_intf_offset(double offset, int which)
{
    const double a = m_ellipse.major_radius() + (which == 0 ? offset : 0.0);
    const double b = m_ellipse.minor_radius() + (which == 0 ? 0.0 : offset);
    m_ellipse = KSV3_ell_3d(globals(), m_ellipse.plane(), m_ellipse.major_axis_dir(), a, b);
}

void KSV3_internal_ellipse::parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first,
                                                       KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                       KSV3_discontinuity_side side)
{
    m_ellipse.curve_evaluator(globals(), t, p, first, second, third, side);
}

void KSV3_internal_torus::concatenate_transform(const KSV3_transform_3d* t)
{
    KSV3_vec_3d centre = m_torus.centre();
    t->apply(centre);
    m_torus.set_centre(centre);
    m_torus.rotate(globals(), t->rot());
}

void KSV3_internal_torus::concatenate_intf_offset(double offset, int which)
{
    KSV3_cir_3d spine = m_torus.spine();
    if (which == 0)
        spine.set_radius(spine.radius() + offset);
    m_torus = KSV3_tor_3d(spine, m_torus.minor_radius() + (which == 0 ? 0.0 : offset));
}

void KSV3_internal_torus::uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                       KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv) const
{
    m_torus.uv_evaluator(globals(), u, v, p, du, dv, duu, duv, dvv, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY);
}

void KSV3_internal_torus::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                    KSV3_parametric_type* v_type, double* v_lower, double* v_upper) const
{
    m_torus.uv_limits(u_type, u_lower, u_upper, v_type, v_lower, v_upper);
}

void KSV3_internal_cone::concatenate_transform(const KSV3_transform_3d* t)
{
    m_cone = KSV3_con_3d(moved(globals(), m_cone.circle(), *t), m_cone.sin_a(), m_cone.cos_a());
}

KSV3_vec_3d KSV3_internal_cone::cone_apex() const
{
    return m_cone.apex(globals());
}

void KSV3_internal_cone::uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                      KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv) const
{
    m_cone.uv_evaluator(globals(), u, v, p, du, dv, duu, duv, dvv, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY);
}

void KSV3_internal_cone::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                   KSV3_parametric_type* v_type, double* v_lower, double* v_upper) const
{
    m_cone.uv_limits(globals(), u_type, u_lower, u_upper, v_type, v_lower, v_upper);
}

KSV3_internal_spin::KSV3_internal_spin(KSV3_g3_globals* globals, const KSV3_vec_3d& centre, const KSV3_dir_3d& axis)
    : KSV3_internal_geometry(globals)
{
    m_spin.set_special_point(centre);
    m_spin.set_direction(globals, axis);
}
