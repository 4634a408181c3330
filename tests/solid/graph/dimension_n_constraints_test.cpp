// Names, families and equation counts of dimension types.

#include "solid/geometry/geometry.h"
#include "solid/graph/dimension_n_constraints.h"
#include "solid/graph/dimension_type.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(dimension_type_names, NamedTypesHaveTheirJournalTextAndOthersNone)
{
    EXPECT_STREQ(KSV3_enum_to_string(DISTANCE), "DISTANCE");
    EXPECT_STREQ(KSV3_enum_to_string(EQUAL_CURVATURE_VECTOR), "EQUAL_CURVATURE VECTOR");
    EXPECT_STREQ(KSV3_enum_to_string(EQUAL_CURVATURE_DIRECTION), "EQUAL_CURVATURE DIRECTION");
    EXPECT_STREQ(KSV3_enum_to_string(EQUAL_DIMENSION_VALUE), "EQUAL_DIMENSION_VALUE");
    for (const std::int32_t unnamed : {14, 25, 56, 57, 61, 62, 63, 64, 113, 115, 118, 121, 126, 129, 131, 999})
        EXPECT_EQ(KSV3_enum_to_string(static_cast<dimension_type>(unnamed)), nullptr) << unnamed;
}

TEST(dimension_type_names, FamiliesFoldAndEqualDerivativesAreKnown)
{
    EXPECT_EQ(KSV3_effective_type(ANGLE_PLANAR), ANGLE_PLANAR);
    EXPECT_EQ(KSV3_effective_type(PROVISIONAL_62), PATTERNED);
    EXPECT_EQ(KSV3_effective_type(TANGENT), DISTANCE);
    for (const std::int32_t t : {19, 20, 21, 22, 59, 107, 108, 111, 127})
        EXPECT_TRUE(KSV3_equal_derivative_constraint(static_cast<dimension_type>(t))) << t;
    for (const std::int32_t t : {0, 1, 17, 23, 60, 109, 110, 128})
        EXPECT_FALSE(KSV3_equal_derivative_constraint(static_cast<dimension_type>(t))) << t;
}

struct n_constraints_fixture : ::testing::Test {
    n_constraints_fixture() { globals.set_tt_type(2); }
    KSV3_geometry make(std::int32_t type) { return KSV3_geometry(&globals, nullptr, type, nullptr); }
    int count(std::int32_t k1, std::int32_t k2, dimension_type type)
    {
        const KSV3_geometry g1 = make(k1);
        const KSV3_geometry g2 = make(k2);
        return KSV3_n_constraints(g1, g2, type, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE);
    }
    test_support::geometry_globals globals;
};

