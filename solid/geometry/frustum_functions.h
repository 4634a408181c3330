#pragma once
// The host's call-back tables: the main table KSV3_frustum_functions, the
// extended table KSV3_zrk_frustum_functions and the backdoor table
// KSV3_backdoor_frustum_functions, with the host-side type of each entry.
// Every host object is identified by the application pointer the host gave
// for it; points, vectors and directions cross as three doubles, transforms
// as 16 doubles (a 4 by 4 matrix row after row). The enumerations the
// call-backs pass are those the journal writes by name.

#include "solid/foundation/abort_frustum.h"
#include "solid/geometry/base_frustum.h"
#include "solid/journal/interface_enums.h"

// Set to the dimension system's application pointer while a host call-back
// runs, null otherwise. Each thread has its own, so call-backs running on
// the host's task threads each see their own system.
extern thread_local void* KSV3_application_pointer;

class KSV3_g_node;

// Host entry types. ag, ad, ae, av: application pointers of a geometry,
// dimension, equation and variable.
using KSV3_g_identify_f = KSV3_g_type (*)(void* ag);
using KSV3_vector_out_f = void (*)(double out[3], void* ag);
using KSV3_number_of_f = double (*)(void* object);
using KSV3_cone_data_f = void (*)(void* ag, double centre[3], double axis[3], double* radius, double* sin_alpha,
                                  double* cos_alpha);
using KSV3_torus_data_f = void (*)(void* ag, double centre[3], double axis[3], double* major_radius,
                                   double* minor_radius, KSV3_torus_type* type);
using KSV3_ellipse_data_f = void (*)(void* ag, double centre[3], double major_axis[3], double minor_axis[3],
                                     double* major_radius, double* minor_radius);
using KSV3_ellipse_rigid_f = KSV3_g_rigidity (*)(void* ag);
using KSV3_pattern_data_f = void (*)(void* ag, double* value, double direction[3], double point[3]);
using KSV3_dof_of_set_f = KSV3_dof (*)(void* ag);
using KSV3_transform_of_set_f = int (*)(void* ag, double transform[16]);
using KSV3_dimension_type_f = KSV3_d_type (*)(void* ad);
using KSV3_pattern_multipliers_f = void (*)(void* ad, int count, double* multipliers);
using KSV3_dimension_bounds_f = void (*)(void* ad, int* lower_set, double* lower, int* upper_set, double* upper);
using KSV3_angle_axis_f = KSV3_g_node* (*)(void* ad);
using KSV3_alignment_f = KSV3_alignment (*)(void* ad);
using KSV3_tangent_alignment_f = KSV3_tan_alignment (*)(void* ad);
using KSV3_half_space_f = KSV3_half_space (*)(void* ad, void* ag);
using KSV3_surface_orientation_f = KSV3_surface_orientation (*)(void* ad);
using KSV3_equal_radius_type_f = KSV3_d_type (*)(void* ad, void* ag);
using KSV3_d_status_f = void (*)(KSV3_d_node_status old_status, KSV3_d_node_status new_status, void* object);
using KSV3_g_status_f = void (*)(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* object);
using KSV3_dimension_to_f = KSV3_dimension_to (*)(void* ad, void* ag);
using KSV3_dimension_point_f = KSV3_help_points (*)(double point[3], void* ad, void* ag);
using KSV3_dimension_point_update_f = void (*)(double point[3], void* ad, void* ag);
using KSV3_dimension_parameter_f = double (*)(void* ad, void* ag);
using KSV3_dimension_parameter_update_f = void (*)(double parameter, void* ad, void* ag);
using KSV3_dimension_parameters_f = void (*)(double* u, double* v, void* ad, void* ag);
using KSV3_dimension_parameters_update_f = void (*)(double u, double v, void* ad, void* ag);
using KSV3_ellipse_dimension_parameter_f = KSV3_ellipse_parameter (*)(void* ad, void* ag, double* parameter);
using KSV3_dimension_rigid_f = KSV3_d_rigidity (*)(void* ad);
using KSV3_directed_distance_f = KSV3_directed_type (*)(void* ad, double direction[3], KSV3_g_node** node);
using KSV3_satisfied_status_f = void (*)(KSV3_satisfied_status status, void* object);
using KSV3_transform_f = void (*)(double transform[16], void* ag);
using KSV3_new_value_f = void (*)(double value, void* object);
using KSV3_new_underdefined_status_f = void (*)(int old_status, int new_status, void* ag);
using KSV3_limits_f = KSV3_parametric_type (*)(double* lower, double* upper, void* ag);
using KSV3_curve_evaluator_f = void (*)(double point[3], double first[3], double second[3], void* ag, double t);
using KSV3_n_discons_f = int (*)(void* ag);
using KSV3_discon_values_f = void (*)(void* ag, double* values);
using KSV3_curve_discon_data_f = void (*)(double point[3], double first[3], double second[3], void* ag,
                                          int discontinuity, double t, KSV3_discontinuity_side side);
