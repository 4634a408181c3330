// The solver geometry's requests that its geometry data answers alone.

#include "solid/geometry/geometry.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/transform_3d.h"

KSV3_vec_3d KSV3_geometry::debug_value() const
{
    return value();
}

bool KSV3_geometry::a_copy() const
{
    return m_cache->a_copy();
}
bool KSV3_geometry::an_internal() const
{
    return m_cache->an_internal();
}
void KSV3_geometry::apply_changed_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status)
{
    m_cache->apply_changed_status(old_status, new_status);
}
void KSV3_geometry::apply_transform_internal()
{
    m_cache->apply_transform_internal();
}
void KSV3_geometry::cache_data(const KSV3_cached_spline_data& data)
{
    m_cache->cache_data(data);
}
void KSV3_geometry::disable_cache()
{
    m_cache->disable_cache();
}
bool KSV3_geometry::has_changed(bool flag) const
{
    return m_cache->has_changed(flag);
}
void KSV3_geometry::reset_internal_cache()
{
    m_cache->reset_internal_cache();
}
void KSV3_geometry::unlock_immutable_cache()
{
    m_cache->unlock_immutable_cache();
}
// The data's second pass is the node's business; a geometry asks for the first.
bool KSV3_geometry::update_cache(bool report_change)
{
    return m_cache->update_cache(report_change, false);
}
bool KSV3_geometry::update_rigid_cache(bool report_change)
{
    return m_cache->update_rigid_cache(report_change);
}
void KSV3_geometry::update_spline_surface_cache()
{
    m_cache->update_spline_surface_cache();
}
void KSV3_geometry::set_initial_value_invalid()
{
    m_cache->set_initial_value_invalid();
}
bool KSV3_geometry::initial_frustum_value() const
{
    return m_cache->initial_frustum_value();
}
bool KSV3_geometry::set_full_dof()
{
    return m_cache->set_full_dof();
}
KSV3_g_rigidity KSV3_geometry::rigid_status() const
{
    return m_cache->rigid_status();
}
bool KSV3_geometry::gref() const
{
    return m_cache->gref();
}
void KSV3_geometry::set_gref(bool on)
{
    m_cache->set_gref(on);
}
KSV3_geometry* KSV3_geometry::original_geometry() const
{
    return m_cache->original_geometry();
}
KSV3_application_geometry* KSV3_geometry::external() const
{
    return m_cache->external();
}
void KSV3_geometry::set_external_pointer(KSV3_application_geometry* host)
{
    m_cache->set_external_pointer(host);
}
void KSV3_geometry::set_generator(KSV3_geometry* generator)
{
    m_cache->set_generator(generator);
}
void KSV3_geometry::update_plane(const KSV3_geometry* plane)
{
    m_cache->update_plane(KSV3_pla_3d(plane->value(), plane->direction(KSV3_ALIAS_SELF)));
}
void KSV3_geometry::set_direction(const KSV3_dir_3d& direction)
{
    m_cache->set_direction(direction);
}
void KSV3_geometry::set_ray(const KSV3_ray_3d& ray)
{
    m_cache->set_ray(ray);
}
void KSV3_geometry::set_spin_centre(const KSV3_vec_3d& centre)
{
    m_cache->set_spin_centre(centre);
}

const KSV3_transform_3d* KSV3_geometry::frustum_instance_transform() const
{
    return m_cache->frustum_instance_transform();
}
bool KSV3_geometry::instance_transform(KSV3_transform_3d* transform) const
{
    return m_cache->instance_transform(transform);
}
void KSV3_geometry::set_instance_transform(const KSV3_transform_3d& transform)
{
    m_cache->set_instance_transform(transform);
}
void KSV3_geometry::reset_instance_transform()
{
    m_cache->reset_instance_transform();
}
KSV3_transform_3d KSV3_geometry::initial_relative_transform() const
{
    return m_cache->relative_transform();
}
void KSV3_geometry::transform_curve()
{
    m_cache->transform_curve();
}
void KSV3_geometry::transform_curve(const KSV3_matrix_3x4& matrix)
{
    m_cache->transform_curve(matrix);
}
void KSV3_geometry::transform_surface(const KSV3_matrix_3x4& matrix)
{
    m_cache->transform_surface(matrix);
}

