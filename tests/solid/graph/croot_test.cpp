#include "solid/graph/croot.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::array<int, 3> signs_of(const KSV3_croot& root)
{
    std::array<int, 3> s{};
    root.signs(&s[0], &s[1], &s[2]);
    return s;
}

KSV3_croot with_case(std::int32_t value)
{
    KSV3_croot root;
    root.set_croot(value);
    return root;
}

TEST(croot, SignsOfEachKindOfCase)
{
    struct sign_case {
        std::int32_t value;
        std::array<int, 3> signs;
    };
    const sign_case cases[] = {
        {0, {0, 0, 1}},    {1, {-1, 1, 1}},  {6, {-1, -1, -1}}, {9, {0, 0, 1}},
        {15, {-1, 1, -1}}, {10, {0, 0, -1}}, {27, {-1, -1, 1}}, {40, {0, 0, 1}},
        {100, {1, 0, 1}},  {102, {-1, 0, 1}}, {105, {0, 1, 1}}, {107, {0, -1, 1}},
        {110, {0, 0, 1}},  {250, {0, 0, 1}},
    };
    for (const sign_case& c : cases)
        EXPECT_EQ(signs_of(with_case(c.value)), c.signs) << c.value;

    KSV3_croot singular = with_case(15);
    singular.set_singular(true);
    std::array<int, 3> s{};
    singular.signs_with_singular(&s[0], &s[1], &s[2]);
    EXPECT_EQ(s, (std::array<int, 3>{0, 0, 0}));
}

TEST(croot, SetSignsEncodesOnlySignTripleCases)
{
    KSV3_croot triple = with_case(12);
    triple.set_signs(-1, 1, -1);
    EXPECT_EQ(triple.croot(), 15);
    EXPECT_EQ(signs_of(triple), (std::array<int, 3>{-1, 1, -1}));
    // Every triple survives the round trip.
    for (int s1 : {-1, 0, 1})
        for (int s2 : {-1, 0, 1})
            for (int s3 : {-1, 1}) {
                triple.set_signs(s1, s2, s3);
                EXPECT_EQ(signs_of(triple), (std::array<int, 3>{s1, s2, s3}));
            }
    for (std::int32_t value : {5, 104, 0, 200}) {
        KSV3_croot other = with_case(value);
        other.set_signs(-1, 1, -1);
        EXPECT_EQ(other.croot(), value) << "not a sign-triple case";
    }
}

TEST(croot, PlaneRootsAndHalfSpaceUpdates)
{
    KSV3_croot plane;
    plane.set_pla_and_cyl_or_sph_root(true, false, false, true);
    EXPECT_EQ(plane.croot(), 109);
    EXPECT_TRUE(plane.is_pla_and_cyl_or_sph_root());
    bool f1 = false, f2 = true, f3 = true, f4 = false;
    plane.get_pla_and_cyl_or_sph_root(&f1, &f2, &f3, &f4);
    EXPECT_TRUE(f1);
    EXPECT_FALSE(f2);
    EXPECT_FALSE(f3);
    EXPECT_TRUE(f4);

    bool changed = true;
    plane.update_half_space_signs(1, -1, 0, false, false, false, &changed);
    EXPECT_EQ(plane.croot(), 105) << "f4 cleared, f3 set, f2 cleared, f1 kept";
    EXPECT_FALSE(changed);

    KSV3_croot minimum = with_case(2);
    minimum.update_half_space_signs(1, -1, 0, false, false, false, &changed);
    EXPECT_EQ(minimum.croot(), 3) << "opposite half spaces";

    // Signs (+1, -1, +1) stored; the product sign c = -1 agrees with them.
    KSV3_croot agree = with_case(10);
    agree.set_signs(1, -1, 1);
    agree.update_half_space_signs(1, 1, -1, false, false, false, &changed);
    EXPECT_EQ(signs_of(agree), (std::array<int, 3>{-1, 1, 1}));
    EXPECT_FALSE(changed);
    // c = +1 disagrees and neither stored sign may stay: both are replaced.
    agree.update_half_space_signs(1, 0, 1, false, false, false, &changed);
    EXPECT_EQ(signs_of(agree), (std::array<int, 3>{-1, -1, 1}));
    EXPECT_TRUE(changed);
    // With f the first stays and the second follows it.
    agree.update_half_space_signs(1, 0, -1, true, false, false, &changed);
    EXPECT_EQ(signs_of(agree), (std::array<int, 3>{-1, 1, 1}));
    EXPECT_FALSE(changed);
}

} // namespace