using KSV3_spin_axis_f = void (*)(double point[3], double direction[3], void* ag);
using KSV3_pcurve_planar_f = KSV3_pcurve_type (*)(double point[3], double normal[3], void* ag);
using KSV3_surface_limits_f = void (*)(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                       KSV3_parametric_type* v_type, double* v_lower, double* v_upper, void* ag);
using KSV3_surface_evaluator_f = void (*)(double point[3], double d_u[3], double d_v[3], double d_uu[3],
                                          double d_uv[3], double d_vv[3], void* ag, double u, double v);
using KSV3_psurf_n_discons_f = void (*)(void* ag, int* u_count, int* v_count);
using KSV3_psurf_discon_values_f = void (*)(void* ag, double* u_values, double* v_values);
using KSV3_psurf_discon_data_f = void (*)(double point[3], double d_u[3], double d_v[3], double d_uu[3],
                                          double d_uv[3], double d_vv[3], void* ag, int u_discontinuity,
                                          int v_discontinuity, double u, double v, KSV3_discontinuity_side u_side,
                                          KSV3_discontinuity_side v_side);
using KSV3_object_changed_f = void (*)(void* object);
using KSV3_spline_update_f = void (*)(void* ag, unsigned mask);
using KSV3_equation_coefficient_f = double (*)(void* ae, void* av, void* term);
using KSV3_variable_angle_value_f = KSV3_variable_angle_return (*)(void* av, double* value);
using KSV3_equation_type_f = equation_type (*)(void* ae);
using KSV3_equation_derivative_f = KSV3_equation_status (*)(void* ae, void* av, void* term, double* derivative);
using KSV3_equation_residual_f = KSV3_equation_status (*)(void* ae, double* residual);
using KSV3_erased_node_f = void (*)(KSV3_node_type type, void* node, void* application);
using KSV3_integration_debug_message_f = void (*)(void* application, int type, const char* text,
                                                  const char* second_text);
using KSV3_abort_query_f = KSV3_abort_response (*)(void* application, KSV3_abort_code code);
using KSV3_abort_ksv_f = KSV3_abort_response (*)(KSV3_abort_code code);
using KSV3_debug_message_f = void (*)(int type, const char* text, const char* second_text);

