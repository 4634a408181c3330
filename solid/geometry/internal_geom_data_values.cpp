// The answers of the internal evaluator read from the stored values of the
// internal geometry kinds.
#include "solid/geometry/internal_geom_data.h"

#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_analytic.h"
#include "solid/geometry/internal_framed.h"
#include "solid/geometry/internal_parametric.h"
#include "solid/geometry/internal_pattern.h"
#include "solid/geometry/internal_set.h"
#include "solid/geometry/internal_spline_curve.h"
#include "solid/graph/g_node.h"

#include <limits>

namespace {

constexpr double two_pi = 6.283185307179586;

template <class kind> kind* as(const KSV3_internal_handle& internal)
{
    return dynamic_cast<kind*>(internal.get());
}

} // namespace

void KSV3_internal_geom_data::set_globals_from_partition(KSV3_g3_globals* globals)
{
    KSV3_base_geom_data::set_globals_from_partition(globals);
    m_internal->set_globals_from_partition(globals);
}

KSV3_vec_3d KSV3_internal_geom_data::line_base_point() const
{
    const auto* line = as<KSV3_internal_line>(m_internal);
    return line != nullptr ? line->line_point() : KSV3_base_geom_data::line_base_point();
}

KSV3_dir_3d KSV3_internal_geom_data::line_direction() const
{
    const auto* line = as<KSV3_internal_line>(m_internal);
    return line != nullptr ? line->line_direction() : KSV3_base_geom_data::line_direction();
}

KSV3_vec_3d KSV3_internal_geom_data::plane_base_point() const
{
    const auto* plane = as<KSV3_internal_plane>(m_internal);
    return plane != nullptr ? plane->plane_point() : KSV3_base_geom_data::plane_base_point();
}

KSV3_dir_3d KSV3_internal_geom_data::plane_normal() const
{
    const auto* plane = as<KSV3_internal_plane>(m_internal);
    return plane != nullptr ? plane->plane_normal() : KSV3_base_geom_data::plane_normal();
}

KSV3_vec_3d KSV3_internal_geom_data::circle_centre() const
{
    const auto* circle = as<KSV3_internal_circle>(m_internal);
    return circle != nullptr ? circle->circle_center() : KSV3_base_geom_data::circle_centre();
}

KSV3_dir_3d KSV3_internal_geom_data::circle_axis() const
{
    const auto* circle = as<KSV3_internal_circle>(m_internal);
    return circle != nullptr ? circle->circle_axis() : KSV3_base_geom_data::circle_axis();
}

double KSV3_internal_geom_data::circle_radius() const
{
    const auto* circle = as<KSV3_internal_circle>(m_internal);
    return circle != nullptr ? circle->circle_radius() : KSV3_base_geom_data::circle_radius();
}

KSV3_vec_3d KSV3_internal_geom_data::ellipse_centre() const
{
    const auto* ellipse = as<KSV3_internal_ellipse>(m_internal);
    return ellipse != nullptr ? ellipse->centre() : KSV3_base_geom_data::ellipse_centre();
}

KSV3_dir_3d KSV3_internal_geom_data::ellipse_axis() const
{
    const auto* ellipse = as<KSV3_internal_ellipse>(m_internal);
    return ellipse != nullptr ? ellipse->axis() : KSV3_base_geom_data::ellipse_axis();
}

KSV3_dir_3d KSV3_internal_geom_data::major_axis_dir() const
{
    const auto* ellipse = as<KSV3_internal_ellipse>(m_internal);
    return ellipse != nullptr ? ellipse->major_axis() : KSV3_base_geom_data::major_axis_dir();
}

KSV3_dir_3d KSV3_internal_geom_data::minor_axis_dir() const
{
    const auto* ellipse = as<KSV3_internal_ellipse>(m_internal);
    return ellipse != nullptr ? ellipse->minor_axis() : KSV3_base_geom_data::minor_axis_dir();
}

double KSV3_internal_geom_data::ellipse_major_radius() const
{
    const auto* ellipse = as<KSV3_internal_ellipse>(m_internal);
    return ellipse != nullptr ? ellipse->major_radius() : KSV3_base_geom_data::ellipse_major_radius();
}

double KSV3_internal_geom_data::ellipse_minor_radius() const
{
    const auto* ellipse = as<KSV3_internal_ellipse>(m_internal);
    return ellipse != nullptr ? ellipse->minor_radius() : KSV3_base_geom_data::ellipse_minor_radius();
}

