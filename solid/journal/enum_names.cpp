#include "solid/journal/enum_names.h"

#include <iterator>

namespace {

// Names of consecutive values from a first value.
struct name_run {
    std::int32_t first;
    const char* const* names;
    std::int32_t count;
};

// Names of scattered values.
struct value_name {
    std::int32_t value;
    const char* name;
};

const char* run_name(const name_run& run, std::int32_t value)
{
    const std::int32_t at = value - run.first;
    return at >= 0 && at < run.count ? run.names[at] : nullptr;
}

template <std::size_t N> const char* scattered_name(const value_name (&table)[N], std::int32_t value)
{
    for (const value_name& entry : table)
        if (entry.value == value)
            return entry.name;
    return nullptr;
}

// The answer of the functions that name a value without a name "?".
constexpr char unnamed[] = "?";

const char* const abort_code_names[] = {
    "KSV3_STARTING_NUMERICAL_SOLVING",
    "KSV3_ABORT_NUMERICAL_SIZE",
    "KSV3_ABORT_OVERDEFINED_ANY",
    "KSV3_ABORT_OVERDEFINED_REGIONS",
    "KSV3_ABORT",
    "KSV3_ABORT_SOLVE_SIZE",
    "KSV3_ABORT_STATUS_CALC_SIZE",
};
const char* const abort_response_names[] = {
    "KSV3_ABORT_NOW",
    "KSV3_ABORT_LATER",
};
const char* const accuracy_warning_return_names[] = {
    "KSV3_AWR_FAILED", "KSV3_AWR_ABORTED", "KSV3_AWR_OPTION_NOT_SET", "KSV3_AWR_NOT_EVALUATED", "KSV3_AWR_SUCCEEDED",
};
const char* const alignment_names[] = {
    "KSV3_ALIGNMENT_NOT_SPECIFIED",
    "KSV3_ALIGNMENT_ALIGN",
    "KSV3_ALIGNMENT_ANTI_ALIGN",
};
const char* const bias_names[] = {
    "KSV3_BIAS_TRANSFORM_STRONG",
    "KSV3_BIAS_TRANSFORM_WEAK",
};
const char* const bias_component_names[] = {
    "KSV3_BIAS_COMPONENT_WHOLE",     "KSV3_BIAS_COMPONENT_CENTRE_POINT",      "KSV3_BIAS_COMPONENT_AXIS",
    "KSV3_BIAS_COMPONENT_DIRECTION", "KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM1", "KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2",
};
const char* const bs_cp_freedom_names[] = {
    "KSV3_BS_CP_FREEDOM_FREE",
    "KSV3_BS_CP_FREEDOM_FIXED",
};
const value_name bs_mask_bit_names[] = {
    {1, "KSV3_BS_RIGIDITY"},
    {2, "KSV3_BS_PERIODICITY"},
    {4, "KSV3_BS_RATIONALITY"},
    {8, "KSV3_BS_PLANARITY"},
    {16, "KSV3_BS_DEPENDENCE"},
    {32, "KSV3_BS_SOLVING_MODE"},
    {64, "KSV3_BS_PARAMETERISATION"},
    {128, "KSV3_BS_KNOT_GENERATION"},
    {256, "KSV3_BS_DEGREE"},
    {512, "KSV3_BS_KNOT_VECTOR"},
    {1024, "KSV3_BS_CP_N"},
    {2048, "KSV3_BS_CP_G_NODES"},
    {4096, "KSV3_BS_CP_VECTORS"},
    {8192, "KSV3_BS_CP_WEIGHTS"},
    {16384, "KSV3_BS_CP_FREEDOMS"},
    {32768, "KSV3_BS_INTERP_N"},
    {65536, "KSV3_BS_INTERP_G_NODES"},
    {131072, "KSV3_BS_INTERP_VECTORS"},
    {262144, "KSV3_BS_INTERP_PARAMETERS"},
    {524288, "KSV3_BS_INTERP_TYPES"},
    {1048576, "KSV3_BS_INTERP_WEIGHTS"},
    {2097152, "KSV3_BS_INTERP_DURATIONS"},
    {4194304, "KSV3_BS_INTERP_STATUSES"},
    {8388608, "KSV3_BS_INTERP_CON_BAL"},
    {16777216, "KSV3_BS_INTERP_D_STATUSES"},
    {33554432, "KSV3_BS_INTERP_MAGNITUDE"},
};
const char* const bs_dependence_names[] = {
    "KSV3_BS_DEPENDENCE_CP",
    "KSV3_BS_DEPENDENCE_INTERP",
};
const char* const bs_iduration_names[] = {
    "KSV3_BS_IDURATION_REFRESH_ONLY",
    "KSV3_BS_IDURATION_ALWAYS",
    "KSV3_BS_IDURATION_CREATION_ONLY",
};
const char* const bs_interp_magnitude_names[] = {
    "KSV3_BS_INTERP_MAGNITUDE_FIXED",
    "KSV3_BS_INTERP_MAGNITUDE_VARIABLE",
};
const char* const bs_istatus_names[] = {
    "KSV3_BS_ISTATUS_SOLVED",
    "KSV3_BS_ISTATUS_REMOVED",
    "KSV3_BS_ISTATUS_OVER_DEFINED",
    "KSV3_BS_ISTATUS_NOT_SOLVED",
};
const char* const bs_itype_names[] = {
    "KSV3_BS_ITYPE_COI",       "KSV3_BS_ITYPE_G_COI",      "KSV3_BS_ITYPE_DERIV1",     "KSV3_BS_ITYPE_DERIV2",
    "KSV3_BS_ITYPE_CURVATURE", "KSV3_BS_ITYPE_DERIV1_DIR", "KSV3_BS_ITYPE_DERIV1_LEN",
};
const char* const bs_knot_generation_names[] = {
    "KSV3_BS_KNOT_GENERATION_MODE1",
    "KSV3_BS_KNOT_GENERATION_MODE2",
};
const char* const bs_parameterisation_names[] = {
    "KSV3_BS_PARAMETERISATION_FIXED",           "KSV3_BS_PARAMETERISATION_VARIABLE",
    "KSV3_BS_PARAMETERISATION_CHORD_LENGTH",    "KSV3_BS_PARAMETERISATION_CENTRIPETAL",
    "KSV3_BS_PARAMETERISATION_CHORD_LENGTH_52",
};
const char* const bs_periodicity_names[] = {
    "KSV3_BS_PERIODICITY_NON_PER",
    "KSV3_BS_PERIODICITY_PER",
};
const char* const bs_planarity_names[] = {
    "KSV3_BS_PLANARITY_NON_PLA",
    "KSV3_BS_PLANARITY_PLA",
};
const char* const bs_rationality_names[] = {
    "KSV3_BS_RATIONALITY_NON_RAT",
    "KSV3_BS_RATIONALITY_RAT",
};
const value_name bs_rigidity_names[] = {
    {0, "KSV3_BS_RIGIDITY_RIGID"},
    {2, "KSV3_BS_RIGIDITY_FLEXIBLE"},
};
const char* const bs_solving_mode_names[] = {
    "KSV3_BS_SOLVING_MODE_STANDARD",
    "KSV3_BS_SOLVING_MODE_LOCAL",
};
const char* const bs_status_names[] = {
    "KSV3_BS_STATUS_OK",           "KSV3_BS_STATUS_NOT_A_SPLINE", "KSV3_BS_STATUS_BAD_DATA",
    "KSV3_BS_STATUS_OVER_DEFINED", "KSV3_BS_STATUS_NOT_SOLVED",
};
const value_name bs_surface_mask_bit_names[] = {
    {1, "KSV3_BS_SURFACE_RIGIDITY"},       {2, "KSV3_BS_SURFACE_U_PERIODICITY"},   {4, "KSV3_BS_SURFACE_V_PERIODICITY"},
    {8, "KSV3_BS_SURFACE_RATIONALITY"},    {16, "KSV3_BS_SURFACE_U_DEGREE"},       {32, "KSV3_BS_SURFACE_V_DEGREE"},
    {64, "KSV3_BS_SURFACE_U_KNOT_VECTOR"}, {128, "KSV3_BS_SURFACE_V_KNOT_VECTOR"}, {256, "KSV3_BS_SURFACE_U_CP_N"},
    {512, "KSV3_BS_SURFACE_V_CP_N"},       {1024, "KSV3_BS_SURFACE_CP_VECTORS"},   {2048, "KSV3_BS_SURFACE_CP_WEIGHTS"},
};
const char* const check_result_names[] = {
    "KSV3_CHECK_POSSIBLE",
    "KSV3_CHECK_UNKNOWN",
    "KSV3_CHECK_NOT_POSSIBLE",
    "KSV3_CHECK_NOT_EVALUATED",
};
const char* const chirality_status_names[] = {
    "KSV3_CHIRALITY_NOT_EVALUATED",
    "KSV3_CHIRALITY_NOT_CHANGEABLE",
    "KSV3_CHIRALITY_CHANGEABLE",
};
const char* const consbal_status_names[] = {
    "KSV3_CONSBAL_COMPLETED",
    "KSV3_CONSBAL_INCOMPLETE",
    "KSV3_CONSBAL_NOT_EVALUATED",
};
const char* const d_node_status_names[] = {
    "KSV3_D_UNKNOWN",
    "KSV3_D_OVER_DEFINED",
    "KSV3_D_NOT_CONSISTENT",
    "KSV3_D_NOT_CONSISTENT_DIMENSIONS",
    "KSV3_D_NOT_CONSISTENT_OTHER",
    "KSV3_D_NOT_CONSISTENT_UNKNOWN",
    "KSV3_D_NOT_CHANGED",
    "KSV3_D_BETWEEN_SET_MEMBERS",
    "KSV3_D_BETWEEN_FIXED",
    "KSV3_D_CONSTRAINS_RIGID",
    "KSV3_D_NOT_SOLVED",
    "KSV3_D_SOLVED",
};
const char* const d_rigidity_names[] = {
    "KSV3_DIMENSION_NON_RIGID",
    "KSV3_DIMENSION_RIGID",
};
const value_name d_type_names[] = {
    {0, "KSV3_DISTANCE"},
    {1, "KSV3_ANGLE"},
    {2, "KSV3_CONCENTRIC"},
    {3, "KSV3_RADIUS"},
    {4, "KSV3_PARALLEL"},
    {5, "KSV3_PERPENDICULAR"},
    {6, "KSV3_COINCIDENT"},
    {7, "KSV3_TANGENT"},
    {10, "KSV3_MAJOR_RADIUS"},
    {11, "KSV3_MINOR_RADIUS"},
    {12, "KSV3_EQUAL_RADIUS"},
    {14, "KSV3_MIDPOINT"},
    {15, "KSV3_DEPENDENCE"},
    {17, "KSV3_EQUAL_PARAMETER"},
    {19, "KSV3_EQUAL_DIRECTION"},
    {20, "KSV3_EQUAL_CURVATURE"},
    {21, "KSV3_EQUAL_FIRST_DERIVATIVE"},
    {22, "KSV3_EQUAL_SECOND_DERIVATIVE"},
    {25, "KSV3_CURVE_LENGTH"},
    {50, "KSV3_SYMMETRIC"},
    {51, "KSV3_HALF_ANGLE"},
    {52, "KSV3_COINCIDENT_AROUND_SPINE"},
    {53, "KSV3_COINCIDENT_WITH_SPINE"},
    {56, "KSV3_EQUAL_HALF_ANGLE"},
    {59, "KSV3_EQUAL_CURVATURE_VECTOR"},
    {60, "KSV3_ANGLE_PLANAR"},
    {61, "KSV3_SURFACE_NORMAL"},
    {62, "KSV3_PATTERNED"},
    {63, "KSV3_PATTERN_VALUE"},
    {64, "KSV3_EQUAL_DISTANCED"},
};
const char* const data_checking_mode_names[] = {
    "KSV3_DATA_CHECKING_OFF",
    "KSV3_DATA_CHECKING_DEFAULT",
    "KSV3_DATA_CHECKING_EXTRA",
    "KSV3_DATA_CHECKING_ALL",
};
const char* const dimension_to_names[] = {
    "KSV3_DIMENSION_TO_NOT_SPECIFIED", "KSV3_DIMENSION_TO_EXTERIOR",   "KSV3_DIMENSION_TO_CENTRE_POINT",
    "KSV3_DIMENSION_TO_AXIS",          "KSV3_DIMENSION_TO_PLANE",      "KSV3_DIMENSION_TO_SPINE",
    "KSV3_DIMENSION_TO_APEX",          "KSV3_DIMENSION_TO_MAJOR_AXIS",
};
const char* const directed_type_names[] = {
    "KSV3_NOT_DIRECTED",
    "KSV3_FIXED_DIRECTION",
    "KSV3_PARALLEL_TO_GEOM",
};
const char* const discontinuity_side_names[] = {
    "KSV3_DS_LOWER",
    "KSV3_DS_UPPER",
    "KSV3_DS_NO_DISCONTINUITY",
};
const value_name dof_names[] = {
    {0, "KSV3_DOF_GEOMETRIES_ONLY"},
    {6, "KSV3_DOF_ALL"},
};
const char* const dof_result_status_names[] = {
    "KSV3_DOF_NOT_EVALUATED",
    "KSV3_DOF_UNKNOWN",
    "KSV3_DOF_SUCCEED",
};
const char* const dof_status_names[] = {
    "KSV3_DOF_NOT_USED",
    "KSV3_DOF_STATIC",
    "KSV3_DOF_FREE",
    "KSV3_DOF_INSTANTANEOUS",
    "KSV3_DOF_STATIC_NORMAL",
    "KSV3_DOF_FREE_NORMAL",
    "KSV3_DOF_INSTANTANEOUS_NORMAL",
};
const char* const drag_mode_names[] = {
    "KSV3_DRAG_MINIMUM_MOVE",
    "KSV3_DRAG_MAXIMUM_MOVE",
    "KSV3_DRAG_NO_PROPAGATION",
    "KSV3_DRAG_RELAXATION",
};
const char* const drag_option_names[] = {
    "KSV3_DRAG_POSSIBLE",
    "KSV3_DRAG_SPECIFIC",
};
const char* const drag_result_names[] = {
    "KSV3_DRAG_SUCCEEDED",
    "KSV3_DRAG_FAILED",
};
const char* const drag_transformation_names[] = {
    "KSV3_DT_TRANSLATION",  "KSV3_DT_AXIAL_ROTATION", "KSV3_DT_GENERAL",     "KSV3_DT_RADIUS",
    "KSV3_DT_MINOR_RADIUS", "KSV3_DT_HALF_ANGLE",     "KSV3_DT_ALONG_CURVE", "KSV3_DT_DO_NOT_MOVE",
};
const char* const equation_type_names[] = {
    "KSV3_LINEAR_EQUATION",
    "KSV3_NON_LINEAR_EQUATION",
    "KSV3_LINEAR_INEQUALITY",
};
const char* const ellipse_parameter_names[] = {
    "KSV3_ELLIPSE_PARAMETER_PARAMETER",
    "KSV3_ELLIPSE_PARAMETER_VECTOR",
};
const char* const equation_status_names[] = {
    "KSV3_EQUATION_OK",
    "KSV3_EQUATION_FAIL",
};
const char* const evaluate_mode_names[] = {
    "KSV3_EVALUATE_STANDARD",
    "KSV3_EVALUATE_RELAXATION",
    "KSV3_EVALUATE_NO_PROPAGATION",
};
const char* const f_outcome_names[] = {
    "KSV3_F_OUTCOME_OK",
    "KSV3_F_OUTCOME_ERROR",
    "KSV3_F_OUTCOME_NOT_IMPLEMENTED",
    "KSV3_F_OUTCOME_NOT_REGISTERED",
};
const char* const g_node_status_names[] = {
    "KSV3_G_UNKNOWN",
    "KSV3_G_FIXED",
    "KSV3_G_OVER_DEFINED",
    "KSV3_G_NOT_CONSISTENT",
    "KSV3_G_NOT_CONSISTENT_DIMENSIONS",
    "KSV3_G_NOT_CONSISTENT_OTHER",
    "KSV3_G_NOT_CONSISTENT_UNKNOWN",
    "KSV3_G_NOT_CHANGED",
    "KSV3_G_WELL_DEFINED",
    "KSV3_G_UNDER_DEFINED",
    "KSV3_G_WITHIN_BOUNDS",
};
const char* const g_rigidity_names[] = {
    "KSV3_GEOMETRY_NON_RIGID",
    "KSV3_GEOMETRY_RIGID",
};
const value_name g_type_names[] = {
    {0, "KSV3_POINT"},
    {1, "KSV3_LINE"},
    {2, "KSV3_CIRCLE"},
    {3, "KSV3_PLANE"},
    {4, "KSV3_CYLINDER"},
    {5, "KSV3_SPHERE"},
    {6, "KSV3_SWEEP_SURFACE"},
    {7, "KSV3_PARAMETRIC_SURFACE"},
    {8, "KSV3_PARAMETRIC_CURVE"},
    {9, "KSV3_SPLINE_CURVE"},
    {10, "KSV3_SET"},
    {11, "KSV3_TORUS"},
    {12, "KSV3_CONE"},
    {13, "KSV3_ELLIPSE"},
    {14, "KSV3_SPLINE_SURFACE"},
    {15, "KSV3_SPIN_SURFACE"},
    {16, "KSV3_LINEAR_PATTERN"},
    {18, "KSV3_CIRCULAR_PATTERN"},
    {19, "KSV3_SWEEP_SPLINE_SURFACE"},
    {20, "KSV3_EQUAL_DISTANCE"},
    {21, "KSV3_SPIN_SPLINE_SURFACE"},
};
const value_name gs_mask_bit_names[] = {
    {1, "KSV3_GS_TYPE"},      {2, "KSV3_GS_GENERATOR_BS"}, {4, "KSV3_GS_GENERATOR_GNODE"},
    {8, "KSV3_GS_DIRECTION"}, {16, "KSV3_GS_BASEPOINT"},
};
const value_name gs_status_bit_names[] = {
    {1, "KSV3_GS_STATUS_UNDEFINED_ERROR"},
    {2, "KSV3_GS_STATUS_INVALID_GENERATOR"},
    {4, "KSV3_GS_STATUS_SWEEP_GENERATOR_NOT_G1_CONTINUOUS"},
    {8, "KSV3_GS_STATUS_SWEEP_DIRECTION_INCORRECT"},
};
const char* const half_space_names[] = {
    "KSV3_HALF_SPACE_NOT_SPECIFIED",
    "KSV3_HALF_SPACE_POSITIVE",
    "KSV3_HALF_SPACE_NEGATIVE",
};
const char* const help_points_names[] = {
    "KSV3_DIM_TO_HELP_POINT",
    "KSV3_DIM_TO_BOUNDARY",
    "KSV3_DIM_TO_CENTRE",
    "KSV3_DIM_TO_INTERNAL_HELP_POINT",
};
const value_name journal_option_names[] = {
    {0, "KSV3_JOU_OPT_OFF"},  {1, "KSV3_JOU_OPT_ON"},       {2, "KSV3_JOU_OPT_XMIT_START"},
    {4, "KSV3_JOU_OPT_XMIT"}, {8, "KSV3_JOU_OPT_XMIT_INC"}, {16, "KSV3_JOU_OPT_FRU_OFF"},
};
const char* const m_and_e_outcome_names[] = {
    "KSV3_M_AND_E_SOLVED_EXACTLY",
    "KSV3_M_AND_E_SOLVED",
    "KSV3_M_AND_E_FAILED",
};
const char* const measured_status_names[] = {
    "KSV3_MEASURED_STATUS_UNSUPPORTED_TYPE",
    "KSV3_MEASURED_STATUS_CANNOT_MEASURE",
    "KSV3_MEASURED_STATUS_MEASURED",
};
const char* const move_eval_change_names[] = {
    "KSV3_MOVE_EVAL_TRANSFORM",    "KSV3_MOVE_EVAL_RADIUS",     "KSV3_MOVE_EVAL_MAJOR_RADIUS",
    "KSV3_MOVE_EVAL_MINOR_RADIUS", "KSV3_MOVE_EVAL_HALF_ANGLE",
};
const char* const move_eval_mode_names[] = {
    "KSV3_MOVE_EVAL_STANDARD",
    "KSV3_MOVE_EVAL_RELAXATION",
    "KSV3_MOVE_EVAL_MINIMUM_MOVE",
};
const char* const node_type_names[] = {
    "KSV3_G_NODE", "KSV3_D_NODE", "KSV3_R_NODE", "KSV3_E_NODE", "KSV3_V_NODE", "KSV3_P_NODE",
};
const char* const option_names[] = {
    "KSV3_OP_STATUS_240",
    "KSV3_OP_STATUS_250",
    "KSV3_OP_STATUS_260",
    "KSV3_OP_STATUS_CURRENT",
    "KSV3_OP_RIGID_TO_FIXED_ON",
    "KSV3_OP_RIGID_TO_FIXED_OFF",
    "KSV3_OP_ANALYSE_OVERDEFINED_ON",
    "KSV3_OP_ANALYSE_OVERDEFINED_OFF",
    "KSV3_OP_OVER_DEFINED_SET_STATUS_ADJUSTMENT_ON",
    "KSV3_OP_OVER_DEFINED_SET_STATUS_ADJUSTMENT_OFF",
    "KSV3_OP_EVAL_RESOLVE_NOT_CONSISTENT_OFF",
    "KSV3_OP_EVAL_RESOLVE_NOT_CONSISTENT_ON",
    "KSV3_OP_DRAG_RESOLVE_NOT_CONSISTENT_OFF",
    "KSV3_OP_DRAG_RESOLVE_NOT_CONSISTENT_ON",
    "KSV3_OP_WITHIN_BOUNDS_WITHIN_ON",
    "KSV3_OP_WITHIN_BOUNDS_WELL_DEFINED",
    "KSV3_OP_WITHIN_BOUNDS_UNDER_DEFINED",
    "KSV3_OP_RE_EVAL_STATUSES_FROM_RESET_OFF",
    "KSV3_OP_RE_EVAL_STATUSES_FROM_RESET_ON",
    "KSV3_OP_USE_OPENMP_OFF",
    "KSV3_OP_USE_OPENMP_ON",
    "KSV3_OP_STRICT_PCURVE_ORDER_POINTS",
    "KSV3_OP_STRICT_PCURVE_ORDER_NONE",
    "KSV3_OP_HELP_POINTS_V46_OFF",
    "KSV3_OP_HELP_POINTS_V46_ON",
    "KSV3_OP_BOUNDED_DIMENSIONS_V48",
    "KSV3_OP_BOUNDED_DIMENSIONS_DEFAULT",
    "KSV3_OP_MINIMUM_MOVE_MODE_STRICT",
    "KSV3_OP_MINIMUM_MOVE_MODE_LOCAL",
};
const char* const outcome_names[] = {
    "KSV3_OUTCOME_SUCCEEDED",
    "KSV3_OUTCOME_INVALID_PARAMETERS",
    "KSV3_OUTCOME_FAILED",
};
const char* const overdefined_region_type_names[] = {
    "KSV3_ORT_CLASS_CONTRADICTION_PARALLEL",
    "KSV3_ORT_CLASS_CONTRADICTION_POSITION",
    "KSV3_ORT_GENERAL",
    "KSV3_ORT_ORPHANED",
};
const char* const overdefined_regions_return_names[] = {
    "KSV3_ORR_NOT_EVALUATED",
    "KSV3_ORR_NOT_OVER_DEFINED",
    "KSV3_ORR_OVER_DEFINED",
};
const char* const parametric_type_names[] = {
    "KSV3_PARAMETRIC_PERIODIC",
    "KSV3_PARAMETRIC_BOUNDED",
};
const char* const pcurve_type_names[] = {
    "KSV3_PCURVE_NON_PLANAR",
    "KSV3_PCURVE_PLANAR",
};
const value_name piece_type_names[] = {
    {0, "KSV3_PT_D_NODE"},
    {1, "KSV3_PT_R_NODE"},
    {2, "KSV3_PT_E_NODE"},
    {3, "KSV3_PT_P_NODE_FIXED"},
    {4, "KSV3_PT_G_NODE_RIGID"},
    {5, "KSV3_PT_G_NODE_FIXED"},
    {6, "KSV3_PT_G_NODE"},
    {20, "KSV3_PT_D_IMPLIED_PARALLEL"},
    {21, "KSV3_PT_D_IMPLIED_PERPENDICULAR"},
    {22, "KSV3_PT_D_IMPLIED_COINCIDENT"},
    {23, "KSV3_PT_D_IMPLIED_EQUAL_RADIUS"},
    {24, "KSV3_PT_D_IMPLIED_EQUAL_MINOR_RADIUS"},
    {25, "KSV3_PT_D_IMPLIED_EQUAL_HALF_ANGLE"},
    {40, "KSV3_PT_IMPLIED_PARALLEL"},
    {41, "KSV3_PT_IMPLIED_PERPENDICULAR"},
    {42, "KSV3_PT_IMPLIED_COINCIDENT"},
    {60, "KSV3_PT_RIGID_PARALLEL"},
    {61, "KSV3_PT_RIGID_PERPENDICULAR"},
    {62, "KSV3_PT_RIGID_ANGLE"},
    {63, "KSV3_PT_RIGID_COINCIDENT"},
    {64, "KSV3_PT_RIGID_DISTANCE"},
    {80, "KSV3_PT_CLASS_PARALLEL"},
    {81, "KSV3_PT_CLASS_CONCENTRIC"},
    {82, "KSV3_PT_CLASS_PLANAR"},
};
const char* const rigid_accuracy_warning_names[] = {
    "KSV3_RAW_NEAR_PARALLEL",
    "KSV3_RAW_NEAR_PERPENDICULAR",
    "KSV3_RAW_NEAR_COINCIDENCE",
    "KSV3_RAW_INACCURATE_DIRECTION_BETWEEN",
};
const char* const rigidity_info_names[] = {
    "KSV3_RIGIDITY_NOT_EVALUATED",
    "KSV3_RIGIDITY_NOT_RIGID",
    "KSV3_RIGIDITY_RIGID_TO_FIXED",
    "KSV3_RIGIDITY_UNKNOWN",
};
const char* const satisfied_resolutions_return_names[] = {
    "KSV3_SRR_SUCCEEDED",
    "KSV3_SRR_ERROR",
    "KSV3_SRR_FAILED",
};
const char* const satisfied_status_names[] = {
    "KSV3_SS_INVALID_RESOLUTION", "KSV3_SS_NOT_SATISFIED", "KSV3_SS_UNSUPPORTED_TYPE",
    "KSV3_SS_SATISFIED",          "KSV3_SS_NOT_CHECKED",
};
const char* const set_option_return_names[] = {
    "KSV3_SET_OPT_OK_CHANGE",     "KSV3_SET_OPT_OK_NO_CHANGE", "KSV3_SET_OPT_INVALID_KEY",
    "KSV3_SET_OPT_INVALID_VALUE", "KSV3_SET_OPT_ERROR",
};
const char* const solve_type_names[] = {
    "KSV3_FULL",
    "KSV3_INCREMENTAL",
};
const char* const surface_orientation_names[] = {
    "KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED",
    "KSV3_SURFACE_ORIENTATION_ALIGN",
    "KSV3_SURFACE_ORIENTATION_ANTI_ALIGN",
};
const char* const tan_alignment_names[] = {
    "KSV3_TAN_ALIGNMENT_EQUAL",
    "KSV3_TAN_ALIGNMENT_OPPOSITE",
    "KSV3_TAN_ALIGNMENT_CURRENT",
    "KSV3_TAN_ALIGNMENT_FREE",
};
const char* const task_outcome_names[] = {
    "KSV3_TASK_OUTCOME_OK",
    "KSV3_TASK_OUTCOME_INVALID",
    "KSV3_TASK_OUTCOME_ABORTED",
};
const char* const torus_type_names[] = {
    "KSV3_WHOLE_TORUS",
    "KSV3_APPLE_TORUS",
    "KSV3_LEMON_TORUS",
};
const char* const transform_of_set_result_names[] = {
    "KSV3_TOSR_NOT_RETURNED",
    "KSV3_TOSR_RETURNED",
};
const char* const undo_mode_names[] = {
    "KSV3_UNDO_TO_INITIAL",
    "KSV3_UNDO_TO_PREVIOUS",
};
const char* const variable_angle_return_names[] = {
    "KSV3_VARIABLE_ANGLE_KEEP",
    "KSV3_VARIABLE_ANGLE_VALUE",
};
const char* const csc_bs_ext_type_names[] = {
    "ZRK_CSC_BS_EXT_FORWARD",
    "ZRK_CSC_BS_EXT_BACKWARD",
};
const char* const csc_bs_slack_freedom_names[] = {
    "ZRK_CSC_BS_SLACK_FREEDOM_FREE",
    "ZRK_CSC_BS_SLACK_FREEDOM_FIXED",
};
const char* const csc_bs_slack_type_names[] = {
    "ZRK_CSC_BS_SLACK_PERCENTAGE",           "ZRK_CSC_BS_SLACK_ADDITIONAL",           "ZRK_CSC_BS_SLACK_TOTAL",
    "ZRK_CSC_BS_SLACK_TOTAL_PERCENTAGE",     "ZRK_CSC_BS_SLACK_TOTAL_ADDITIONAL",     "ZRK_CSC_BS_SLACK_PROJECTED",
    "ZRK_CSC_BS_SLACK_PROJECTED_PERCENTAGE", "ZRK_CSC_BS_SLACK_PROJECTED_ADDITIONAL",
};
const char* const csc_bs_type_names[] = {
    "ZRK_CSC_BS_CUBIC_BEZIER",
    "ZRK_CSC_BS_CUBIC_BEZIER_SLACKED",
    "ZRK_CSC_BS_CUBIC_BEZIER_MAX_CURVATURE",
    "ZRK_CSC_BS_CUBIC_BEZIER_MAX_CURVATURE_SLACKED",
};

} // namespace

