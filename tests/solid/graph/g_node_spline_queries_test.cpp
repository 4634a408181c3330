#include "bonded_g_node_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/v_node_list.h"

namespace {

using spline_queries = graph_test::bonded_g_node_fixture;

TEST_F(spline_queries, DependeeOfSplineCurves)
{
    KSV3_g_node& point = node(KSV3_GT_POINT);
    KSV3_g_node& spline1 = node(KSV3_GT_SPLINE_CURVE);
    KSV3_g_node& spline2 = node(KSV3_GT_SPLINE_CURVE);
    KSV3_g_node& line = node(KSV3_GT_LINE);
    EXPECT_FALSE(point.is_spline_dependee());

    // A line depending on the point, and the point coincident with a spline,
    // make the point no spline's dependee.
    bond(line, point, DEPENDENCE);
    bond(point, spline1, COINCIDENT);
    EXPECT_FALSE(point.is_spline_dependee());

    bond(spline1, point, DEPENDENCE);
    bond(spline2, point, DEPENDENCE);
    EXPECT_TRUE(point.is_spline_dependee());
    KSV3_g_node_stack dependents;
    EXPECT_TRUE(point.is_spline_dependee(&dependents));
    ASSERT_EQ(dependents.size(), 2);
    EXPECT_TRUE((dependents[0] == &spline1 && dependents[1] == &spline2) ||
                (dependents[0] == &spline2 && dependents[1] == &spline1));
    // The dependent end is not a dependee of itself.
    EXPECT_FALSE(spline1.is_spline_dependee());
}

TEST_F(spline_queries, LadderThirdEndByDimensionType)
{
    struct row {
        dimension_type type;
        bool expected;
    };
    const row rows[] = {{AXIS_SYMMETRY, true},        {EQUAL_RELATIVE_TRANSFORM_CEN, true},
                        {PATTERN_CEN, true},          {ARRAY_PATTERN_CEN, true},
                        {PATTERN_END, false},         {ARRAY_PATTERN_END, false},
                        {SYMMETRY, false},            {DISTANCE, false}};
    for (const row& r : rows) {
        KSV3_g_node& a = node(KSV3_GT_LINE);
        KSV3_g_node& b = node(KSV3_GT_POINT);
        EXPECT_FALSE(a.a_ladder_third_end());
        bond(a, b, r.type);
        EXPECT_EQ(a.a_ladder_third_end(), r.expected) << r.type;
        EXPECT_EQ(b.a_ladder_third_end(), r.expected) << r.type;
    }
}

} // namespace
