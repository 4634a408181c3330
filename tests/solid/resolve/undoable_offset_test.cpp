// Undoable offsets of a double and of a point: one copy per apply-transforms
// status, toggles against the start and the intermediate offset, and the
// position before snapping.
#include "solid/geometry/vec_3d_operations.h"
#include "solid/resolve/undoable_transform.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

namespace {

TEST(undoable_offset, EachStatusKeepsItsOwnCopy)
{
    test_support::geometry_globals globals;
    KSV3_undoable_double d;
    globals.set_apply_transforms(KSV3_AT_STATUS_0);
    EXPECT_EQ(d.my_offset(&globals), nullptr);
    d.concatenate_offset(&globals, 5.0); // no copy under status 0
    EXPECT_EQ(d.offset(&globals), 0.0);

    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    d.concatenate_offset(&globals, 0.5);
    d.concatenate_offset(&globals, 0.25);
    ASSERT_NE(d.my_offset(&globals), nullptr);
    EXPECT_EQ(*d.my_offset(&globals), 0.75);
    globals.set_apply_transforms(KSV3_AT_STATUS_3);
    EXPECT_EQ(d.offset(&globals), 0.0);
    d.set_offset(&globals, -2.0);
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    EXPECT_EQ(d.offset(&globals), 0.75);
    globals.set_apply_transforms(KSV3_AT_STATUS_0);
    EXPECT_EQ(d.offset(&globals), 0.0);
}

TEST(undoable_offset, TogglesExchangeWithStartOrIntermediateAndComeBack)
{
    test_support::geometry_globals globals;
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    KSV3_undoable_double d;
    d.concatenate_offset(&globals, 2.0);
    d.toggle_with_start(&globals);
    EXPECT_EQ(d.offset(&globals), 0.0) << "at the start there is no offset";
    d.toggle_with_start(&globals);
    EXPECT_EQ(d.offset(&globals), 2.0);

    d.set_inter_from_current(&globals);
    EXPECT_EQ(d.inter(), 2.0);
    d.concatenate_offset(&globals, 1.0);
    d.toggle_with_inter(&globals);
    EXPECT_EQ(d.offset(&globals), 2.0);
    // The intermediate offset is taken from the copy as it stood before the toggle.
    d.set_inter_from_current(&globals);
    EXPECT_EQ(d.inter(), 3.0);
    EXPECT_EQ(d.offset(&globals), 2.0);

    d.reset_all();
    EXPECT_EQ(d.offset(&globals), 0.0);
    EXPECT_EQ(d.inter(), 0.0);
    EXPECT_EQ(d.bits_for_export(), KSV3_UNDOABLE_AT_START);
}

TEST(undoable_offset, PointOffsetSnapsBackAndKnowsDynamicUndo)
{
    test_support::geometry_globals globals;
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    KSV3_undoable_vector v;
    EXPECT_EQ(length(v.offset(&globals)), 0.0);
    v.impose_pre_snap_position(&globals); // nothing stored: nothing changes
    v.concatenate_offset(&globals, KSV3_vec_3d(1, 2, 3));
    v.store_pre_snap_position(&globals);
    EXPECT_TRUE(v.has_pre_snap_position());
    v.concatenate_offset(&globals, KSV3_vec_3d(1, 0, 0));
    v.impose_pre_snap_position(&globals);
    EXPECT_EQ(length(v.offset(&globals) - KSV3_vec_3d(1, 2, 3)), 0.0);
    EXPECT_FALSE(v.dynamic_undo());
    v.use_dynamic_undo();
    EXPECT_TRUE(v.dynamic_undo());
    v.set_at_identity(&globals);
    EXPECT_EQ(length(v.offset(&globals)), 0.0);
}

} // namespace
