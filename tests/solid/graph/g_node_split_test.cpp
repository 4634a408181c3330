#include "g_node_test_fixture.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/preprocess/split_data.h"

namespace {

using splitting = graph_test::g_node_fixture;

KSV3_g_node& split_child(KSV3_g_node& child, KSV3_g_node& parent, bool position_only)
{
    child.init_split_g_node(parent, position_only);
    parent.add_child(&child);
    return child;
}

TEST_F(splitting, ChildrenAreKeptNewestFirst)
{
    KSV3_g_node& parent = node(KSV3_GT_LINE);
    KSV3_g_node& first = split_child(node(KSV3_GT_LINE), parent, false);
    KSV3_g_node& second = split_child(node(KSV3_GT_LINE), parent, false);
    EXPECT_EQ(parent.child(0), &second);
    EXPECT_EQ(parent.child(1), &first);
    EXPECT_EQ(parent.child(2), nullptr);
    EXPECT_EQ(parent.child(-1), nullptr);
    EXPECT_EQ(first.parent(), &parent);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_FALSE(parent.spl_data()->is_child());
    EXPECT_TRUE(first.spl_data()->is_child());

    parent.remove_child(&second);
    EXPECT_EQ(parent.child(0), &first);
    EXPECT_EQ(parent.child(1), nullptr);
    parent.remove_child(&second); // not a child any more: nothing happens
    EXPECT_EQ(parent.child(0), &first);
    parent.remove_children();
    EXPECT_EQ(parent.child(0), nullptr);
}

// Neither side of a split keeps pointing at a node that is gone.
TEST_F(splitting, ErasingEitherSideLeavesNoDanglingPointer)
{
    KSV3_g_node& parent = node(KSV3_GT_POINT);
    KSV3_g_node& gone = split_child(node(KSV3_GT_POINT), parent, false);
    KSV3_g_node& kept = split_child(node(KSV3_GT_POINT), parent, false);
    gone.erase();
    EXPECT_EQ(parent.child(0), &kept);
    EXPECT_EQ(parent.child(1), nullptr);
    parent.erase();
    EXPECT_EQ(kept.parent(), nullptr);
    EXPECT_FALSE(kept.split_from_fixed());
}

TEST_F(splitting, SplitFromFixedNeedsAFixedParentAndAFreeChild)
{
    struct row {
        KSV3_fixed_type parent, child;
        bool split_from_fixed;
    } rows[] = {
        {KSV3_FT_HOST_FIXED, KSV3_FT_FREE, true},
        {KSV3_FT_EFFECTIVELY_FIXED, KSV3_FT_FREE_AFTER_DRAG, true},
        {KSV3_FT_FREE, KSV3_FT_FREE, false},
        {KSV3_FT_FREE_AFTER_DRAG, KSV3_FT_FREE, false},
        {KSV3_FT_HOST_FIXED, KSV3_FT_HOST_FIXED, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.parent * 10 + r.child);
        KSV3_g_node& parent = node(KSV3_GT_PLANE);
        KSV3_g_node& child = split_child(node(KSV3_GT_PLANE), parent, false);
        parent.set_fixed_status(r.parent);
        child.set_fixed_status(r.child);
        EXPECT_EQ(child.split_from_fixed(), r.split_from_fixed);
        EXPECT_FALSE(parent.split_from_fixed()) << "a node that is no child";
    }
}

// A child standing only for a direction leaves its position with the
// parent, and its own children inherit that partner.
TEST_F(splitting, PositionOnlyChildrenKeepTheParentAsPartner)
{
    KSV3_g_node& parent = node(KSV3_GT_LINE);
    KSV3_g_node& whole = split_child(node(KSV3_GT_LINE), parent, false);
    KSV3_g_node& direction = split_child(node(KSV3_GT_LINE), parent, true);
    KSV3_g_node& grandchild = split_child(node(KSV3_GT_LINE), direction, false);
    EXPECT_EQ(whole.position_only_partner(), nullptr);
    EXPECT_EQ(direction.position_only_partner(), &parent);
    EXPECT_EQ(grandchild.position_only_partner(), &parent);
    EXPECT_EQ(direction.canonical_alias_type(), KSV3_ALIAS_SELF);
    EXPECT_EQ(direction.copy_data().original(), &parent);
}

TEST_F(splitting, ChildStartsWhereTheParentStandsAndZeroesWithTheFamily)
{
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    KSV3_g_node& parent = node(KSV3_GT_POINT);
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(1.0, -2.0, 3.0));
    parent.geometry()->set_transform(shift);
    KSV3_g_node& child = split_child(node(KSV3_GT_POINT), parent, false);
    EXPECT_EQ(child.geometry()->transform().translation().x, 1.0);
    EXPECT_EQ(child.geometry()->transform().translation().y, -2.0);
    EXPECT_EQ(child.geometry()->transform().translation().z, 3.0);
    EXPECT_FALSE(child.positioned());
    child.set_positioned();
    EXPECT_TRUE(child.positioned());
    EXPECT_FALSE(parent.positioned()) << "a parent is never positioned";

    parent.zero_transform(true);
    EXPECT_EQ(child.geometry()->transform().translation().x, 0.0);
    EXPECT_EQ(parent.geometry()->transform().translation().z, 0.0);
}

} // namespace