const char* KSV3_abort_code_name(std::int32_t value)
{
    return run_name({0, abort_code_names, static_cast<std::int32_t>(std::size(abort_code_names))}, value);
}

const char* KSV3_abort_response_name(std::int32_t value)
{
    return run_name({0, abort_response_names, static_cast<std::int32_t>(std::size(abort_response_names))}, value);
}

const char* KSV3_accuracy_warning_return_name(std::int32_t value)
{
    return run_name(
        {0, accuracy_warning_return_names, static_cast<std::int32_t>(std::size(accuracy_warning_return_names))}, value);
}

const char* KSV3_alignment_name(std::int32_t value)
{
    return run_name({0, alignment_names, static_cast<std::int32_t>(std::size(alignment_names))}, value);
}

const char* KSV3_bias_name(std::int32_t value)
{
    return run_name({1, bias_names, static_cast<std::int32_t>(std::size(bias_names))}, value);
}

const char* KSV3_bias_component_name(std::int32_t value)
{
    return run_name({0, bias_component_names, static_cast<std::int32_t>(std::size(bias_component_names))}, value);
}

const char* KSV3_bs_cp_freedom_name(std::int32_t value)
{
    return run_name({0, bs_cp_freedom_names, static_cast<std::int32_t>(std::size(bs_cp_freedom_names))}, value);
}

