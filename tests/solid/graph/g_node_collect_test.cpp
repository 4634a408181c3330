#include "bonded_g_node_fixture.h"
#include "solid/foundation/flagged.h"
#include "solid/foundation/node_flags.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node_kinds.h"
#include "solid/graph/h_node.h"

#include <algorithm>
#include <vector>

namespace {

struct collect : graph_test::bonded_g_node_fixture {
    static std::vector<KSV3_g_node*> sorted(const KSV3_g_node_stack& stack)
    {
        std::vector<KSV3_g_node*> v(stack.begin(), stack.end());
        std::sort(v.begin(), v.end());
        return v;
    }
    static std::vector<KSV3_g_node*> sorted(std::vector<KSV3_g_node*> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(collect, SameCentreWalkPushesEachMemberOnceAndLeavesNoMarks)
{
    KSV3_g_node& a = node(KSV3_GT_CIRCLE);
    KSV3_g_node& b = node(KSV3_GT_CIRCLE);
    KSV3_g_node& c = node(KSV3_GT_CIRCLE);
    KSV3_g_node& d = node(KSV3_GT_CIRCLE);
    concentric(a, b);
    concentric(b, c);
    concentric(c, a); // c is reached twice
    bond(c, d, DISTANCE);

    KSV3_g_node_stack stack;
    a.stack_same_centres(stack, nullptr, false);
    EXPECT_EQ(stack.size(), 3);
    EXPECT_EQ(stack[stack.size() - 1], &a); // the first pushed is the bottom
    EXPECT_EQ(sorted(stack), sorted({&a, &b, &c}));
    // The marks are gone: a second walk onto the same stack pushes all again.
    c.stack_same_centres(stack, nullptr, false);
    EXPECT_EQ(stack.size(), 6);
    EXPECT_EQ(stack[2], &c);
}

TEST_F(collect, SameCentreWalkStopsAtRedundantAndPassiveLinksAndTheArrivalLink)
{
    KSV3_g_node& a = node(KSV3_GT_CIRCLE);
    KSV3_g_node& b = node(KSV3_GT_CIRCLE);
    KSV3_g_node& c = node(KSV3_GT_CIRCLE);
    KSV3_d_node* ab = concentric(a, b);
    KSV3_d_node* bc = concentric(b, c);
    bc->end_a()->make_redundant(); // b's link to c

    KSV3_g_node_stack without;
    a.stack_same_centres(without, nullptr, false);
    EXPECT_EQ(sorted(without), sorted({&a, &b}));
    KSV3_g_node_stack with;
    a.stack_same_centres(with, nullptr, true);
    EXPECT_EQ(sorted(with), sorted({&a, &b, &c}));

    bc->end_a()->passify();
    KSV3_g_node_stack passive;
    a.stack_same_centres(passive, nullptr, true);
    EXPECT_EQ(sorted(passive), sorted({&a, &b}));

    // Leaving by the arrival link is not allowed.
    KSV3_g_node_stack from_b;
    a.stack_same_centres(from_b, ab->end_a(), true);
    EXPECT_EQ(sorted(from_b), sorted({&a}));
}

TEST_F(collect, IdenticalsDoNotCrossTheSkipSetAnywhere)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_g_node& c = node(KSV3_GT_POINT);
    concentric(a, b);
    KSV3_d_node* bc = concentric(b, c);
    KSV3_flagged<KSV3_d_node> skip(&globals);
    skip.add(bc);

    KSV3_g_node_stack stack;
    a.stack_identicals(stack, nullptr, false, &skip);
    EXPECT_EQ(sorted(stack), sorted({&a, &b}));
    KSV3_g_node_stack unskipped;
    a.stack_identicals(unskipped, nullptr, false, nullptr);
    EXPECT_EQ(sorted(unskipped), sorted({&a, &b, &c}));
}

TEST_F(collect, ParallelWalkConsultsTheSkipSetOnlyAtTheStart)
{
    KSV3_g_node& a = node(KSV3_GT_LINE);
    KSV3_g_node& b = node(KSV3_GT_LINE);
    KSV3_g_node& c = node(KSV3_GT_LINE);
    KSV3_g_node& d = node(KSV3_GT_LINE);
    bond(a, b, PARALLEL);
    KSV3_d_node* bc = bond(b, c, PARALLEL);
    bond(c, d, ANGLE); // not a parallel bond
    KSV3_flagged<KSV3_d_node> skip(&globals);
    skip.add(bc);

    KSV3_g_node_stack from_a;
    a.stack_parallels(from_a, false, false, &skip);
    EXPECT_EQ(sorted(from_a), sorted({&a, &b, &c}));
    KSV3_g_node_stack from_b;
    b.stack_parallels(from_b, false, false, &skip);
    EXPECT_EQ(sorted(from_b), sorted({&a, &b}));

    // A d node of status 4 is crossed only when not asked to skip it.
    bc->set_status(KSV3_NS_NOT_RESOLVABLE);
    KSV3_g_node_stack over;
    a.stack_parallels(over, false, true, nullptr);
    EXPECT_EQ(sorted(over), sorted({&a, &b}));
    KSV3_g_node_stack through;
    a.stack_parallels(through, false, false, nullptr);
    EXPECT_EQ(sorted(through), sorted({&a, &b, &c}));
}

TEST_F(collect, IdentityWalkKeepsItsMarksAndLooksAtRedundantLinksOnlyWhenAsked)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_g_node& c = node(KSV3_GT_POINT);
    KSV3_g_node& d = node(KSV3_GT_POINT);
    bond(a, b, COINCIDENT)->set_identity();
    bond(a, d, DISTANCE);
    concentric(a, d); // a same centre is no identity
    KSV3_d_node* bc = bond(b, c, COINCIDENT);
    bc->set_identity();
    bc->end_a()->make_redundant();

