#include "solid/graph/droot.h"

#include <gtest/gtest.h>

namespace {

// A symmetry root packs s + 64 + 2 * 4096 and reads back as (s, 1, symmetry).
TEST(droot_test, symmetry_signs_pack_a_symmetry_root)
{
    const struct {
        std::int32_t s;
        std::int32_t word;
        int sign1, sign2;
    } cases[] = {{5, 8261, 1, 1}, {1, 8257, 1, 1}, {3, 8259, 1, -1}, {2, 8258, -1, 1}, {4, 8260, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        KSV3_droot root;
        root.set_symmetry_signs(c.s);
        EXPECT_EQ(root.word(), c.word);
        std::int32_t first = 0, second = 0;
        KSV3_droot_type type = KSV3_DROOT_NONE;
        root.get_root(&first, &second, &type);
        EXPECT_EQ(first, c.s);
        EXPECT_EQ(second, 1);
        EXPECT_EQ(type, KSV3_DROOT_SYMMETRY);
        EXPECT_EQ(root.symmetry1_sign(), c.sign1);
        EXPECT_EQ(root.symmetry2_sign(), c.sign2);
    }
    KSV3_droot by_default;
    by_default.symmetry_default();
    KSV3_droot by_sign;
    by_sign.set_symmetry_signs(1);
    EXPECT_EQ(by_sign.word(), by_default.word());
}

} // namespace

namespace {

TEST(droot_signs, FlipsPartnersAndSurfaceAlignment)
{
    KSV3_droot positive;
    positive.positive_distance();
    EXPECT_EQ(positive.word(), 4161);
    EXPECT_EQ(positive.flip_distance_sign().word(), 4226);
    EXPECT_EQ(positive.flip_distance_sign().flip_distance_sign().word(), 4161);
    EXPECT_EQ(KSV3_droot(0, 0, KSV3_DROOT_DISTANCE).flip_distance_sign().word(), 4096) << "unknown codes stay";
    const KSV3_droot mixed(1, 2, KSV3_DROOT_DISTANCE);
    EXPECT_EQ(mixed.partner().word(), KSV3_droot(2, 1, KSV3_DROOT_DISTANCE).word());
    EXPECT_EQ(mixed.switch_distance_sign().word(), mixed.partner().word());

    struct align_case {
        KSV3_droot root;
        int expected;
    };
    const align_case cases[] = {
        {KSV3_droot(1, 1, KSV3_DROOT_DISTANCE), -1},
        {KSV3_droot(1, 2, KSV3_DROOT_DISTANCE), 1},
        {KSV3_droot(0, 1, KSV3_DROOT_DISTANCE), 0},
        {KSV3_droot(1, 0, KSV3_DROOT_HALF_SPACE_DISTANCE), -1},
        {KSV3_droot(2, 0, KSV3_DROOT_HALF_SPACE_DISTANCE), 1},
        {KSV3_droot(), 1},
    };
    for (const align_case& c : cases)
        EXPECT_EQ(c.root.surface_align(), c.expected) << c.root.word();
    EXPECT_EQ(KSV3_droot().distance1_sign(), 1);
}

TEST(droot_signs, SymmetryCodesHoldThreeSigns)
{
    // Code c - 1 = (first negative) + 2 (second negative) + 4 (third negative).
    for (int code = 1; code <= 8; ++code) {
        KSV3_droot root;
        root.set_symmetry_signs(code);
        const int bits = code - 1;
        EXPECT_EQ(root.symmetry1_sign(), (bits & 1) != 0 ? -1 : 1) << code;
        EXPECT_EQ(root.symmetry2_sign(), (bits & 2) != 0 ? -1 : 1) << code;
        EXPECT_EQ(root.symmetry3_sign(), (bits & 4) != 0 ? -1 : 1) << code;
        EXPECT_EQ(root.symmetry_equation_sign(), code == 2 || code == 6 ? 1 : -1) << code;
    }
}

} // namespace
