#include "g_node_host_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"

#include <cmath>

namespace {

// A point n held by two bonds to points g1 at (1, 0, 0) and g2 at (0, 1, 0).
struct rigid_triangle : graph_test::g_node_host_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    ~rigid_triangle() override { dimensions.erase_list_members(); }

    KSV3_d_node* bond(KSV3_g_node& a, KSV3_g_node& b, dimension_type type)
    {
        return new KSV3_d_node(&graph_globals, &a, &b, &dimensions, type);
    }
    static const KSV3_h_node& end_on(const KSV3_d_node& d, const KSV3_g_node& g)
    {
        return d.end_a()->gnode() == &g ? *d.end_a() : *d.end_o();
    }
    // Both far ends went through a jiggled compute with the statuses given.
    void jiggled(KSV3_g_node& g, KSV3_node_status status)
    {
        g.set_jiggled_computed(true);
        g.set_status(status);
    }

    KSV3_g_node& n = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node& g1 = node_on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node& g2 = node_on(host.add_point({0, 1, 0}), KSV3_GT_POINT);
};

TEST_F(rigid_triangle, BondsAloneDecideWhatTheyCan)
{
    KSV3_d_node* to_g1 = bond(n, g1, DISTANCE);
    KSV3_d_node* to_g2 = bond(n, g2, DISTANCE);
    const KSV3_h_node& h1 = end_on(*to_g1, n);
    const KSV3_h_node& h2 = end_on(*to_g2, n);
    // Nothing joins the far ends and nothing was measured: undecided.
    EXPECT_EQ(n.rigid_triangle(h1, h2), -1);

    KSV3_d_node* between = bond(g1, g2, DISTANCE);
    EXPECT_EQ(n.rigid_triangle(h1, h2), 1) << "a bond joins the far ends";
    between->erase();

    g1.set_fixed_status(KSV3_FT_HOST_FIXED);
    g2.set_fixed_status(KSV3_FT_EFFECTIVELY_FIXED);
    EXPECT_EQ(n.rigid_triangle(h1, h2), 1) << "both far ends fixed";
}

TEST_F(rigid_triangle, DependencesAndMixedKindsAreNoTriangle)
{
    KSV3_d_node* distance = bond(n, g1, DISTANCE);
    KSV3_d_node* dependence = bond(n, g2, DEPENDENCE);
    EXPECT_EQ(n.rigid_triangle(end_on(*distance, n), end_on(*dependence, n)), 0);

    KSV3_g_node& line = node_on(host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    KSV3_g_node& a = node_on(host.add_line({1, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    KSV3_g_node& b = node_on(host.add_line({0, 1, 0}, {1, 0, 0}), KSV3_GT_LINE);
    KSV3_d_node* angle = bond(line, b, ANGLE);
    KSV3_d_node* apart = bond(line, a, DISTANCE);
    EXPECT_EQ(line.rigid_triangle(end_on(*angle, line), end_on(*apart, line)), -1) << "angular with positional";
}

// With nothing joining the far ends, the jiggled solution decides: the far
// ends hold the node rigidly when their distance did not change.
TEST_F(rigid_triangle, MeasuredFarEndsDecide)
{
    KSV3_d_node* to_g1 = bond(n, g1, DISTANCE);
    KSV3_d_node* to_g2 = bond(n, g2, DISTANCE);
    const KSV3_h_node& h1 = end_on(*to_g1, n);
    const KSV3_h_node& h2 = end_on(*to_g2, n);
    jiggled(g1, KSV3_NS_WELL_DEFINED);
    jiggled(g2, KSV3_NS_WELL_DEFINED);
    EXPECT_EQ(n.rigid_triangle(h1, h2), 1) << "two well-defined far ends are not measured";

    g2.set_status(KSV3_NS_UNDER_DEFINED);
    // g2 jiggled to (1, 0, sqrt 2): still sqrt 2 from g1.
    move(g2, KSV3_AT_STATUS_3, shift(1.0, -1.0, std::sqrt(2.0)));
    EXPECT_EQ(n.rigid_triangle(h1, h2), 1);
    // g2 jiggled to (1, 1, 0): 1 from g1 where it was sqrt 2.
    move(g2, KSV3_AT_STATUS_3, shift(1.0));
    EXPECT_EQ(n.rigid_triangle(h1, h2), 0);
    bool changed = false;
    EXPECT_TRUE(g1.measured_degrees_of_freedom(32, g2, 32, changed));
    EXPECT_TRUE(changed);

    g1.set_jiggled_computed(false);
    EXPECT_FALSE(g1.measured_degrees_of_freedom(32, g2, 32, changed));
    EXPECT_EQ(n.rigid_triangle(h1, h2), -1);
}

// The supports' code: a pair that cannot hold the node wins at once, an
// undecided pair leaves "unknown", else the dimensions are blamed.
TEST_F(rigid_triangle, SupportsGiveTheNotConsistentCode)
{
    KSV3_d_node* to_g1 = bond(n, g1, DISTANCE);
    KSV3_d_node* to_g2 = bond(n, g2, DISTANCE);
    graph_globals.set_apply_transforms(KSV3_AT_STATUS_3);
    n.set_compute_accuracy(2); // the jiggled copy was computed
    graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
    KSV3_h_node_stack links;
    links.push(const_cast<KSV3_h_node*>(&end_on(*to_g1, n)));
    links.push(const_cast<KSV3_h_node*>(&end_on(*to_g2, n)));
    EXPECT_EQ(n.rigid_supports(links, false), KSV3_NS_NOT_CONSISTENT_UNKNOWN);
    g1.set_fixed_status(KSV3_FT_HOST_FIXED);
    g2.set_fixed_status(KSV3_FT_HOST_FIXED);
    EXPECT_EQ(n.rigid_supports(links, false), KSV3_NS_NOT_CONSISTENT_DIMENSIONS);
    KSV3_d_node* dependence = bond(n, g2, DEPENDENCE);
    links.push(const_cast<KSV3_h_node*>(&end_on(*dependence, n)));
    EXPECT_EQ(n.rigid_supports(links, false), KSV3_NS_NOT_CONSISTENT_OTHER);
}

} // namespace