KSV3_vec_3d KSV3_internal_geom_data::cylinder_centre() const
{
    const auto* cylinder = as<KSV3_internal_cylinder>(m_internal);
    return cylinder != nullptr ? cylinder->cylinder_center() : KSV3_base_geom_data::cylinder_centre();
}

KSV3_dir_3d KSV3_internal_geom_data::cylinder_axis_dir() const
{
    const auto* cylinder = as<KSV3_internal_cylinder>(m_internal);
    return cylinder != nullptr ? cylinder->cylinder_axis() : KSV3_base_geom_data::cylinder_axis_dir();
}

double KSV3_internal_geom_data::cylinder_radius() const
{
    const auto* cylinder = as<KSV3_internal_cylinder>(m_internal);
    return cylinder != nullptr ? cylinder->cylinder_radius() : KSV3_base_geom_data::cylinder_radius();
}

KSV3_vec_3d KSV3_internal_geom_data::sphere_centre() const
{
    const auto* sphere = as<KSV3_internal_sphere>(m_internal);
    return sphere != nullptr ? sphere->sphere_center() : KSV3_base_geom_data::sphere_centre();
}

double KSV3_internal_geom_data::sphere_radius() const
{
    const auto* sphere = as<KSV3_internal_sphere>(m_internal);
    return sphere != nullptr ? sphere->sphere_radius() : KSV3_base_geom_data::sphere_radius();
}

KSV3_vec_3d KSV3_internal_geom_data::cone_centre() const
{
    const auto* cone = as<KSV3_internal_cone>(m_internal);
    return cone != nullptr ? cone->cone_centre() : KSV3_base_geom_data::cone_centre();
}

KSV3_dir_3d KSV3_internal_geom_data::cone_axis_dir() const
{
    const auto* cone = as<KSV3_internal_cone>(m_internal);
    return cone != nullptr ? cone->cone_axis_dir() : KSV3_base_geom_data::cone_axis_dir();
}

double KSV3_internal_geom_data::cone_radius() const
{
    const auto* cone = as<KSV3_internal_cone>(m_internal);
    return cone != nullptr ? cone->cone_radius() : KSV3_base_geom_data::cone_radius();
}

double KSV3_internal_geom_data::cone_half_angle() const
{
    const auto* cone = as<KSV3_internal_cone>(m_internal);
    return cone != nullptr ? cone->cone_half_angle() : KSV3_base_geom_data::cone_half_angle();
}

KSV3_vec_3d KSV3_internal_geom_data::torus_centre() const
{
    const auto* torus = as<KSV3_internal_torus>(m_internal);
    return torus != nullptr ? torus->torus_centre() : KSV3_base_geom_data::torus_centre();
}

KSV3_dir_3d KSV3_internal_geom_data::torus_axis_dir() const
{
    const auto* torus = as<KSV3_internal_torus>(m_internal);
    return torus != nullptr ? torus->torus_axis_dir() : KSV3_base_geom_data::torus_axis_dir();
}

double KSV3_internal_geom_data::torus_major_radius() const
{
    const auto* torus = as<KSV3_internal_torus>(m_internal);
    return torus != nullptr ? torus->torus_major_radius() : KSV3_base_geom_data::torus_major_radius();
}

double KSV3_internal_geom_data::torus_minor_radius() const
{
    const auto* torus = as<KSV3_internal_torus>(m_internal);
    return torus != nullptr ? torus->torus_minor_radius() : KSV3_base_geom_data::torus_minor_radius();
}

KSV3_vec_3d KSV3_internal_geom_data::spin_centre() const
{
    const auto* spin = as<KSV3_internal_spin>(m_internal);
    return spin != nullptr ? spin->spin_centre() : KSV3_base_geom_data::spin_centre();
}

KSV3_dir_3d KSV3_internal_geom_data::spin_direction() const
{
    const auto* spin = as<KSV3_internal_spin>(m_internal);
    return spin != nullptr ? spin->spin_direction() : KSV3_base_geom_data::spin_direction();
}

KSV3_dir_3d KSV3_internal_geom_data::para_surface_direction() const
{
    const auto* surface = as<KSV3_internal_parametric_surface>(m_internal);
    return surface != nullptr ? surface->parametric_surface_direction() : KSV3_base_geom_data::para_surface_direction();
}

