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
