#pragma once
// Journal writers of the enumerated values of the 3D interface and of arrays
// of them: each value by its name, a value without a name as "ERROR->" and the
// number; an array as "[", its elements, "]", or NULL.

#include "solid/journal/interface_enums.h"
#include "solid/journal/journalling.h"

#include <cstdint>

struct KSV3_jarray_bias {
    const KSV3_bias* data;
    std::int32_t count;
};
struct KSV3_jarray_bias_component {
    const KSV3_bias_component* data;
    std::int32_t count;
};
struct KSV3_jarray_cp_freedom {
    const KSV3_bs_cp_freedom* data;
    std::int32_t count;
};
struct KSV3_jarray_d_node_status {
    const KSV3_d_node_status* data;
    std::int32_t count;
};
struct KSV3_jarray_dimension_to {
    const KSV3_dimension_to* data;
    std::int32_t count;
};
struct KSV3_jarray_drag_option {
    const KSV3_drag_option* data;
    std::int32_t count;
};
struct KSV3_jarray_drag_transformation {
    const KSV3_drag_transformation* data;
    std::int32_t count;
};
struct KSV3_jarray_g_type {
    const KSV3_g_type* data;
    std::int32_t count;
};
struct KSV3_jarray_iduration {
    const KSV3_bs_iduration* data;
    std::int32_t count;
};
struct KSV3_jarray_istatus {
    const KSV3_bs_istatus* data;
    std::int32_t count;
};
struct KSV3_jarray_itype {
    const KSV3_bs_itype* data;
    std::int32_t count;
};
struct KSV3_jarray_m_and_e_outcome {
    const KSV3_m_and_e_outcome* data;
    std::int32_t count;
};
struct KSV3_jarray_move_eval_change {
    const KSV3_move_eval_change* data;
    std::int32_t count;
};
struct KSV3_jarray_rigid_accuracy_error {
    const KSV3_rigid_accuracy_warning* data;
    std::int32_t count;
};

// The name, or the "ERROR->" form of the value when the name is null.
KSV3_journalling& write_enum(KSV3_journalling& j, const char* name, std::int32_t value);

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_abort_code value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_abort_response value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_accuracy_warning_return value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_alignment value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bias value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bias_component value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_cp_freedom value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_dependence value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_iduration value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_interp_magnitude value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_istatus value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_itype value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_knot_generation value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_parameterisation value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_periodicity value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_planarity value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_rationality value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_rigidity value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_solving_mode value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_bs_status value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_check_result value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_chirality_status value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_consbal_status value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_d_node_status value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_d_rigidity value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_d_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_data_checking_mode value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_dimension_to value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_directed_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_discontinuity_side value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_dof value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_dof_result_status value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_dof_status value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_drag_mode value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_drag_option value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_drag_result value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_drag_transformation value);
KSV3_journalling& operator<<(KSV3_journalling& j, equation_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_ellipse_parameter value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_equation_status value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_evaluate_mode value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_f_outcome value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_g_node_status value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_g_rigidity value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_g_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_half_space value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_help_points value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_m_and_e_outcome value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_measured_status value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_move_eval_change value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_move_eval_mode value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_node_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_option value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_outcome value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_overdefined_region_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_overdefined_regions_return value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_parametric_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_pcurve_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_piece_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_rigid_accuracy_warning value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_rigidity_info value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_satisfied_resolutions_return value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_satisfied_status value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_set_option_return value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_solve_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_surface_orientation value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_tan_alignment value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_task_outcome value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_torus_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_transform_of_set_result value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_undo_mode value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_variable_angle_return value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV_csc_bs_ext_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV_csc_bs_slack_freedom value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV_csc_bs_slack_type value);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV_csc_bs_type value);

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_bias array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_bias_component array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_cp_freedom array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_d_node_status array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_dimension_to array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_drag_option array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_drag_transformation array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_g_type array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_iduration array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_istatus array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_itype array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_m_and_e_outcome array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_move_eval_change array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_rigid_accuracy_error array);