const char* KSV3_bs_mask_bit_name(std::int32_t value)
{
    return scattered_name(bs_mask_bit_names, value);
}

const char* KSV3_bs_dependence_name(std::int32_t value)
{
    return run_name({0, bs_dependence_names, static_cast<std::int32_t>(std::size(bs_dependence_names))}, value);
}

const char* KSV3_bs_iduration_name(std::int32_t value)
{
    return run_name({0, bs_iduration_names, static_cast<std::int32_t>(std::size(bs_iduration_names))}, value);
}

const char* KSV3_bs_interp_magnitude_name(std::int32_t value)
{
    return run_name({0, bs_interp_magnitude_names, static_cast<std::int32_t>(std::size(bs_interp_magnitude_names))},
                    value);
}

const char* KSV3_bs_istatus_name(std::int32_t value)
{
    return run_name({0, bs_istatus_names, static_cast<std::int32_t>(std::size(bs_istatus_names))}, value);
}

const char* KSV3_bs_itype_name(std::int32_t value)
{
    return run_name({0, bs_itype_names, static_cast<std::int32_t>(std::size(bs_itype_names))}, value);
}

const char* KSV3_bs_knot_generation_name(std::int32_t value)
{
    return run_name({0, bs_knot_generation_names, static_cast<std::int32_t>(std::size(bs_knot_generation_names))},
                    value);
}