double KSV3_geometry::initial_pattern_value() const
{
    return m_cache->initial_pattern_value();
}
void KSV3_geometry::initialise_pattern_value(double value)
{
    m_cache->initialise_pattern_value(value);
}
int KSV3_geometry::pattern_period() const
{
    return m_cache->pattern_period();
}
bool KSV3_geometry::pattern_periodic() const
{
    return m_cache->pattern_periodic();
}
void KSV3_geometry::set_pattern_period(int period)
{
    m_cache->set_pattern_period(period);
}

KSV3_parametric_type KSV3_geometry::parametric_curve_limits(double* lower, double* upper) const
{
    return m_cache->parametric_curve_limits(lower, upper);
}
KSV3_parametric_type KSV3_geometry::sweep_limits(double* lower, double* upper) const
{
    return m_cache->sweep_limits(lower, upper);
}
KSV3_parametric_type KSV3_geometry::spin_limits(double* lower, double* upper) const
{
    return m_cache->spin_limits(lower, upper);
}
void KSV3_geometry::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                              KSV3_parametric_type* v_type, double* v_lower, double* v_upper) const
{
    m_cache->uv_limits(u_type, u_lower, u_upper, v_type, v_lower, v_upper);
}
bool KSV3_geometry::periodic() const
{
    return m_cache->periodic();
}
bool KSV3_geometry::u_periodic() const
{
    return m_cache->u_periodic();
}
bool KSV3_geometry::v_periodic() const
{
    return m_cache->v_periodic();
}
double KSV3_geometry::u_parameter_map_into_range(double u) const
{
    return m_cache->u_parameter_map_into_range(u);
}
double KSV3_geometry::v_parameter_map_into_range(double v) const
{
    return m_cache->v_parameter_map_into_range(v);
}
void KSV3_geometry::set_para_type(KSV3_parametric_type type)
{
    m_cache->set_para_type(type);
}
KSV3_discontinuity_data* KSV3_geometry::discons() const
{
    return m_cache->discons();
}
KSV3_discontinuity_data* KSV3_geometry::my_u_discons() const
{
    return m_cache->my_u_discons();
}
KSV3_discontinuity_data* KSV3_geometry::my_v_discons() const
{
    return m_cache->my_v_discons();
}
void KSV3_geometry::get_parametric_discontinuities()
{
    m_cache->get_parametric_discontinuities();
}
void KSV3_geometry::spline_discontinuities(int continuity, int* count, std::vector<double>* parameters)
{
    m_cache->spline_discontinuities(continuity, count, parameters);
}
void KSV3_geometry::spline_surface_discontinuities(int u_continuity, int v_continuity, int* u_count, int* v_count,
                                                   std::vector<double>* u_parameters, std::vector<double>* v_parameters)
{
    m_cache->spline_surface_discontinuities(u_continuity, v_continuity, u_count, v_count, u_parameters, v_parameters);
}
double KSV3_geometry::parameter_scaling_factor() const
{
    return m_cache->parameter_scaling_factor();
}
bool KSV3_geometry::parameters_scaled() const
{
    return m_cache->parameters_scaled();
}
bool KSV3_geometry::external_parametric_curve_evaluator(double t, int order, double* values,
                                                        KSV3_discontinuity_side side)
{
    return m_cache->external_parametric_curve_evaluator(t, order, values, side);
}