KSV3_dir_3d KSV3_internal_geom_data::sweep_direction() const
{
    const auto* sweep = as<KSV3_internal_sweep>(m_internal);
    return sweep != nullptr ? sweep->sweep_direction() : KSV3_base_geom_data::sweep_direction();
}

KSV3_g_rigidity KSV3_internal_geom_data::rigid_status() const
{
    return m_internal->rigid_status();
}

KSV3_dir_3d KSV3_internal_geom_data::x_axis() const
{
    if (const auto* circle = as<KSV3_internal_circle>(m_internal))
        return circle->x_axis();
    if (const auto* torus = as<KSV3_internal_torus>(m_internal))
        return torus->tor_3d().x_axis();
    if (const auto* cone = as<KSV3_internal_cone>(m_internal))
        return cone->con_3d().circle().x_axis();
    return x_dir();
}

KSV3_dir_3d KSV3_internal_geom_data::y_axis() const
{
    if (const auto* circle = as<KSV3_internal_circle>(m_internal))
        return circle->y_axis();
    if (const auto* torus = as<KSV3_internal_torus>(m_internal))
        return torus->tor_3d().y_axis();
    if (const auto* cone = as<KSV3_internal_cone>(m_internal))
        return cone->con_3d().circle().y_axis();
    return y_dir();
}

KSV3_vec_3d KSV3_internal_geom_data::pattern_base_point() const
{
    const auto* pattern = as<KSV3_internal_pattern>(m_internal);
    return pattern != nullptr ? pattern->pattern_base_point() : KSV3_base_geom_data::pattern_base_point();
}

KSV3_dir_3d KSV3_internal_geom_data::pattern_direction() const
{
    const auto* pattern = as<KSV3_internal_pattern>(m_internal);
    return pattern != nullptr ? pattern->pattern_direction() : KSV3_base_geom_data::pattern_direction();
}

double KSV3_internal_geom_data::initial_pattern_value() const
{
    const auto* pattern = as<KSV3_internal_pattern>(m_internal);
    return pattern != nullptr ? pattern->pattern_value() : KSV3_base_geom_data::initial_pattern_value();
}

bool KSV3_internal_geom_data::gref() const
{
    const auto* pattern = as<KSV3_internal_pattern>(m_internal);
    return pattern != nullptr ? pattern->gref() != 0 : KSV3_base_geom_data::gref();
}

void KSV3_internal_geom_data::set_gref(bool on)
{
    if (auto* pattern = as<KSV3_internal_pattern>(m_internal))
        pattern->set_gref(on ? 1 : 0);
}

KSV3_transform_3d KSV3_internal_geom_data::relative_transform() const
{
    const auto* relative = as<KSV3_internal_relative_transform>(m_internal);
    return relative != nullptr ? relative->relative_transform() : KSV3_base_geom_data::relative_transform();
}

KSV3_discontinuity_data* KSV3_internal_geom_data::discons() const
{
    return m_internal->discons(owner_geometry());
}

KSV3_discontinuity_data* KSV3_internal_geom_data::my_u_discons() const
{
    return m_internal->u_discons(owner_geometry());
}

KSV3_discontinuity_data* KSV3_internal_geom_data::my_v_discons() const
{
    return m_internal->v_discons(owner_geometry());
}

KSV3_parametric_type KSV3_internal_geom_data::sweep_limits(double* lower, double* upper)
{
    const auto* sweep = as<KSV3_internal_sweep>(m_internal);
    return sweep != nullptr ? sweep->sweep_limits(lower, upper) : KSV3_base_geom_data::sweep_limits(lower, upper);
}

KSV3_parametric_type KSV3_internal_geom_data::parametric_curve_limits(double* lower, double* upper)
{
    switch (m_internal->identify()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        *lower = 0.0;
        *upper = two_pi;
        return KSV3_PARAMETRIC_PERIODIC;
    case KSV3_GT_PARAMETRIC_CURVE:
        return as<KSV3_internal_parametric_curve>(m_internal)->parametric_curve_limits(lower, upper);
    case KSV3_GT_SPLINE_CURVE:
        return as<KSV3_internal_spline_curve>(m_internal)->spline().limits(lower, upper);
    case KSV3_GT_SWEEP_SURFACE:
        return sweep_limits(lower, upper);
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return spin_limits(lower, upper);
    default:
        return KSV3_base_geom_data::parametric_curve_limits(lower, upper);
    }
}

