#pragma once
// KSV3_base_frustum: the call-backs into the host as the solver's geometry,
// dimension, equation and variable objects ask them. The application frustum
// answers them from the host's registered tables; another frustum may be
// given per node through the graph interface. The few operations with a base
// answer are those a frustum other than the application frustum need not
// serve.

#include "solid/foundation/abort_frustum.h"

#include <cstdint>

// The result of a call-back into the host.
enum KSV3_f_outcome : int {
    KSV3_F_OUTCOME_OK = 0,
    KSV3_F_OUTCOME_ERROR = 1,
    KSV3_F_OUTCOME_NOT_IMPLEMENTED = 2,
    KSV3_F_OUTCOME_NOT_REGISTERED = 3
};

// The kind of a debug message. Type 0 reports a call-back the host never
// registered; every other type passes through to the host unchanged.
enum KSV3_debug_message_type : int {};

// The host runs every task of the batch, each through the single-task entry
// with the batch pointer and the task's index, and returns when all have run.
using KSV3_run_multiple_tasks_function = KSV3_f_outcome (*)(void* dimension_system, std::int32_t count, void* batch);

class KSV3_cir_3d;
class KSV3_con_3d;
class KSV3_cyl_3d;
class KSV3_dir_3d;
class KSV3_ell_3d;
class KSV3_g_node;
class KSV3_int_task_manager;
class KSV3_pla_3d;
class KSV3_ray_3d;
class KSV3_sph_3d;
class KSV3_tor_3d;
class KSV3_vec_3d;
enum KSV3_alignment : int;
enum KSV3_d_node_status : int;
enum KSV3_d_rigidity : int;
enum KSV3_d_type : int;
enum KSV3_dimension_to : int;
enum KSV3_directed_type : int;
enum KSV3_discontinuity_side : int;
enum KSV3_dof : int;
enum KSV3_ellipse_parameter : int;
enum KSV3_equation_status : int;
enum KSV3_g_node_status : int;
enum KSV3_g_rigidity : int;
enum KSV3_geometry_type : std::int32_t;
enum KSV3_half_space : int;
enum KSV3_help_points : int;
enum KSV3_node_type : int;
enum KSV3_parametric_type : int;
enum KSV3_pcurve_type : int;
enum KSV3_satisfied_status : int;
enum KSV3_surface_orientation : int;
enum KSV3_tan_alignment : int;
enum KSV3_variable_angle_return : int;
enum equation_type : int;

class KSV3_transform_3d;

class KSV3_base_frustum : public KSV3_i_abort_frustum {
public:
    KSV3_base_frustum(const KSV3_base_frustum&) = delete;
    KSV3_base_frustum& operator=(const KSV3_base_frustum&) = delete;
    virtual ~KSV3_base_frustum() = default;