const char* KSV3_bs_parameterisation_name(std::int32_t value)
{
    return run_name({0, bs_parameterisation_names, static_cast<std::int32_t>(std::size(bs_parameterisation_names))},
                    value);
}

const char* KSV3_bs_periodicity_name(std::int32_t value)
{
    return run_name({0, bs_periodicity_names, static_cast<std::int32_t>(std::size(bs_periodicity_names))}, value);
}

const char* KSV3_bs_planarity_name(std::int32_t value)
{
    return run_name({0, bs_planarity_names, static_cast<std::int32_t>(std::size(bs_planarity_names))}, value);
}

const char* KSV3_bs_rationality_name(std::int32_t value)
{
    return run_name({0, bs_rationality_names, static_cast<std::int32_t>(std::size(bs_rationality_names))}, value);
}

const char* KSV3_bs_rigidity_name(std::int32_t value)
{
    return scattered_name(bs_rigidity_names, value);
}

const char* KSV3_bs_solving_mode_name(std::int32_t value)
{
    return run_name({0, bs_solving_mode_names, static_cast<std::int32_t>(std::size(bs_solving_mode_names))}, value);
}

const char* KSV3_bs_status_name(std::int32_t value)
{
    return run_name({0, bs_status_names, static_cast<std::int32_t>(std::size(bs_status_names))}, value);
}

