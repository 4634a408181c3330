#pragma once
// The journal name of every enumerated value of the 3D interface: the
// enumerator's own identifier. Each function answers null for a value without
// a name, except those that answer "?" as noted.

#include "solid/journal/interface_enums.h"

#include <cstdint>

const char* KSV3_abort_code_name(std::int32_t value);
const char* KSV3_abort_response_name(std::int32_t value);
const char* KSV3_accuracy_warning_return_name(std::int32_t value);
const char* KSV3_alignment_name(std::int32_t value);
const char* KSV3_bias_name(std::int32_t value);
const char* KSV3_bias_component_name(std::int32_t value);
const char* KSV3_bs_cp_freedom_name(std::int32_t value);
// Bits of the mask of a B-spline curve record: which items it holds.
const char* KSV3_bs_mask_bit_name(std::int32_t value);
const char* KSV3_bs_dependence_name(std::int32_t value);
const char* KSV3_bs_iduration_name(std::int32_t value);
const char* KSV3_bs_interp_magnitude_name(std::int32_t value);
const char* KSV3_bs_istatus_name(std::int32_t value);
const char* KSV3_bs_itype_name(std::int32_t value);
const char* KSV3_bs_knot_generation_name(std::int32_t value);
const char* KSV3_bs_parameterisation_name(std::int32_t value);
const char* KSV3_bs_periodicity_name(std::int32_t value);
const char* KSV3_bs_planarity_name(std::int32_t value);
const char* KSV3_bs_rationality_name(std::int32_t value);
const char* KSV3_bs_rigidity_name(std::int32_t value);
const char* KSV3_bs_solving_mode_name(std::int32_t value);
const char* KSV3_bs_status_name(std::int32_t value);
// Bits of the mask of a B-spline surface record.
const char* KSV3_bs_surface_mask_bit_name(std::int32_t value);
const char* KSV3_check_result_name(std::int32_t value);
const char* KSV3_chirality_status_name(std::int32_t value);
const char* KSV3_consbal_status_name(std::int32_t value);
const char* KSV3_d_node_status_name(std::int32_t value);
const char* KSV3_d_rigidity_name(std::int32_t value);
const char* KSV3_d_type_name(std::int32_t value);
const char* KSV3_data_checking_mode_name(std::int32_t value);
const char* KSV3_dimension_to_name(std::int32_t value);
const char* KSV3_directed_type_name(std::int32_t value);
const char* KSV3_discontinuity_side_name(std::int32_t value);
const char* KSV3_dof_name(std::int32_t value);
const char* KSV3_dof_result_status_name(std::int32_t value);
const char* KSV3_dof_status_name(std::int32_t value);
const char* KSV3_drag_mode_name(std::int32_t value);
const char* KSV3_drag_option_name(std::int32_t value);
const char* KSV3_drag_result_name(std::int32_t value);
const char* KSV3_drag_transformation_name(std::int32_t value);
const char* KSV3_equation_type_name(std::int32_t value);
const char* KSV3_ellipse_parameter_name(std::int32_t value);
const char* KSV3_equation_status_name(std::int32_t value);
const char* KSV3_evaluate_mode_name(std::int32_t value);
const char* KSV3_f_outcome_name(std::int32_t value);
const char* KSV3_g_node_status_name(std::int32_t value);
const char* KSV3_g_rigidity_name(std::int32_t value);
const char* KSV3_g_type_name(std::int32_t value);
// Bits of the mask of a generated-surface record; "?" for a value without a name.
const char* KSV3_gs_mask_bit_name(std::int32_t value);
// Bits of the status of a generated surface; "?" for a value without a name.
const char* KSV3_gs_status_bit_name(std::int32_t value);
const char* KSV3_half_space_name(std::int32_t value);
const char* KSV3_help_points_name(std::int32_t value);
// Journal option bits given by the journal calls.
const char* KSV3_journal_option_name(std::int32_t value);
const char* KSV3_m_and_e_outcome_name(std::int32_t value);
const char* KSV3_measured_status_name(std::int32_t value);
const char* KSV3_move_eval_change_name(std::int32_t value);
const char* KSV3_move_eval_mode_name(std::int32_t value);
const char* KSV3_node_type_name(std::int32_t value);
const char* KSV3_option_name(std::int32_t value);
const char* KSV3_outcome_name(std::int32_t value);
const char* KSV3_overdefined_region_type_name(std::int32_t value);
const char* KSV3_overdefined_regions_return_name(std::int32_t value);
const char* KSV3_parametric_type_name(std::int32_t value);
const char* KSV3_pcurve_type_name(std::int32_t value);
const char* KSV3_piece_type_name(std::int32_t value);
const char* KSV3_rigid_accuracy_warning_name(std::int32_t value);
const char* KSV3_rigidity_info_name(std::int32_t value);
const char* KSV3_satisfied_resolutions_return_name(std::int32_t value);
const char* KSV3_satisfied_status_name(std::int32_t value);
const char* KSV3_set_option_return_name(std::int32_t value);
const char* KSV3_solve_type_name(std::int32_t value);
const char* KSV3_surface_orientation_name(std::int32_t value);
const char* KSV3_tan_alignment_name(std::int32_t value);
const char* KSV3_task_outcome_name(std::int32_t value);
const char* KSV3_torus_type_name(std::int32_t value);
const char* KSV3_transform_of_set_result_name(std::int32_t value);
const char* KSV3_undo_mode_name(std::int32_t value);
const char* KSV3_variable_angle_return_name(std::int32_t value);
// "?" for a value without a name.
const char* KSV3_csc_bs_ext_type_name(std::int32_t value);
// "?" for a value without a name.
const char* KSV3_csc_bs_slack_freedom_name(std::int32_t value);
// "?" for a value without a name.
const char* KSV3_csc_bs_slack_type_name(std::int32_t value);
// "?" for a value without a name.
const char* KSV3_csc_bs_type_name(std::int32_t value);

// The exported name functions of the interface.
const char* KSV3_enum_to_string(KSV3_d_node_status value);
const char* KSV3_enum_to_string(KSV3_d_type value);
const char* KSV3_enum_to_string(KSV3_drag_mode value);
const char* KSV3_enum_to_string(KSV3_drag_option value);
const char* KSV3_enum_to_string(KSV3_g_type value);
const char* KSV3_enum_to_string(KSV3_m_and_e_outcome value);
const char* KSV3_enum_to_string(KSV3_torus_type value);
