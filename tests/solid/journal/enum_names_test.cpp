#include "solid/journal/enum_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The value's name, or "(null)" for none, so absent names compare as text.
std::string text(const char* name)
{
    return name != nullptr ? name : "(null)";
}

// The enumerator, its value as the interface fixes it, and the name function's answer.
#define NAMED(function, enumerator, value)                                                                             \
    {                                                                                                                  \
#function, #enumerator, enumerator, value, function(value)                                                     \
    }

TEST(EnumNames, EnumeratorsHaveTheirOwnNamesAndValues)
{
    struct {
        const char* function;
        const char* enumerator;
        std::int64_t declared;
        std::int32_t value;
        const char* name;
    } const cases[] = {
        NAMED(KSV3_abort_code_name, KSV3_ABORT_STATUS_CALC_SIZE, 6),
        NAMED(KSV3_accuracy_warning_return_name, KSV3_AWR_SUCCEEDED, 4),
        NAMED(KSV3_bias_name, KSV3_BIAS_TRANSFORM_STRONG, 1),
        NAMED(KSV3_bias_name, KSV3_BIAS_TRANSFORM_WEAK, 2),
        NAMED(KSV3_bias_component_name, KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2, 5),
        NAMED(KSV3_bs_mask_bit_name, KSV3_BS_RIGIDITY, 1),
        NAMED(KSV3_bs_mask_bit_name, KSV3_BS_CP_N, 1024),
        NAMED(KSV3_bs_mask_bit_name, KSV3_BS_INTERP_MAGNITUDE, 33554432),
        NAMED(KSV3_bs_rigidity_name, KSV3_BS_RIGIDITY_FLEXIBLE, 2),
        NAMED(KSV3_bs_surface_mask_bit_name, KSV3_BS_SURFACE_CP_WEIGHTS, 2048),
        NAMED(KSV3_d_node_status_name, KSV3_D_SOLVED, 11),
        NAMED(KSV3_d_type_name, KSV3_DISTANCE, 0),
        NAMED(KSV3_d_type_name, KSV3_CURVE_LENGTH, 25),
        NAMED(KSV3_d_type_name, KSV3_EQUAL_DISTANCED, 64),
        NAMED(KSV3_dof_name, KSV3_DOF_ALL, 6),
        NAMED(KSV3_drag_transformation_name, KSV3_DT_DO_NOT_MOVE, 7),
        NAMED(KSV3_equation_type_name, KSV3_LINEAR_INEQUALITY, 2),
        NAMED(KSV3_g_type_name, KSV3_LINEAR_PATTERN, 16),
        NAMED(KSV3_g_type_name, KSV3_SPIN_SPLINE_SURFACE, 21),
        NAMED(KSV3_g_node_status_name, KSV3_G_WITHIN_BOUNDS, 10),
        NAMED(KSV3_gs_mask_bit_name, KSV3_GS_BASEPOINT, 16),
        NAMED(KSV3_gs_status_bit_name, KSV3_GS_STATUS_SWEEP_DIRECTION_INCORRECT, 8),
        NAMED(KSV3_journal_option_name, KSV3_JOU_OPT_OFF, 0),
        NAMED(KSV3_journal_option_name, KSV3_JOU_OPT_FRU_OFF, 16),
        NAMED(KSV3_option_name, KSV3_OP_MINIMUM_MOVE_MODE_LOCAL, 28),
        NAMED(KSV3_piece_type_name, KSV3_PT_D_IMPLIED_EQUAL_HALF_ANGLE, 25),
        NAMED(KSV3_piece_type_name, KSV3_PT_CLASS_PLANAR, 82),
        NAMED(KSV3_set_option_return_name, KSV3_SET_OPT_ERROR, 4),
        NAMED(KSV3_transform_of_set_result_name, KSV3_TOSR_RETURNED, 1),
        NAMED(KSV3_variable_angle_return_name, KSV3_VARIABLE_ANGLE_VALUE, 1),
        NAMED(KSV3_csc_bs_slack_type_name, ZRK_CSC_BS_SLACK_PROJECTED_ADDITIONAL, 7),
        NAMED(KSV3_csc_bs_type_name, ZRK_CSC_BS_CUBIC_BEZIER_MAX_CURVATURE_SLACKED, 3),
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.declared, c.value) << c.enumerator;
        EXPECT_EQ(text(c.name), c.enumerator) << c.function << " " << c.value;
    }
}

TEST(EnumNames, ValuesWithoutNames)
{
    struct {
        const char* function;
        const char* (*name)(std::int32_t);
        std::int32_t value;
        const char* expected;
    } const cases[] = {
        {"bias 0", KSV3_bias_name, 0, "(null)"},
        {"bias past the end", KSV3_bias_name, 3, "(null)"},
        {"bs rigidity 1", KSV3_bs_rigidity_name, 1, "(null)"},
        {"dof 1", KSV3_dof_name, 1, "(null)"},
        {"dof 5", KSV3_dof_name, 5, "(null)"},
        {"d type gap", KSV3_d_type_name, 8, "(null)"},
        {"d type negative", KSV3_d_type_name, -1, "(null)"},
        {"g type gap", KSV3_g_type_name, 17, "(null)"},
        {"piece type gap", KSV3_piece_type_name, 7, "(null)"},
        {"spline mask beyond its bits", KSV3_bs_mask_bit_name, 67108864, "(null)"},
        {"spline mask two bits", KSV3_bs_mask_bit_name, 3, "(null)"},
        {"journal option 32", KSV3_journal_option_name, 32, "(null)"},
        {"generated mask 3", KSV3_gs_mask_bit_name, 3, "?"},
        {"generated mask 32", KSV3_gs_mask_bit_name, 32, "?"},
        {"generated status 16", KSV3_gs_status_bit_name, 16, "?"},
        {"ext type 2", KSV3_csc_bs_ext_type_name, 2, "?"},
        {"slack freedom -1", KSV3_csc_bs_slack_freedom_name, -1, "?"},
        {"slack type 8", KSV3_csc_bs_slack_type_name, 8, "?"},
        {"bezier type 4", KSV3_csc_bs_type_name, 4, "?"},
        {"abort code 7", KSV3_abort_code_name, 7, "(null)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.name(c.value)), c.expected) << c.function;
}

TEST(EnumNames, ExportedOverloadsAnswerTheSameNames)
{
    EXPECT_STREQ(KSV3_enum_to_string(KSV3_D_NOT_CONSISTENT_OTHER), "KSV3_D_NOT_CONSISTENT_OTHER");
    EXPECT_STREQ(KSV3_enum_to_string(KSV3_SYMMETRIC), "KSV3_SYMMETRIC");
    EXPECT_EQ(KSV3_enum_to_string(static_cast<KSV3_d_type>(9)), nullptr);
    EXPECT_STREQ(KSV3_enum_to_string(KSV3_DRAG_RELAXATION), "KSV3_DRAG_RELAXATION");
    EXPECT_STREQ(KSV3_enum_to_string(KSV3_DRAG_SPECIFIC), "KSV3_DRAG_SPECIFIC");
    EXPECT_STREQ(KSV3_enum_to_string(KSV3_ELLIPSE), "KSV3_ELLIPSE");
    EXPECT_STREQ(KSV3_enum_to_string(KSV3_M_AND_E_FAILED), "KSV3_M_AND_E_FAILED");
    EXPECT_STREQ(KSV3_enum_to_string(KSV3_LEMON_TORUS), "KSV3_LEMON_TORUS");
    EXPECT_EQ(KSV3_enum_to_string(static_cast<KSV3_torus_type>(3)), nullptr);
}

} // namespace
