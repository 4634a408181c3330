#include "solid/geometry/copy_geom_data.h"

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/transform_3d.h"

void KSV3_copy_geom_data::set_original(KSV3_geometry* original)
{
    KSV3_geometry* first = original == nullptr ? nullptr : original->cache()->original_geometry();
    m_source = first == nullptr ? nullptr : first->cache();
}
bool KSV3_copy_geom_data::a_copy() const
{
    return true;
}
KSV3_geometry* KSV3_copy_geom_data::original_geometry() const
{
    return m_source ? m_source->owner_geometry() : nullptr;
}
KSV3_geometry* KSV3_copy_geom_data::owner_geometry() const
{
    return m_source ? m_source->owner_geometry() : KSV3_base_geom_data::owner_geometry();
}
const KSV3_transform_3d* KSV3_copy_geom_data::frustum_instance_transform() const
{
    return nullptr;
}
bool KSV3_copy_geom_data::external_parametric_curve_evaluator(double, int, double*, KSV3_discontinuity_side)
{
    return false;
}
void KSV3_copy_geom_data::parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                                     KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                     KSV3_discontinuity_side side, bool)
{
    if (m_source)
        m_source->parametric_curve_evaluator(t, point, first, second, third, side, true);
}
void KSV3_copy_geom_data::uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                       KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                       KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side, bool flag1,
                                       bool flag2)
{
    const std::int32_t type = geometry()->type();
    if (m_source == nullptr || type == KSV3_GT_TORUS || type == KSV3_GT_CONE)
        KSV3_base_geom_data::uv_evaluator(u, v, point, du, dv, duu, duv, dvv, u_side, v_side, flag1, flag2);
    else
        m_source->uv_evaluator(u, v, point, du, dv, duu, duv, dvv, u_side, v_side, flag1, flag2);
}
bool KSV3_copy_geom_data::curve_length_calc(double accuracy, double t0, double t1, double* length,
                                            KSV3_curve_length_info* info)
{
    return m_source ? m_source->curve_length_calc(accuracy, t0, t1, length, info)
                    : KSV3_base_geom_data::curve_length_calc(accuracy, t0, t1, length, info);
}
KSV3_application_geometry* KSV3_copy_geom_data::external() const
{
    return m_source ? m_source->external() : KSV3_base_geom_data::external();
}
void KSV3_copy_geom_data::set_external_pointer(KSV3_application_geometry*) {}
KSV3_internal_handle KSV3_copy_geom_data::internal() const
{
    return m_source ? m_source->internal() : KSV3_base_geom_data::internal();
}
bool KSV3_copy_geom_data::an_internal() const
{
    return m_source ? m_source->an_internal() : KSV3_base_geom_data::an_internal();
}
void KSV3_copy_geom_data::unlock_immutable_cache() {}
void KSV3_copy_geom_data::reset_internal_cache() {}
void KSV3_copy_geom_data::disable_cache() {}
bool KSV3_copy_geom_data::update_cache(bool report_change, bool second)
{
    return m_source ? m_source->update_cache(report_change, second)
                    : KSV3_base_geom_data::update_cache(report_change, second);
}
bool KSV3_copy_geom_data::update_rigid_cache(bool report_change)
{
    return m_source ? m_source->update_rigid_cache(report_change)
                    : KSV3_base_geom_data::update_rigid_cache(report_change);
}
void KSV3_copy_geom_data::apply_transform_internal() {}
void KSV3_copy_geom_data::apply_changed_status(KSV3_g_node_status, KSV3_g_node_status) {}
void KSV3_copy_geom_data::apply_transform_to_axes() {}
void KSV3_copy_geom_data::set_globals_from_partition(KSV3_g3_globals*) {}
void KSV3_copy_geom_data::set_instance_transform(const KSV3_transform_3d&) {}
void KSV3_copy_geom_data::reset_instance_transform() {}
bool KSV3_copy_geom_data::instance_transform(KSV3_transform_3d* transform) const
{
    return m_source ? m_source->instance_transform(transform) : KSV3_base_geom_data::instance_transform(transform);
}
KSV3_vec_3d KSV3_copy_geom_data::point_value() const
{
    return m_source ? m_source->point_value() : KSV3_base_geom_data::point_value();
}
KSV3_vec_3d KSV3_copy_geom_data::line_base_point() const
{
    return m_source ? m_source->line_base_point() : KSV3_base_geom_data::line_base_point();
}
KSV3_dir_3d KSV3_copy_geom_data::line_direction() const
{
    return m_source ? m_source->line_direction() : KSV3_base_geom_data::line_direction();
}
KSV3_vec_3d KSV3_copy_geom_data::pattern_base_point() const
{
    return m_source ? m_source->pattern_base_point() : KSV3_base_geom_data::pattern_base_point();
}
KSV3_dir_3d KSV3_copy_geom_data::pattern_direction() const
{
    return m_source ? m_source->pattern_direction() : KSV3_base_geom_data::pattern_direction();
}
KSV3_vec_3d KSV3_copy_geom_data::circle_centre() const
{
    return m_source ? m_source->circle_centre() : KSV3_base_geom_data::circle_centre();
}
KSV3_dir_3d KSV3_copy_geom_data::circle_axis() const
{
    return m_source ? m_source->circle_axis() : KSV3_base_geom_data::circle_axis();
}
KSV3_vec_3d KSV3_copy_geom_data::plane_base_point() const
{
    return m_source ? m_source->plane_base_point() : KSV3_base_geom_data::plane_base_point();
}
KSV3_dir_3d KSV3_copy_geom_data::plane_normal() const
{
    return m_source ? m_source->plane_normal() : KSV3_base_geom_data::plane_normal();
}
KSV3_vec_3d KSV3_copy_geom_data::cylinder_centre() const
{
    return m_source ? m_source->cylinder_centre() : KSV3_base_geom_data::cylinder_centre();
}
KSV3_dir_3d KSV3_copy_geom_data::cylinder_axis_dir() const
{
    return m_source ? m_source->cylinder_axis_dir() : KSV3_base_geom_data::cylinder_axis_dir();
}
KSV3_vec_3d KSV3_copy_geom_data::sphere_centre() const
{
    return m_source ? m_source->sphere_centre() : KSV3_base_geom_data::sphere_centre();
}
KSV3_dir_3d KSV3_copy_geom_data::sweep_direction() const
{
    return m_source ? m_source->sweep_direction() : KSV3_base_geom_data::sweep_direction();
}
KSV3_vec_3d KSV3_copy_geom_data::spin_centre() const
{
    return m_source ? m_source->spin_centre() : KSV3_base_geom_data::spin_centre();
}
KSV3_dir_3d KSV3_copy_geom_data::spin_direction() const
{
    return m_source ? m_source->spin_direction() : KSV3_base_geom_data::spin_direction();
}
KSV3_dir_3d KSV3_copy_geom_data::pcurve_direction() const
{
    return m_source ? m_source->pcurve_direction() : KSV3_base_geom_data::pcurve_direction();
}
KSV3_vec_3d KSV3_copy_geom_data::pcurve_plane_point() const
{
    return m_source ? m_source->pcurve_plane_point() : KSV3_base_geom_data::pcurve_plane_point();
}
KSV3_dir_3d KSV3_copy_geom_data::para_surface_direction() const
{
    return m_source ? m_source->para_surface_direction() : KSV3_base_geom_data::para_surface_direction();
}
KSV3_g_rigidity KSV3_copy_geom_data::rigid_status() const
{
    return m_source ? m_source->rigid_status() : KSV3_base_geom_data::rigid_status();
}
KSV3_dir_3d KSV3_copy_geom_data::x_axis() const
{
    return m_source ? m_source->x_axis() : KSV3_base_geom_data::x_axis();
}
KSV3_dir_3d KSV3_copy_geom_data::y_axis() const
{
    return m_source ? m_source->y_axis() : KSV3_base_geom_data::y_axis();
}
double KSV3_copy_geom_data::cone_half_angle() const
{
    return m_source ? m_source->cone_half_angle() : KSV3_base_geom_data::cone_half_angle();
}
KSV3_vec_3d KSV3_copy_geom_data::cone_centre() const
{
    return m_source ? m_source->cone_centre() : KSV3_base_geom_data::cone_centre();
}
KSV3_dir_3d KSV3_copy_geom_data::cone_axis_dir() const
{
    return m_source ? m_source->cone_axis_dir() : KSV3_base_geom_data::cone_axis_dir();
}
double KSV3_copy_geom_data::cone_radius() const
{
    return m_source ? m_source->cone_radius() : KSV3_base_geom_data::cone_radius();
}
KSV3_vec_3d KSV3_copy_geom_data::torus_centre() const
{
    return m_source ? m_source->torus_centre() : KSV3_base_geom_data::torus_centre();
}
double KSV3_copy_geom_data::torus_major_radius() const
{
    return m_source ? m_source->torus_major_radius() : KSV3_base_geom_data::torus_major_radius();
}
double KSV3_copy_geom_data::torus_minor_radius() const
{
    return m_source ? m_source->torus_minor_radius() : KSV3_base_geom_data::torus_minor_radius();
}
KSV3_vec_3d KSV3_copy_geom_data::ellipse_centre() const
{
    return m_source ? m_source->ellipse_centre() : KSV3_base_geom_data::ellipse_centre();
}
KSV3_dir_3d KSV3_copy_geom_data::torus_axis_dir() const
{
    return m_source ? m_source->torus_axis_dir() : KSV3_base_geom_data::torus_axis_dir();
}
KSV3_dir_3d KSV3_copy_geom_data::ellipse_axis() const
{
    return m_source ? m_source->ellipse_axis() : KSV3_base_geom_data::ellipse_axis();
}
double KSV3_copy_geom_data::ellipse_major_radius() const
{
    return m_source ? m_source->ellipse_major_radius() : KSV3_base_geom_data::ellipse_major_radius();
}
double KSV3_copy_geom_data::ellipse_minor_radius() const
{
    return m_source ? m_source->ellipse_minor_radius() : KSV3_base_geom_data::ellipse_minor_radius();
}
KSV3_dir_3d KSV3_copy_geom_data::major_axis_dir() const
{
    return m_source ? m_source->major_axis_dir() : KSV3_base_geom_data::major_axis_dir();
}
KSV3_dir_3d KSV3_copy_geom_data::minor_axis_dir() const
{
    return m_source ? m_source->minor_axis_dir() : KSV3_base_geom_data::minor_axis_dir();
}
double KSV3_copy_geom_data::circle_radius() const
{
    return m_source ? m_source->circle_radius() : KSV3_base_geom_data::circle_radius();
}
double KSV3_copy_geom_data::cylinder_radius() const
{
    return m_source ? m_source->cylinder_radius() : KSV3_base_geom_data::cylinder_radius();
}
double KSV3_copy_geom_data::sphere_radius() const
{
    return m_source ? m_source->sphere_radius() : KSV3_base_geom_data::sphere_radius();
}
double KSV3_copy_geom_data::spin_radius() const
{
    return m_source ? m_source->spin_radius() : KSV3_base_geom_data::spin_radius();
}
void KSV3_copy_geom_data::initialise_pattern_value(double) {}
double KSV3_copy_geom_data::initial_pattern_value() const
{
    return m_source ? m_source->initial_pattern_value() : KSV3_base_geom_data::initial_pattern_value();
}
bool KSV3_copy_geom_data::initial_frustum_value() const
{
    return m_source ? m_source->initial_frustum_value() : KSV3_base_geom_data::initial_frustum_value();
}
double KSV3_copy_geom_data::pattern_value() const
{
    return m_source ? m_source->pattern_value() : KSV3_base_geom_data::pattern_value();
}
void KSV3_copy_geom_data::set_gref(bool) {}
bool KSV3_copy_geom_data::gref() const
{
    return m_source ? m_source->gref() : KSV3_base_geom_data::gref();
}
void KSV3_copy_geom_data::set_ray(const KSV3_ray_3d&) {}
void KSV3_copy_geom_data::set_initial_value_invalid() {}
bool KSV3_copy_geom_data::pattern_periodic() const
{
    return m_source ? m_source->pattern_periodic() : KSV3_base_geom_data::pattern_periodic();
}
int KSV3_copy_geom_data::pattern_period() const
{
    return m_source ? m_source->pattern_period() : KSV3_base_geom_data::pattern_period();
}
void KSV3_copy_geom_data::set_pattern_period(int period)
{
    m_source ? m_source->set_pattern_period(period) : KSV3_base_geom_data::set_pattern_period(period);
}
void KSV3_copy_geom_data::set_direction(const KSV3_dir_3d&) {}
void KSV3_copy_geom_data::set_generator(KSV3_geometry*) {}
void KSV3_copy_geom_data::set_spin_centre(const KSV3_vec_3d&) {}
KSV3_transform_3d KSV3_copy_geom_data::relative_transform() const
{
    return m_source ? m_source->relative_transform() : KSV3_base_geom_data::relative_transform();
}
bool KSV3_copy_geom_data::set_full_dof()
{
    return m_source ? m_source->set_full_dof() : KSV3_base_geom_data::set_full_dof();
}
KSV3_parametric_type KSV3_copy_geom_data::parametric_curve_limits(double* lower, double* upper)
{
    return m_source ? m_source->parametric_curve_limits(lower, upper)
                    : KSV3_base_geom_data::parametric_curve_limits(lower, upper);
}
void KSV3_copy_geom_data::sweep_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                          KSV3_vec_3d* third, KSV3_discontinuity_side side, bool flag1, bool flag2)
{
    m_source ? m_source->sweep_evaluator(t, point, first, second, third, side, flag1, flag2)
             : KSV3_base_geom_data::sweep_evaluator(t, point, first, second, third, side, flag1, flag2);
}
KSV3_parametric_type KSV3_copy_geom_data::sweep_limits(double* lower, double* upper)
{
    return m_source ? m_source->sweep_limits(lower, upper) : KSV3_base_geom_data::sweep_limits(lower, upper);
}
KSV3_vec_3d KSV3_copy_geom_data::spin_special_point(bool flag)
{
    return m_source ? m_source->spin_special_point(flag) : KSV3_base_geom_data::spin_special_point(flag);
}
void KSV3_copy_geom_data::set_spin_special_point(const KSV3_vec_3d&) {}
void KSV3_copy_geom_data::spin_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                         KSV3_vec_3d* third, KSV3_discontinuity_side side, bool flag)
{
    m_source ? m_source->spin_evaluator(t, point, first, second, third, side, flag)
             : KSV3_base_geom_data::spin_evaluator(t, point, first, second, third, side, flag);
}
KSV3_parametric_type KSV3_copy_geom_data::spin_limits(double* lower, double* upper)
{
    return m_source ? m_source->spin_limits(lower, upper) : KSV3_base_geom_data::spin_limits(lower, upper);
}
void KSV3_copy_geom_data::parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, int index,
                                                 double t, KSV3_discontinuity_side side)
{
    m_source ? m_source->parametric_discon_data(point, first, second, index, t, side)
             : KSV3_base_geom_data::parametric_discon_data(point, first, second, index, t, side);
}
void KSV3_copy_geom_data::get_parametric_discontinuities()
{
    m_source ? m_source->get_parametric_discontinuities() : KSV3_base_geom_data::get_parametric_discontinuities();
}
KSV3_discontinuity_data* KSV3_copy_geom_data::discons() const
{
    return m_source ? m_source->discons() : KSV3_base_geom_data::discons();
}
KSV3_discontinuity_data* KSV3_copy_geom_data::my_u_discons() const
{
    return m_source ? m_source->my_u_discons() : KSV3_base_geom_data::my_u_discons();
}
KSV3_discontinuity_data* KSV3_copy_geom_data::my_v_discons() const
{
    return m_source ? m_source->my_v_discons() : KSV3_base_geom_data::my_v_discons();
}
void KSV3_copy_geom_data::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                    KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
{
    m_source ? m_source->uv_limits(u_type, u_lower, u_upper, v_type, v_lower, v_upper)
             : KSV3_base_geom_data::uv_limits(u_type, u_lower, u_upper, v_type, v_lower, v_upper);
}
void KSV3_copy_geom_data::parasurface_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                                  KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv, int u_index,
                                                  int v_index, double u, double v, KSV3_discontinuity_side u_side,
                                                  KSV3_discontinuity_side v_side)
{
    m_source ? m_source->parasurface_discon_data(point, du, dv, duu, duv, dvv, u_index, v_index, u, v, u_side, v_side)
             : KSV3_base_geom_data::parasurface_discon_data(point, du, dv, duu, duv, dvv, u_index, v_index, u, v,
                                                            u_side, v_side);
}
bool KSV3_copy_geom_data::periodic() const
{
    return m_source ? m_source->periodic() : KSV3_base_geom_data::periodic();
}
bool KSV3_copy_geom_data::rational() const
{
    return m_source ? m_source->rational() : KSV3_base_geom_data::rational();
}
int KSV3_copy_geom_data::my_order() const
{
    return m_source ? m_source->my_order() : KSV3_base_geom_data::my_order();
}
int KSV3_copy_geom_data::n_points() const
{
    return m_source ? m_source->n_points() : KSV3_base_geom_data::n_points();
}
int KSV3_copy_geom_data::n_knots() const
{
    return m_source ? m_source->n_knots() : KSV3_base_geom_data::n_knots();
}
KSV3_vec_3d KSV3_copy_geom_data::my_control_point(int index, bool flag) const
{
    return m_source ? m_source->my_control_point(index, flag) : KSV3_base_geom_data::my_control_point(index, flag);
}
double KSV3_copy_geom_data::my_weight(int u_index, int v_index) const
{
    return m_source ? m_source->my_weight(u_index, v_index) : KSV3_base_geom_data::my_weight(u_index, v_index);
}
double KSV3_copy_geom_data::my_weight(int index) const
{
    return m_source ? m_source->my_weight(index) : KSV3_base_geom_data::my_weight(index);
}
double KSV3_copy_geom_data::my_knot(int index) const
{
    return m_source ? m_source->my_knot(index) : KSV3_base_geom_data::my_knot(index);
}
int KSV3_copy_geom_data::knot_multiplicity(double knot) const
{
    return m_source ? m_source->knot_multiplicity(knot) : KSV3_base_geom_data::knot_multiplicity(knot);
}
void KSV3_copy_geom_data::update_control_point(int index, const KSV3_vec_3d& point)
{
    m_source ? m_source->update_control_point(index, point) : KSV3_base_geom_data::update_control_point(index, point);
}
void KSV3_copy_geom_data::update_plane(const KSV3_pla_3d& plane)
{
    m_source ? m_source->update_plane(plane) : KSV3_base_geom_data::update_plane(plane);
}
void KSV3_copy_geom_data::update_knot_vector(const std::vector<double>& knots)
{
    m_source ? m_source->update_knot_vector(knots) : KSV3_base_geom_data::update_knot_vector(knots);
}
std::vector<double> KSV3_copy_geom_data::knot_vector() const
{
    return m_source ? m_source->knot_vector() : KSV3_base_geom_data::knot_vector();
}
void KSV3_copy_geom_data::update_spline_geometry(bool periodic, bool rational, bool flag, int order, int count,
                                                 const std::vector<KSV3_vec_3d>& points,
                                                 const std::vector<double>& weights, const std::vector<double>& knots)
{
    m_source
        ? m_source->update_spline_geometry(periodic, rational, flag, order, count, points, weights, knots)
        : KSV3_base_geom_data::update_spline_geometry(periodic, rational, flag, order, count, points, weights, knots);
}
void KSV3_copy_geom_data::update_weight(int index, double weight)
{
    m_source ? m_source->update_weight(index, weight) : KSV3_base_geom_data::update_weight(index, weight);
}
void KSV3_copy_geom_data::transform_curve(const KSV3_matrix_3x4& matrix)
{
    m_source ? m_source->transform_curve(matrix) : KSV3_base_geom_data::transform_curve(matrix);
}
void KSV3_copy_geom_data::transform_curve()
{
    m_source ? m_source->transform_curve() : KSV3_base_geom_data::transform_curve();
}
void KSV3_copy_geom_data::set_para_type(KSV3_parametric_type type)
{
    m_source ? m_source->set_para_type(type) : KSV3_base_geom_data::set_para_type(type);
}
bool KSV3_copy_geom_data::parameters_scaled() const
{
    return m_source ? m_source->parameters_scaled() : KSV3_base_geom_data::parameters_scaled();
}
double KSV3_copy_geom_data::parameter_scaling_factor() const
{
    return m_source ? m_source->parameter_scaling_factor() : KSV3_base_geom_data::parameter_scaling_factor();
}
KSV3_bs3_curve* KSV3_copy_geom_data::my_curve() const
{
    return m_source ? m_source->my_curve() : KSV3_base_geom_data::my_curve();
}
void KSV3_copy_geom_data::spline_discontinuities(int continuity, int* count, std::vector<double>* parameters)
{
    m_source ? m_source->spline_discontinuities(continuity, count, parameters)
             : KSV3_base_geom_data::spline_discontinuities(continuity, count, parameters);
}
double KSV3_copy_geom_data::basis_function_evaluator(int index, double t)
{
    return m_source ? m_source->basis_function_evaluator(index, t)
                    : KSV3_base_geom_data::basis_function_evaluator(index, t);
}
void KSV3_copy_geom_data::cache_data(const KSV3_cached_spline_data& data)
{
    m_source ? m_source->cache_data(data) : KSV3_base_geom_data::cache_data(data);
}
void KSV3_copy_geom_data::save_control_points(const KSV3_record_transform& record)
{
    m_source ? m_source->save_control_points(record) : KSV3_base_geom_data::save_control_points(record);
}
void KSV3_copy_geom_data::restore_control_points(const KSV3_record_transform& record)
{
    m_source ? m_source->restore_control_points(record) : KSV3_base_geom_data::restore_control_points(record);
}
void KSV3_copy_geom_data::undo_control_point(int index, bool flag)
{
    m_source ? m_source->undo_control_point(index, flag) : KSV3_base_geom_data::undo_control_point(index, flag);
}
void KSV3_copy_geom_data::undo_control_point_last_step(int index, bool flag)
{
    m_source ? m_source->undo_control_point_last_step(index, flag)
             : KSV3_base_geom_data::undo_control_point_last_step(index, flag);
}
void KSV3_copy_geom_data::undo_control_point_to_normal(int index)
{
    m_source ? m_source->undo_control_point_to_normal(index) : KSV3_base_geom_data::undo_control_point_to_normal(index);
}
void KSV3_copy_geom_data::undo_knot_vector(bool flag)
{
    m_source ? m_source->undo_knot_vector(flag) : KSV3_base_geom_data::undo_knot_vector(flag);
}
void KSV3_copy_geom_data::undo_knot_vector_last_step()
{
    m_source ? m_source->undo_knot_vector_last_step() : KSV3_base_geom_data::undo_knot_vector_last_step();
}
void KSV3_copy_geom_data::undo_knot_vector_to_normal()
{
    m_source ? m_source->undo_knot_vector_to_normal() : KSV3_base_geom_data::undo_knot_vector_to_normal();
}
bool KSV3_copy_geom_data::has_changed(bool flag) const
{
    return m_source ? m_source->has_changed(flag) : KSV3_base_geom_data::has_changed(flag);
}
bool KSV3_copy_geom_data::control_points_differ_res(KSV3_at_status a, KSV3_at_status b, double tolerance) const
{
    return m_source ? m_source->control_points_differ_res(a, b, tolerance)
                    : KSV3_base_geom_data::control_points_differ_res(a, b, tolerance);
}
bool KSV3_copy_geom_data::knots_differ(KSV3_at_status a, KSV3_at_status b) const
{
    return m_source ? m_source->knots_differ(a, b) : KSV3_base_geom_data::knots_differ(a, b);
}
const KSV3_spline_curve* KSV3_copy_geom_data::spline_curve() const
{
    return m_source ? m_source->spline_curve() : KSV3_base_geom_data::spline_curve();
}
bool KSV3_copy_geom_data::u_periodic() const
{
    return m_source ? m_source->u_periodic() : KSV3_base_geom_data::u_periodic();
}
bool KSV3_copy_geom_data::v_periodic() const
{
    return m_source ? m_source->v_periodic() : KSV3_base_geom_data::v_periodic();
}
bool KSV3_copy_geom_data::surface_rational() const
{
    return m_source ? m_source->surface_rational() : KSV3_base_geom_data::surface_rational();
}
int KSV3_copy_geom_data::my_u_order() const
{
    return m_source ? m_source->my_u_order() : KSV3_base_geom_data::my_u_order();
}
int KSV3_copy_geom_data::my_v_order() const
{
    return m_source ? m_source->my_v_order() : KSV3_base_geom_data::my_v_order();
}
int KSV3_copy_geom_data::n_ucp() const
{
    return m_source ? m_source->n_ucp() : KSV3_base_geom_data::n_ucp();
}
int KSV3_copy_geom_data::n_vcp() const
{
    return m_source ? m_source->n_vcp() : KSV3_base_geom_data::n_vcp();
}
KSV3_vec_3d KSV3_copy_geom_data::my_surface_control_point(int u_index, int v_index, bool flag) const
{
    return m_source ? m_source->my_surface_control_point(u_index, v_index, flag)
                    : KSV3_base_geom_data::my_surface_control_point(u_index, v_index, flag);
}
double KSV3_copy_geom_data::my_u_knot(int index) const
{
    return m_source ? m_source->my_u_knot(index) : KSV3_base_geom_data::my_u_knot(index);
}
double KSV3_copy_geom_data::my_v_knot(int index) const
{
    return m_source ? m_source->my_v_knot(index) : KSV3_base_geom_data::my_v_knot(index);
}
double KSV3_copy_geom_data::u_parameter_map_into_range(double u) const
{
    return m_source ? m_source->u_parameter_map_into_range(u) : KSV3_base_geom_data::u_parameter_map_into_range(u);
}
double KSV3_copy_geom_data::v_parameter_map_into_range(double v) const
{
    return m_source ? m_source->v_parameter_map_into_range(v) : KSV3_base_geom_data::v_parameter_map_into_range(v);
}
KSV3_bs3_surface* KSV3_copy_geom_data::my_surface() const
{
    return m_source ? m_source->my_surface() : KSV3_base_geom_data::my_surface();
}
void KSV3_copy_geom_data::update_spline_surface_geometry(bool u_periodic, bool v_periodic, bool rational, int u_order,
                                                         int v_order, int u_count, int v_count,
                                                         const std::vector<KSV3_vec_3d>& points,
                                                         const std::vector<double>& weights,
                                                         const std::vector<double>& u_knots,
                                                         const std::vector<double>& v_knots)
{
    m_source ? m_source->update_spline_surface_geometry(u_periodic, v_periodic, rational, u_order, v_order, u_count,
                                                        v_count, points, weights, u_knots, v_knots)
             : KSV3_base_geom_data::update_spline_surface_geometry(u_periodic, v_periodic, rational, u_order, v_order,
                                                                   u_count, v_count, points, weights, u_knots, v_knots);
}
void KSV3_copy_geom_data::spline_surface_discontinuities(int u_continuity, int v_continuity, int* u_count, int* v_count,
                                                         std::vector<double>* u_parameters,
                                                         std::vector<double>* v_parameters)
{
    m_source ? m_source->spline_surface_discontinuities(u_continuity, v_continuity, u_count, v_count, u_parameters,
                                                        v_parameters)
             : KSV3_base_geom_data::spline_surface_discontinuities(u_continuity, v_continuity, u_count, v_count,
                                                                   u_parameters, v_parameters);
}
void KSV3_copy_geom_data::update_spline_surface_cache()
{
    m_source ? m_source->update_spline_surface_cache() : KSV3_base_geom_data::update_spline_surface_cache();
}
void KSV3_copy_geom_data::transform_surface(const KSV3_matrix_3x4& matrix)
{
    m_source ? m_source->transform_surface(matrix) : KSV3_base_geom_data::transform_surface(matrix);
}