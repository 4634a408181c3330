// Journal texts of the public enumerations: each value answers its own name.
#include "kernel/api/qv_enum_texts.h"

namespace {

constexpr QV_enum_text TPX_BSPLINE_DISCONTINUITY_ENQUIRY_entries[] = {
    {0, "TPX_BSPLINE_DISCONTINUITY_ENQUIRY_OFF"},
    {1, "TPX_BSPLINE_DISCONTINUITY_ENQUIRY_SURFACES"},
};

constexpr QV_enum_text TPX_CLAP_OPTION_entries[] = {
    {0, "TPX_CLAP_OPTION_FACET_DIMENSIONALITY_OFF"},
    {1, "TPX_CLAP_OPTION_FACET_DIMENSIONALITY_ON"},
    {2, "TPX_CLAP_OPTION_CONTAINMENT_OFF"},
    {3, "TPX_CLAP_OPTION_CONTAINMENT_ON"},
    {4, "TPX_CLAP_OPTION_CONTACT_OFF"},
    {5, "TPX_CLAP_OPTION_CONTACT_ON"},
    {6, "TPX_CLAP_OPTION_SOLUTION_ORDERING_CREATION"},
    {7, "TPX_CLAP_OPTION_SOLUTION_ORDERING_CREATION_POSITION"},
};

constexpr QV_enum_text TPX_CLAP_OUTCOME_entries[] = {
    {0, "TPX_CLAP_OUTCOME_UNKNOWN"},
    {1, "TPX_CLAP_OUTCOME_SOLUTION"},
    {2, "TPX_CLAP_OUTCOME_NO_SOLUTION_WITHIN_CAP"},
    {3, "TPX_CLAP_OUTCOME_SOLUTION_IN_CONTACT"},
    {4, "TPX_CLAP_OUTCOME_SOLUTION_CONTAINED"},
    {5, "TPX_CLAP_OUTCOME_SOLUTION_CONTAINED_IN_CONTACT"},
    {6, "TPX_CLAP_OUTCOME_PAIR_COLLIDE"},
};

constexpr QV_enum_text TPX_COINCIDENT_OCCLUSION_MODE_entries[] = {
    {0, "TPX_COINCIDENT_OCCLUSION_MODE_OFF"},
    {1, "TPX_COINCIDENT_OCCLUSION_MODE_NEWER"},
};

constexpr QV_enum_text TPX_COLLISION_COMPUTATION_MODE_entries[] = {
    {0, "TPX_FIND_FIRST_COLLISION"},    {1, "TPX_FIND_ALL_COLLISIONS"},
    {2, "TPX_FIND_LIMITED_COLLISIONS"}, {3, "TPX_FIND_SETS"},
    {4, "TPX_FIND_PAIRS_OF_SETS"},      {5, "TPX_FIND_PAIRS_OF_ENTITIES"},
};

constexpr QV_enum_text TPX_COLLISION_OPTIONS_entries[] = {
    {0, "TPX_COLL_OPT_OFF"},
    {1, "TPX_COLL_OPT_CONTACT_IS_COLLISION"},
    {2, "TPX_COLL_OPT_IDENTITY_AS_MOVEMENT"},
    {4, "TPX_COLL_OPT_FIND_CONTACTS"},
    {8, "TPX_COLL_OPT_CONSIDER_WIRE_WIRE"},
    {16, "TPX_COLL_OPT_CONTACT_IS_COLLISION_COP"},
};

constexpr QV_enum_text TPX_COLLISION_PAIR_TYPE_entries[] = {
    {0, "TPX_CPT_UNKNOWN"},
    {1, "TPX_CPT_FACE_FACE_CONTACT"},
    {2, "TPX_CPT_FACE_FACE_INTERPENETRATE"},
    {3, "TPX_CPT_FACE_SET_INTERPENETRATE"},
};

constexpr QV_enum_text TPX_COP_OPTION_entries[] = {
    {0, "TPX_COP_OPTION_COMPUTE_EXACT_RATIO_OFF"},
    {1, "TPX_COP_OPTION_COMPUTE_EXACT_RATIO_ON"},
    {2, "TPX_COP_OPTION_PATH_MODE_FINITE_VECTOR"},
    {3, "TPX_COP_OPTION_PATH_MODE_SEMI_INFINITE"},
};

constexpr QV_enum_text TPX_CURVE_SIMPLIFICATION_entries[] = {
    {0, "TPX_CURVE_SIMPLIFICATION_OFF"},
    {1, "TPX_CURVE_SIMPLIFICATION_LINEARLY_SCALED"},
    {2, "TPX_CURVE_SIMPLIFICATION_ALL"},
};

constexpr QV_enum_text TPX_DEBUG_MESSAGE_TYPE_entries[] = {
    {0, "TPX_DEBUG_MESSAGE_UNREGISTERED_FRUSTUM_FUNCTION"},
};

constexpr QV_enum_text TPX_DEB_CONTAINMENT_STATUS_entries[] = {
    {-1, "TPX_DEB_CONTAINMENT_STATUS_INSIDE"},
    {0, "TPX_DEB_CONTAINMENT_STATUS_ON_BOUNDARY"},
    {1, "TPX_DEB_CONTAINMENT_STATUS_OUTSIDE"},
    {2, "TPX_DEB_CONTAINMENT_STATUS_UNKNOWN"},
};

constexpr QV_enum_text TPX_DEB_CONTAINMENT_TYPE_entries[] = {
    {-1, "TPX_DEB_CONTAINMENT_TYPE_UNDEFINED"},
    {0, "TPX_DEB_CONTAINMENT_TYPE_PIF"},
    {1, "TPX_DEB_CONTAINMENT_TYPE_PIS"},
};

constexpr QV_enum_text TPX_DEB_DEBUG_VECTOR_OPT_entries[] = {
    {0, "TPX_DEB_DEBUG_VECTOR_NONE"},
    {1, "TPX_DEB_DEBUG_VECTOR_1_ON"},
    {2, "TPX_DEB_DEBUG_VECTOR_1_OFF"},
};

constexpr QV_enum_text TPX_DEB_EXTREMUM_TYPE_entries[] = {
    {0, "TPX_DEB_EXTREMUM_minimum_approach"},
    {1, "TPX_DEB_EXTREMUM_penetrating_collision"},
    {2, "TPX_DEB_EXTREMUM_cop"},
};

constexpr QV_enum_text TPX_DEMAND_UNLOAD_MODE_entries[] = {
    {0, "TPX_DEMAND_UNLOAD_OFF"},
    {1, "TPX_DEMAND_UNLOAD_MANUAL"},
};

constexpr QV_enum_text TPX_EDGE_CLASS_entries[] = {
    {0, "TPX_EDGE_CLASS_UNKNOWN"},
    {1, "TPX_EDGE_CLASS_REAL"},
    {2, "TPX_EDGE_CLASS_SILHOUETTE"},
    {3, "TPX_EDGE_CLASS_INTERPENETRATION"},
    {4, "TPX_EDGE_CLASS_SELF_INTERPENETRATION"},
};

constexpr QV_enum_text TPX_EDGE_FACE_SENSE_entries[] = {
    {-1, "TPX_EDGE_FACE_SENSE_RIGHT_SIDED"},
    {0, "TPX_EDGE_FACE_SENSE_UNKNOWN_SIDED"},
    {1, "TPX_EDGE_FACE_SENSE_LEFT_SIDED"},
    {2, "TPX_EDGE_FACE_SENSE_INSIDE"},
};

constexpr QV_enum_text TPX_EDGE_REGION_TYPE_entries[] = {
    {0, "TPX_EDGE_REGION_FRONT"},           {1, "TPX_EDGE_REGION_BACK"},       {2, "TPX_EDGE_REGION_SILHOUETTE_FRONT"},
    {3, "TPX_EDGE_REGION_SILHOUETTE_BACK"}, {4, "TPX_EDGE_REGION_SILHOUETTE"}, {5, "TPX_EDGE_REGION_UNKNOWN"},
    {6, "TPX_EDGE_REGION_NOT_COMPUTED"},
};

constexpr QV_enum_text TPX_EDGE_TYPE_entries[] = {
    {0, "TPX_EDGE_TYPE_UNKNOWN"}, {1, "TPX_EDGE_TYPE_LINE"},    {2, "TPX_EDGE_TYPE_CIRCLE"},
    {3, "TPX_EDGE_TYPE_ELLIPSE"}, {4, "TPX_EDGE_TYPE_BSPLINE"}, {5, "TPX_EDGE_TYPE_POLYLINE"},
    {6, "TPX_EDGE_TYPE_HELIX"},   {7, "TPX_EDGE_TYPE_GENERIC"},
};

constexpr QV_enum_text TPX_FACE_FACET_CONTIGUITY_entries[] = {
    {0, "TPX_FACE_FACET_CONTIGUITY_TRUE"},
    {1, "TPX_FACE_FACET_CONTIGUITY_FALSE"},
    {2, "TPX_FACE_FACET_CONTIGUITY_UNKNOWN"},
    {3, "TPX_FACE_FACET_CONTIGUITY_UNKNOWN_DO_NOT_CHECK"},
};

constexpr QV_enum_text TPX_FACE_TYPE_entries[] = {
    {0, "TPX_FACE_TYPE_UNKNOWN"}, {1, "TPX_FACE_TYPE_PLANE"}, {2, "TPX_FACE_TYPE_CYLINDER"},
    {3, "TPX_FACE_TYPE_SPHERE"},  {4, "TPX_FACE_TYPE_CONE"},  {5, "TPX_FACE_TYPE_TORUS"},
    {6, "TPX_FACE_TYPE_BSPLINE"}, {7, "TPX_FACE_TYPE_FACET"}, {8, "TPX_FACE_TYPE_GENERIC"},
};

constexpr QV_enum_text TPX_FACE_VISIBILITY_HINT_entries[] = {
    {0, "TPX_FACE_VISIBILITY_HINT_UNKNOWN"}, {1, "TPX_FACE_VISIBILITY_HINT_VISIBLE_INTERIOR"},
    {2, "TPX_FACE_VISIBILITY_HINT_VISIBLE"}, {3, "TPX_FACE_VISIBILITY_HINT_HIDDEN_INTERIOR"},
    {4, "TPX_FACE_VISIBILITY_HINT_HIDDEN"},
};

constexpr QV_enum_text TPX_FACE_VISIBILITY_STATUS_entries[] = {
    {0, "TPX_FACE_VISIBILITY_STATUS_UNKNOWN"},
    {1, "TPX_FACE_VISIBILITY_STATUS_TRANSPARENT"},
};

constexpr QV_enum_text TPX_F_CUXSU_TYPE_entries[] = {
    {0, "TPX_F_CUXSU_TYPE_UNKNOWN"},
    {1, "TPX_F_CUXSU_TYPE_OUT"},
    {2, "TPX_F_CUXSU_TYPE_IN"},
    {3, "TPX_F_CUXSU_TYPE_COI"},
};

constexpr QV_enum_text TPX_F_FACE_SENSE_entries[] = {
    {0, "TPX_F_FACE_SENSE_UNKNOWN"},
    {1, "TPX_F_FACE_SENSE_OUT"},
    {2, "TPX_F_FACE_SENSE_IN"},
};

constexpr QV_enum_text TPX_F_ISOPAR_TYPE_entries[] = {
    {0, "TPX_F_ISOPAR_TYPE_UNKNOWN"},
    {1, "TPX_F_ISOPAR_TYPE_U"},
    {2, "TPX_F_ISOPAR_TYPE_V"},
    {3, "TPX_F_ISOPAR_TYPE_NEITHER"},
};

constexpr QV_enum_text TPX_F_OUTCOME_entries[] = {
    {0, "TPX_F_OUTCOME_OK"},
    {1, "TPX_F_OUTCOME_ERROR"},
    {2, "TPX_F_OUTCOME_NOT_IMPLEMENTED"},
    {3, "TPX_F_OUTCOME_NOT_REGISTERED"},
};

constexpr QV_enum_text TPX_F_SPINE_CURVE_TYPE_entries[] = {
    {0, "TPX_F_SPINE_CURVE_TYPE_UNKNOWN"},
    {1, "TPX_F_SPINE_CURVE_TYPE_U"},
    {2, "TPX_F_SPINE_CURVE_TYPE_V"},
    {3, "TPX_F_SPINE_CURVE_TYPE_NEITHER"},
};

constexpr QV_enum_text TPX_GLOBAL_OUTLINE_MODE_entries[] = {
    {0, "TPX_GLOBAL_OUTLINE_MODE_OFF"},
    {1, "TPX_GLOBAL_OUTLINE_MODE_SET"},
    {2, "TPX_GLOBAL_OUTLINE_MODE_SET_IGNORE_HIDDEN"},
    {3, "TPX_GLOBAL_OUTLINE_MODE_MODEL"},
    {4, "TPX_GLOBAL_OUTLINE_MODE_MODEL_IGNORE_HIDDEN"},
};

constexpr QV_enum_text TPX_INTERPENETRATION_MODE_entries[] = {
    {0, "TPX_INTERPENETRATION_MODE_OFF"},
    {1, "TPX_INTERPENETRATION_MODE_INTERNAL"},
    {2, "TPX_INTERPENETRATION_MODE_ANALYTIC_ONLY"},
    {3, "TPX_INTERPENETRATION_MODE_ALL"},
};

constexpr QV_enum_text TPX_JOURNAL_OPTIONS_entries[] = {
    {0, "TPX_JOU_OPT_OFF"},      {1, "TPX_JOU_OPT_ON"},         {2, "TPX_JOU_OPT_XMIT"},
    {4, "TPX_JOU_OPT_XMIT_INC"}, {8, "TPX_JOU_OPT_XMIT_START"}, {16, "TPX_JOU_OPT_SHOW_UNREGISTERED_FUNCTIONS"},
};

constexpr QV_enum_text TPX_MULTIPOINT_CLAP_VERSION_entries[] = {
    {1, "TPX_MULTIPOINT_CLAP_VERSION_1"},
};

constexpr QV_enum_text TPX_OCCLUSION_OPTIONS_entries[] = {
    {1, "TPX_OCCL_OPTS_CAN_OCCLUDE"},        {2, "TPX_OCCL_OPTS_CANNOT_OCCLUDE"}, {4, "TPX_OCCL_OPTS_CAN_BE_OCCLUDED"},
    {8, "TPX_OCCL_OPTS_CANNOT_BE_OCCLUDED"}, {16, "TPX_OCCL_OPTS_ONLY_OWN_SET"},  {32, "TPX_OCCL_OPTS_ONLY_OTHER_SETS"},
};

constexpr QV_enum_text TPX_OUTCOME_entries[] = {
    {0, "TPX_OUTCOME_OK"},      {1, "TPX_OUTCOME_NO_SOLUTION"},       {2, "TPX_OUTCOME_NOT_COMPUTED"},
    {3, "TPX_OUTCOME_ERROR"},   {4, "TPX_OUTCOME_FRUSTUM_ERROR"},     {5, "TPX_OUTCOME_UNEXPECTED_ENTITY"},
    {6, "TPX_OUTCOME_ABORTED"}, {7, "TPX_OUTCOME_TOO_MANY_ENTITIES"}, {8, "TPX_OUTCOME_NOT_INSTALLED"},
};

constexpr QV_enum_text TPX_OUTLINE_TYPE_entries[] = {
    {0, "TPX_OUTLINE_TYPE_OUTLINE"},
    {1, "TPX_OUTLINE_TYPE_NOT_OUTLINE"},
    {2, "TPX_OUTLINE_TYPE_UNKNOWN"},
    {3, "TPX_OUTLINE_TYPE_NOT_COMPUTED"},
};

constexpr QV_enum_text TPX_PAIR_STATUS_entries[] = {
    {0, "TPX_PAIR_STATUS_UNKNOWN"},
    {1, "TPX_PAIR_STATUS_NO_COLLISION"},
    {2, "TPX_PAIR_STATUS_CONTAINED"},
};

constexpr QV_enum_text TPX_POSSIBLE_COLLISION_entries[] = {
    {0, "TPX_POSSIBLE_COLLISION_NO"},
    {1, "TPX_POSSIBLE_COLLISION_MAYBE"},
};

constexpr QV_enum_text TPX_REQUIRED_INTERPENETRATION_entries[] = {
    {0, "TPX_REQUIRED_INTERPENETRATION_ACTIVE_ACTIVE"},
    {1, "TPX_REQUIRED_INTERPENETRATION_ACTIVE_INACTIVE"},
};

constexpr QV_enum_text TPX_SET_VISIBILITY_STATUS_entries[] = {
    {0, "TPX_SET_VISIBILITY_STATUS_UNKNOWN"},
    {1, "TPX_SET_VISIBILITY_STATUS_HIDDEN"},
    {2, "TPX_SET_VISIBILITY_STATUS_TRANSPARENT"},
    {3, "TPX_SET_VISIBILITY_STATUS_TRANSPARENT_SIMPLE_SILS"},
};

constexpr QV_enum_text TPX_SILHOUETTE_EDGE_TYPE_entries[] = {
    {0, "TPX_SILHOUETTE_EDGE_TYPE_LINE"},
    {1, "TPX_SILHOUETTE_EDGE_TYPE_CIRCLE"},
    {2, "TPX_SILHOUETTE_EDGE_TYPE_POLYLINE"},
    {3, "TPX_SILHOUETTE_EDGE_TYPE_GENERIC"},
};

constexpr QV_enum_text TPX_SMALL_EDGE_REMOVAL_entries[] = {
    {0, "TPX_SMALL_EDGE_REMOVAL_OFF"},
    {1, "TPX_SMALL_EDGE_REMOVAL_BOXED"},
};

constexpr QV_enum_text TPX_SURFACE_SIMPLIFICATION_entries[] = {
    {0, "TPX_SURFACE_SIMPLIFICATION_OFF"},
    {1, "TPX_SURFACE_SIMPLIFICATION_ON"},
};

constexpr QV_enum_text TPX_TASK_OUTCOME_entries[] = {
    {0, "TPX_TASK_OUTCOME_OK"},
    {1, "TPX_TASK_OUTCOME_ABORTED"},
};

constexpr QV_enum_text TPX_TOLERANCE_TYPE_entries[] = {
    {0, "TPX_TOLERANCE_TYPE_UNKNOWN"},
    {1, "TPX_TOLERANCE_TYPE_GLOBAL"},
    {2, "TPX_TOLERANCE_TYPE_LOCAL"},
};

constexpr QV_enum_text TPX_TOLERANT_EDGE_EVALUATION_TYPE_entries[] = {
    {0, "TPX_TOLERANT_EDGE_EVALUATION_TYPE_NONE"},
    {1, "TPX_TOLERANT_EDGE_EVALUATION_TYPE_UV"},
    {2, "TPX_TOLERANT_EDGE_EVALUATION_TYPE_DIRECT"},
};

constexpr QV_enum_text TPX_TOUCH_STATUS_entries[] = {
    {0, "TPX_TOUCH_TAKE_ANOTHER_STEP"},
    {1, "TPX_TOUCH_FINISHED"},
    {2, "TPX_TOUCH_FAILED"},
};

constexpr QV_enum_text TPX_TRANSFORM_RELATIVE_TO_entries[] = {
    {0, "TPX_TRANSFORM_RELATIVE_TO_ORIGINAL_POSITION_OF_SET"},
    {1, "TPX_TRANSFORM_RELATIVE_TO_CURRENT_POSITION_OF_SET"},
};

constexpr QV_enum_text TPX_VISIBILITY_entries[] = {
    {0, "TPX_VISIBILITY_VISIBLE"},    {1, "TPX_VISIBILITY_OCCLUDED"},       {2, "TPX_VISIBILITY_OCCLUDED_SELF"},
    {3, "TPX_VISIBILITY_INVISIBLE"},  {4, "TPX_VISIBILITY_INVISIBLE_SELF"}, {5, "TPX_VISIBILITY_INVISIBLE_CROSSING"},
    {6, "TPX_VISIBILITY_SUPPRESSED"}, {7, "TPX_VISIBILITY_CORRUPT"},        {8, "TPX_VISIBILITY_NOT_COMPUTED"},
};

} // namespace