    const KSV3_auto_flag flag(&globals);
    KSV3_g_node_stack active_only;
    a.stack_identicals(active_only, flag, nullptr, false);
    EXPECT_EQ(sorted(active_only), sorted({&a, &b}));
    // The internal form leaves its marks: a second walk pushes nothing.
    a.stack_identicals(active_only, flag, nullptr, true);
    EXPECT_EQ(active_only.size(), 2);
    for (KSV3_g_node* g : active_only)
        g->reset_flag(flag);
    KSV3_g_node_stack with_redundant;
    a.stack_identicals(with_redundant, flag, nullptr, true);
    EXPECT_EQ(sorted(with_redundant), sorted({&a, &b, &c}));
    for (KSV3_g_node* g : with_redundant)
        g->reset_flag(flag);
}

TEST_F(collect, FamilyTreeAndActiveLinksOfDescendants)
{
    KSV3_g_node& line = node(KSV3_GT_CYLINDER);
    KSV3_g_node_stack alone;
    line.stack_family_tree(alone);
    ASSERT_EQ(alone.size(), 1);
    EXPECT_EQ(alone[0], &line);

    auto* radial = new KSV3_radial_g_node(&globals, &line, &list);
    auto* angular = new KSV3_angular_g_node(&globals, &line, &list);
    KSV3_g_node_stack family;
    line.stack_family_tree(family);
    ASSERT_EQ(family.size(), 3);
    EXPECT_EQ(family[2], &line); // pushed first
    EXPECT_EQ(family[1], radial);
    EXPECT_EQ(family[0], angular);

    KSV3_g_node& x = node(KSV3_GT_POINT);
    KSV3_d_node* first = bond(line, x, DISTANCE);
    KSV3_d_node* second = bond(line, x, ANGLE);
    bond(line, x, PARALLEL)->end_a()->make_redundant();
    KSV3_h_node_stack links;
    line.stack_active_from_descendants(links);
    ASSERT_EQ(links.size(), 2);
    EXPECT_TRUE((links[0] == first->end_a() && links[1] == second->end_a()) ||
                (links[1] == first->end_a() && links[0] == second->end_a()));
}

TEST_F(collect, ConnectedSameCentreNeedsActiveSameCentreBonds)
{
    KSV3_g_node& a = node(KSV3_GT_CIRCLE);
    KSV3_g_node& b = node(KSV3_GT_CIRCLE);
    KSV3_g_node& c = node(KSV3_GT_CIRCLE);
    KSV3_g_node& d = node(KSV3_GT_CIRCLE);
    for (KSV3_g_node* g : {&a, &b, &c, &d})
        g->geometry()->set_centre_class(2);
    concentric(a, b);
    KSV3_d_node* bc = concentric(b, c);
    bond(c, d, DISTANCE);
    EXPECT_TRUE(a.connected_same_centre(a));
    EXPECT_TRUE(a.connected_same_centre(c));
    EXPECT_FALSE(a.connected_same_centre(d)); // same class, no same-centre way
    bc->end_o()->passify();
    EXPECT_FALSE(a.connected_same_centre(c));
    c.geometry()->set_centre_class(3);
    bc->end_o()->activate();
    EXPECT_FALSE(a.connected_same_centre(c));
}

} // namespace
