#include "bonded_g_node_fixture.h"
#include "solid/foundation/flagged.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"

#include <algorithm>
#include <vector>

namespace {

struct collect_more : graph_test::bonded_g_node_fixture {
    template <class Stack> static auto sorted(const Stack& stack)
    {
        std::vector<typename Stack::value_type> v(stack.begin(), stack.end());
        std::sort(v.begin(), v.end());
        return v;
    }
    template <class T> static std::vector<T*> sorted(std::vector<T*> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
    KSV3_d_node* identity(KSV3_g_node& a, KSV3_g_node& b)
    {
        KSV3_d_node* d = bond(a, b, COINCIDENT);
        d->set_identity();
        return d;
    }
};

TEST_F(collect_more, EquivalencesAndDistancesBetweenPlanes)
{
    KSV3_g_node& p1 = node(KSV3_GT_PLANE);
    KSV3_g_node& p2 = node(KSV3_GT_PLANE);
    KSV3_g_node& p3 = node(KSV3_GT_PLANE);
    KSV3_g_node& p4 = node(KSV3_GT_PLANE);
    KSV3_g_node& line = node(KSV3_GT_LINE);
    KSV3_g_node& line2 = node(KSV3_GT_LINE);
    KSV3_g_node& far_line = node(KSV3_GT_LINE);
    bond(p1, p2, DISTANCE);      // crossed: two planes
    bond(p2, line, DISTANCE);    // not crossed: a line
    identity(p1, p3);            // crossed: an equivalence
    bond(line2, far_line, DISTANCE);
    bond(p3, line2, PARALLEL);   // crossed: a parallel equivalence
    KSV3_d_node* passive = bond(p3, p4, DISTANCE); // not crossed: passive at both ends
    passive->end_a()->passify();
    passive->end_o()->passify();

    KSV3_g_node_stack stack;
    p1.stack_equivs_and_plane_dist_planes(stack, nullptr, false);
    EXPECT_EQ(sorted(stack), sorted(std::vector<KSV3_g_node*>{&p1, &p2, &p3, &line2}));
    // No marks are left: the walk from p2 reaches the same nodes again.
    KSV3_g_node_stack again;
    p2.stack_equivs_and_plane_dist_planes(again, nullptr, false);
    EXPECT_EQ(sorted(again), sorted(stack));
}

TEST_F(collect_more, EquivalenceWalkStopsAtRedundantLinksUnlessAsked)
{
    KSV3_g_node& a = node(KSV3_GT_PLANE);
    KSV3_g_node& b = node(KSV3_GT_PLANE);
    KSV3_g_node& c = node(KSV3_GT_PLANE);
    KSV3_d_node* ab = identity(a, b);
    identity(a, c);
    ab->end_a()->make_redundant(); // now after a's active link to c
    KSV3_g_node_stack without;
    a.stack_equivs_and_plane_dist_planes(without, nullptr, false);
    EXPECT_EQ(sorted(without), sorted(std::vector<KSV3_g_node*>{&a, &c}));
    KSV3_g_node_stack with;
    a.stack_equivs_and_plane_dist_planes(with, nullptr, true);
    EXPECT_EQ(sorted(with), sorted(std::vector<KSV3_g_node*>{&a, &b, &c}));
    // Arriving by the link to c, the walk does not go back along it.
    KSV3_g_node_stack from_c;
    c.stack_equivs_and_plane_dist_planes(from_c, nullptr, false);
    EXPECT_EQ(sorted(from_c), sorted(std::vector<KSV3_g_node*>{&a, &c}));
}

TEST_F(collect_more, TouchingBondsAreTangenciesAndPlainCoincidencesToOtherClasses)
{
    KSV3_g_node& plane = node(KSV3_GT_PLANE);
    KSV3_g_node& other = node(KSV3_GT_PLANE);
    KSV3_g_node& same = node(KSV3_GT_PLANE);
    KSV3_g_node& cylinder = node(KSV3_GT_CYLINDER);
    KSV3_g_node& point = node(KSV3_GT_POINT);
    plane.geometry()->set_plane_class(0, 1);
    same.geometry()->set_plane_class(0, 1);
    other.geometry()->set_plane_class(0, 2);
    KSV3_d_node* tangent = bond(plane, cylinder, TANGENT);
    KSV3_d_node* coincidence = bond(plane, point, COINCIDENT);
    bond(plane, same, COINCIDENT);          // inside the class
    bond(plane, other, DISTANCE);           // not a touching kind
    identity(plane, other);                 // identities do not touch
    KSV3_d_node* reason_1 = bond(plane, other, TANGENT);
    reason_1->set_redundant_reason(1);

    KSV3_h_node_stack links;
    plane.stack_touching_bonds(links);
    std::vector<KSV3_d_node*> found;
    for (KSV3_h_node* link : links)
        found.push_back(link->d_node());
    EXPECT_EQ(sorted(found), sorted(std::vector<KSV3_d_node*>{tangent, coincidence}));
}

TEST_F(collect_more, OverDefiningBondsReachFixedGeometryThroughEquivalences)
{
    KSV3_g_node& p = node(KSV3_GT_POINT);
    KSV3_g_node& q = node(KSV3_GT_POINT);
    KSV3_g_node& fixed = node(KSV3_GT_POINT);
    KSV3_g_node& loose = node(KSV3_GT_POINT);
    fixed.set_fixed_status(KSV3_FT_HOST_FIXED);
    KSV3_d_node* to_fixed = identity(p, fixed);
    KSV3_d_node* distance = bond(p, q, DISTANCE);
    KSV3_d_node* not_fixed = bond(p, loose, DISTANCE);
    to_fixed->end_a()->set_effective_fixed_active();
    distance->end_a()->set_effective_fixed_redundant();
    (void)not_fixed;

    KSV3_h_node_stack links;
    KSV3_h_node_stack od_links;
    KSV3_flagged<KSV3_g_node> visited(&globals);
    EXPECT_TRUE(p.stack_od_bonds(32, links, od_links, visited, nullptr));
    ASSERT_EQ(od_links.size(), 1);
    EXPECT_EQ(od_links[0], to_fixed->end_a());
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0], distance->end_a());
    // A node already visited answers false and pushes nothing.
    EXPECT_FALSE(p.stack_od_bonds(32, links, od_links, visited, nullptr));
    EXPECT_EQ(od_links.size(), 1);
}

TEST_F(collect_more, OverDefinitionIsRememberedOnTheArrivalLink)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_g_node& fixed = node(KSV3_GT_POINT);
    fixed.set_fixed_status(KSV3_FT_HOST_FIXED);
    KSV3_d_node* ab = identity(a, b);
    KSV3_d_node* b_fixed = identity(b, fixed);
    ab->end_a()->set_effective_fixed_active();
    b_fixed->end_a()->set_effective_fixed_active();

    KSV3_h_node_stack links;
    KSV3_h_node_stack od_links;
    {
        KSV3_flagged<KSV3_g_node> visited(&globals);
        EXPECT_TRUE(a.stack_od_bonds(32, links, od_links, visited, nullptr));
    }
    EXPECT_EQ(sorted(od_links), sorted(std::vector<KSV3_h_node*>{ab->end_a(), b_fixed->end_a()}));
    // From a, b's arrival link now carries the result: true at once, nothing pushed.
    KSV3_h_node_stack more;
    KSV3_h_node_stack more_od;
    KSV3_flagged<KSV3_g_node> visited(&globals);
    EXPECT_TRUE(b.stack_od_bonds(32, more, more_od, visited, ab));
    EXPECT_EQ(more.size() + more_od.size(), 0);
}

} // namespace
