#include "g_node_test_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"

#include <algorithm>

namespace {

struct searches : graph_test::g_node_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    ~searches() override { dimensions.erase_list_members(); }
    KSV3_d_node* bond(KSV3_g_node& a, KSV3_g_node& b, dimension_type type)
    {
        return new KSV3_d_node(&globals, &a, &b, &dimensions, type);
    }
    KSV3_d_node* identity(KSV3_g_node& a, KSV3_g_node& b)
    {
        KSV3_d_node* d = bond(a, b, COINCIDENT);
        d->set_identity();
        return d;
    }
    KSV3_d_node* concentric(KSV3_g_node& a, KSV3_g_node& b)
    {
        KSV3_d_node* d = bond(a, b, CONCENTRIC);
        d->fake_same_centre();
        return d;
    }
    // Points in one numbered identity class a - b - c, joined by identity bonds.
    struct chain {
        KSV3_g_node *a, *b, *c;
    };
    chain identity_chain()
    {
        chain ch{&node(KSV3_GT_POINT), &node(KSV3_GT_POINT), &node(KSV3_GT_POINT)};
        for (KSV3_g_node* g : {ch.a, ch.b, ch.c})
            g->geometry()->set_identity_class(1);
        identity(*ch.a, *ch.b);
        identity(*ch.b, *ch.c);
        return ch;
    }
    static bool holds(const KSV3_h_node_stack& stack, const KSV3_h_node* link)
    {
        return std::find(stack.begin(), stack.end(), link) != stack.end();
    }
};

TEST_F(searches, CarrierOfTheIdentityClass)
{
    KSV3_g_node& alone = node(KSV3_GT_POINT);
    EXPECT_EQ(alone.identical_with_bonds(), &alone);

    chain ch = identity_chain();
    KSV3_g_node& outside = node(KSV3_GT_POINT);
    bond(*ch.c, outside, DISTANCE);
    EXPECT_EQ(ch.a->identical_with_bonds(), ch.c);
    // A fixed, not dragged member wins wherever it is.
    ch.b->fix();
    EXPECT_EQ(ch.a->identical_with_bonds(), ch.b);
    EXPECT_EQ(ch.c->identical_with_bonds(), ch.b);
}

TEST_F(searches, CarrierOfTheParallelClass)
{
    KSV3_g_node& a = node(KSV3_GT_LINE);
    KSV3_g_node& b = node(KSV3_GT_LINE);
    KSV3_g_node& c = node(KSV3_GT_LINE);
    EXPECT_EQ(a.parallel_with_bonds(), &a);
    bond(a, b, PARALLEL);
    bond(b, c, ANGLE);
    EXPECT_EQ(a.parallel_with_bonds(), &b);
    // An angle to geometry already parallel is not a bond of its own.
    b.geometry()->set_parallel_class(2);
    c.geometry()->set_parallel_class(2);
    EXPECT_EQ(a.parallel_with_bonds(), &a);
    // Then a fixed parallel member is taken.
    b.fix();
    EXPECT_EQ(a.parallel_with_bonds(), &b);
}

TEST_F(searches, FixedMembersHonourDragging)
{
    chain ch = identity_chain();
    EXPECT_EQ(ch.a->fixed_identical(false), nullptr);
    ch.c->set_fixed_status(KSV3_FT_FIXED_DRAGGED);
    EXPECT_EQ(ch.a->fixed_identical(true), nullptr);
    EXPECT_EQ(ch.a->fixed_identical(false), ch.c);
    // Same centres do not pass through identity bonds.
    EXPECT_EQ(ch.a->fixed_same_centre(false), nullptr);

    KSV3_g_node& l1 = node(KSV3_GT_LINE);
    KSV3_g_node& l2 = node(KSV3_GT_LINE);
    bond(l1, l2, PARALLEL);
    l2.fix();
    EXPECT_EQ(l1.fixed_parallel(true, false), &l2);
    partition.set_graph_partitions_are_numbered(true);
    l2.set_graph_num(7);
    EXPECT_EQ(l1.fixed_parallel(true, true), nullptr); // another graph
    EXPECT_EQ(node(KSV3_GT_POINT).fixed_parallel(false, false), nullptr);
}

TEST_F(searches, ChainOfParallelBondsBetweenTwoMembers)
{
    KSV3_g_node& a = node(KSV3_GT_LINE);
    KSV3_g_node& b = node(KSV3_GT_LINE);
    KSV3_g_node& c = node(KSV3_GT_LINE);
    KSV3_d_node* ab = bond(a, b, PARALLEL);
    KSV3_d_node* bc = bond(b, c, PARALLEL);
    bond(a, c, DISTANCE);
    KSV3_d_node_stack path;
    EXPECT_FALSE(a.stack_parallels_between(a, path));
    EXPECT_EQ(path.size(), 0);
    ASSERT_TRUE(a.stack_parallels_between(c, path));
    ASSERT_EQ(path.size(), 2);
    EXPECT_EQ(path[0], ab); // the last pushed
    EXPECT_EQ(path[1], bc); // the one nearest c, pushed first
    KSV3_d_node_stack none;
    EXPECT_FALSE(a.stack_same_centres_between(c, none));
    EXPECT_EQ(none.size(), 0);
}

TEST_F(searches, ExternalLinksOfTheSameCentreClass)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_g_node& x = node(KSV3_GT_POINT);
    KSV3_g_node& y = node(KSV3_GT_POINT);
    concentric(a, b);
    KSV3_d_node* ax = bond(a, x, DISTANCE);
    KSV3_d_node* by = bond(b, y, COINCIDENT);
    KSV3_d_node* bx = bond(b, x, ANGLE);
    bx->end_a()->make_redundant();

    KSV3_h_node_stack all;
    a.store_all_active(all);
    EXPECT_EQ(all.size(), 2);
    EXPECT_TRUE(holds(all, ax->end_a()));
    EXPECT_TRUE(holds(all, by->end_a()));

    KSV3_h_node_stack coincident;
    a.store_all_active(COINCIDENT, coincident, false);
    ASSERT_EQ(coincident.size(), 1);
    EXPECT_EQ(coincident[0], by->end_a());
    KSV3_h_node_stack angles;
    a.store_all_active(ANGLE, angles, true);
    ASSERT_EQ(angles.size(), 1);
    EXPECT_EQ(angles[0], bx->end_a());

    // Once the classes are numbered, links inside the class are left out.
    a.geometry()->set_centre_class(3);
    b.geometry()->set_centre_class(3);
    y.geometry()->set_centre_class(3);
    KSV3_h_node_stack numbered;
    a.store_all_active(numbered);
    EXPECT_EQ(numbered.size(), 1);
    EXPECT_TRUE(holds(numbered, ax->end_a()));
}

TEST_F(searches, ExternalLinksOfTheIdentityClass)
{
    chain ch = identity_chain();
    KSV3_g_node& x = node(KSV3_GT_POINT);
    KSV3_d_node* cx = bond(*ch.c, x, DISTANCE);
    KSV3_d_node* ax = bond(*ch.a, x, ANGLE);
    ax->end_a()->make_redundant();
    KSV3_h_node_stack active;
    KSV3_h_node_stack redundant;
    ch.b->store_all_active_identical(active, &redundant);
    ASSERT_EQ(active.size(), 1);
    EXPECT_EQ(active[0], cx->end_a());
    ASSERT_EQ(redundant.size(), 1);
    EXPECT_EQ(redundant[0], ax->end_a());
    KSV3_h_node_stack only_active;
    ch.b->store_all_active_identical(only_active, nullptr);
    EXPECT_EQ(only_active.size(), 1);
}

} // namespace