const char* KSV3_bs_surface_mask_bit_name(std::int32_t value)
{
    return scattered_name(bs_surface_mask_bit_names, value);
}

const char* KSV3_check_result_name(std::int32_t value)
{
    return run_name({0, check_result_names, static_cast<std::int32_t>(std::size(check_result_names))}, value);
}

const char* KSV3_chirality_status_name(std::int32_t value)
{
    return run_name({0, chirality_status_names, static_cast<std::int32_t>(std::size(chirality_status_names))}, value);
}

const char* KSV3_consbal_status_name(std::int32_t value)
{
    return run_name({0, consbal_status_names, static_cast<std::int32_t>(std::size(consbal_status_names))}, value);
}

const char* KSV3_d_node_status_name(std::int32_t value)
{
    return run_name({0, d_node_status_names, static_cast<std::int32_t>(std::size(d_node_status_names))}, value);
}

const char* KSV3_d_rigidity_name(std::int32_t value)
{
    return run_name({0, d_rigidity_names, static_cast<std::int32_t>(std::size(d_rigidity_names))}, value);
}

const char* KSV3_d_type_name(std::int32_t value)
{
    return scattered_name(d_type_names, value);
}

const char* KSV3_data_checking_mode_name(std::int32_t value)
{
    return run_name({0, data_checking_mode_names, static_cast<std::int32_t>(std::size(data_checking_mode_names))},
                    value);
}

