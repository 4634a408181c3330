#include "g_node_test_fixture.h"

namespace {

using g_node_freedoms = graph_test::g_node_fixture;

// Freedoms per type counted by hand: position 3, a direction 2, a spin
// about it 1 where the shape has none of that symmetry, plus its radii,
// half angle or pattern value; a linear pattern is a direction and its value.
TEST_F(g_node_freedoms, CountsPerTypeAndFixedState)
{
    struct dof_case {
        std::int32_t type;
        std::int32_t total, internal, radial;
        bool draggable;
    };
    const dof_case cases[] = {
        {KSV3_GT_POINT, 3, 0, 0, false},    {KSV3_GT_LINE, 4, 0, 0, false},
        {KSV3_GT_CIRCLE, 6, 1, 1, true},    {KSV3_GT_ELLIPSE, 8, 2, 2, true},
        {KSV3_GT_PLANE, 3, 0, 0, false},    {KSV3_GT_CYLINDER, 5, 1, 1, true},
        {KSV3_GT_SPHERE, 4, 1, 1, true},    {KSV3_GT_TORUS, 7, 2, 2, true},
        {KSV3_GT_CONE, 6, 1, 0, true},      {KSV3_GT_LINEAR_PATTERN, 3, 1, 0, false},
        {KSV3_GT_SPLINE_CURVE, 6, 0, 0, false},
    };
    for (const dof_case& c : cases) {
        SCOPED_TRACE(c.type);
        KSV3_g_node& n = node(c.type);
        EXPECT_EQ(n.total_dof(), c.total);
        EXPECT_EQ(n.degrees_of_freedom(), c.total - n.n_internal_freedoms());
        EXPECT_EQ(n.internal_dof(), c.internal);
        EXPECT_EQ(n.radial_dof(), c.radial);
        EXPECT_EQ(n.internal_freedoms_can_be_dragged(), c.draggable);

        // Fixed: nothing left to solve, the total unchanged.
        n.fix();
        EXPECT_EQ(n.degrees_of_freedom(), 0);
        EXPECT_EQ(n.internal_dof(), 0);
        EXPECT_EQ(n.radial_dof(), 0);
        EXPECT_EQ(n.total_dof(), c.total);
        n.unfix();
        EXPECT_EQ(n.degrees_of_freedom(), c.total - n.n_internal_freedoms());
    }
}

TEST_F(g_node_freedoms, AMemberOfASetHasNoInternalFreedomsToSolve)
{
    auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    circle.join_set(&set);
    EXPECT_EQ(circle.internal_dof(), 0);
    EXPECT_EQ(circle.radial_dof(), 0);
    EXPECT_FALSE(circle.internal_freedoms_can_be_dragged());
    circle.leave_set();
    EXPECT_EQ(circle.internal_dof(), 1);
    EXPECT_TRUE(circle.internal_freedoms_can_be_dragged());
}

TEST_F(g_node_freedoms, SystemNodesCountOnlyAsExternalCopies)
{
    KSV3_g_node& n = node(KSV3_GT_PLANE);
    EXPECT_TRUE(n.include_in_dof_count());
    EXPECT_TRUE(n.include_in_rigid_body_count());
    n.set_system(true);
    EXPECT_FALSE(n.include_in_dof_count());
    EXPECT_FALSE(n.include_in_rigid_body_count());
    n.set_external_copy(true);
    EXPECT_TRUE(n.include_in_dof_count());
}

TEST_F(g_node_freedoms, EqualInternalFreedomNeedsEqualNonZeroClasses)
{
    KSV3_g_node& a = node(KSV3_GT_TORUS);
    KSV3_g_node& b = node(KSV3_GT_TORUS);
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    EXPECT_TRUE(a.equal_internal_freedom(a));
    EXPECT_FALSE(a.equal_internal_freedom(circle)); // two freedoms against one
    EXPECT_FALSE(a.equal_internal_freedom(b));      // no classes yet

    a.geometry()->set_internal_freedom_1_class(4);
    b.geometry()->set_internal_freedom_1_class(4);
    EXPECT_TRUE(a.equal_internal_freedom(MAJOR_RADIUS, b, MAJOR_RADIUS));
    EXPECT_FALSE(a.equal_internal_freedom(MINOR_RADIUS, b, MINOR_RADIUS));
    EXPECT_FALSE(a.equal_internal_freedom(b)); // the minor radius has no class

    a.geometry()->set_internal_freedom_2_class(7);
    b.geometry()->set_internal_freedom_2_class(7);
    EXPECT_TRUE(a.equal_internal_freedom(b));
    b.geometry()->set_internal_freedom_2_class(8);
    EXPECT_FALSE(a.equal_internal_freedom(b));

    // A circle's radius against a torus's major radius.
    circle.geometry()->set_internal_freedom_1_class(4);
    EXPECT_TRUE(circle.equal_internal_freedom(RADIUS, a, MAJOR_RADIUS));
    EXPECT_FALSE(circle.equal_internal_freedom(RADIUS, a, MINOR_RADIUS));
}

} // namespace
