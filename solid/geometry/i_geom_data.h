#pragma once
// KSV3_i_geom_data: everything a solver geometry asks that depends on its
// kind. Each geometry owns one object of this interface; the geometry's
// accessors of the same names forward here. KSV3_base_geom_data answers every
// operation neutrally and each kind's cache overrides what it has, so a
// caller that asks a geometry for a value of another kind gets a harmless
// default (callers test the type first). Null output pointers of the
// evaluators mean "not wanted" and are skipped.
//
// The order of the operations is their virtual slot order and is kept.

#include "numeric/managed_ptr.h"

#include <cstdint>
#include <vector>

class KSV3_application_geometry;
class KSV3_bs3_curve;
class KSV3_bs3_surface;
enum KSV3_cached_spline_data : std::int32_t;
class KSV3_curve_length_info;
class KSV3_dir_3d;
class KSV3_discontinuity_data;
class KSV3_g3_globals;
class KSV3_geometry;
class KSV3_internal_geometry;
class KSV3_pla_3d;
class KSV3_ray_3d;
enum KSV3_record_transform : std::int32_t;
class KSV3_spline_curve;
class KSV3_transform_3d;
class KSV3_vec_3d;
enum KSV3_at_status : std::int32_t;
enum KSV3_discontinuity_side : int;
enum KSV3_g_node_status : int;
enum KSV3_g_rigidity : int;
enum KSV3_parametric_type : int;

using KSV3_internal_handle = Tarvo::ksv3::utility::v1::managed_ptr<KSV3_internal_geometry>;
// A 3 by 4 matrix: rotation columns 0 to 2, translation column 3.
using KSV3_matrix_3x4 = double[3][4];