const char* KSV3_dimension_to_name(std::int32_t value)
{
    return run_name({0, dimension_to_names, static_cast<std::int32_t>(std::size(dimension_to_names))}, value);
}

const char* KSV3_directed_type_name(std::int32_t value)
{
    return run_name({0, directed_type_names, static_cast<std::int32_t>(std::size(directed_type_names))}, value);
}

const char* KSV3_discontinuity_side_name(std::int32_t value)
{
    return run_name({0, discontinuity_side_names, static_cast<std::int32_t>(std::size(discontinuity_side_names))},
                    value);
}

const char* KSV3_dof_name(std::int32_t value)
{
    return scattered_name(dof_names, value);
}

const char* KSV3_dof_result_status_name(std::int32_t value)
{
    return run_name({0, dof_result_status_names, static_cast<std::int32_t>(std::size(dof_result_status_names))}, value);
}

const char* KSV3_dof_status_name(std::int32_t value)
{
    return run_name({0, dof_status_names, static_cast<std::int32_t>(std::size(dof_status_names))}, value);
}

const char* KSV3_drag_mode_name(std::int32_t value)
{
    return run_name({0, drag_mode_names, static_cast<std::int32_t>(std::size(drag_mode_names))}, value);
}

const char* KSV3_drag_option_name(std::int32_t value)
{
    return run_name({0, drag_option_names, static_cast<std::int32_t>(std::size(drag_option_names))}, value);
}