void KSV3_internal_geom_data::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                        KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
{
    if (const auto* torus = as<KSV3_internal_torus>(m_internal))
        torus->uv_limits(u_type, u_lower, u_upper, v_type, v_lower, v_upper);
    else if (const auto* cone = as<KSV3_internal_cone>(m_internal))
        cone->uv_limits(u_type, u_lower, u_upper, v_type, v_lower, v_upper);
    else if (const auto* surface = as<KSV3_internal_parametric_surface>(m_internal))
        surface->uv_limits(u_type, u_lower, u_upper, v_type, v_lower, v_upper);
}

KSV3_dir_3d KSV3_internal_geom_data::pcurve_direction() const
{
    KSV3_pla_3d plane;
    if (const auto* curve = as<KSV3_internal_parametric_curve>(m_internal); curve != nullptr && curve->curve_planar(&plane))
        return *plane.dir();
    if (const auto* spline = as<KSV3_internal_spline_curve>(m_internal))
        return *spline->spline().plane().dir();
    return x_dir();
}

KSV3_vec_3d KSV3_internal_geom_data::pcurve_plane_point() const
{
    KSV3_pla_3d plane;
    if (const auto* curve = as<KSV3_internal_parametric_curve>(m_internal); curve != nullptr && curve->curve_planar(&plane))
        return plane.point();
    if (const auto* spline = as<KSV3_internal_spline_curve>(m_internal))
        return spline->spline().plane().point();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return KSV3_vec_3d(nan, nan, nan);
}

void KSV3_internal_geom_data::parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                                         KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                         KSV3_discontinuity_side side, bool)
{
    const KSV3_temp_apply_transforms untransformed(owner_geometry()->globals(), KSV3_AT_STATUS_0);
    const KSV3_geometry_type type = m_internal->identify();
    if (type == KSV3_GT_CIRCLE || type == KSV3_GT_ELLIPSE) {
        m_internal->parametric_curve_evaluator(t, point, first, second, third, KSV3_DS_NO_DISCONTINUITY);
        return;
    }
    // A torus as a curve is its spine circle, evaluated in closed form.
    if (const auto* torus = as<KSV3_internal_torus>(m_internal)) {
        torus->tor_3d().spine().curve_evaluator(owner_geometry()->globals(), t, point, first, second, third,
                                                KSV3_DS_NO_DISCONTINUITY);
        return;
    }
    m_internal->parametric_curve_evaluator(t, point, first, second, nullptr, KSV3_DS_NO_DISCONTINUITY);
    if (third != nullptr)
        *third = owner_geometry()->numerical_3rd_derivative(t, side);
}

void KSV3_internal_geom_data::sweep_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                              KSV3_vec_3d* third, KSV3_discontinuity_side side, bool, bool)
{
    m_internal->sweep_evaluator(t, point, first, second, third, side);
}

void KSV3_internal_geom_data::uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                           KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                           KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side, bool flag1,
                                           bool flag2)
{
    if (auto* surface = as<KSV3_internal_parametric_surface>(m_internal))
        surface->uv_evaluator(u, v, point, du, dv, duu, duv, dvv, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY);
    else
        KSV3_base_geom_data::uv_evaluator(u, v, point, du, dv, duu, duv, dvv, u_side, v_side, flag1, flag2);
}

bool KSV3_internal_geom_data::instance_transform(KSV3_transform_3d* transform) const
{
    if (const auto* set = as<KSV3_internal_set>(m_internal))
        return set->instance().instance_transform(transform);
    const KSV3_set_g_node* set_node = original_geometry()->set();
    return set_node != nullptr && set_node->geometry() != nullptr && set_node->geometry()->instance_transform(transform);
}

const KSV3_transform_3d* KSV3_internal_geom_data::frustum_instance_transform() const
{
    const auto* set = as<KSV3_internal_set>(m_internal);
    return set != nullptr ? set->instance().frustum_instance_transform() : nullptr;
}

void KSV3_internal_geom_data::set_instance_transform(const KSV3_transform_3d& transform)
{
    if (auto* set = as<KSV3_internal_set>(m_internal))
        set->instance().set_transform(transform);
}

void KSV3_internal_geom_data::reset_instance_transform()
{
    if (auto* set = as<KSV3_internal_set>(m_internal))
        set->instance().reset_transform();
}
