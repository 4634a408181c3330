#include "solid/foundation/node_flags.h"
#include "solid/foundation/scratch_slots.h"
#include "test_globals.h"

#include <gtest/gtest.h>

namespace {

TEST(FlagController, TakesTheLowestFreeBit)
{
    KSV3_flag_controller controller(7, KSV3_FLAG_SET_DEFAULT);
    KSV3_flag bit0(&controller);
    KSV3_flag bit1(&controller);
    KSV3_flag bit2(&controller);
    EXPECT_EQ(bit0.bit(), 1u);
    EXPECT_EQ(bit2.bit(), 4u);
    bit1.release();
    EXPECT_EQ(bit1.bit(), 0u);
    KSV3_flag again(&controller);
    EXPECT_EQ(again.bit(), 2u);
    again.release();
    KSV3_flag third(&controller);
    EXPECT_EQ(third.bit(), 2u);
    EXPECT_EQ(controller.tag(), 7);
    controller.check_all_flags_released();
    EXPECT_TRUE(controller.flags_released());
}

TEST(FlagController, AllBitsHeldGivesNoUsableBit)
{
    KSV3_flag_controller controller(0, KSV3_FLAG_SET_DEFAULT);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(KSV3_flag(&controller).bit(), 1u << i);
    KSV3_flag none(&controller);
    EXPECT_EQ(none.bit(), 0u);
    KSV3_flaggable object;
    object.set_flag(none);
    EXPECT_FALSE(object.flag(none));
    EXPECT_EQ(object.fs(KSV3_FLAG_SET_DEFAULT).cbits(), 0u);
}

TEST(Flag, AutoFlagReleasesAndPlainFlagKeeps)
{
    KSV3_flag_controller controller(0, KSV3_FLAG_SET_DEFAULT);
    {
        KSV3_auto_flag scoped(&controller);
        EXPECT_EQ(controller.used_bits(), 1u);
    }
    EXPECT_TRUE(controller.flags_released());
    {
        KSV3_flag plain(&controller);
    }
    EXPECT_EQ(controller.used_bits(), 1u);
}

TEST(Flag, CopiesShareTheBit)
{
    KSV3_flag_controller controller(0, KSV3_FLAG_SET_DEFAULT);
    KSV3_flag first(&controller);
    KSV3_flag copy(first);
    EXPECT_EQ(copy.bit(), first.bit());
    EXPECT_EQ(controller.used_bits(), 1u);
}

TEST(Flag, ActsOnTheWordOfItsController)
{
    KSV3_flag_controller word0(0, KSV3_FLAG_SET_DEFAULT), word1(0, KSV3_FLAG_SET_SECOND);
    KSV3_auto_flag f0(&word0), f1(&word1);
    KSV3_flaggable object;
    object.set_flag(f0);
    object.set_flag(f1);
    EXPECT_EQ(object.fs(KSV3_FLAG_SET_DEFAULT).cbits(), 1u);
    EXPECT_EQ(object.fs(KSV3_FLAG_SET_SECOND).cbits(), 1u);
    KSV3_flaggable copy;
    copy.copy_flags(object);
    object.reset_default_flags();
    EXPECT_FALSE(object.flag(f0));
    EXPECT_TRUE(object.flag(f1));
    EXPECT_TRUE(copy.flag(f0));
    copy.reset_flag(f1);
    EXPECT_FALSE(copy.flag(f1));
}

TEST(FlagController, InequalityIgnoresTheTag)
{
    KSV3_flag_controller a(1, KSV3_FLAG_SET_DEFAULT), b(2, KSV3_FLAG_SET_DEFAULT), c(1, KSV3_FLAG_SET_SECOND);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a != c);
    a.allocate_bit();
    EXPECT_TRUE(a != b);
}

TEST(Flag, GlobalsServeTheCurrentPartitionController)
{
    test_support::test_globals globals;
    KSV3_flag a(&globals);
    KSV3_flag b(&globals);
    EXPECT_EQ(globals.partition.flag_controller().used_bits(), 3u);
    KSV3_release_flags(&globals);
    EXPECT_TRUE(globals.partition.flag_controller().flags_released());
    KSV3_reserve_ints(&globals);
    EXPECT_EQ(globals.partition.integers_reserved(), 1);
    KSV3_release_ints(&globals);
    EXPECT_EQ(globals.partition.integers_reserved(), 0);
}

TEST(ScratchSlots, IntegerAndPointer)
{
    KSV3_intable value;
    value.set_int(nullptr, 3);
    value.decrement_int(nullptr);
    value.increment_int(nullptr);
    value.increment_int(nullptr);
    EXPECT_EQ(value.int_value(nullptr), 4);
    value.reset_int(nullptr);
    EXPECT_EQ(value.int_value(nullptr), 0);
    KSV3_spare_pointer spare;
    EXPECT_FALSE(spare.pointer_set());
    spare.set_pointer(&value);
    EXPECT_TRUE(spare.pointer_set());
    EXPECT_EQ(spare.pointer(), &value);
}

} // namespace