class KSV3_i_geom_data {
public:
    virtual ~KSV3_i_geom_data() = default;
    virtual bool a_copy() const = 0;
    // Length of the curve between t0 <= t1 by Gauss-Legendre integration of
    // its speed, span by span between discontinuities; false when a span
    // fails or the length comes out negative.
    virtual bool curve_length_calc(double accuracy, double t0, double t1, double* length, KSV3_curve_length_info* info);
    virtual KSV3_application_geometry* external() const = 0;
    virtual void set_external_pointer(KSV3_application_geometry* host) = 0;
    virtual KSV3_internal_handle internal() const = 0;
    virtual bool an_internal() const = 0;
    virtual void unlock_immutable_cache() = 0;
    virtual void reset_internal_cache() = 0;
    virtual void disable_cache() = 0;
    virtual bool update_cache(bool report_change, bool second) = 0;
    virtual bool update_rigid_cache(bool report_change) = 0;
    virtual void apply_transform_internal() = 0;
    virtual void apply_changed_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status) = 0;
    virtual void apply_transform_to_axes() = 0;
    virtual KSV3_geometry* owner_geometry() const = 0;
    virtual KSV3_geometry* original_geometry() const = 0;
    virtual void set_original(KSV3_geometry* original) = 0;
    virtual void set_globals_from_partition(KSV3_g3_globals* globals) = 0;
    virtual void set_instance_transform(const KSV3_transform_3d& transform) = 0;
    virtual void reset_instance_transform() = 0;
    virtual bool instance_transform(KSV3_transform_3d* transform) const = 0;
    virtual const KSV3_transform_3d* frustum_instance_transform() const = 0;
    virtual KSV3_vec_3d point_value() const = 0;
    virtual KSV3_vec_3d line_base_point() const = 0;
    virtual KSV3_dir_3d line_direction() const = 0;
    virtual KSV3_vec_3d pattern_base_point() const = 0;
    virtual KSV3_dir_3d pattern_direction() const = 0;
    virtual KSV3_vec_3d circle_centre() const = 0;
    virtual KSV3_dir_3d circle_axis() const = 0;
    virtual KSV3_vec_3d plane_base_point() const = 0;
    virtual KSV3_dir_3d plane_normal() const = 0;
    virtual KSV3_vec_3d cylinder_centre() const = 0;
    virtual KSV3_dir_3d cylinder_axis_dir() const = 0;
    virtual KSV3_vec_3d sphere_centre() const = 0;
    virtual KSV3_dir_3d sweep_direction() const = 0;
    virtual KSV3_vec_3d spin_centre() const = 0;
    virtual KSV3_dir_3d spin_direction() const = 0;
    // Normal and a point of the plane a planar curve lies in.
    virtual KSV3_dir_3d pcurve_direction() const = 0;
    virtual KSV3_vec_3d pcurve_plane_point() const = 0;
    virtual KSV3_dir_3d para_surface_direction() const = 0;
    virtual KSV3_g_rigidity rigid_status() const = 0;
    virtual KSV3_dir_3d x_axis() const = 0;
    virtual KSV3_dir_3d y_axis() const = 0;
    virtual double cone_half_angle() const = 0;
    virtual KSV3_vec_3d cone_centre() const = 0;
    virtual KSV3_dir_3d cone_axis_dir() const = 0;
    virtual double cone_radius() const = 0;
    virtual KSV3_vec_3d torus_centre() const = 0;
    virtual double torus_major_radius() const = 0;
    virtual double torus_minor_radius() const = 0;
    virtual KSV3_vec_3d ellipse_centre() const = 0;
    virtual KSV3_dir_3d torus_axis_dir() const = 0;
    virtual KSV3_dir_3d ellipse_axis() const = 0;
    virtual double ellipse_major_radius() const = 0;
    virtual double ellipse_minor_radius() const = 0;
    virtual KSV3_dir_3d major_axis_dir() const = 0;
    virtual KSV3_dir_3d minor_axis_dir() const = 0;
    virtual double circle_radius() const = 0;
    virtual double cylinder_radius() const = 0;
    virtual double sphere_radius() const = 0;
    virtual double spin_radius() const = 0;
    virtual void initialise_pattern_value(double value) = 0;
    virtual double initial_pattern_value() const = 0;
    virtual bool initial_frustum_value() const = 0;
    virtual double pattern_value() const = 0;
    virtual void set_gref(bool on) = 0;
    virtual bool gref() const = 0;
    virtual void set_ray(const KSV3_ray_3d& ray) = 0;
    virtual void set_initial_value_invalid() = 0;
    virtual bool pattern_periodic() const = 0;
    virtual int pattern_period() const = 0;
    virtual void set_pattern_period(int period) = 0;
    virtual void set_direction(const KSV3_dir_3d& direction) = 0;
    virtual void set_generator(KSV3_geometry* generator) = 0;
    virtual void set_spin_centre(const KSV3_vec_3d& centre) = 0;
    virtual KSV3_transform_3d relative_transform() const = 0;
    virtual bool set_full_dof() = 0;
    virtual bool external_parametric_curve_evaluator(double t, int order, double* values,
                                                     KSV3_discontinuity_side side) = 0;
    virtual void parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                            KSV3_vec_3d* third, KSV3_discontinuity_side side, bool jiggle) = 0;
    virtual KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) = 0;
    virtual void sweep_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                 KSV3_vec_3d* third, KSV3_discontinuity_side side, bool flag1, bool flag2) = 0;
    virtual KSV3_parametric_type sweep_limits(double* lower, double* upper) = 0;
    virtual KSV3_vec_3d spin_special_point(bool flag) = 0;
    virtual void set_spin_special_point(const KSV3_vec_3d& point) = 0;
    virtual void spin_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                KSV3_vec_3d* third, KSV3_discontinuity_side side, bool flag) = 0;
    virtual KSV3_parametric_type spin_limits(double* lower, double* upper) = 0;
    virtual void parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, int index,
                                        double t, KSV3_discontinuity_side side) = 0;
    virtual void get_parametric_discontinuities() = 0;
    virtual KSV3_discontinuity_data* discons() const = 0;
    virtual KSV3_discontinuity_data* my_u_discons() const = 0;
    virtual KSV3_discontinuity_data* my_v_discons() const = 0;
    // The interface's own answer evaluates tori and cones from their values.
    virtual void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                              KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                              KSV3_discontinuity_side v_side, bool flag1, bool flag2) = 0;
    virtual void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                           double* v_lower, double* v_upper) = 0;
    virtual void parasurface_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                                         KSV3_vec_3d* duv, KSV3_vec_3d* dvv, int u_index, int v_index, double u,
                                         double v, KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side) = 0;
    virtual bool periodic() const = 0;
    virtual bool rational() const = 0;
    virtual int my_order() const = 0;
    virtual int n_points() const = 0;
    virtual int n_knots() const = 0;
    virtual KSV3_vec_3d my_control_point(int index, bool flag) const = 0;
    virtual double my_weight(int u_index, int v_index) const = 0;
    virtual double my_weight(int index) const = 0;
    virtual double my_knot(int index) const = 0;
    virtual int knot_multiplicity(double knot) const = 0;
    virtual void update_control_point(int index, const KSV3_vec_3d& point) = 0;
    virtual void update_plane(const KSV3_pla_3d& plane) = 0;
    virtual void update_knot_vector(const std::vector<double>& knots) = 0;
    virtual std::vector<double> knot_vector() const = 0;
    virtual void update_spline_geometry(bool periodic, bool rational, bool flag, int order, int count,
                                        const std::vector<KSV3_vec_3d>& points, const std::vector<double>& weights,
                                        const std::vector<double>& knots) = 0;
    virtual void update_weight(int index, double weight) = 0;
    virtual void transform_curve(const KSV3_matrix_3x4& matrix) = 0;
    virtual void transform_curve() = 0;
    virtual void set_para_type(KSV3_parametric_type type) = 0;
    virtual bool parameters_scaled() const = 0;
    virtual double parameter_scaling_factor() const = 0;
    virtual KSV3_bs3_curve* my_curve() const = 0;
    virtual void spline_discontinuities(int continuity, int* count, std::vector<double>* parameters) = 0;
    virtual double basis_function_evaluator(int index, double t) = 0;
    virtual void cache_data(const KSV3_cached_spline_data& data) = 0;
    virtual void save_control_points(const KSV3_record_transform& record) = 0;
    virtual void restore_control_points(const KSV3_record_transform& record) = 0;
    virtual void undo_control_point(int index, bool flag) = 0;
    virtual void undo_control_point_last_step(int index, bool flag) = 0;
    virtual void undo_control_point_to_normal(int index) = 0;
    virtual void undo_knot_vector(bool flag) = 0;
    virtual void undo_knot_vector_last_step() = 0;
    virtual void undo_knot_vector_to_normal() = 0;
    virtual bool has_changed(bool flag) const = 0;
    virtual bool control_points_differ_res(KSV3_at_status a, KSV3_at_status b, double tolerance) const = 0;
    virtual bool knots_differ(KSV3_at_status a, KSV3_at_status b) const = 0;
    virtual const KSV3_spline_curve* spline_curve() const = 0;
    virtual bool u_periodic() const = 0;
    virtual bool v_periodic() const = 0;
    virtual bool surface_rational() const = 0;
    virtual int my_u_order() const = 0;
    virtual int my_v_order() const = 0;
    virtual int n_ucp() const = 0;
    virtual int n_vcp() const = 0;
    virtual KSV3_vec_3d my_surface_control_point(int u_index, int v_index, bool flag) const = 0;
    virtual double my_u_knot(int index) const = 0;
    virtual double my_v_knot(int index) const = 0;
    virtual double u_parameter_map_into_range(double u) const = 0;
    virtual double v_parameter_map_into_range(double v) const = 0;
    virtual KSV3_bs3_surface* my_surface() const = 0;
    virtual void update_spline_surface_geometry(bool u_periodic, bool v_periodic, bool rational, int u_order,
                                                int v_order, int u_count, int v_count,
                                                const std::vector<KSV3_vec_3d>& points,
                                                const std::vector<double>& weights, const std::vector<double>& u_knots,
                                                const std::vector<double>& v_knots) = 0;
    virtual void spline_surface_discontinuities(int u_continuity, int v_continuity, int* u_count, int* v_count,
                                                std::vector<double>* u_parameters,
                                                std::vector<double>* v_parameters) = 0;
    virtual void update_spline_surface_cache() = 0;
    virtual void transform_surface(const KSV3_matrix_3x4& matrix) = 0;
};
