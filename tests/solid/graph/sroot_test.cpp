#include "solid/graph/sroot.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using state = std::array<std::int32_t, 3>;

state states(const KSV3_sroot& root)
{
    return {root.active_state(), root.other_state(), root.orientation_state()};
}

constexpr KSV3_half_space pos = KSV3_HALF_SPACE_POSITIVE;
constexpr KSV3_half_space neg = KSV3_HALF_SPACE_NEGATIVE;
constexpr KSV3_half_space none = KSV3_HALF_SPACE_NOT_SPECIFIED;
constexpr KSV3_surface_orientation align = KSV3_SURFACE_ORIENTATION_ALIGN;
constexpr KSV3_surface_orientation anti = KSV3_SURFACE_ORIENTATION_ANTI_ALIGN;
constexpr KSV3_surface_orientation no_so = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;

TEST(sroot, SpecifiedValuesDeriveTheThirdOrFail)
{
    struct specified_case {
        KSV3_half_space active;
        KSV3_half_space other;
        KSV3_surface_orientation orientation;
        bool coupled;
        bool answer;
        state expected;
    };
    const specified_case cases[] = {
        // Equal half spaces with aligned surfaces contradict each other.
        {pos, pos, align, false, false, {-1, -1, -1}},
        {pos, neg, no_so, false, true, {0, 1, 0}},   // different: aligned
        {none, neg, anti, false, true, {1, 1, 1}},   // anti-aligned: the same half space
        {pos, none, align, false, true, {0, 1, 0}},  // aligned: the opposite half space
        {pos, none, no_so, false, true, {0, 4, 4}},  // one value alone derives nothing
        {none, none, align, true, true, {1, 1, 0}},  // coupled aligned: both negative
        {pos, pos, anti, true, true, {0, 0, 1}},     // coupled anti-aligned: both positive
        {pos, neg, no_so, true, true, {4, 4, 4}},    // coupled without an orientation
    };
    for (const specified_case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        KSV3_sroot root;
        EXPECT_FALSE(root.is_init());
        EXPECT_EQ(root.set_specified_values(c.active, c.other, c.orientation, c.coupled, false), c.answer);
        EXPECT_EQ(states(root), c.expected);
        EXPECT_EQ(root.consistent(), c.answer);
    }
}

TEST(sroot, TheValueOfLowestStandingGivesWay)
{
    struct give_way_case {
        bool active_specified; // else derived
        bool other_first;
        KSV3_half_space active;
        KSV3_half_space other;
    };
    // Both half spaces positive with aligned surfaces do not fit.
    const give_way_case cases[] = {
        {true, false, pos, neg},  // the derived other half space gives way
        {false, false, pos, neg}, // both derived: the other gives way
        {false, true, neg, pos},  // both derived, other first: the active gives way
    };
    for (const give_way_case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        KSV3_sroot root;
        if (c.active_specified)
            root.set_specified_values(pos, none, no_so, false, c.other_first);
        else {
            root.set_specified_values(none, none, no_so, false, c.other_first);
            EXPECT_TRUE(root.set_active_hs(pos));
        }
        EXPECT_TRUE(root.set_other_hs(pos));
        EXPECT_TRUE(root.set_surf_orient(align));
        EXPECT_FALSE(root.consistent());
        KSV3_half_space a = none;
        KSV3_half_space b = none;
        KSV3_surface_orientation o = no_so;
        ASSERT_TRUE(root.construct_consistent_values(&a, &b, &o));
        EXPECT_EQ(a, c.active);
        EXPECT_EQ(b, c.other);
        EXPECT_EQ(o, align);
        ASSERT_TRUE(root.set_consistent_values());
        EXPECT_TRUE(root.consistent());
    }

    // Two specified half spaces make the orientation give way.
    KSV3_sroot both;
    both.set_specified_values(pos, pos, no_so, false, false);
    EXPECT_EQ(both.orientation_state(), KSV3_sroot::specified_negative) << "equal half spaces: anti-aligned";
}

TEST(sroot, MissingHalfSpaceFollowsAKnownOrientation)
{
    KSV3_sroot root;
    root.set_specified_values(neg, none, no_so, false, false);
    EXPECT_TRUE(root.set_surf_orient(anti));
    KSV3_half_space a = none;
    KSV3_half_space b = none;
    KSV3_surface_orientation o = no_so;
    ASSERT_TRUE(root.construct_consistent_values(&a, &b, &o));
    EXPECT_EQ(b, neg);
    EXPECT_EQ(root.other_state(), KSV3_sroot::derived_negative);
    EXPECT_FALSE(root.set_active_hs(pos)) << "a specified half space is not overwritten";
    EXPECT_EQ(root.active_hs(), neg);
    EXPECT_EQ(root.active_hs_sign(), -1);
    EXPECT_EQ(root.active_specified_hs(), neg);
    EXPECT_EQ(root.other_specified_hs(), none) << "derived, not specified";
}

TEST(sroot, FailedAndUninitialisedRecordsRefuse)
{
    KSV3_sroot fresh;
    KSV3_half_space a = pos;
    KSV3_half_space b = pos;
    KSV3_surface_orientation o = align;
    EXPECT_FALSE(fresh.construct_consistent_values(&a, &b, &o));
    EXPECT_EQ(a, pos) << "nothing written";
    EXPECT_FALSE(fresh.set_consistent_values());
    EXPECT_FALSE(fresh.set_active_hs(pos));
    EXPECT_TRUE(fresh.active_hs_specified()) << "not initialised counts below derived";
    EXPECT_FALSE(fresh.so_specified());

    KSV3_sroot quiet;
    quiet.init_to_quiet();
    EXPECT_TRUE(quiet.is_init());
    EXPECT_TRUE(quiet.active_hs_unknown());
    EXPECT_TRUE(quiet.set_failed_values());
    EXPECT_FALSE(quiet.specified_consistent());
    EXPECT_FALSE(quiet.consistent());
    EXPECT_FALSE(quiet.set_consistent_values());
}

} // namespace