const QV_enum_table TPX_BSPLINE_DISCONTINUITY_ENQUIRY_texts{TPX_BSPLINE_DISCONTINUITY_ENQUIRY_entries, 2};
const QV_enum_table TPX_CLAP_OPTION_texts{TPX_CLAP_OPTION_entries, 8};
const QV_enum_table TPX_CLAP_OUTCOME_texts{TPX_CLAP_OUTCOME_entries, 7};
const QV_enum_table TPX_COINCIDENT_OCCLUSION_MODE_texts{TPX_COINCIDENT_OCCLUSION_MODE_entries, 2};
const QV_enum_table TPX_COLLISION_COMPUTATION_MODE_texts{TPX_COLLISION_COMPUTATION_MODE_entries, 6};
const QV_enum_table TPX_COLLISION_OPTIONS_texts{TPX_COLLISION_OPTIONS_entries, 6};
const QV_enum_table TPX_COLLISION_PAIR_TYPE_texts{TPX_COLLISION_PAIR_TYPE_entries, 4};
const QV_enum_table TPX_COP_OPTION_texts{TPX_COP_OPTION_entries, 4};
const QV_enum_table TPX_CURVE_SIMPLIFICATION_texts{TPX_CURVE_SIMPLIFICATION_entries, 3};
const QV_enum_table TPX_DEBUG_MESSAGE_TYPE_texts{TPX_DEBUG_MESSAGE_TYPE_entries, 1};
const QV_enum_table TPX_DEB_CONTAINMENT_STATUS_texts{TPX_DEB_CONTAINMENT_STATUS_entries, 4};
const QV_enum_table TPX_DEB_CONTAINMENT_TYPE_texts{TPX_DEB_CONTAINMENT_TYPE_entries, 3};
const QV_enum_table TPX_DEB_DEBUG_VECTOR_OPT_texts{TPX_DEB_DEBUG_VECTOR_OPT_entries, 3};
const QV_enum_table TPX_DEB_EXTREMUM_TYPE_texts{TPX_DEB_EXTREMUM_TYPE_entries, 3};
const QV_enum_table TPX_DEMAND_UNLOAD_MODE_texts{TPX_DEMAND_UNLOAD_MODE_entries, 2};
const QV_enum_table TPX_EDGE_CLASS_texts{TPX_EDGE_CLASS_entries, 5};
const QV_enum_table TPX_EDGE_FACE_SENSE_texts{TPX_EDGE_FACE_SENSE_entries, 4};
const QV_enum_table TPX_EDGE_REGION_TYPE_texts{TPX_EDGE_REGION_TYPE_entries, 7};
const QV_enum_table TPX_EDGE_TYPE_texts{TPX_EDGE_TYPE_entries, 8};
const QV_enum_table TPX_FACE_FACET_CONTIGUITY_texts{TPX_FACE_FACET_CONTIGUITY_entries, 4};
const QV_enum_table TPX_FACE_TYPE_texts{TPX_FACE_TYPE_entries, 9};
const QV_enum_table TPX_FACE_VISIBILITY_HINT_texts{TPX_FACE_VISIBILITY_HINT_entries, 5};
const QV_enum_table TPX_FACE_VISIBILITY_STATUS_texts{TPX_FACE_VISIBILITY_STATUS_entries, 2};
const QV_enum_table TPX_F_CUXSU_TYPE_texts{TPX_F_CUXSU_TYPE_entries, 4};
const QV_enum_table TPX_F_FACE_SENSE_texts{TPX_F_FACE_SENSE_entries, 3};
const QV_enum_table TPX_F_ISOPAR_TYPE_texts{TPX_F_ISOPAR_TYPE_entries, 4};
const QV_enum_table TPX_F_OUTCOME_texts{TPX_F_OUTCOME_entries, 4};
const QV_enum_table TPX_F_SPINE_CURVE_TYPE_texts{TPX_F_SPINE_CURVE_TYPE_entries, 4};
const QV_enum_table TPX_GLOBAL_OUTLINE_MODE_texts{TPX_GLOBAL_OUTLINE_MODE_entries, 5};
const QV_enum_table TPX_INTERPENETRATION_MODE_texts{TPX_INTERPENETRATION_MODE_entries, 4};
const QV_enum_table TPX_JOURNAL_OPTIONS_texts{TPX_JOURNAL_OPTIONS_entries, 6};
const QV_enum_table TPX_MULTIPOINT_CLAP_VERSION_texts{TPX_MULTIPOINT_CLAP_VERSION_entries, 1};
const QV_enum_table TPX_OCCLUSION_OPTIONS_texts{TPX_OCCLUSION_OPTIONS_entries, 6};
const QV_enum_table TPX_OUTCOME_texts{TPX_OUTCOME_entries, 9};
const QV_enum_table TPX_OUTLINE_TYPE_texts{TPX_OUTLINE_TYPE_entries, 4};
const QV_enum_table TPX_PAIR_STATUS_texts{TPX_PAIR_STATUS_entries, 3};
const QV_enum_table TPX_POSSIBLE_COLLISION_texts{TPX_POSSIBLE_COLLISION_entries, 2};
const QV_enum_table TPX_REQUIRED_INTERPENETRATION_texts{TPX_REQUIRED_INTERPENETRATION_entries, 2};
const QV_enum_table TPX_SET_VISIBILITY_STATUS_texts{TPX_SET_VISIBILITY_STATUS_entries, 4};
const QV_enum_table TPX_SILHOUETTE_EDGE_TYPE_texts{TPX_SILHOUETTE_EDGE_TYPE_entries, 4};
const QV_enum_table TPX_SMALL_EDGE_REMOVAL_texts{TPX_SMALL_EDGE_REMOVAL_entries, 2};
const QV_enum_table TPX_SURFACE_SIMPLIFICATION_texts{TPX_SURFACE_SIMPLIFICATION_entries, 2};
const QV_enum_table TPX_TASK_OUTCOME_texts{TPX_TASK_OUTCOME_entries, 2};
const QV_enum_table TPX_TOLERANCE_TYPE_texts{TPX_TOLERANCE_TYPE_entries, 3};
const QV_enum_table TPX_TOLERANT_EDGE_EVALUATION_TYPE_texts{TPX_TOLERANT_EDGE_EVALUATION_TYPE_entries, 3};
const QV_enum_table TPX_TOUCH_STATUS_texts{TPX_TOUCH_STATUS_entries, 3};
const QV_enum_table TPX_TRANSFORM_RELATIVE_TO_texts{TPX_TRANSFORM_RELATIVE_TO_entries, 2};
const QV_enum_table TPX_VISIBILITY_texts{TPX_VISIBILITY_entries, 9};