TEST_F(n_constraints_fixture, CountsOfWholeGeometries)
{
    struct row {
        std::int32_t k1, k2;
        dimension_type type;
        int expected;
    } rows[] = {
        {KSV3_GT_POINT, KSV3_GT_POINT, COINCIDENT, 3},
        {KSV3_GT_POINT, KSV3_GT_POINT, DISTANCE, 1},
        {KSV3_GT_POINT, KSV3_GT_LINE, DIRECTED_DISTANCE, 2},
        {KSV3_GT_POINT, KSV3_GT_CIRCLE, COINCIDENT, 2},
        {KSV3_GT_POINT, KSV3_GT_ELLIPSE, COINCIDENT, 2},
        {KSV3_GT_POINT, KSV3_GT_SPHERE, CONCENTRIC, 3},
        {KSV3_GT_POINT, KSV3_GT_CYLINDER, CONCENTRIC, 2},
        {KSV3_GT_POINT, KSV3_GT_SET, DISTANCE, 0},
        {KSV3_GT_LINE, KSV3_GT_CONE, COINCIDENT, 3},
        {KSV3_GT_LINE, KSV3_GT_TORUS, CONCENTRIC, 2},
        {KSV3_GT_LINE, KSV3_GT_PLANE, COINCIDENT, 1},
        {KSV3_GT_CIRCLE, KSV3_GT_TORUS, COINCIDENT_AROUND_SPINE, 3},
        {KSV3_GT_CIRCLE, KSV3_GT_SPHERE, CONCENTRIC, 2},
        {KSV3_GT_ELLIPSE, KSV3_GT_ELLIPSE, COINCIDENT, 6},
        {KSV3_GT_ELLIPSE, KSV3_GT_CIRCLE, COINCIDENT, 0},
        {KSV3_GT_SPLINE_CURVE, KSV3_GT_SWEEP_SURFACE, COINCIDENT, 4},
        {KSV3_GT_PLANE, KSV3_GT_CONE, DISTANCE, 2},
        {KSV3_GT_PLANE, KSV3_GT_LINEAR_PATTERN, DISTANCE, 0},
        {KSV3_GT_PLANE, KSV3_GT_SPHERE, TANGENT, 1},
        {KSV3_GT_CYLINDER, KSV3_GT_CYLINDER, COINCIDENT, 3},
        {KSV3_GT_SPHERE, KSV3_GT_SPHERE, COINCIDENT, 4},
        {KSV3_GT_SPHERE, KSV3_GT_SPHERE, CONCENTRIC, 3},
        {KSV3_GT_TORUS, KSV3_GT_CIRCLE, COINCIDENT_AROUND_SPINE, 3},
        {KSV3_GT_TORUS, KSV3_GT_LINE, COINCIDENT_AROUND_SPINE, 1},
        {KSV3_GT_CONE, KSV3_GT_PLANE, DISTANCE, 2},
        {KSV3_GT_CONE, KSV3_GT_ELLIPSE, COINCIDENT, 4},
        {KSV3_GT_SWEEP_SURFACE, KSV3_GT_SWEEP_SURFACE, COINCIDENT, 3},
        {KSV3_GT_SWEEP_SPLINE_SURFACE, KSV3_GT_PARAMETRIC_CURVE, COINCIDENT, 4},
        {KSV3_GT_SPIN_SURFACE, KSV3_GT_LINE, CONCENTRIC, 2},
        {KSV3_GT_SET, KSV3_GT_POINT, DISTANCE, 0},
        {KSV3_GT_POINT, KSV3_GT_POINT, ANGLE, 1},
        {KSV3_GT_POINT, KSV3_GT_POINT, DEPENDENCE, 0},
        {KSV3_GT_POINT, KSV3_GT_POINT, static_cast<dimension_type>(129), 0},
    };
    for (const row& r : rows)
        EXPECT_EQ(count(r.k1, r.k2, r.type), r.expected) << r.k1 << " " << r.k2 << " " << r.type;
}

TEST_F(n_constraints_fixture, RigidityCountsTheFirstGeometrysFreedoms)
{
    // A point moves in 3 ways; a line in 4 (2 directions, 2 offsets).
    const KSV3_geometry point = make(KSV3_GT_POINT);
    const KSV3_geometry line = make(KSV3_GT_LINE);
    EXPECT_EQ(KSV3_n_constraints(point, line, RIGIDITY, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE), 3);
    EXPECT_EQ(KSV3_n_constraints(line, point, SYMMETRIC, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE), 4);
    EXPECT_EQ(KSV3_n_constraints(line, point, EQUAL_RELATIVE_TRANSFORM, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE), 4);
}

TEST_F(n_constraints_fixture, ParallelMajorAxesCountOneOnlyInOneDirectionClass)
{
    KSV3_geometry e1 = make(KSV3_GT_ELLIPSE);
    KSV3_geometry e2 = make(KSV3_GT_ELLIPSE);
    e1.set_major_axis_direction_class(2, 7);
    e2.set_major_axis_direction_class(2, 8);
    EXPECT_EQ(KSV3_n_constraints(e1, e2, PARALLEL, KSV3_ALIAS_MAJOR_AXIS, KSV3_ALIAS_MAJOR_AXIS), 2);
    e2.set_major_axis_direction_class(2, 7);
    EXPECT_EQ(KSV3_n_constraints(e1, e2, PARALLEL, KSV3_ALIAS_MAJOR_AXIS, KSV3_ALIAS_MAJOR_AXIS), 1);
    EXPECT_EQ(KSV3_n_constraints(e1, e2, PARALLEL, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE), 2);
}

TEST_F(n_constraints_fixture, CircleTangencyNeedsOneDirectionClass)
{
    KSV3_geometry c1 = make(KSV3_GT_CIRCLE);
    KSV3_geometry c2 = make(KSV3_GT_CIRCLE);
    c1.set_direction_class(2, 3);
    c2.set_direction_class(2, 4);
    EXPECT_EQ(KSV3_n_constraints(c1, c2, TANGENT, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE), 3);
    c2.set_direction_class(2, 3);
    EXPECT_EQ(KSV3_n_constraints(c1, c2, TANGENT, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE), 1);
}

} // namespace
