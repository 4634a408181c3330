// The star list and graph-include entry of a geometry node, and the queries
// that walk the dependences and stars on its links.

#include "g_node_test_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/gi_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/snl_node.h"
#include "solid/graph/star_node.h"

namespace {

struct side_lists : graph_test::g_node_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_node_list stars{"stars", -1};
    KSV3_gi_node_list includes{"includes"};
    ~side_lists() override
    {
        stars.erase_list_members();
        dimensions.erase_list_members();
        includes.erase_list_members();
    }
    KSV3_d_node* bond(KSV3_g_node& a, KSV3_g_node& b, dimension_type type)
    {
        return new KSV3_d_node(&globals, &a, &b, &dimensions, type);
    }
    KSV3_star_node* star(KSV3_g_node& act, KSV3_g_node& oth)
    {
        return new KSV3_star_node(&globals, &stars, &act, &oth);
    }
};

TEST_F(side_lists, GraphIncludeEntryIsMadeOnceAndForgottenByEitherSide)
{
    KSV3_g_node& n = node(KSV3_GT_POINT);
    EXPECT_EQ(n.gi_node(), nullptr);
    KSV3_gi_node* entry = n.verify_gi_node(&includes);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->node(), &n);
    EXPECT_EQ(n.verify_gi_node(&includes), entry);
    EXPECT_EQ(includes.count(), 1);
    EXPECT_EQ(includes.n_ap_active(), 1);
    entry->erase();
    EXPECT_EQ(n.gi_node(), nullptr);
    EXPECT_EQ(includes.n_ap_active(), 0);
    // Erasing the node takes a new entry off the list with it.
    n.verify_gi_node(&includes)->passify();
    n.erase();
    EXPECT_TRUE(includes.empty());
}

TEST_F(side_lists, StarEntryAndStarForgetEachOther)
{
    KSV3_g_node& third = node(KSV3_GT_POINT);
    KSV3_star_node* s = star(node(KSV3_GT_POINT), node(KSV3_GT_POINT));
    auto* entry = new KSV3_snl_node(s, third.verify_snl_list());
    EXPECT_EQ(s->snl_node(), entry);
    EXPECT_EQ(entry->star(), s);
    EXPECT_EQ(third.verify_snl_list(), third.snl_list());
    // Clean-up empties the list but keeps it; the star holds no entry.
    third.clean_up_snl_list();
    ASSERT_NE(third.snl_list(), nullptr);
    EXPECT_TRUE(third.snl_list()->empty());
    EXPECT_EQ(s->snl_node(), nullptr);
    // An erased star takes its entry off the third geometry.
    new KSV3_snl_node(s, third.snl_list());
    s->erase();
    EXPECT_TRUE(third.snl_list()->empty());
    // An erased third geometry leaves its star without an entry.
    KSV3_star_node* t = star(node(KSV3_GT_POINT), node(KSV3_GT_POINT));
    new KSV3_snl_node(t, third.snl_list());
    third.erase();
    EXPECT_EQ(t->snl_node(), nullptr);
}

TEST_F(side_lists, DependencesTellDependeeAndDependent)
{
    KSV3_g_node& driven = node(KSV3_GT_POINT);
    KSV3_g_node& dependee = node(KSV3_GT_LINE);
    KSV3_g_node& other = node(KSV3_GT_POINT);
    KSV3_d_node* d = bond(driven, dependee, DEPENDENCE);
    bond(other, driven, DISTANCE);
    EXPECT_TRUE(dependee.is_dependee());
    EXPECT_FALSE(driven.is_dependee());
    EXPECT_TRUE(driven.is_dependent_on(&dependee, false));
    EXPECT_TRUE(dependee.is_dependent_on(&driven, false));
    EXPECT_FALSE(driven.is_dependent_on(&other, false)); // a distance is no dependence
    EXPECT_FALSE(other.is_dependent_on(&driven, true));
    // Only active dependences make a dependee; any link ties the two.
    d->end_o()->passify();
    EXPECT_FALSE(dependee.is_dependee());
    EXPECT_TRUE(dependee.is_dependent_on(&driven, false));
}