namespace {

constexpr QV_enum_text loop_status_entries[] = {
    {0, "TPX_LOOP_STATUS_NOT_CLOSED"},
    {1, "TPX_LOOP_STATUS_CLOSED_TO_RESOLUTION"},
    {2, "TPX_LOOP_STATUS_CLOSED_TO_LOCAL_TOLERANCE"},
    {3, "TPX_LOOP_STATUS_CLOSED_TO_MODEL_TOLERANCE"},
    {4, "TPX_LOOP_STATUS_CLOSED_WITH_GAPS"},
};

constexpr QV_enum_text check_mode_entries[] = {
    {0, "TPX_DEB_SETS_CHECK_ALL_PAIRS"},
    {1, "TPX_DEB_SETS_CHECK_ALL_EXCEPT_PAIR"},
    {2, "TPX_DEB_SETS_CHECK_ONLY_PAIR"},
};

constexpr QV_enum_text close_approaches_flag_entries[] = {
    {1, "TPX_CA_CAPPING_DISTANCE"},
    {2, "TPX_CA_FACE_BOUNDARY_SOLUTIONS"},
};

constexpr QV_enum_text debug_xmit_flag_entries[] = {
    {1, "TPX_DXO_BINARY_NETSURFACES"},
    {2, "TPX_DXO_BINARY_NETSURFACES_SIZE_THRESHOLD"},
};

constexpr QV_enum_text draw_output_flag_entries[] = {
    {1, "TPX_DRAW_OUTPUT_ATOL"},
    {2, "TPX_DRAW_OUTPUT_CTOL"},
    {4, "TPX_DRAW_OUTPUT_VIEW_DIR"},
};

} // namespace