    // Geometry. Argument meanings: see KSV3_application_frustum. Each data
    // operation writes the host geometry's current analytic data into the
    // value given.
    virtual KSV3_geometry_type g_identify(void* ag) = 0;
    virtual void point_data(KSV3_vec_3d* point, void* ag) = 0;
    virtual void line_data(KSV3_ray_3d* line, void* ag) = 0;
    virtual void circle_data(KSV3_cir_3d* circle, void* ag) = 0;
    virtual void plane_data(KSV3_pla_3d* plane, void* ag) = 0;
    virtual void cylinder_data(KSV3_cyl_3d* cylinder, void* ag) = 0;
    virtual void sphere_data(KSV3_sph_3d* sphere, void* ag) = 0;
    virtual void cone_data(KSV3_con_3d* cone, void* ag) = 0;
    virtual void torus_data(KSV3_tor_3d* torus, void* ag) = 0;
    virtual void ellipse_data(KSV3_ell_3d* ellipse, void* ag) = 0;
    virtual KSV3_g_rigidity ellipse_rigid(void* ag) = 0;
    // Both have an empty body an implementation may call by name.
    virtual void pattern_data(double* value, KSV3_ray_3d* line, void* ag) = 0;
    virtual void pattern_multipliers(void* ad, int count, double* multipliers) = 0;
    virtual void pattern_new_value(double, void*) {}
    // The curve's type and limits when both limits are wanted (else they are
    // left alone), and always its planarity, with the plane when given.
    virtual void parametric_curve_data(KSV3_parametric_type* type, double* lower, double* upper,
                                       KSV3_pcurve_type* planarity, KSV3_pla_3d* plane, void* ag) = 0;
    virtual void parametric_curve_evaluator(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag,
                                            double t) = 0;
    virtual int parametric_curve_n_discons(void* ag) = 0;
    virtual void parametric_curve_discon_values(void* ag, double* values, int count) = 0;
    virtual void parametric_curve_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag,
                                              int discontinuity, double t, KSV3_discontinuity_side side) = 0;
    // The sweep's type and limits when both limits are wanted (else they are
    // left alone), and always its direction.
    virtual void sweep_data(KSV3_parametric_type* type, double* lower, double* upper, KSV3_dir_3d* direction,
                            void* ag) = 0;
    virtual void sweep_evaluator(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag, double t) = 0;
    virtual int sweep_n_discons(void* ag) = 0;
    virtual void sweep_discon_values(double* values, void* ag, int count) = 0;
    virtual void sweep_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag,
                                   int discontinuity, double t, KSV3_discontinuity_side side) = 0;
    // The spin's type and limits when both limits are wanted (else they are
    // left alone), and always its axis.
    virtual void spin_data(KSV3_parametric_type* type, double* lower, double* upper, KSV3_vec_3d* axis_point,
                           KSV3_dir_3d* axis_direction, void* ag) = 0;
    virtual void spin_evaluator(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag, double t) = 0;
    virtual KSV3_parametric_type spin_limits(double* lower, double* upper, void* ag) = 0;
    virtual void para_surface_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                     KSV3_parametric_type* v_type, double* v_lower, double* v_upper, void* ag) = 0;
    virtual void para_surface_evaluator(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                                        KSV3_vec_3d* duv, KSV3_vec_3d* dvv, void* ag, double u, double v) = 0;
    virtual void para_surface_n_discons(void* ag, int* u_count, int* v_count) = 0;
    virtual void para_surface_discon_values(double* u_values, double* v_values, void* ag, int u_count,
                                            int v_count) = 0;
    virtual void para_surface_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                                          KSV3_vec_3d* duv, KSV3_vec_3d* dvv, void* ag, int u_discontinuity,
                                          int v_discontinuity, double u, double v, KSV3_discontinuity_side u_side,
                                          KSV3_discontinuity_side v_side) = 0;
    virtual KSV3_dof dof_of_set(void* ag) = 0;
    virtual bool transform_of_set(void* ag, KSV3_transform_3d* transform) = 0;
    virtual void parametric_regenerate(void* ag) = 0;
    virtual void transform(const KSV3_transform_3d& transform, void* ag) = 0;
    virtual void set_radius(double value, void* ag) = 0;
    virtual void set_minor_radius(double value, void* ag) = 0;
    virtual void set_half_angle(double value, void* ag) = 0;
    virtual void spline_changed(void* ag) = 0;
    virtual void spline_status(void* ag) = 0;
    virtual void spline_update(void* ag, unsigned mask) = 0;

    // Dimensions.
    virtual KSV3_d_type dimension_type(void* ad) = 0;
    virtual double dimension_value(void* ad) = 0;
    virtual KSV3_d_rigidity dimension_rigid(void* ad) = 0;
    virtual KSV3_directed_type directed_distance(void* ad, KSV3_dir_3d* direction, KSV3_g_node** node) = 0;
    virtual KSV3_alignment dimension_align(void* ad) = 0;
    virtual KSV3_alignment dimension_align_ellipse_major_axes(void* ad) = 0;
    virtual KSV3_tan_alignment tangent_alignment(void* ad) = 0;
    virtual KSV3_half_space dimension_half_space(void* ad, void* ag) = 0;
    virtual KSV3_half_space dimension_planar_half_space(void* ad, void* first_ag, void* second_ag, void* third_ag) = 0;
    virtual KSV3_surface_orientation dimension_surface_orientation(void* ad) = 0;
    virtual KSV3_dimension_to dimension_to_component(void* ad, void* ag) = 0;
    virtual KSV3_help_points dimension_point(KSV3_vec_3d* point, void* ad, void* ag) = 0;
    virtual void dimension_point_update(const KSV3_vec_3d& point, void* ad, void* ag) = 0;
    virtual KSV3_g_node* angle_axis(void* ad) = 0;
    virtual double dimension_parameter(void* ad, void* ag) = 0;
    virtual void dimension_parameter_update(double parameter, void* ad, void* ag) = 0;
    virtual void dimension_parameters(double* u, double* v, void* ad, void* ag) = 0;
    virtual void dimension_parameters_update(double u, double v, void* ad, void* ag) = 0;
    virtual KSV3_ellipse_parameter ellipse_dimension_parameter(void* ad, void* ag, double* parameter) = 0;
    virtual void dimension_bounds(void* ad, bool* lower_set, double* lower, bool* upper_set, double* upper,
                                  bool flag) = 0;
    virtual KSV3_d_type equal_radius_type(void* ad, void* ag) = 0;

    // Equations and variables.
    virtual void variable_new_value(double value, void* av) = 0;
    virtual double variable_start_value(void* av) = 0;
    virtual KSV3_variable_angle_return variable_angle_value(void* av, double* value) = 0;
    virtual double equation_constant_value(void* ae) = 0;
    virtual double equation_coefficient_value(void* ae, void* av, void* term) = 0;
    virtual void e_status(KSV3_d_node_status old_status, KSV3_d_node_status new_status, void* ae) = 0;
    virtual ::equation_type equation_type(void* ae) = 0;
    virtual KSV3_equation_status equation_derivative_value(void* ae, void* av, void* term, double* derivative) = 0;
    virtual KSV3_equation_status equation_residual(void* ae, double* residual) = 0;

    // Statuses.
    virtual void g_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* ag) = 0;
    virtual void d_status(KSV3_d_node_status old_status, KSV3_d_node_status new_status, void* ad) = 0;
    virtual void v_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* av) = 0;
    virtual void p_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* ap) = 0;
    virtual void d_satisfied_status(KSV3_satisfied_status status, void* ad) = 0;
    virtual void e_satisfied_status(KSV3_satisfied_status status, void* ae) = 0;
    virtual void r_satisfied_status(KSV3_satisfied_status status, void* ad) = 0;
    virtual void new_underdefined_status(int old_status, int new_status, void* ag) = 0;

    // Patterns, relative transforms and equal distances.
    // The host's transform of a relative transform geometry; the identity
    // when the frustum has no host table.
    virtual void relative_transform_transform(KSV3_transform_3d* transform, void* ag);
    virtual int pattern_multiplier(void*, void*, void*) { return 0; }
    virtual int relative_transform_defining(void*) { return 0; }
    virtual void zrk_pattern_new_value(double, void*) {}
    virtual int pattern_start_value(double*, void*) { return 0; }
    virtual double equal_distance_start_value(void*) { return 0.0; }
    virtual void equal_distance_new_value(double, void*) {}
    virtual void erased_node(KSV3_node_type type, void* node, void* application) = 0;

    // Tasks, messages and the backdoor.
    // No task is run by a frustum without a host.
    virtual KSV3_f_outcome run_multiple_tasks(int, KSV3_int_task_manager*) { return KSV3_F_OUTCOME_NOT_REGISTERED; }
    virtual void integration_debug_message(void* application, KSV3_debug_message_type type, const char* text,
                                           const char* second_text) = 0;
    virtual const char* dynamic_debug_file_name() = 0;
    virtual int make_dormant_during_add(KSV3_node_type type, void* application) = 0;
    virtual int make_dormant_in_set(void* application) = 0;
    virtual void debug_message(KSV3_debug_message_type type, const char* text, const char* second_text) = 0;
    // Non-zero for the assembly constraint component's frustum.
    virtual int an_vkt_frustum() { return 0; }

protected:
    KSV3_base_frustum() = default;
};
