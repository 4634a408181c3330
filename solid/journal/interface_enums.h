#pragma once
// The enumerated types of the 3D interface that the journal and the debug
// transmit file write by name. Types that other parts of the solver defined
// first come from their own headers.

#include "solid/api/outcome.h"
#include "solid/foundation/abort_frustum.h"
#include "solid/foundation/application_data_checking.h"
#include "solid/foundation/geo_3d.h"
#include "solid/foundation/task.h"
#include "solid/foundation/user_options.h"
#include "solid/geometry/base_frustum.h"
#include "solid/journal/call_back_enums.h"

#include <cstdint>

enum KSV3_accuracy_warning_return : std::int32_t {
    KSV3_AWR_FAILED = 0,
    KSV3_AWR_ABORTED = 1,
    KSV3_AWR_OPTION_NOT_SET = 2,
    KSV3_AWR_NOT_EVALUATED = 3,
    KSV3_AWR_SUCCEEDED = 4
};
enum KSV3_bias : std::int32_t { KSV3_BIAS_TRANSFORM_STRONG = 1, KSV3_BIAS_TRANSFORM_WEAK = 2 };
enum KSV3_bias_component : std::int32_t {
    KSV3_BIAS_COMPONENT_WHOLE = 0,
    KSV3_BIAS_COMPONENT_CENTRE_POINT = 1,
    KSV3_BIAS_COMPONENT_AXIS = 2,
    KSV3_BIAS_COMPONENT_DIRECTION = 3,
    KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM1 = 4,
    KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2 = 5
};
enum KSV3_bs_cp_freedom : std::int32_t { KSV3_BS_CP_FREEDOM_FREE = 0, KSV3_BS_CP_FREEDOM_FIXED = 1 };
// Bits of the mask of a B-spline curve record: which items it holds.
enum : std::uint32_t {
    KSV3_BS_RIGIDITY = 1,
    KSV3_BS_PERIODICITY = 2,
    KSV3_BS_RATIONALITY = 4,
    KSV3_BS_PLANARITY = 8,
    KSV3_BS_DEPENDENCE = 16,
    KSV3_BS_SOLVING_MODE = 32,
    KSV3_BS_PARAMETERISATION = 64,
    KSV3_BS_KNOT_GENERATION = 128,
    KSV3_BS_DEGREE = 256,
    KSV3_BS_KNOT_VECTOR = 512,
    KSV3_BS_CP_N = 1024,
    KSV3_BS_CP_G_NODES = 2048,
    KSV3_BS_CP_VECTORS = 4096,
    KSV3_BS_CP_WEIGHTS = 8192,
    KSV3_BS_CP_FREEDOMS = 16384,
    KSV3_BS_INTERP_N = 32768,
    KSV3_BS_INTERP_G_NODES = 65536,
    KSV3_BS_INTERP_VECTORS = 131072,
    KSV3_BS_INTERP_PARAMETERS = 262144,
    KSV3_BS_INTERP_TYPES = 524288,
    KSV3_BS_INTERP_WEIGHTS = 1048576,
    KSV3_BS_INTERP_DURATIONS = 2097152,
    KSV3_BS_INTERP_STATUSES = 4194304,
    KSV3_BS_INTERP_CON_BAL = 8388608,
    KSV3_BS_INTERP_D_STATUSES = 16777216,
    KSV3_BS_INTERP_MAGNITUDE = 33554432
};
enum KSV3_bs_dependence : std::int32_t { KSV3_BS_DEPENDENCE_CP = 0, KSV3_BS_DEPENDENCE_INTERP = 1 };
enum KSV3_bs_iduration : std::int32_t {
    KSV3_BS_IDURATION_REFRESH_ONLY = 0,
    KSV3_BS_IDURATION_ALWAYS = 1,
    KSV3_BS_IDURATION_CREATION_ONLY = 2
};
enum KSV3_bs_interp_magnitude : std::int32_t {
    KSV3_BS_INTERP_MAGNITUDE_FIXED = 0,
    KSV3_BS_INTERP_MAGNITUDE_VARIABLE = 1
};
enum KSV3_bs_istatus : std::int32_t {
    KSV3_BS_ISTATUS_SOLVED = 0,
    KSV3_BS_ISTATUS_REMOVED = 1,
    KSV3_BS_ISTATUS_OVER_DEFINED = 2,
    KSV3_BS_ISTATUS_NOT_SOLVED = 3
};
enum KSV3_bs_itype : std::int32_t {
    KSV3_BS_ITYPE_COI = 0,
    KSV3_BS_ITYPE_G_COI = 1,
    KSV3_BS_ITYPE_DERIV1 = 2,
    KSV3_BS_ITYPE_DERIV2 = 3,
    KSV3_BS_ITYPE_CURVATURE = 4,
    KSV3_BS_ITYPE_DERIV1_DIR = 5,
    KSV3_BS_ITYPE_DERIV1_LEN = 6
};
enum KSV3_bs_knot_generation : std::int32_t { KSV3_BS_KNOT_GENERATION_MODE1 = 0, KSV3_BS_KNOT_GENERATION_MODE2 = 1 };
enum KSV3_bs_parameterisation : std::int32_t {
    KSV3_BS_PARAMETERISATION_FIXED = 0,
    KSV3_BS_PARAMETERISATION_VARIABLE = 1,
    KSV3_BS_PARAMETERISATION_CHORD_LENGTH = 2,
    KSV3_BS_PARAMETERISATION_CENTRIPETAL = 3,
    KSV3_BS_PARAMETERISATION_CHORD_LENGTH_52 = 4
};
enum KSV3_bs_periodicity : std::int32_t { KSV3_BS_PERIODICITY_NON_PER = 0, KSV3_BS_PERIODICITY_PER = 1 };
enum KSV3_bs_planarity : std::int32_t { KSV3_BS_PLANARITY_NON_PLA = 0, KSV3_BS_PLANARITY_PLA = 1 };
enum KSV3_bs_rationality : std::int32_t { KSV3_BS_RATIONALITY_NON_RAT = 0, KSV3_BS_RATIONALITY_RAT = 1 };
enum KSV3_bs_rigidity : std::int32_t { KSV3_BS_RIGIDITY_RIGID = 0, KSV3_BS_RIGIDITY_FLEXIBLE = 2 };
enum KSV3_bs_solving_mode : std::int32_t { KSV3_BS_SOLVING_MODE_STANDARD = 0, KSV3_BS_SOLVING_MODE_LOCAL = 1 };
enum KSV3_bs_status : std::int32_t {
    KSV3_BS_STATUS_OK = 0,
    KSV3_BS_STATUS_NOT_A_SPLINE = 1,
    KSV3_BS_STATUS_BAD_DATA = 2,
    KSV3_BS_STATUS_OVER_DEFINED = 3,
    KSV3_BS_STATUS_NOT_SOLVED = 4
};
// Bits of the mask of a B-spline surface record.
enum : std::uint32_t {
    KSV3_BS_SURFACE_RIGIDITY = 1,
    KSV3_BS_SURFACE_U_PERIODICITY = 2,
    KSV3_BS_SURFACE_V_PERIODICITY = 4,
    KSV3_BS_SURFACE_RATIONALITY = 8,
    KSV3_BS_SURFACE_U_DEGREE = 16,
    KSV3_BS_SURFACE_V_DEGREE = 32,
    KSV3_BS_SURFACE_U_KNOT_VECTOR = 64,
    KSV3_BS_SURFACE_V_KNOT_VECTOR = 128,
    KSV3_BS_SURFACE_U_CP_N = 256,
    KSV3_BS_SURFACE_V_CP_N = 512,
    KSV3_BS_SURFACE_CP_VECTORS = 1024,
    KSV3_BS_SURFACE_CP_WEIGHTS = 2048
};
enum KSV3_check_result : std::int32_t {
    KSV3_CHECK_POSSIBLE = 0,
    KSV3_CHECK_UNKNOWN = 1,
    KSV3_CHECK_NOT_POSSIBLE = 2,
    KSV3_CHECK_NOT_EVALUATED = 3
};
enum KSV3_chirality_status : std::int32_t {
    KSV3_CHIRALITY_NOT_EVALUATED = 0,
    KSV3_CHIRALITY_NOT_CHANGEABLE = 1,
    KSV3_CHIRALITY_CHANGEABLE = 2
};
enum KSV3_consbal_status : std::int32_t {
    KSV3_CONSBAL_COMPLETED = 0,
    KSV3_CONSBAL_INCOMPLETE = 1,
    KSV3_CONSBAL_NOT_EVALUATED = 2
};
enum KSV3_dof_result_status : std::int32_t { KSV3_DOF_NOT_EVALUATED = 0, KSV3_DOF_UNKNOWN = 1, KSV3_DOF_SUCCEED = 2 };
enum KSV3_dof_status : std::int32_t {
    KSV3_DOF_NOT_USED = 0,
    KSV3_DOF_STATIC = 1,
    KSV3_DOF_FREE = 2,
    KSV3_DOF_INSTANTANEOUS = 3,
    KSV3_DOF_STATIC_NORMAL = 4,
    KSV3_DOF_FREE_NORMAL = 5,
    KSV3_DOF_INSTANTANEOUS_NORMAL = 6
};
enum KSV3_drag_mode : std::int32_t {
    KSV3_DRAG_MINIMUM_MOVE = 0,
    KSV3_DRAG_MAXIMUM_MOVE = 1,
    KSV3_DRAG_NO_PROPAGATION = 2,
    KSV3_DRAG_RELAXATION = 3
};
enum KSV3_drag_option : std::int32_t { KSV3_DRAG_POSSIBLE = 0, KSV3_DRAG_SPECIFIC = 1 };
enum KSV3_drag_result : std::int32_t { KSV3_DRAG_SUCCEEDED = 0, KSV3_DRAG_FAILED = 1 };
enum KSV3_drag_transformation : std::int32_t {
    KSV3_DT_TRANSLATION = 0,
    KSV3_DT_AXIAL_ROTATION = 1,
    KSV3_DT_GENERAL = 2,
    KSV3_DT_RADIUS = 3,
    KSV3_DT_MINOR_RADIUS = 4,
    KSV3_DT_HALF_ANGLE = 5,
    KSV3_DT_ALONG_CURVE = 6,
    KSV3_DT_DO_NOT_MOVE = 7
};
enum KSV3_evaluate_mode : std::int32_t {
    KSV3_EVALUATE_STANDARD = 0,
    KSV3_EVALUATE_RELAXATION = 1,
    KSV3_EVALUATE_NO_PROPAGATION = 2
};
// Bits of the mask of a generated-surface record.
enum : std::uint32_t {
    KSV3_GS_TYPE = 1,
    KSV3_GS_GENERATOR_BS = 2,
    KSV3_GS_GENERATOR_GNODE = 4,
    KSV3_GS_DIRECTION = 8,
    KSV3_GS_BASEPOINT = 16
};
// Bits of the status of a generated surface. The journal names the four
// lowest only; the discontinuity bits are warnings (the surface is made).
enum : std::uint32_t {
    KSV3_GS_STATUS_UNDEFINED_ERROR = 1,
    KSV3_GS_STATUS_INVALID_GENERATOR = 2,
    KSV3_GS_STATUS_SWEEP_GENERATOR_NOT_G1_CONTINUOUS = 4,
    KSV3_GS_STATUS_SWEEP_DIRECTION_INCORRECT = 8,
    KSV3_GS_STATUS_SPIN_GENERATOR_NOT_G1_CONTINUOUS = 0x10,
    KSV3_GS_STATUS_SPIN_GENERATOR_NOT_PLANAR = 0x20,
    KSV3_GS_STATUS_SPIN_DIRECTION_INCORRECT = 0x40,
    KSV3_GS_STATUS_SPIN_BASEPOINT_MISSING = 0x80,
    KSV3_GS_STATUS_SPIN_AXIS_NOT_IN_GENERATOR_PLANE = 0x100
};
// Journal option bits given by the journal calls.
enum : std::uint32_t {
    KSV3_JOU_OPT_OFF = 0,
    KSV3_JOU_OPT_ON = 1,
    KSV3_JOU_OPT_XMIT_START = 2,
    KSV3_JOU_OPT_XMIT = 4,
    KSV3_JOU_OPT_XMIT_INC = 8,
    KSV3_JOU_OPT_FRU_OFF = 16
};
enum KSV3_m_and_e_outcome : std::int32_t {
    KSV3_M_AND_E_SOLVED_EXACTLY = 0,
    KSV3_M_AND_E_SOLVED = 1,
    KSV3_M_AND_E_FAILED = 2
};
enum KSV3_measured_status : std::int32_t {
    KSV3_MEASURED_STATUS_UNSUPPORTED_TYPE = 0,
    KSV3_MEASURED_STATUS_CANNOT_MEASURE = 1,
    KSV3_MEASURED_STATUS_MEASURED = 2
};
enum KSV3_move_eval_change : std::int32_t {
    KSV3_MOVE_EVAL_TRANSFORM = 0,
    KSV3_MOVE_EVAL_RADIUS = 1,
    KSV3_MOVE_EVAL_MAJOR_RADIUS = 2,
    KSV3_MOVE_EVAL_MINOR_RADIUS = 3,
    KSV3_MOVE_EVAL_HALF_ANGLE = 4
};
enum KSV3_move_eval_mode : std::int32_t {
    KSV3_MOVE_EVAL_STANDARD = 0,
    KSV3_MOVE_EVAL_RELAXATION = 1,
    KSV3_MOVE_EVAL_MINIMUM_MOVE = 2
};
enum KSV3_overdefined_region_type : std::int32_t {
    KSV3_ORT_CLASS_CONTRADICTION_PARALLEL = 0,
    KSV3_ORT_CLASS_CONTRADICTION_POSITION = 1,
    KSV3_ORT_GENERAL = 2,
    KSV3_ORT_ORPHANED = 3
};
enum KSV3_overdefined_regions_return : std::int32_t {
    KSV3_ORR_NOT_EVALUATED = 0,
    KSV3_ORR_NOT_OVER_DEFINED = 1,
    KSV3_ORR_OVER_DEFINED = 2
};
enum KSV3_piece_type : std::int32_t {
    KSV3_PT_D_NODE = 0,
    KSV3_PT_R_NODE = 1,
    KSV3_PT_E_NODE = 2,
    KSV3_PT_P_NODE_FIXED = 3,
    KSV3_PT_G_NODE_RIGID = 4,
    KSV3_PT_G_NODE_FIXED = 5,
    KSV3_PT_G_NODE = 6,
    KSV3_PT_D_IMPLIED_PARALLEL = 20,
    KSV3_PT_D_IMPLIED_PERPENDICULAR = 21,
    KSV3_PT_D_IMPLIED_COINCIDENT = 22,
    KSV3_PT_D_IMPLIED_EQUAL_RADIUS = 23,
    KSV3_PT_D_IMPLIED_EQUAL_MINOR_RADIUS = 24,
    KSV3_PT_D_IMPLIED_EQUAL_HALF_ANGLE = 25,
    KSV3_PT_IMPLIED_PARALLEL = 40,
    KSV3_PT_IMPLIED_PERPENDICULAR = 41,
    KSV3_PT_IMPLIED_COINCIDENT = 42,
    KSV3_PT_RIGID_PARALLEL = 60,
    KSV3_PT_RIGID_PERPENDICULAR = 61,
    KSV3_PT_RIGID_ANGLE = 62,
    KSV3_PT_RIGID_COINCIDENT = 63,
    KSV3_PT_RIGID_DISTANCE = 64,
    KSV3_PT_CLASS_PARALLEL = 80,
    KSV3_PT_CLASS_CONCENTRIC = 81,
    KSV3_PT_CLASS_PLANAR = 82
};
enum KSV3_rigid_accuracy_warning : std::int32_t {
    KSV3_RAW_NEAR_PARALLEL = 0,
    KSV3_RAW_NEAR_PERPENDICULAR = 1,
    KSV3_RAW_NEAR_COINCIDENCE = 2,
    KSV3_RAW_INACCURATE_DIRECTION_BETWEEN = 3
};
enum KSV3_rigidity_info : std::int32_t {
    KSV3_RIGIDITY_NOT_EVALUATED = 0,
    KSV3_RIGIDITY_NOT_RIGID = 1,
    KSV3_RIGIDITY_RIGID_TO_FIXED = 2,
    KSV3_RIGIDITY_UNKNOWN = 3
};
enum KSV3_satisfied_resolutions_return : std::int32_t {
    KSV3_SRR_SUCCEEDED = 0,
    KSV3_SRR_ERROR = 1,
    KSV3_SRR_FAILED = 2
};
enum KSV3_solve_type : std::int32_t { KSV3_FULL = 0, KSV3_INCREMENTAL = 1 };
enum KSV3_undo_mode : std::int32_t { KSV3_UNDO_TO_INITIAL = 0, KSV3_UNDO_TO_PREVIOUS = 1 };
enum KSV_csc_bs_ext_type : std::int32_t { ZRK_CSC_BS_EXT_FORWARD = 0, ZRK_CSC_BS_EXT_BACKWARD = 1 };
enum KSV_csc_bs_slack_freedom : std::int32_t { ZRK_CSC_BS_SLACK_FREEDOM_FREE = 0, ZRK_CSC_BS_SLACK_FREEDOM_FIXED = 1 };
enum KSV_csc_bs_slack_type : std::int32_t {
    ZRK_CSC_BS_SLACK_PERCENTAGE = 0,
    ZRK_CSC_BS_SLACK_ADDITIONAL = 1,
    ZRK_CSC_BS_SLACK_TOTAL = 2,
    ZRK_CSC_BS_SLACK_TOTAL_PERCENTAGE = 3,
    ZRK_CSC_BS_SLACK_TOTAL_ADDITIONAL = 4,
    ZRK_CSC_BS_SLACK_PROJECTED = 5,
    ZRK_CSC_BS_SLACK_PROJECTED_PERCENTAGE = 6,
    ZRK_CSC_BS_SLACK_PROJECTED_ADDITIONAL = 7
};
enum KSV_csc_bs_type : std::int32_t {
    ZRK_CSC_BS_CUBIC_BEZIER = 0,
    ZRK_CSC_BS_CUBIC_BEZIER_SLACKED = 1,
    ZRK_CSC_BS_CUBIC_BEZIER_MAX_CURVATURE = 2,
    ZRK_CSC_BS_CUBIC_BEZIER_MAX_CURVATURE_SLACKED = 3
};