const char* KSV3_drag_result_name(std::int32_t value)
{
    return run_name({0, drag_result_names, static_cast<std::int32_t>(std::size(drag_result_names))}, value);
}

const char* KSV3_drag_transformation_name(std::int32_t value)
{
    return run_name({0, drag_transformation_names, static_cast<std::int32_t>(std::size(drag_transformation_names))},
                    value);
}

const char* KSV3_equation_type_name(std::int32_t value)
{
    return run_name({0, equation_type_names, static_cast<std::int32_t>(std::size(equation_type_names))}, value);
}

const char* KSV3_ellipse_parameter_name(std::int32_t value)
{
    return run_name({0, ellipse_parameter_names, static_cast<std::int32_t>(std::size(ellipse_parameter_names))}, value);
}

const char* KSV3_equation_status_name(std::int32_t value)
{
    return run_name({0, equation_status_names, static_cast<std::int32_t>(std::size(equation_status_names))}, value);
}

const char* KSV3_evaluate_mode_name(std::int32_t value)
{
    return run_name({0, evaluate_mode_names, static_cast<std::int32_t>(std::size(evaluate_mode_names))}, value);
}

const char* KSV3_f_outcome_name(std::int32_t value)
{
    return run_name({0, f_outcome_names, static_cast<std::int32_t>(std::size(f_outcome_names))}, value);
}

const char* KSV3_g_node_status_name(std::int32_t value)
{
    return run_name({0, g_node_status_names, static_cast<std::int32_t>(std::size(g_node_status_names))}, value);
}

const char* KSV3_g_rigidity_name(std::int32_t value)
{
    return run_name({0, g_rigidity_names, static_cast<std::int32_t>(std::size(g_rigidity_names))}, value);
}

const char* KSV3_g_type_name(std::int32_t value)
{
    return scattered_name(g_type_names, value);
}

const char* KSV3_gs_mask_bit_name(std::int32_t value)
{
    const char* name = scattered_name(gs_mask_bit_names, value);
    return name != nullptr ? name : unnamed;
}

const char* KSV3_gs_status_bit_name(std::int32_t value)
{
    const char* name = scattered_name(gs_status_bit_names, value);
    return name != nullptr ? name : unnamed;
}

const char* KSV3_half_space_name(std::int32_t value)
{
    return run_name({0, half_space_names, static_cast<std::int32_t>(std::size(half_space_names))}, value);
}

const char* KSV3_help_points_name(std::int32_t value)
{
    return run_name({0, help_points_names, static_cast<std::int32_t>(std::size(help_points_names))}, value);
}

const char* KSV3_journal_option_name(std::int32_t value)
{
    return scattered_name(journal_option_names, value);
}

const char* KSV3_m_and_e_outcome_name(std::int32_t value)
{
    return run_name({0, m_and_e_outcome_names, static_cast<std::int32_t>(std::size(m_and_e_outcome_names))}, value);
}

const char* KSV3_measured_status_name(std::int32_t value)
{
    return run_name({0, measured_status_names, static_cast<std::int32_t>(std::size(measured_status_names))}, value);
}

const char* KSV3_move_eval_change_name(std::int32_t value)
{
    return run_name({0, move_eval_change_names, static_cast<std::int32_t>(std::size(move_eval_change_names))}, value);
}

const char* KSV3_move_eval_mode_name(std::int32_t value)
{
    return run_name({0, move_eval_mode_names, static_cast<std::int32_t>(std::size(move_eval_mode_names))}, value);
}

const char* KSV3_node_type_name(std::int32_t value)
{
    return run_name({0, node_type_names, static_cast<std::int32_t>(std::size(node_type_names))}, value);
}