TEST_F(side_lists, InvariantSpaceIsTheFixedLineAStarActsOnTwice)
{
    KSV3_g_node& rt = node(KSV3_GT_RELATIVE_TRANSFORM);
    KSV3_g_node& axis = node(KSV3_GT_LINE);
    KSV3_g_node& point = node(KSV3_GT_POINT);
    bond(rt, point, DISTANCE);
    KSV3_d_node* starred = bond(rt, axis, DISTANCE);
    starred->set_star_node(star(axis, axis));
    EXPECT_EQ(rt.invariant_space(), nullptr); // nothing fixed yet
    rt.fix();
    EXPECT_EQ(rt.invariant_space(), nullptr); // the line is free
    axis.fix();
    EXPECT_EQ(rt.invariant_space(), &axis);
    // Not for a star acting on two geometries, nor on a passive link.
    starred->set_star_node(star(axis, point));
    EXPECT_EQ(rt.invariant_space(), nullptr);
    starred->set_star_node(star(axis, axis));
    starred->end_a()->passify();
    EXPECT_EQ(rt.invariant_space(), nullptr);
    // Only a relative transform has one.
    KSV3_g_node& plane = node(KSV3_GT_PLANE);
    plane.fix();
    bond(plane, axis, DISTANCE)->set_star_node(star(axis, axis));
    EXPECT_EQ(plane.invariant_space(), nullptr);
}

} // namespace

namespace {

struct not_changed : side_lists {
    KSV3_g_node& at(KSV3_node_status status, std::int32_t type = KSV3_GT_POINT)
    {
        KSV3_g_node& n = node(type);
        n.set_status(status);
        return n;
    }
};

TEST_F(not_changed, WalkMarksUnresolvedGeometryAndStopsAtResolvedOrFixed)
{
    KSV3_g_node& start = at(KSV3_NS_RESOLVED);
    KSV3_g_node& free = at(KSV3_NS_UNDER_DEFINED);
    KSV3_g_node& resolved = at(KSV3_NS_RESOLVED);
    KSV3_g_node& fixed = at(KSV3_NS_UNDER_DEFINED);
    fixed.fix();
    KSV3_g_node& behind_resolved = at(KSV3_NS_UNDER_DEFINED);
    KSV3_g_node& behind_fixed = at(KSV3_NS_UNDER_DEFINED);
    KSV3_d_node* crossed = bond(start, free, DISTANCE);
    KSV3_d_node* to_resolved = bond(free, resolved, DISTANCE);
    bond(start, fixed, DISTANCE);
    bond(resolved, behind_resolved, DISTANCE);
    bond(fixed, behind_fixed, DISTANCE);
    crossed->set_status(KSV3_NS_RESOLVED);
    to_resolved->set_status(KSV3_NS_RESOLVED);
    start.not_changed(false);
    EXPECT_EQ(start.status(), KSV3_NS_NOT_CHANGED);
    EXPECT_EQ(free.status(), KSV3_NS_NOT_CHANGED);
    EXPECT_EQ(crossed->status(), KSV3_NS_NOT_CHANGED);
    EXPECT_EQ(to_resolved->status(), KSV3_NS_RESOLVED); // not crossed
    EXPECT_EQ(resolved.status(), KSV3_NS_RESOLVED);
    EXPECT_EQ(fixed.status(), KSV3_NS_UNDER_DEFINED);
    EXPECT_EQ(behind_resolved.status(), KSV3_NS_UNDER_DEFINED);
    EXPECT_EQ(behind_fixed.status(), KSV3_NS_UNDER_DEFINED);
}

TEST_F(not_changed, LocalWalkMarksBondsButCrossesNone)
{
    KSV3_g_node& start = at(KSV3_NS_RESOLVED);
    KSV3_g_node& free = at(KSV3_NS_UNDER_DEFINED);
    KSV3_d_node* d = bond(start, free, DISTANCE);
    d->set_status(KSV3_NS_RESOLVED);
    start.not_changed(true);
    EXPECT_EQ(start.status(), KSV3_NS_NOT_CHANGED);
    EXPECT_EQ(d->status(), KSV3_NS_NOT_CHANGED);
    EXPECT_EQ(free.status(), KSV3_NS_UNDER_DEFINED);
    // A not-consistent start keeps its status.
    KSV3_g_node& odd = at(KSV3_NS_NOT_CONSISTENT);
    odd.not_changed(true);
    EXPECT_EQ(odd.status(), KSV3_NS_NOT_CONSISTENT);
}

TEST_F(not_changed, PassiveBondToUnmovedGeometryIsNotCrossed)
{
    KSV3_g_node& start = at(KSV3_NS_RESOLVED);
    KSV3_g_node& far = at(KSV3_NS_UNDER_DEFINED);
    KSV3_d_node* d = bond(start, far, DISTANCE);
    d->end_o()->passify();
    start.not_changed(false);
    EXPECT_EQ(far.status(), KSV3_NS_UNDER_DEFINED); // at its identity transform
    // The same bond active is crossed.
    d->end_o()->activate();
    start.set_status(KSV3_NS_RESOLVED);
    start.not_changed(false);
    EXPECT_EQ(far.status(), KSV3_NS_NOT_CHANGED);
}

} // namespace
