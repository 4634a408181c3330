#include "solid/geometry/geometry.h"

#include "geometry_test_globals.h"
#include "solid/geometry/internal_analytic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct classes_fixture : ::testing::Test {
    KSV3_geometry make(std::int32_t type) { return KSV3_geometry(&globals, nullptr, type, nullptr); }
    test_support::geometry_globals globals;
};

TEST_F(classes_fixture, AliasesByType)
{
    struct row {
        std::int32_t type;
        KSV3_geometry_type alias, true_alias, centre_alias, rigid_alias;
    } rows[] = {
        {KSV3_GT_POINT, KSV3_GT_POINT, KSV3_GT_POINT, KSV3_GT_POINT, KSV3_GT_POINT},
        {KSV3_GT_LINE, KSV3_GT_LINE, KSV3_GT_LINE, KSV3_GT_LINE, KSV3_GT_LINE},
        {KSV3_GT_CIRCLE, KSV3_GT_LINE, KSV3_GT_CIRCLE, KSV3_GT_LINE, KSV3_GT_CIRCLE},
        {KSV3_GT_ELLIPSE, KSV3_GT_ELLIPSE, KSV3_GT_ELLIPSE, KSV3_GT_LINE, KSV3_GT_ELLIPSE},
        {KSV3_GT_PLANE, KSV3_GT_PLANE, KSV3_GT_PLANE, KSV3_GT_PLANE, KSV3_GT_PLANE},
        {KSV3_GT_CYLINDER, KSV3_GT_LINE, KSV3_GT_LINE, KSV3_GT_LINE, KSV3_GT_LINE},
        {KSV3_GT_SPHERE, KSV3_GT_POINT, KSV3_GT_POINT, KSV3_GT_POINT, KSV3_GT_POINT},
        {KSV3_GT_TORUS, KSV3_GT_TORUS, KSV3_GT_TORUS, KSV3_GT_LINE, KSV3_GT_CIRCLE},
        {KSV3_GT_CONE, KSV3_GT_CONE, KSV3_GT_CONE, KSV3_GT_LINE, KSV3_GT_CIRCLE},
        {KSV3_GT_SPIN_SPLINE_SURFACE, KSV3_GT_SPIN_SPLINE_SURFACE, KSV3_GT_SPIN_SPLINE_SURFACE, KSV3_GT_LINE,
         KSV3_GT_CIRCLE},
        {KSV3_GT_SWEEP_SURFACE, KSV3_GT_SWEEP_SURFACE, KSV3_GT_SWEEP_SURFACE, KSV3_GT_SWEEP_SURFACE,
         KSV3_GT_SWEEP_SURFACE},
        {KSV3_GT_SET, KSV3_GT_SET, KSV3_GT_SET, KSV3_GT_SET, KSV3_GT_SET},
        {KSV3_GT_LINEAR_PATTERN, KSV3_GT_LINEAR_PATTERN, KSV3_GT_LINEAR_PATTERN, KSV3_GT_LINEAR_PATTERN, KSV3_GT_LINE},
        {KSV3_GT_CIRCULAR_PATTERN, KSV3_GT_LINE, KSV3_GT_CIRCULAR_PATTERN, KSV3_GT_LINE, KSV3_GT_LINE},
        {27, static_cast<KSV3_geometry_type>(27), static_cast<KSV3_geometry_type>(27),
         static_cast<KSV3_geometry_type>(27), KSV3_GT_PARAMETRIC_SURFACE},
        {31, static_cast<KSV3_geometry_type>(31), static_cast<KSV3_geometry_type>(31),
         static_cast<KSV3_geometry_type>(31), static_cast<KSV3_geometry_type>(31)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        const KSV3_geometry g = make(r.type);
        EXPECT_EQ(g.alias(), r.alias);
        EXPECT_EQ(g.true_alias(), r.true_alias);
        EXPECT_EQ(g.centre_alias(), r.centre_alias);
        EXPECT_EQ(g.rigid_alias(), r.rigid_alias);
        EXPECT_EQ(g.alias_type(KSV3_ALIAS_SELF), r.centre_alias);
        EXPECT_EQ(g.alias_type(KSV3_ALIAS_CENTRE), r.centre_alias);
        EXPECT_EQ(g.alias_type(KSV3_ALIAS_PLANE), KSV3_GT_PLANE); // even for a sphere
        EXPECT_EQ(g.alias_type(KSV3_ALIAS_RIGID), r.rigid_alias);
        EXPECT_EQ(g.alias_type(KSV3_ALIAS_MAJOR_AXIS), r.type);
        EXPECT_EQ(g.alias_type(KSV3_ALIAS_WHOLE), r.type);
    }
}

TEST_F(classes_fixture, DimensionableAliasesForFreedoms)
{
    using A = std::vector<KSV3_alias_type>;
    struct row {
        std::int32_t type;
        bool planar_spline;
        bool answer;
        A pushed;
    } rows[] = {
        {KSV3_GT_POINT, false, true, {KSV3_ALIAS_WHOLE}},
        {KSV3_GT_CIRCLE, false, true, {KSV3_ALIAS_CENTRE, KSV3_ALIAS_WHOLE, KSV3_ALIAS_PLANE}},
        {KSV3_GT_ELLIPSE, false, true, {KSV3_ALIAS_WHOLE, KSV3_ALIAS_PLANE}},
        {KSV3_GT_PARAMETRIC_CURVE, false, true, {KSV3_ALIAS_WHOLE}},
        {KSV3_GT_SPLINE_CURVE, true, true, {KSV3_ALIAS_WHOLE, KSV3_ALIAS_PLANE}},
        {KSV3_GT_SPLINE_CURVE, false, true, {KSV3_ALIAS_WHOLE}},
        {KSV3_GT_SPHERE, false, true, {KSV3_ALIAS_CENTRE}},
        {KSV3_GT_TORUS, false, true, {KSV3_ALIAS_CENTRE, KSV3_ALIAS_RIGID, KSV3_ALIAS_PLANE}},
        {KSV3_GT_CONE, false, true, {KSV3_ALIAS_CENTRE, KSV3_ALIAS_WHOLE}},
        {KSV3_GT_SET, false, true, {}},
        {KSV3_GT_LINEAR_PATTERN, false, true, {}},
        {23, false, false, {}},
        {40, false, false, {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        KSV3_geometry g = make(r.type);
        g.set_type_planar(r.planar_spline);
        A stack{KSV3_ALIAS_RIGID}; // pushes keep what is there
        EXPECT_EQ(g.get_dimensionable_aliases_for_dof(stack), r.answer);
        A expected{KSV3_ALIAS_RIGID};
        expected.insert(expected.end(), r.pushed.begin(), r.pushed.end());
        EXPECT_EQ(stack, expected);
    }
}

// Each types-table kind has its own record; the local getters read kind 5.
TEST_F(classes_fixture, ClassNumbersPerTypesTableKind)
{
    KSV3_geometry circle = make(KSV3_GT_CIRCLE);
    circle.set_circle_class(5, 21);
    circle.set_circle_class(2, 22);
    circle.set_direction_class(2, 23);
    circle.set_major_axis_direction_class(2, 24); // a circle has no major axis
    EXPECT_EQ(circle.local_circle_class(), 21);
    EXPECT_EQ(circle.circle_class(2), 22);
    EXPECT_EQ(circle.circle_class(0), 0);
    globals.set_tt_type(2);
    EXPECT_EQ(circle.circle_class(), 22);
    EXPECT_EQ(circle.direction_class(), 23);
    EXPECT_EQ(circle.direction_class(KSV3_ALIAS_CENTRE), 23);
    EXPECT_EQ(circle.direction_class(KSV3_ALIAS_MAJOR_AXIS), -1);
    EXPECT_EQ(circle.sphere_class(), -1);
    EXPECT_EQ(circle.local_radius_class(), 0);

    KSV3_geometry ellipse = make(KSV3_GT_ELLIPSE);
    ellipse.set_major_axis_direction_class(2, 24);
    EXPECT_EQ(ellipse.direction_class(KSV3_ALIAS_MAJOR_AXIS), 24);

    // Codes without records answer -1 and ignore setters.
    KSV3_geometry odd = make(27);
    odd.set_point_class(2, 5);
    EXPECT_EQ(odd.point_class(2), -1);

    circle.reset_type_classes();
    EXPECT_EQ(circle.circle_class(2), 0);
    EXPECT_EQ(circle.local_circle_class(), 21); // kinds 0 to 2 only
}

TEST_F(classes_fixture, DirectionAlignmentClassesShareRecordsByKind)
{
    KSV3_geometry line = make(KSV3_GT_LINE);
    line.set_direction_alignment_class(3, KSV3_ALIAS_CENTRE, -7); // kind 3 writes record 0
    EXPECT_EQ(line.direction_alignment_class(0, KSV3_ALIAS_CENTRE), -7);
    EXPECT_EQ(line.direction_alignment_class(1, KSV3_ALIAS_CENTRE), -7); // record 0 while ambiguous
    globals.g3_partition.set_unambiguous_direction_alignments_active(true);
    EXPECT_EQ(line.direction_alignment_class(1, KSV3_ALIAS_CENTRE), 0);
    line.set_direction_alignment_class(5, KSV3_ALIAS_CENTRE, 9);
    EXPECT_EQ(line.direction_alignment_class(5, KSV3_ALIAS_CENTRE), 9);
    EXPECT_EQ(line.direction_alignment_class(0, KSV3_ALIAS_CENTRE), -7);

    globals.set_tt_type(6);
    EXPECT_EQ(line.direction_alignment_class(KSV3_ALIAS_CENTRE), -7);
    EXPECT_EQ(line.direction_alignment_sign(KSV3_ALIAS_CENTRE), -1);
    globals.set_tt_type(5);
    EXPECT_EQ(line.direction_alignment_sign(KSV3_ALIAS_CENTRE), 1);

    KSV3_geometry point = make(KSV3_GT_POINT); // not directed
    EXPECT_EQ(point.direction_alignment_class(KSV3_ALIAS_CENTRE), 0);
    EXPECT_EQ(point.direction_alignment_sign(KSV3_ALIAS_CENTRE), 0);

    KSV3_geometry ellipse = make(KSV3_GT_ELLIPSE);
    ellipse.set_direction_alignment_class(5, KSV3_ALIAS_MAJOR_AXIS, 4);
    EXPECT_EQ(ellipse.direction_alignment_class(KSV3_ALIAS_MAJOR_AXIS), 4);
    EXPECT_EQ(ellipse.direction_alignment_class(KSV3_ALIAS_CENTRE), 0);
}

TEST_F(classes_fixture, CoplanarClassesOfAPointAndALine)
{
    KSV3_geometry point = make(KSV3_GT_POINT);
    EXPECT_FALSE(point.coplanar_class_assigned(KSV3_ALIAS_SELF));
    point.set_coplanar_class_number(KSV3_ALIAS_SELF, 3);
    point.set_coplanar_class_number(KSV3_ALIAS_SELF, 3);
    point.set_coplanar_class_number(KSV3_ALIAS_SELF, 7);
    int count = 0;
    const std::int32_t* list = point.coplanar_classes(KSV3_ALIAS_SELF, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[1], 7);
    EXPECT_EQ(list[2], 0);
    EXPECT_TRUE(point.in_coplanar_class(KSV3_ALIAS_SELF, 7));
    EXPECT_FALSE(point.in_coplanar_class(KSV3_ALIAS_SELF, 4));

    KSV3_geometry line = make(KSV3_GT_LINE);
    line.set_coplanar_class_number(KSV3_ALIAS_SELF, 9);
    line.set_coplanar_class_number(KSV3_ALIAS_SELF, 7);
    std::int32_t shared = 0;
    EXPECT_TRUE(point.common_coplanar_class(KSV3_ALIAS_SELF, line, KSV3_ALIAS_SELF, &shared));
    EXPECT_EQ(shared, 7);
    EXPECT_TRUE(point.same_coplanar_class(KSV3_ALIAS_SELF, line, KSV3_ALIAS_SELF));

    // Renumbering stops at an entry already holding the new number.
    KSV3_geometry other = make(KSV3_GT_LINE);
    other.set_coplanar_class_number(KSV3_ALIAS_SELF, 3);
    other.set_coplanar_class_number(KSV3_ALIAS_SELF, 7);
    other.replace_coplanar_class_number(KSV3_ALIAS_SELF, 7, 3);
    EXPECT_EQ(other.coplanar_classes()[0], 3);
    EXPECT_EQ(other.coplanar_classes()[1], 7);
    other.replace_coplanar_class_number(KSV3_ALIAS_SELF, 7, 5);
    EXPECT_EQ(other.coplanar_classes()[1], 5);

    point.set_coplanar_class_number(KSV3_ALIAS_SELF, 0);
    EXPECT_FALSE(point.coplanar_class_assigned(KSV3_ALIAS_SELF));
    EXPECT_EQ(point.coplanar_classes(KSV3_ALIAS_SELF, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(point.same_coplanar_class(KSV3_ALIAS_SELF, line, KSV3_ALIAS_SELF));
}

TEST_F(classes_fixture, PlaneClassesAndThreeWayCoplanarity)
{
    KSV3_geometry plane = make(KSV3_GT_PLANE);
    plane.set_coplanar_class_number(KSV3_ALIAS_WHOLE, 4);
    EXPECT_EQ(plane.plane_coplanar_class(), 4);
    EXPECT_EQ(plane.coplanar_class_count(), 0);
    KSV3_geometry circle = make(KSV3_GT_CIRCLE);
    circle.set_coplanar_class_number(KSV3_ALIAS_PLANE, 4);
    KSV3_geometry line = make(KSV3_GT_LINE);
    line.set_coplanar_class_number(KSV3_ALIAS_CENTRE, 8);
    line.set_coplanar_class_number(KSV3_ALIAS_CENTRE, 4);

    EXPECT_TRUE(circle.coplanar_class_assigned(KSV3_ALIAS_PLANE));
    EXPECT_TRUE(circle.same_coplanar_class(KSV3_ALIAS_PLANE, plane, KSV3_ALIAS_WHOLE));
    EXPECT_TRUE(plane.same_coplanar_class(KSV3_ALIAS_WHOLE, circle, KSV3_ALIAS_PLANE, line, KSV3_ALIAS_CENTRE));
    line.replace_coplanar_class_number(KSV3_ALIAS_CENTRE, 4, 6);
    EXPECT_FALSE(plane.same_coplanar_class(KSV3_ALIAS_WHOLE, circle, KSV3_ALIAS_PLANE, line, KSV3_ALIAS_CENTRE));
    // The plane alias of a kind without a plane is never coplanar.
    KSV3_geometry sphere = make(KSV3_GT_SPHERE);
    sphere.set_coplanar_class_number(KSV3_ALIAS_PLANE, 4);
    EXPECT_FALSE(sphere.same_coplanar_class(KSV3_ALIAS_PLANE, plane, KSV3_ALIAS_WHOLE));
    // A kind that keeps no coplanar class stores nothing.
    KSV3_geometry surface = make(KSV3_GT_PARAMETRIC_SURFACE);
    surface.set_coplanar_class_number(KSV3_ALIAS_WHOLE, 4);
    EXPECT_EQ(surface.coplanar_class_count(), 0);
    EXPECT_EQ(surface.coplanar_classes(), nullptr);
    EXPECT_FALSE(surface.multiple_coplanar_classes());
    EXPECT_TRUE(circle.multiple_coplanar_classes());
}

} // namespace

namespace {

// A plane is no line under any alias: it gives no internal line.
TEST_F(classes_fixture, NoAliasLineOfAPlane)
{
    KSV3_geometry plane = make(KSV3_GT_PLANE);
    EXPECT_EQ(plane.alias_internal_line(), nullptr);
}

} // namespace