const char* KSV3_option_name(std::int32_t value)
{
    return run_name({0, option_names, static_cast<std::int32_t>(std::size(option_names))}, value);
}

const char* KSV3_outcome_name(std::int32_t value)
{
    return run_name({0, outcome_names, static_cast<std::int32_t>(std::size(outcome_names))}, value);
}

const char* KSV3_overdefined_region_type_name(std::int32_t value)
{
    return run_name(
        {0, overdefined_region_type_names, static_cast<std::int32_t>(std::size(overdefined_region_type_names))}, value);
}

const char* KSV3_overdefined_regions_return_name(std::int32_t value)
{
    return run_name(
        {0, overdefined_regions_return_names, static_cast<std::int32_t>(std::size(overdefined_regions_return_names))},
        value);
}

const char* KSV3_parametric_type_name(std::int32_t value)
{
    return run_name({0, parametric_type_names, static_cast<std::int32_t>(std::size(parametric_type_names))}, value);
}

const char* KSV3_pcurve_type_name(std::int32_t value)
{
    return run_name({0, pcurve_type_names, static_cast<std::int32_t>(std::size(pcurve_type_names))}, value);
}

const char* KSV3_piece_type_name(std::int32_t value)
{
    return scattered_name(piece_type_names, value);
}

const char* KSV3_rigid_accuracy_warning_name(std::int32_t value)
{
    return run_name(
        {0, rigid_accuracy_warning_names, static_cast<std::int32_t>(std::size(rigid_accuracy_warning_names))}, value);
}

const char* KSV3_rigidity_info_name(std::int32_t value)
{
    return run_name({0, rigidity_info_names, static_cast<std::int32_t>(std::size(rigidity_info_names))}, value);
}

const char* KSV3_satisfied_resolutions_return_name(std::int32_t value)
{
    return run_name({0, satisfied_resolutions_return_names,
                     static_cast<std::int32_t>(std::size(satisfied_resolutions_return_names))},
                    value);
}

const char* KSV3_satisfied_status_name(std::int32_t value)
{
    return run_name({0, satisfied_status_names, static_cast<std::int32_t>(std::size(satisfied_status_names))}, value);
}

const char* KSV3_set_option_return_name(std::int32_t value)
{
    return run_name({0, set_option_return_names, static_cast<std::int32_t>(std::size(set_option_return_names))}, value);
}

const char* KSV3_solve_type_name(std::int32_t value)
{
    return run_name({0, solve_type_names, static_cast<std::int32_t>(std::size(solve_type_names))}, value);
}

const char* KSV3_surface_orientation_name(std::int32_t value)
{
    return run_name({0, surface_orientation_names, static_cast<std::int32_t>(std::size(surface_orientation_names))},
                    value);
}

const char* KSV3_tan_alignment_name(std::int32_t value)
{
    return run_name({0, tan_alignment_names, static_cast<std::int32_t>(std::size(tan_alignment_names))}, value);
}

const char* KSV3_task_outcome_name(std::int32_t value)
{
    return run_name({0, task_outcome_names, static_cast<std::int32_t>(std::size(task_outcome_names))}, value);
}

const char* KSV3_torus_type_name(std::int32_t value)
{
    return run_name({0, torus_type_names, static_cast<std::int32_t>(std::size(torus_type_names))}, value);
}

const char* KSV3_transform_of_set_result_name(std::int32_t value)
{
    return run_name(
        {0, transform_of_set_result_names, static_cast<std::int32_t>(std::size(transform_of_set_result_names))}, value);
}

const char* KSV3_undo_mode_name(std::int32_t value)
{
    return run_name({0, undo_mode_names, static_cast<std::int32_t>(std::size(undo_mode_names))}, value);
}

const char* KSV3_variable_angle_return_name(std::int32_t value)
{
    return run_name({0, variable_angle_return_names, static_cast<std::int32_t>(std::size(variable_angle_return_names))},
                    value);
}

const char* KSV3_csc_bs_ext_type_name(std::int32_t value)
{
    const char* name =
        run_name({0, csc_bs_ext_type_names, static_cast<std::int32_t>(std::size(csc_bs_ext_type_names))}, value);
    return name != nullptr ? name : unnamed;
}

const char* KSV3_csc_bs_slack_freedom_name(std::int32_t value)
{
    const char* name = run_name(
        {0, csc_bs_slack_freedom_names, static_cast<std::int32_t>(std::size(csc_bs_slack_freedom_names))}, value);
    return name != nullptr ? name : unnamed;
}

const char* KSV3_csc_bs_slack_type_name(std::int32_t value)
{
    const char* name =
        run_name({0, csc_bs_slack_type_names, static_cast<std::int32_t>(std::size(csc_bs_slack_type_names))}, value);
    return name != nullptr ? name : unnamed;
}

const char* KSV3_csc_bs_type_name(std::int32_t value)
{
    const char* name = run_name({0, csc_bs_type_names, static_cast<std::int32_t>(std::size(csc_bs_type_names))}, value);
    return name != nullptr ? name : unnamed;
}

const char* KSV3_enum_to_string(KSV3_d_node_status value)
{
    return KSV3_d_node_status_name(value);
}

const char* KSV3_enum_to_string(KSV3_d_type value)
{
    return KSV3_d_type_name(value);
}

const char* KSV3_enum_to_string(KSV3_drag_mode value)
{
    return KSV3_drag_mode_name(value);
}

const char* KSV3_enum_to_string(KSV3_drag_option value)
{
    return KSV3_drag_option_name(value);
}

const char* KSV3_enum_to_string(KSV3_g_type value)
{
    return KSV3_g_type_name(value);
}

const char* KSV3_enum_to_string(KSV3_m_and_e_outcome value)
{
    return KSV3_m_and_e_outcome_name(value);
}

const char* KSV3_enum_to_string(KSV3_torus_type value)
{
    return KSV3_torus_type_name(value);
}
