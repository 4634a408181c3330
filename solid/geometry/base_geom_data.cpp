#include "solid/geometry/base_geom_data.h"

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"

KSV3_application_geometry* KSV3_base_geom_data::external() const
{
    return m_external;
}
void KSV3_base_geom_data::set_external_pointer(KSV3_application_geometry* host)
{
    m_external = host;
}
KSV3_geometry* KSV3_base_geom_data::owner_geometry() const
{
    return m_geometry;
}
KSV3_geometry* KSV3_base_geom_data::original_geometry() const
{
    return m_geometry;
}
void KSV3_base_geom_data::set_globals_from_partition(KSV3_g3_globals*) {}

// The host hears of a status change of a geometry it added, once per change.
void KSV3_base_geom_data::apply_changed_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status)
{
    if (external() == nullptr || old_status == new_status)
        return;
    m_geometry->frustum()->g_status(old_status, new_status, external());
}

// A geometry in a set answers with its set's instance transform.
bool KSV3_base_geom_data::instance_transform(KSV3_transform_3d* transform) const
{
    const KSV3_set_g_node* set = m_geometry->my_set();
    if (set == nullptr || set->geometry() == nullptr)
        return false;
    return set->geometry()->cache()->instance_transform(transform);
}

bool KSV3_base_geom_data::a_copy() const
{
    return false;
}
KSV3_internal_handle KSV3_base_geom_data::internal() const
{
    return KSV3_internal_handle();
}
bool KSV3_base_geom_data::an_internal() const
{
    return false;
}
void KSV3_base_geom_data::unlock_immutable_cache() {}
void KSV3_base_geom_data::reset_internal_cache() {}
void KSV3_base_geom_data::disable_cache() {}
bool KSV3_base_geom_data::update_cache(bool, bool)
{
    return false;
}
bool KSV3_base_geom_data::update_rigid_cache(bool)
{
    return false;
}
void KSV3_base_geom_data::apply_transform_internal() {}
void KSV3_base_geom_data::apply_transform_to_axes() {}
void KSV3_base_geom_data::set_original(KSV3_geometry*) {}
void KSV3_base_geom_data::set_instance_transform(const KSV3_transform_3d&) {}
void KSV3_base_geom_data::reset_instance_transform() {}
const KSV3_transform_3d* KSV3_base_geom_data::frustum_instance_transform() const
{
    return nullptr;
}
KSV3_vec_3d KSV3_base_geom_data::point_value() const
{
    return KSV3_vec_3d(0);
}
KSV3_vec_3d KSV3_base_geom_data::line_base_point() const
{
    return KSV3_vec_3d(0);
}
KSV3_dir_3d KSV3_base_geom_data::line_direction() const
{
    return z_dir();
}
KSV3_vec_3d KSV3_base_geom_data::pattern_base_point() const
{
    return KSV3_vec_3d(0);
}
KSV3_dir_3d KSV3_base_geom_data::pattern_direction() const
{
    return z_dir();
}
KSV3_vec_3d KSV3_base_geom_data::circle_centre() const
{
    return KSV3_vec_3d(0);
}
KSV3_dir_3d KSV3_base_geom_data::circle_axis() const
{
    return z_dir();
}
KSV3_vec_3d KSV3_base_geom_data::plane_base_point() const
{
    return KSV3_vec_3d(0);
}
KSV3_dir_3d KSV3_base_geom_data::plane_normal() const
{
    return z_dir();
}
KSV3_vec_3d KSV3_base_geom_data::cylinder_centre() const
{
    return KSV3_vec_3d(0);
}
KSV3_dir_3d KSV3_base_geom_data::cylinder_axis_dir() const
{
    return z_dir();
}
KSV3_vec_3d KSV3_base_geom_data::sphere_centre() const
{
    return KSV3_vec_3d(0);
}
KSV3_dir_3d KSV3_base_geom_data::sweep_direction() const
{
    return z_dir();
}
KSV3_vec_3d KSV3_base_geom_data::spin_centre() const
{
    return KSV3_vec_3d(0);
}
KSV3_dir_3d KSV3_base_geom_data::spin_direction() const
{
    return z_dir();
}
KSV3_dir_3d KSV3_base_geom_data::pcurve_direction() const
{
    return z_dir();
}
KSV3_vec_3d KSV3_base_geom_data::pcurve_plane_point() const
{
    return KSV3_vec_3d(0);
}
KSV3_dir_3d KSV3_base_geom_data::para_surface_direction() const
{
    return z_dir();
}
KSV3_g_rigidity KSV3_base_geom_data::rigid_status() const
{
    return KSV3_GEOMETRY_NON_RIGID;
}
KSV3_dir_3d KSV3_base_geom_data::x_axis() const
{
    return z_dir();
}
KSV3_dir_3d KSV3_base_geom_data::y_axis() const
{
    return z_dir();
}
double KSV3_base_geom_data::cone_half_angle() const
{
    return 0.0;
}
KSV3_vec_3d KSV3_base_geom_data::cone_centre() const
{
    return KSV3_vec_3d(0);
}
KSV3_dir_3d KSV3_base_geom_data::cone_axis_dir() const
{
    return z_dir();
}
double KSV3_base_geom_data::cone_radius() const
{
    return 0.0;
}
KSV3_vec_3d KSV3_base_geom_data::torus_centre() const
{
    return KSV3_vec_3d(0);
}
double KSV3_base_geom_data::torus_major_radius() const
{
    return 0.0;
}
double KSV3_base_geom_data::torus_minor_radius() const
{
    return 0.0;
}
KSV3_vec_3d KSV3_base_geom_data::ellipse_centre() const
{
    return KSV3_vec_3d(0);
}
KSV3_dir_3d KSV3_base_geom_data::torus_axis_dir() const
{
    return z_dir();
}
KSV3_dir_3d KSV3_base_geom_data::ellipse_axis() const
{
    return z_dir();
}
double KSV3_base_geom_data::ellipse_major_radius() const
{
    return 0.0;
}
double KSV3_base_geom_data::ellipse_minor_radius() const
{
    return 0.0;
}
KSV3_dir_3d KSV3_base_geom_data::major_axis_dir() const
{
    return z_dir();
}
KSV3_dir_3d KSV3_base_geom_data::minor_axis_dir() const
{
    return z_dir();
}
double KSV3_base_geom_data::circle_radius() const
{
    return 0.0;
}
double KSV3_base_geom_data::cylinder_radius() const
{
    return 0.0;
}
double KSV3_base_geom_data::sphere_radius() const
{
    return 0.0;
}
double KSV3_base_geom_data::spin_radius() const
{
    return 0.0;
}
void KSV3_base_geom_data::initialise_pattern_value(double) {}
double KSV3_base_geom_data::initial_pattern_value() const
{
    return 0.0;
}
bool KSV3_base_geom_data::initial_frustum_value() const
{
    return false;
}
double KSV3_base_geom_data::pattern_value() const
{
    return 0.0;
}
void KSV3_base_geom_data::set_gref(bool) {}
bool KSV3_base_geom_data::gref() const
{
    return false;
}
void KSV3_base_geom_data::set_ray(const KSV3_ray_3d&) {}
void KSV3_base_geom_data::set_initial_value_invalid() {}
bool KSV3_base_geom_data::pattern_periodic() const
{
    return false;
}
int KSV3_base_geom_data::pattern_period() const
{
    return -1;
}
void KSV3_base_geom_data::set_pattern_period(int) {}
void KSV3_base_geom_data::set_direction(const KSV3_dir_3d&) {}
void KSV3_base_geom_data::set_generator(KSV3_geometry*) {}
void KSV3_base_geom_data::set_spin_centre(const KSV3_vec_3d&) {}
KSV3_transform_3d KSV3_base_geom_data::relative_transform() const
{
    return KSV3_transform_3d();
}
bool KSV3_base_geom_data::set_full_dof()
{
    return false;
}
bool KSV3_base_geom_data::external_parametric_curve_evaluator(double, int, double*, KSV3_discontinuity_side)
{
    return false;
}
void KSV3_base_geom_data::parametric_curve_evaluator(double, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                                                     KSV3_discontinuity_side, bool)
{
}
KSV3_parametric_type KSV3_base_geom_data::parametric_curve_limits(double*, double*)
{
    return KSV3_PARAMETRIC_PERIODIC;
}
void KSV3_base_geom_data::sweep_evaluator(double, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                                          KSV3_discontinuity_side, bool, bool)
{
}
KSV3_parametric_type KSV3_base_geom_data::sweep_limits(double*, double*)
{
    return KSV3_PARAMETRIC_PERIODIC;
}
KSV3_vec_3d KSV3_base_geom_data::spin_special_point(bool)
{
    return KSV3_vec_3d(0);
}
void KSV3_base_geom_data::set_spin_special_point(const KSV3_vec_3d&) {}
void KSV3_base_geom_data::spin_evaluator(double, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                                         KSV3_discontinuity_side, bool)
{
}
KSV3_parametric_type KSV3_base_geom_data::spin_limits(double*, double*)
{
    return KSV3_PARAMETRIC_PERIODIC;
}
void KSV3_base_geom_data::parametric_discon_data(KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, int, double,
                                                 KSV3_discontinuity_side)
{
}
void KSV3_base_geom_data::get_parametric_discontinuities() {}
KSV3_discontinuity_data* KSV3_base_geom_data::discons() const
{
    return nullptr;
}
KSV3_discontinuity_data* KSV3_base_geom_data::my_u_discons() const
{
    return nullptr;
}
KSV3_discontinuity_data* KSV3_base_geom_data::my_v_discons() const
{
    return nullptr;
}
void KSV3_base_geom_data::uv_evaluator(double, double, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                                       KSV3_vec_3d*, KSV3_vec_3d*, KSV3_discontinuity_side, KSV3_discontinuity_side,
                                       bool, bool)
{
}
void KSV3_base_geom_data::uv_limits(KSV3_parametric_type*, double*, double*, KSV3_parametric_type*, double*, double*) {}
void KSV3_base_geom_data::parasurface_discon_data(KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                                                  KSV3_vec_3d*, int, int, double, double, KSV3_discontinuity_side,
                                                  KSV3_discontinuity_side)
{
}
bool KSV3_base_geom_data::periodic() const
{
    return false;
}
bool KSV3_base_geom_data::rational() const
{
    return false;
}
int KSV3_base_geom_data::my_order() const
{
    return 0;
}
int KSV3_base_geom_data::n_points() const
{
    return 0;
}
int KSV3_base_geom_data::n_knots() const
{
    return 0;
}
KSV3_vec_3d KSV3_base_geom_data::my_control_point(int, bool) const
{
    return KSV3_vec_3d(0);
}
double KSV3_base_geom_data::my_weight(int, int) const
{
    return 0.0;
}
double KSV3_base_geom_data::my_weight(int) const
{
    return 0.0;
}
double KSV3_base_geom_data::my_knot(int) const
{
    return 0.0;
}
int KSV3_base_geom_data::knot_multiplicity(double) const
{
    return 0;
}
void KSV3_base_geom_data::update_control_point(int, const KSV3_vec_3d&) {}
void KSV3_base_geom_data::update_plane(const KSV3_pla_3d&) {}
void KSV3_base_geom_data::update_knot_vector(const std::vector<double>&) {}
std::vector<double> KSV3_base_geom_data::knot_vector() const
{
    return {};
}
void KSV3_base_geom_data::update_spline_geometry(bool, bool, bool, int, int, const std::vector<KSV3_vec_3d>&,
                                                 const std::vector<double>&, const std::vector<double>&)
{
}
void KSV3_base_geom_data::update_weight(int, double) {}
void KSV3_base_geom_data::transform_curve(const KSV3_matrix_3x4&) {}
void KSV3_base_geom_data::transform_curve() {}
void KSV3_base_geom_data::set_para_type(KSV3_parametric_type) {}
bool KSV3_base_geom_data::parameters_scaled() const
{
    return false;
}
double KSV3_base_geom_data::parameter_scaling_factor() const
{
    return 0.0;
}
KSV3_bs3_curve* KSV3_base_geom_data::my_curve() const
{
    return nullptr;
}
void KSV3_base_geom_data::spline_discontinuities(int, int*, std::vector<double>*) {}
double KSV3_base_geom_data::basis_function_evaluator(int, double)
{
    return 0.0;
}
void KSV3_base_geom_data::cache_data(const KSV3_cached_spline_data&) {}
void KSV3_base_geom_data::save_control_points(const KSV3_record_transform&) {}
void KSV3_base_geom_data::restore_control_points(const KSV3_record_transform&) {}
void KSV3_base_geom_data::undo_control_point(int, bool) {}
void KSV3_base_geom_data::undo_control_point_last_step(int, bool) {}
void KSV3_base_geom_data::undo_control_point_to_normal(int) {}
void KSV3_base_geom_data::undo_knot_vector(bool) {}
void KSV3_base_geom_data::undo_knot_vector_last_step() {}
void KSV3_base_geom_data::undo_knot_vector_to_normal() {}
bool KSV3_base_geom_data::has_changed(bool) const
{
    return false;
}
bool KSV3_base_geom_data::control_points_differ_res(KSV3_at_status, KSV3_at_status, double) const
{
    return false;
}
bool KSV3_base_geom_data::knots_differ(KSV3_at_status, KSV3_at_status) const
{
    return false;
}
const KSV3_spline_curve* KSV3_base_geom_data::spline_curve() const
{
    return nullptr;
}
bool KSV3_base_geom_data::u_periodic() const
{
    return false;
}
bool KSV3_base_geom_data::v_periodic() const
{
    return false;
}
bool KSV3_base_geom_data::surface_rational() const
{
    return false;
}
int KSV3_base_geom_data::my_u_order() const
{
    return 0;
}
int KSV3_base_geom_data::my_v_order() const
{
    return 0;
}
int KSV3_base_geom_data::n_ucp() const
{
    return 0;
}
int KSV3_base_geom_data::n_vcp() const
{
    return 0;
}
KSV3_vec_3d KSV3_base_geom_data::my_surface_control_point(int, int, bool) const
{
    return KSV3_vec_3d(0);
}
double KSV3_base_geom_data::my_u_knot(int) const
{
    return 0.0;
}
double KSV3_base_geom_data::my_v_knot(int) const
{
    return 0.0;
}
double KSV3_base_geom_data::u_parameter_map_into_range(double) const
{
    return 0.0;
}
double KSV3_base_geom_data::v_parameter_map_into_range(double) const
{
    return 0.0;
}
KSV3_bs3_surface* KSV3_base_geom_data::my_surface() const
{
    return nullptr;
}
void KSV3_base_geom_data::update_spline_surface_geometry(bool, bool, bool, int, int, int, int,
                                                         const std::vector<KSV3_vec_3d>&, const std::vector<double>&,
                                                         const std::vector<double>&, const std::vector<double>&)
{
}
void KSV3_base_geom_data::spline_surface_discontinuities(int, int, int*, int*, std::vector<double>*,
                                                         std::vector<double>*)
{
}
void KSV3_base_geom_data::update_spline_surface_cache() {}
void KSV3_base_geom_data::transform_surface(const KSV3_matrix_3x4&) {}