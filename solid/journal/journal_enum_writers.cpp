#include "solid/journal/journal_enum_writers.h"

#include "solid/journal/enum_names.h"

namespace {

template <class E> KSV3_journalling& put_enum_array(KSV3_journalling& j, const E* data, std::int32_t count)
{
    if (data == nullptr)
        return j.put("NULL");
    j.put("[");
    for (std::int32_t i = 0; i < count; ++i)
        j << data[i];
    return j.put("]");
}

} // namespace

KSV3_journalling& write_enum(KSV3_journalling& j, const char* name, std::int32_t value)
{
    return name != nullptr ? j.put(name) : enum_error(j, value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_abort_code value)
{
    return write_enum(j, KSV3_abort_code_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_abort_response value)
{
    return write_enum(j, KSV3_abort_response_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_accuracy_warning_return value)
{
    return write_enum(j, KSV3_accuracy_warning_return_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_alignment value)
{
    return write_enum(j, KSV3_alignment_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bias value)
{
    return write_enum(j, KSV3_bias_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bias_component value)
{
    return write_enum(j, KSV3_bias_component_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_cp_freedom value)
{
    return write_enum(j, KSV3_bs_cp_freedom_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_dependence value)
{
    return write_enum(j, KSV3_bs_dependence_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_iduration value)
{
    return write_enum(j, KSV3_bs_iduration_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_interp_magnitude value)
{
    return write_enum(j, KSV3_bs_interp_magnitude_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_istatus value)
{
    return write_enum(j, KSV3_bs_istatus_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_itype value)
{
    return write_enum(j, KSV3_bs_itype_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_knot_generation value)
{
    return write_enum(j, KSV3_bs_knot_generation_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_parameterisation value)
{
    return write_enum(j, KSV3_bs_parameterisation_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_periodicity value)
{
    return write_enum(j, KSV3_bs_periodicity_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_planarity value)
{
    return write_enum(j, KSV3_bs_planarity_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_rationality value)
{
    return write_enum(j, KSV3_bs_rationality_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_rigidity value)
{
    return write_enum(j, KSV3_bs_rigidity_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_solving_mode value)
{
    return write_enum(j, KSV3_bs_solving_mode_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_status value)
{
    return write_enum(j, KSV3_bs_status_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_check_result value)
{
    return write_enum(j, KSV3_check_result_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_chirality_status value)
{
    return write_enum(j, KSV3_chirality_status_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_consbal_status value)
{
    return write_enum(j, KSV3_consbal_status_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_d_node_status value)
{
    return write_enum(j, KSV3_d_node_status_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_d_rigidity value)
{
    return write_enum(j, KSV3_d_rigidity_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_d_type value)
{
    return write_enum(j, KSV3_d_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_data_checking_mode value)
{
    return write_enum(j, KSV3_data_checking_mode_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_dimension_to value)
{
    return write_enum(j, KSV3_dimension_to_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_directed_type value)
{
    return write_enum(j, KSV3_directed_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_discontinuity_side value)
{
    return write_enum(j, KSV3_discontinuity_side_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_dof value)
{
    return write_enum(j, KSV3_dof_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_dof_result_status value)
{
    return write_enum(j, KSV3_dof_result_status_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_dof_status value)
{
    return write_enum(j, KSV3_dof_status_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_drag_mode value)
{
    return write_enum(j, KSV3_drag_mode_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_drag_option value)
{
    return write_enum(j, KSV3_drag_option_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_drag_result value)
{
    return write_enum(j, KSV3_drag_result_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_drag_transformation value)
{
    return write_enum(j, KSV3_drag_transformation_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, equation_type value)
{
    return write_enum(j, KSV3_equation_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_ellipse_parameter value)
{
    return write_enum(j, KSV3_ellipse_parameter_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_equation_status value)
{
    return write_enum(j, KSV3_equation_status_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_evaluate_mode value)
{
    return write_enum(j, KSV3_evaluate_mode_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_f_outcome value)
{
    return write_enum(j, KSV3_f_outcome_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_g_node_status value)
{
    return write_enum(j, KSV3_g_node_status_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_g_rigidity value)
{
    return write_enum(j, KSV3_g_rigidity_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_g_type value)
{
    return write_enum(j, KSV3_g_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_half_space value)
{
    return write_enum(j, KSV3_half_space_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_help_points value)
{
    return write_enum(j, KSV3_help_points_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_m_and_e_outcome value)
{
    return write_enum(j, KSV3_m_and_e_outcome_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_measured_status value)
{
    return write_enum(j, KSV3_measured_status_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_move_eval_change value)
{
    return write_enum(j, KSV3_move_eval_change_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_move_eval_mode value)
{
    return write_enum(j, KSV3_move_eval_mode_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_node_type value)
{
    return write_enum(j, KSV3_node_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_option value)
{
    return write_enum(j, KSV3_option_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_outcome value)
{
    return write_enum(j, KSV3_outcome_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_overdefined_region_type value)
{
    return write_enum(j, KSV3_overdefined_region_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_overdefined_regions_return value)
{
    return write_enum(j, KSV3_overdefined_regions_return_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_parametric_type value)
{
    return write_enum(j, KSV3_parametric_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_pcurve_type value)
{
    return write_enum(j, KSV3_pcurve_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_piece_type value)
{
    return write_enum(j, KSV3_piece_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_rigid_accuracy_warning value)
{
    return write_enum(j, KSV3_rigid_accuracy_warning_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_rigidity_info value)
{
    return write_enum(j, KSV3_rigidity_info_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_satisfied_resolutions_return value)
{
    return write_enum(j, KSV3_satisfied_resolutions_return_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_satisfied_status value)
{
    return write_enum(j, KSV3_satisfied_status_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_set_option_return value)
{
    return write_enum(j, KSV3_set_option_return_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_solve_type value)
{
    return write_enum(j, KSV3_solve_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_surface_orientation value)
{
    return write_enum(j, KSV3_surface_orientation_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_tan_alignment value)
{
    return write_enum(j, KSV3_tan_alignment_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_task_outcome value)
{
    return write_enum(j, KSV3_task_outcome_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_torus_type value)
{
    return write_enum(j, KSV3_torus_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_transform_of_set_result value)
{
    return write_enum(j, KSV3_transform_of_set_result_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_undo_mode value)
{
    return write_enum(j, KSV3_undo_mode_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_variable_angle_return value)
{
    return write_enum(j, KSV3_variable_angle_return_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV_csc_bs_ext_type value)
{
    return write_enum(j, KSV3_csc_bs_ext_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV_csc_bs_slack_freedom value)
{
    return write_enum(j, KSV3_csc_bs_slack_freedom_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV_csc_bs_slack_type value)
{
    return write_enum(j, KSV3_csc_bs_slack_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV_csc_bs_type value)
{
    return write_enum(j, KSV3_csc_bs_type_name(value), value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_bias array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_bias_component array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_cp_freedom array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_d_node_status array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_dimension_to array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_drag_option array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_drag_transformation array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_g_type array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_iduration array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_istatus array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_itype array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_m_and_e_outcome array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_move_eval_change array)
{
    return put_enum_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_rigid_accuracy_error array)
{
    return put_enum_array(j, array.data, array.count);
}