double KSV3_geometry::basis_function_evaluator(int index, double t)
{
    return m_cache->basis_function_evaluator(index, t);
}
int KSV3_geometry::knot_multiplicity(double knot) const
{
    return m_cache->knot_multiplicity(knot);
}
std::vector<double> KSV3_geometry::knot_vector() const
{
    return m_cache->knot_vector();
}
bool KSV3_geometry::knots_differ(KSV3_at_status a, KSV3_at_status b) const
{
    return m_cache->knots_differ(a, b);
}
KSV3_bs3_curve* KSV3_geometry::my_curve() const
{
    return m_cache->my_curve();
}
double KSV3_geometry::my_knot(int index) const
{
    return m_cache->my_knot(index);
}
int KSV3_geometry::my_order() const
{
    return m_cache->my_order();
}
KSV3_bs3_surface* KSV3_geometry::my_surface() const
{
    return m_cache->my_surface();
}
double KSV3_geometry::my_u_knot(int index) const
{
    return m_cache->my_u_knot(index);
}
int KSV3_geometry::my_u_order() const
{
    return m_cache->my_u_order();
}
double KSV3_geometry::my_v_knot(int index) const
{
    return m_cache->my_v_knot(index);
}
int KSV3_geometry::my_v_order() const
{
    return m_cache->my_v_order();
}
double KSV3_geometry::my_weight(int index) const
{
    return m_cache->my_weight(index);
}
double KSV3_geometry::my_weight(int u_index, int v_index) const
{
    return m_cache->my_weight(u_index, v_index);
}
int KSV3_geometry::n_knots() const
{
    return m_cache->n_knots();
}
int KSV3_geometry::n_points() const
{
    return m_cache->n_points();
}
int KSV3_geometry::n_ucp() const
{
    return m_cache->n_ucp();
}
int KSV3_geometry::n_vcp() const
{
    return m_cache->n_vcp();
}
bool KSV3_geometry::rational() const
{
    return m_cache->rational();
}
bool KSV3_geometry::surface_rational() const
{
    return m_cache->surface_rational();
}
const KSV3_spline_curve* KSV3_geometry::spline_curve() const
{
    return m_cache->spline_curve();
}
void KSV3_geometry::restore_control_points(const KSV3_record_transform& record)
{
    m_cache->restore_control_points(record);
}
void KSV3_geometry::save_control_points(const KSV3_record_transform& record)
{
    m_cache->save_control_points(record);
}
void KSV3_geometry::undo_control_point(int index, bool flag)
{
    m_cache->undo_control_point(index, flag);
}
void KSV3_geometry::undo_control_point_last_step(int index, bool flag)
{
    m_cache->undo_control_point_last_step(index, flag);
}
void KSV3_geometry::undo_control_point_to_normal(int index)
{
    m_cache->undo_control_point_to_normal(index);
}
void KSV3_geometry::undo_knot_vector(bool flag)
{
    m_cache->undo_knot_vector(flag);
}
void KSV3_geometry::undo_knot_vector_last_step()
{
    m_cache->undo_knot_vector_last_step();
}
void KSV3_geometry::undo_knot_vector_to_normal()
{
    m_cache->undo_knot_vector_to_normal();
}
void KSV3_geometry::update_control_point(int index, const KSV3_vec_3d& point)
{
    m_cache->update_control_point(index, point);
}
void KSV3_geometry::update_knot_vector(const std::vector<double>& knots)
{
    m_cache->update_knot_vector(knots);
}
void KSV3_geometry::update_spline_geometry(bool periodic, bool rational, bool flag, int order, int count,
                                           const std::vector<KSV3_vec_3d>& points, const std::vector<double>& weights,
                                           const std::vector<double>& knots)
{
    m_cache->update_spline_geometry(periodic, rational, flag, order, count, points, weights, knots);
}
void KSV3_geometry::update_spline_surface_geometry(bool u_periodic, bool v_periodic, bool rational, int u_order,
                                                   int v_order, int u_count, int v_count,
                                                   const std::vector<KSV3_vec_3d>& points,
                                                   const std::vector<double>& weights,
                                                   const std::vector<double>& u_knots,
                                                   const std::vector<double>& v_knots)
{
    m_cache->update_spline_surface_geometry(u_periodic, v_periodic, rational, u_order, v_order, u_count, v_count,
                                            points, weights, u_knots, v_knots);
}
void KSV3_geometry::update_weight(int index, double weight)
{
    m_cache->update_weight(index, weight);
}
