#include "bonded_g_node_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/bounded_d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/identity_class.h"
#include "solid/numerical/parallel_class.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/preprocess/preproc.h"

#include <algorithm>

namespace {

struct searches : graph_test::bonded_g_node_fixture {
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

TEST_F(searches, BondsThatMayNotMoveAreNoBondsOfTheCarrier)
{
    chain ch = identity_chain();
    KSV3_g_node& outside = node(KSV3_GT_POINT);
    // A pattern arm may not be moved onto another member, so c does not
    // carry the class's bonds through it.
    KSV3_d_node* arm = bond(*ch.c, outside, PATTERN_END);
    EXPECT_FALSE(KSV3_preproc::can_reassign_id(arm->end_a(), ch.a));
    EXPECT_EQ(ch.a->identical_with_bonds(), ch.a);
    KSV3_d_node* plain = bond(*ch.c, outside, DISTANCE);
    EXPECT_TRUE(KSV3_preproc::can_reassign_id(plain->end_a(), ch.a));
    EXPECT_EQ(ch.a->identical_with_bonds(), ch.c);
}

TEST_F(searches, SameCentreBondsMoveOnlyWhereTheCentreAllows)
{
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    KSV3_g_node& point = node(KSV3_GT_POINT);
    KSV3_g_node& target = node(KSV3_GT_POINT);
    KSV3_g_node& sphere = node(KSV3_GT_SPHERE);
    // The circle's end is not its centre: the bond stays.
    KSV3_d_node* to_rim = bond(circle, point, DISTANCE);
    to_rim->set_end_alias_codes(2, 0);
    EXPECT_FALSE(KSV3_preproc::can_reassign_sc(to_rim->end_a(), &target));
    EXPECT_TRUE(KSV3_preproc::can_reassign_sc(to_rim->end_o(), &target));
    to_rim->set_end_alias_codes(0, 0);
    EXPECT_TRUE(KSV3_preproc::can_reassign_sc(to_rim->end_a(), &target));
    // Already sharing the target's centre.
    point.geometry()->set_centre_class(4);
    target.geometry()->set_centre_class(4);
    KSV3_d_node* shared = bond(sphere, point, DISTANCE);
    EXPECT_FALSE(KSV3_preproc::can_reassign_sc(shared->end_a(), &target));
    // Replaced by an equal radius: only onto radial geometry.
    KSV3_d_node* radius = bond(point, sphere, DISTANCE);
    radius->set_replace_with_equal_radius();
    EXPECT_FALSE(KSV3_preproc::can_reassign_sc(radius->end_a(), &target));
    EXPECT_TRUE(KSV3_preproc::can_reassign_sc(radius->end_a(), &node(KSV3_GT_CYLINDER)));
    EXPECT_FALSE(KSV3_preproc::can_reassign_sc(bond(point, sphere, SPLINE_CP_COI)->end_a(), &node(KSV3_GT_CYLINDER)));
}

TEST_F(searches, LinkSitsOnTheCarrierOnceItsKindHasMoved)
{
    chain ch = identity_chain();
    KSV3_g_node& x = node(KSV3_GT_POINT);
    KSV3_d_node* distance = bond(*ch.a, x, DISTANCE);
    ch.c->fix();
    EXPECT_EQ(ch.a->with_bonds(distance->end_a()), ch.a);
    partition.add_evaluate_state(KSV3_partition::identicals_moved_bit);
    EXPECT_EQ(ch.a->with_bonds(distance->end_a()), ch.c);
    // An angle waits for the parallels.
    KSV3_g_node& l1 = node(KSV3_GT_LINE);
    KSV3_g_node& l2 = node(KSV3_GT_LINE);
    KSV3_g_node& l3 = node(KSV3_GT_LINE);
    bond(l1, l2, PARALLEL);
    KSV3_d_node* angle = bond(l2, l3, ANGLE);
    EXPECT_EQ(l2.with_bonds(angle->end_a()), &l2);
    partition.add_evaluate_state(KSV3_partition::parallels_moved_bit);
    // l1's own bonds are all parallel: the angle's carrier is l2.
    EXPECT_EQ(l1.with_bonds(angle->end_a()), &l2);
}

TEST_F(searches, FixedParallelMemberOfTheSameSet)
{
    auto* set = new KSV3_set_g_node(&globals, &list);
    KSV3_g_node& free_line = node(KSV3_GT_LINE);
    KSV3_g_node& fixed_point = node(KSV3_GT_POINT);
    KSV3_g_node& fixed_line = node(KSV3_GT_LINE);
    set->add_member(&free_line);
    set->add_member(&fixed_point);
    fixed_point.fix();
    EXPECT_EQ(free_line.fixed_parallel(false, false), nullptr); // a point has no direction
    set->add_member(&fixed_line);
    fixed_line.set_fixed_status(KSV3_FT_HOST_FIXED);
    EXPECT_EQ(free_line.fixed_parallel(false, false), &fixed_line);
    free_line.leave_set();
    EXPECT_EQ(free_line.fixed_parallel(false, false), nullptr);
}

TEST_F(searches, TypeFiltersOfTheSameCentreClass)
{
    KSV3_g_node& a = node(KSV3_GT_CIRCLE);
    KSV3_g_node& b = node(KSV3_GT_CIRCLE);
    KSV3_g_node& x = node(KSV3_GT_CIRCLE);
    KSV3_g_node& y = node(KSV3_GT_POINT);
    concentric(a, b);
    auto* bounded = new KSV3_bounded_d_node(&globals, KSV3_int_dim_tv(nullptr, CONCENTRIC, 0.0), &b, &x,
                                            &dimensions, true, false);
    KSV3_d_node* coi = bond(a, y, COINCIDENT);
    coi->set_coincident_concentric();
    KSV3_d_node* distance = bond(b, y, DISTANCE);

    // Strict: a bounded CONCENTRIC is left out; a coincident-like one counts.
    KSV3_h_node_stack strict;
    a.store_all_active(CONCENTRIC, strict, false);
    ASSERT_EQ(strict.size(), 1);
    EXPECT_EQ(strict[0], coi->end_a());
    // Lenient: the type itself matches even when bounded.
    KSV3_h_node_stack lenient;
    a.store_all_active(CONCENTRIC, PERPENDICULAR, lenient);
    EXPECT_EQ(lenient.size(), 2);
    EXPECT_TRUE(holds(lenient, bounded->end_a()));
    EXPECT_TRUE(holds(lenient, coi->end_a()));
    KSV3_h_node_stack distances;
    a.store_all_active(DISTANCE, ANGLE, distances);
    ASSERT_EQ(distances.size(), 1);
    EXPECT_EQ(distances[0], distance->end_a());

    // A star is never taken as sharing the centre.
    KSV3_g_node& star = node(29);
    star.geometry()->set_centre_class(5);
    for (KSV3_g_node* g : {&a, &b})
        g->geometry()->set_centre_class(5);
    KSV3_d_node* to_star = bond(b, star, DISTANCE);
    KSV3_h_node_stack numbered;
    a.store_all_active(numbered);
    EXPECT_TRUE(holds(numbered, to_star->end_a()));
    EXPECT_TRUE(holds(numbered, distance->end_a()));
}

TEST_F(searches, ParallelAndDistancedTrees)
{
    KSV3_g_node& a = node(KSV3_GT_PLANE);
    KSV3_g_node& b = node(KSV3_GT_PLANE);
    KSV3_g_node& c = node(KSV3_GT_PLANE);
    KSV3_g_node& p = node(KSV3_GT_POINT);
    KSV3_g_node& l = node(KSV3_GT_LINE);
    KSV3_d_node* ab = bond(a, b, PARALLEL);
    KSV3_d_node* bc = bond(b, c, DISTANCE);
    KSV3_d_node* bp = bond(b, p, DISTANCE);
    KSV3_d_node* cl = bond(c, l, ANGLE);
    KSV3_d_node* al = bond(a, l, PERPENDICULAR);
    al->end_a()->make_redundant();

    // Before numbering: the walk through parallel bonds, filter ignored.
    KSV3_h_node_stack tree;
    const dimension_type angle = ANGLE;
    a.store_active_onto_parallel_tree(tree, nullptr, &angle);
    EXPECT_EQ(tree.size(), 2);
    EXPECT_TRUE(holds(tree, bc->end_a()));
    EXPECT_TRUE(holds(tree, bp->end_a()));
    KSV3_h_node_stack with_redundant;
    a.store_active_onto_parallel_tree(with_redundant, true, nullptr, nullptr);
    EXPECT_EQ(with_redundant.size(), 3);
    // Not across the arrival bond.
    KSV3_h_node_stack from_b;
    b.store_active_onto_parallel_tree(from_b, ab, nullptr);
    EXPECT_FALSE(holds(from_b, ab->end_o()));
    EXPECT_EQ(from_b.size(), 2);

    // Numbered: geometry parallel to the tree is inside it.
    for (KSV3_g_node* g : {&a, &b, &c}) {
        g->geometry()->set_centre_class(9);
        g->geometry()->set_parallel_class(3);
    }
    KSV3_h_node_stack numbered;
    a.store_active_onto_parallel_tree(numbered, nullptr, nullptr);
    ASSERT_EQ(numbered.size(), 1);
    EXPECT_EQ(numbered[0], bp->end_a());
    KSV3_h_node_stack filtered;
    a.store_active_onto_parallel_tree(filtered, nullptr, &angle);
    EXPECT_EQ(filtered.size(), 0);

    // Distances to planes join the tree; the rest is collected.
    KSV3_h_node_stack active;
    KSV3_h_node_stack redundant;
    b.store_active_onto_distanced_tree(active, &redundant, nullptr);
    ASSERT_EQ(active.size(), 3);
    EXPECT_TRUE(holds(active, ab->end_o()));
    EXPECT_TRUE(holds(active, bp->end_a()));
    EXPECT_TRUE(holds(active, cl->end_a()));
    EXPECT_EQ(redundant.size(), 0);
    cl->end_a()->make_redundant();
    KSV3_h_node_stack active2;
    KSV3_h_node_stack redundant2;
    b.store_active_onto_distanced_tree(active2, &redundant2, nullptr);
    ASSERT_EQ(redundant2.size(), 1);
    EXPECT_EQ(redundant2[0], cl->end_a());
    const dimension_type distance = DISTANCE;
    KSV3_h_node_stack typed;
    b.store_active_onto_distanced_tree(typed, &redundant2, &distance);
    ASSERT_EQ(typed.size(), 1);
    EXPECT_EQ(typed[0], bp->end_a());
}

TEST_F(searches, FixedMembersKeptByTheClasses)
{
    chain ch = identity_chain();
    ch.c->fix();
    KSV3_identity_class identity;
    // With a class the bonds are no longer walked.
    ch.a->set_identity_class(&identity);
    EXPECT_EQ(ch.a->fixed_identical(false), nullptr);
    KSV3_g_node& dragged = node(KSV3_GT_POINT);
    dragged.set_fixed_status(KSV3_FT_FIXED_DRAGGED);
    identity.add_fixed_member(&dragged);
    EXPECT_EQ(ch.a->fixed_identical(true), nullptr);
    EXPECT_EQ(ch.a->fixed_identical(false), &dragged);
    // A fixed, not dragged member goes before the dragged one.
    identity.add_fixed_member(ch.c);
    EXPECT_EQ(ch.a->fixed_identical(true), ch.c);
    ch.a->fix();
    EXPECT_EQ(ch.a->fixed_identical(true), ch.a);

    KSV3_parallel_class parallels;
    KSV3_g_node& l1 = node(KSV3_GT_LINE);
    KSV3_g_node& l2 = node(KSV3_GT_LINE);
    KSV3_g_node& l3 = node(KSV3_GT_LINE);
    l1.set_parallel_class(&parallels);
    EXPECT_EQ(l1.fixed_parallel(false, false), nullptr);
    l2.set_fixed_status(KSV3_FT_FIXED_DRAGGED);
    parallels.add_fixed_member(&l2);
    l3.fix();
    parallels.add_fixed_member(&l3);
    EXPECT_EQ(l1.fixed_parallel(false, false), &l2);
    EXPECT_EQ(l1.fixed_parallel(true, false), nullptr) << "a dragged member is refused";
    partition.set_graph_partitions_are_numbered(true);
    l2.set_graph_num(4);
    EXPECT_EQ(l1.fixed_parallel(true, true), &l3);
}

} // namespace
