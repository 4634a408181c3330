#include "solid/foundation/root.h"

#include <gtest/gtest.h>

namespace {

KSV3_root make_root(std::int32_t number, std::int32_t nbits, std::int32_t fixed = 0, std::int32_t dummy = 0)
{
    KSV3_root root;
    root.set_data(number, nbits, fixed, dummy, 0, 0, 0);
    return root;
}

TEST(RootSelection, CompressAndStepThroughFreeChoices)
{
    KSV3_root root = make_root(0b101, 3, 0, 0b010);
    EXPECT_EQ(root.n_data_bits(), 2);
    EXPECT_EQ(root.compress(), 0b11);
    EXPECT_EQ(root.user_root(), 4);
    EXPECT_EQ(root.increment_root(), 1);
    EXPECT_EQ(root.number(), 0b000);
    EXPECT_EQ(root.increment_root(), 2);
    EXPECT_EQ(root.number(), 0b001);
    EXPECT_EQ(root.increment_root(), 3);
    EXPECT_EQ(root.number(), 0b100);
}

TEST(RootSelection, FixedChoicesNeverChange)
{
    KSV3_root all_fixed = make_root(0b110, 3, 0b111, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(all_fixed.increment_root(), 1);
        EXPECT_EQ(all_fixed.number(), 0b110);
    }
    // One fixed choice in the middle: the free ones count around it.
    KSV3_root mixed = make_root(0b010, 3, 0b010, 0);
    std::int32_t seen[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::int32_t user = mixed.increment_root();
        seen[user - 1] = mixed.number();
        EXPECT_EQ(mixed.number() & 0b010, 0b010);
    }
    EXPECT_EQ(seen[0], 0b010);
    EXPECT_EQ(seen[1], 0b011);
    EXPECT_EQ(seen[2], 0b110);
    EXPECT_EQ(seen[3], 0b111);
    KSV3_root empty = make_root(5, 0);
    EXPECT_EQ(empty.increment_root(), 1);
    EXPECT_EQ(empty.number(), 0);
}

TEST(RootSelection, DecompressUndoesCompress)
{
    const std::int32_t dummy = 0b01001, fixed = 0b00100;
    for (std::int32_t number = 0; number < 32; ++number) {
        if (number & dummy)
            continue;
        const KSV3_root root = make_root(number, 5, fixed, dummy);
        EXPECT_EQ(root.decompress(root.compress()), number) << number;
    }
    // Fixed bits come from the root, free bits from the packed value.
    const KSV3_root root = make_root(0b00100, 5, fixed, dummy);
    EXPECT_EQ(root.decompress(0b11), 0b10110);
}

TEST(RootSelection, SpecialChoicesFollowTheirChoice)
{
    KSV3_root root = make_root(0b1, 2);
    root.set_special_root(1, 0);
    EXPECT_EQ(root.special_root_reqd(), 0b01);
    EXPECT_EQ(root.special_root(), 0);
    root.increment_root(); // 0b01 -> 0b10: choice 1 changed
    EXPECT_EQ(root.number(), 0b10);
    EXPECT_EQ(root.special_root(), 0b01);
    root.increment_root(); // 0b10 -> 0b11: choice 1 changed again
    EXPECT_EQ(root.special_root(), 0);
    root.set_special_root(2, 1);
    EXPECT_EQ(root.special_root(), 0b10);
    root.set_special_root(2, 2);
    EXPECT_EQ(root.special_root(), 0b10);
    EXPECT_EQ(root.special_root_reqd(), 0b11);
}

TEST(RootSelection, JoinAndSplit)
{
    const KSV3_root a = make_root(0b10, 2, 0b01, 0);
    const KSV3_root b = make_root(0b011, 3, 0, 0b100);
    const KSV3_root joined(a, b);
    EXPECT_EQ(joined.number(), 0b10011);
    EXPECT_EQ(joined.nbits(), 5);
    EXPECT_EQ(joined.n_bits_first_root(), 2);
    EXPECT_EQ(joined.n_bits_second_root(), 3);
    EXPECT_EQ(joined.nfixedbits(), 0b01000);
    EXPECT_EQ(joined.ndummybits(), 0b00100);
    KSV3_root first, second;
    joined.split_roots(&first, &second);
    EXPECT_EQ(first.number(), 0b10);
    EXPECT_EQ(first.nbits(), 2);
    EXPECT_EQ(first.nfixedbits(), 0b01);
    EXPECT_EQ(second.number(), 0b011);
    EXPECT_EQ(second.nbits(), 3);
    EXPECT_EQ(second.ndummybits(), 0b100);

    KSV3_root combined;
    KSV3_combine_roots(&combined, a, b);
    EXPECT_EQ(combined.number(), 0b10011);
    EXPECT_EQ(combined.n_bits_first_root(), 0);

    KSV3_root high, low = make_root(0, 3);
    KSV3_split_root(&high, joined, &low);
    EXPECT_EQ(low.number(), 0b011);
    EXPECT_EQ(high.number(), 0b10);
    EXPECT_EQ(high.nbits(), 2);
}

TEST(RootSelection, ErrorNumbersSurviveJoiningAndSplitting)
{
    const KSV3_root bad = make_root(-3, 2);
    const KSV3_root worse = make_root(-5, 1);
    const KSV3_root good = make_root(1, 1);
    EXPECT_EQ(KSV3_root(bad, good).number(), -3);
    EXPECT_EQ(KSV3_root(good, bad).number(), -3);
    EXPECT_EQ(KSV3_root(bad, worse).number(), -5);
    const KSV3_root joined(bad, good);
    KSV3_root first, second;
    joined.split_roots(&first, &second);
    EXPECT_EQ(first.number(), -3);
    EXPECT_EQ(first.nbits(), 0);
    EXPECT_EQ(second.number(), -3);
    EXPECT_EQ(second.nbits(), 1);
    EXPECT_EQ(first.error(), -3);
}

TEST(RootSelection, CheckBitCounts)
{
    const KSV3_root root = make_root(2, 5);
    EXPECT_TRUE(root.check(5));
    EXPECT_FALSE(root.check(4));
    EXPECT_FALSE(root.check(-1));
    EXPECT_FALSE(root.check(32));
    const KSV3_root error = make_root(-1, 5);
    EXPECT_TRUE(error.check(31));
    EXPECT_FALSE(error.check(32));
}

} // namespace