const QV_enum_table QV_loop_status_texts{loop_status_entries, 5};
const QV_enum_table QV_check_mode_texts{check_mode_entries, 3};
const QV_enum_table QV_close_approaches_flag_texts{close_approaches_flag_entries, 2};
const QV_enum_table QV_debug_xmit_flag_texts{debug_xmit_flag_entries, 2};
const QV_enum_table QV_draw_output_flag_texts{draw_output_flag_entries, 3};

const char* QV_enum_text_of(const QV_enum_table& table, int value)
{
    for (int i = 0; i < table.count; ++i)
        if (table.entries[i].value == value)
            return table.entries[i].text;
    return nullptr;
}

const char* QV_coincident_occlusion_mode_text(TPX_COINCIDENT_OCCLUSION_MODE mode)
{
    return QV_enum_text_of(TPX_COINCIDENT_OCCLUSION_MODE_texts, mode);
}

const char* QV_curve_simplification_text(TPX_CURVE_SIMPLIFICATION mode)
{
    return QV_enum_text_of(TPX_CURVE_SIMPLIFICATION_texts, mode);
}

const char* QV_global_outline_mode_text(TPX_GLOBAL_OUTLINE_MODE mode)
{
    return QV_enum_text_of(TPX_GLOBAL_OUTLINE_MODE_texts, mode);
}

const char* QV_surface_simplification_text(TPX_SURFACE_SIMPLIFICATION mode)
{
    return QV_enum_text_of(TPX_SURFACE_SIMPLIFICATION_texts, mode);
}

const char* QV_enum_to_string(TPX_DEBUG_MESSAGE_TYPE type)
{
    return QV_enum_text_of(TPX_DEBUG_MESSAGE_TYPE_texts, type);
}