// The main table, in the order the host fills it.
struct KSV3_frustum_functions {
    KSV3_g_identify_f g_identify;                                   // 0
    KSV3_vector_out_f point_point;                                  // 1
    KSV3_vector_out_f line_point;                                   // 2
    KSV3_vector_out_f line_direction;                               // 3
    KSV3_vector_out_f circle_center;                                // 4
    KSV3_vector_out_f circle_axis;                                  // 5
    KSV3_number_of_f circle_radius;                                 // 6
    KSV3_vector_out_f plane_normal;                                 // 7
    KSV3_vector_out_f plane_point;                                  // 8
    KSV3_vector_out_f cylinder_center;                              // 9
    KSV3_vector_out_f cylinder_axis;                                // 10
    KSV3_number_of_f cylinder_radius;                               // 11
    KSV3_vector_out_f sphere_center;                                // 12
    KSV3_number_of_f sphere_radius;                                 // 13
    KSV3_cone_data_f cone_data;                                     // 14
    KSV3_torus_data_f torus_data;                                   // 15
    KSV3_ellipse_data_f ellipse_data;                               // 16
    KSV3_ellipse_rigid_f ellipse_rigid;                             // 17
    KSV3_pattern_data_f pattern_data;                               // 18
    KSV3_number_of_f equal_distance_start_value;                    // 19
    KSV3_dof_of_set_f dof_of_set;                                   // 20
    KSV3_transform_of_set_f transform_of_set;                       // 21
    KSV3_dimension_type_f dimension_type;                           // 22
    KSV3_number_of_f dimension_value;                               // 23
    KSV3_pattern_multipliers_f pattern_multipliers;                 // 24
    KSV3_dimension_bounds_f dimension_bounds;                       // 25
    KSV3_angle_axis_f angle_axis;                                   // 26
    KSV3_alignment_f dimension_align;                               // 27
    KSV3_alignment_f dimension_align_ellipse_major_axes;            // 28
    KSV3_tangent_alignment_f tangent_alignment;                     // 29
    KSV3_half_space_f dimension_half_space;                         // 30
    KSV3_surface_orientation_f dimension_surface_orientation;       // 31
    KSV3_equal_radius_type_f equal_radius_type;                     // 32
    KSV3_d_status_f d_status;                                       // 33
    KSV3_dimension_to_f dimension_to_component;                     // 34
    KSV3_dimension_point_f dimension_point;                         // 35
    KSV3_dimension_point_update_f dimension_point_update;           // 36
    KSV3_dimension_parameter_f dimension_parameter;                 // 37
    KSV3_dimension_parameter_update_f dimension_parameter_update;   // 38
    KSV3_dimension_parameters_f dimension_parameters;               // 39
    KSV3_dimension_parameters_update_f dimension_parameters_update; // 40
    KSV3_ellipse_dimension_parameter_f ellipse_dimension_parameter; // 41
    KSV3_dimension_rigid_f dimension_rigid;                         // 42
    KSV3_directed_distance_f directed_distance;                     // 43
    KSV3_satisfied_status_f d_satisfied_status;                     // 44
    KSV3_satisfied_status_f e_satisfied_status;                     // 45
    KSV3_satisfied_status_f r_satisfied_status;                     // 46
    KSV3_transform_f transform;                                     // 47
    KSV3_new_value_f set_radius;                                    // 48
    KSV3_new_value_f set_minor_radius;                              // 49
    KSV3_new_value_f set_half_angle;                                // 50
    KSV3_new_value_f pattern_new_value;                             // 51
    KSV3_new_value_f equal_distance_new_value;                      // 52
    KSV3_g_status_f g_status;                                       // 53
    KSV3_g_status_f p_status;                                       // 54
    KSV3_new_underdefined_status_f new_underdefined_status;         // 55
    KSV3_limits_f sweep_limits;                                     // 56
    KSV3_curve_evaluator_f sweep_evaluator;                         // 57
    KSV3_vector_out_f sweep_direction;                              // 58
    KSV3_n_discons_f sweep_n_discons;                               // 59
    KSV3_discon_values_f sweep_discon_values;                       // 60
    KSV3_curve_discon_data_f sweep_discon_data;                     // 61
    KSV3_limits_f spin_limits;                                      // 62
    KSV3_curve_evaluator_f spin_evaluator;                          // 63
    KSV3_spin_axis_f spin_axis;                                     // 64
    KSV3_limits_f parametric_curve_limits;                          // 65
    KSV3_curve_evaluator_f parametric_curve_evaluator;              // 66
    KSV3_n_discons_f pcurve_n_discons;                              // 67
    KSV3_discon_values_f pcurve_discon_values;                      // 68
    KSV3_curve_discon_data_f pcurve_discon_data;                    // 69
    KSV3_pcurve_planar_f parametric_curve_planar;                   // 70
    KSV3_surface_limits_f parametric_surface_limits;                // 71
    KSV3_surface_evaluator_f parametric_surface_evaluator;          // 72
    KSV3_psurf_n_discons_f psurf_n_discons;                         // 73
    KSV3_psurf_discon_values_f psurf_discon_values;                 // 74
    KSV3_psurf_discon_data_f psurf_discon_data;                     // 75
    KSV3_object_changed_f spline_changed;                           // 76
    KSV3_object_changed_f spline_status;                            // 77
    KSV3_spline_update_f spline_update;                             // 78
    KSV3_number_of_f equation_constant_value;                       // 79
    KSV3_equation_coefficient_f equation_coefficient_value;         // 80
    KSV3_number_of_f variable_start_value;                          // 81
    KSV3_new_value_f variable_new_value;                            // 82
    KSV3_variable_angle_value_f variable_angle_value;               // 83
    KSV3_d_status_f e_status;                                       // 84
    KSV3_g_status_f v_status;                                       // 85
    KSV3_equation_type_f equation_type;                             // 86
    KSV3_equation_derivative_f equation_derivative_value;           // 87
    KSV3_equation_residual_f equation_residual;                     // 88
    KSV3_erased_node_f erased_node;                                 // 89
    KSV3_object_changed_f parametric_regenerate;                    // 90
    KSV3_integration_debug_message_f integration_debug_message;     // 91
    KSV3_abort_query_f abort_continue;                              // 92
    KSV3_abort_query_f abort_stop;                                  // 93
    KSV3_run_multiple_tasks_function run_multiple_tasks;            // 94
    KSV3_abort_ksv_f abort_ksv;                                     // 95
    KSV3_debug_message_f debug_message;                             // 96
};

using KSV3_relative_transform_defining_f = int (*)(void* ad);
using KSV3_pattern_multiplier_f = int (*)(void* ad, void* first_ag, void* second_ag);
using KSV3_pattern_start_value_f = int (*)(double* value, void* ag);
using KSV3_planar_half_space_f = KSV3_half_space (*)(void* ad, void* first_ag, void* second_ag, void* third_ag);

// The extended table.
struct KSV3_zrk_frustum_functions {
    KSV3_transform_f relative_transform_transform;             // 0
    KSV3_pattern_multiplier_f pattern_multiplier;              // 1
    KSV3_relative_transform_defining_f relative_transform_defining; // 2
    KSV3_pattern_start_value_f pattern_start_value;            // 3
    KSV3_new_value_f pattern_new_value;                        // 4
    KSV3_number_of_f equal_distance_start_value;               // 5
    KSV3_new_value_f equal_distance_new_value;                 // 6
    KSV3_planar_half_space_f dimension_planar_half_space;      // 7
};

using KSV3_unused_f = void (*)();
using KSV3_dynamic_debug_file_name_f = const char* (*)();
using KSV3_make_dormant_during_add_f = int (*)(KSV3_node_type type, void* application);
using KSV3_make_dormant_in_set_f = int (*)(void* application);

// The backdoor table; entry 0 is not read by this library.
struct KSV3_backdoor_frustum_functions {
    KSV3_unused_f unused;                                     // 0
    KSV3_dynamic_debug_file_name_f dynamic_debug_file_name;   // 1
    KSV3_make_dormant_during_add_f make_dormant_during_add;   // 2
    KSV3_make_dormant_in_set_f make_dormant_in_set;           // 3
};
