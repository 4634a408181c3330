#include "g_node_test_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/hr_node.h"
#include "solid/graph/r_node.h"

namespace {

using g_node_status = graph_test::g_node_fixture;

constexpr KSV3_fixed_type no_set = static_cast<KSV3_fixed_type>(-1);

TEST_F(g_node_status, HostStatusWeighsFixingBeforeSolving)
{
    struct status_case {
        KSV3_fixed_type own, of_set;
        KSV3_node_status internal;
        bool preference_fixed;
        KSV3_g_node_status expected;
    };
    const status_case cases[] = {
        {KSV3_FT_HOST_FIXED, no_set, KSV3_NS_UNDER_DEFINED, false, KSV3_G_FIXED},
        {KSV3_FT_SET_COPY_FIXED, no_set, KSV3_NS_UNDER_DEFINED, false, KSV3_G_FIXED},
        {KSV3_FT_P_FIXED, no_set, KSV3_NS_UNDER_DEFINED, false, KSV3_G_FIXED},
        {KSV3_FT_FIXED_DRAGGED, no_set, KSV3_NS_UNDER_DEFINED, false, KSV3_G_FIXED},
        // Counted fixed, yet not reported so: the solving status shows.
        {KSV3_FT_SPLINE_FIXED, no_set, KSV3_NS_UNDER_DEFINED, false, KSV3_G_UNDER_DEFINED},
        {KSV3_FT_TOGGLE_PROOF, no_set, KSV3_NS_NOT_CHANGED, false, KSV3_G_NOT_CHANGED},
        // Effectively fixed and placed by resolution reads as well-defined.
        {KSV3_FT_EFFECTIVELY_FIXED, no_set, KSV3_NS_RESOLVED, false, KSV3_G_WELL_DEFINED},
        {KSV3_FT_EFFECTIVELY_FIXED, no_set, KSV3_NS_OVER_DEFINED, false, KSV3_G_OVER_DEFINED},
        // The set's higher kind wins; a lower one does not.
        {KSV3_FT_FREE, KSV3_FT_HOST_FIXED, KSV3_NS_UNDER_DEFINED, false, KSV3_G_FIXED},
        {KSV3_FT_HOST_FIXED, KSV3_FT_FREE, KSV3_NS_UNDER_DEFINED, false, KSV3_G_FIXED},
        {KSV3_FT_FREE, KSV3_FT_FREE, KSV3_NS_WELL_DEFINED, false, KSV3_G_WELL_DEFINED},
        // A node preferring to be fixed reports what solving made of it.
        {KSV3_FT_HOST_FIXED, no_set, KSV3_NS_UNDER_DEFINED, true, KSV3_G_UNDER_DEFINED},
        {KSV3_FT_FREE, no_set, KSV3_NS_WITHIN_BOUNDS, false, KSV3_G_WITHIN_BOUNDS},
        {KSV3_FT_FREE, no_set, KSV3_NS_NOT_CONSISTENT_OTHER, false, KSV3_G_NOT_CONSISTENT_OTHER},
    };
    for (const status_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << ' ' << c.of_set << ' ' << c.internal);
        KSV3_g_node& n = node(KSV3_GT_CYLINDER);
        n.set_fixed_status(c.own);
        n.set_status(c.internal);
        if (c.preference_fixed)
            n.set_long_lived_logical(KSV3_basic_g_node::imported_preference_fixed_bit);
        if (c.of_set != no_set) {
            auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
            set.set_fixed_status(c.of_set);
            n.join_set(&set);
        }
        EXPECT_EQ(n.ksv_status(), c.expected);
        // Reached through the base, the same answer.
        EXPECT_EQ(static_cast<const KSV3_basic_g_node&>(n).ksv_status(), c.expected);
    }
}

TEST_F(g_node_status, EarliestStatusVersionMergesInconsistencies)
{
    KSV3_g_node& n = node(KSV3_GT_POINT);
    n.set_status(KSV3_NS_NOT_CONSISTENT_UNKNOWN);
    EXPECT_EQ(n.ksv_status(), KSV3_G_NOT_CONSISTENT_UNKNOWN);
    globals.set_option(KSV3_OP_STATUS_240);
    EXPECT_EQ(n.ksv_status(), KSV3_G_NOT_CONSISTENT);
}

// Host bits worked out by hand from the table of host bits per geometry type.
TEST_F(g_node_status, UnderDefinedBitsInTheHostsForm)
{
    struct bits_case {
        std::int32_t type, internal, host;
    };
    const bits_case cases[] = {
        {KSV3_GT_POINT, 0x2, 0x10},
        {KSV3_GT_POINT, 0x1, 0x0},
        {KSV3_GT_LINE, 0x3, 0x298},
        {KSV3_GT_CIRCLE, 0x24, 0x111},
        {KSV3_GT_CIRCLE, 0x1, 0x208},
        {KSV3_GT_CIRCLE, 0x2, 0x90},
        {KSV3_GT_ELLIPSE, 0x2c0, 0x46},
        {KSV3_GT_PLANE, 0x5, 0x318},
        {KSV3_GT_PLANE, 0x2, 0x0},
        {KSV3_GT_CYLINDER, 0x22, 0x91},
        {KSV3_GT_SPHERE, 0x23, 0x11},
        {KSV3_GT_TORUS, 0xc0, 0x6},
        {KSV3_GT_CONE, 0x102, 0xb0},
        {KSV3_GT_SPLINE_CURVE, 0x1, 0x208},
        {KSV3_GT_PARAMETRIC_CURVE, 0xc, 0x110},
        {KSV3_GT_SWEEP_SURFACE, 0x10, 0x8},
        {KSV3_GT_SPIN_SPLINE_SURFACE, 0x4, 0x0},
        {KSV3_GT_PARAMETRIC_SURFACE, 0x1, 0x0},
        {KSV3_GT_SET, 0x18, 0x18},
        {KSV3_GT_LINEAR_PATTERN, 0x21, 0x608},
        // A free circular pattern value is reported alone.
        {KSV3_GT_CIRCULAR_PATTERN, 0x23, 0x400},
        {KSV3_GT_CIRCULAR_PATTERN, 0x3, 0x298},
    };
    for (const bits_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << ' ' << c.internal);
        KSV3_g_node& n = node(c.type);
        n.set_int_underdef_status(c.internal);
        EXPECT_EQ(n.app_underdef_status(), c.host);
        const std::int32_t none = 0;
        EXPECT_EQ(n.app_underdef_status(&none), 0);
    }
}

TEST_F(g_node_status, UnderDefinedBitsFollowTheOutputStatusThroughUndo)
{
    KSV3_g_node& n = node(KSV3_GT_LINE);
    KSV3_basic_g_node& base = n;
    n.set_int_underdef_status(0x1);
    base.record_previous_output_status();
    n.set_int_underdef_status(0x3);

    // Toward the intermediate solution and back: the bits as they were.
    base.toggle_status(KSV3_UNDO_TO_PREVIOUS);
    EXPECT_EQ(n.int_underdef_status(), 0x1);
    base.toggle_status(KSV3_UNDO_TO_PREVIOUS);
    EXPECT_EQ(n.int_underdef_status(), 0x3);

    // Previous statuses not kept: the recorded bits are simply taken.
    base.toggle_status(KSV3_UNDO_TO_INITIAL);
    EXPECT_EQ(n.int_underdef_status(), 0x1);
    base.toggle_status(KSV3_UNDO_TO_INITIAL);
    EXPECT_EQ(n.int_underdef_status(), 0x1);

    // Kept: toggling to the initial solution swaps, twice is a round trip.
    globals.set_undo_recording(true);
    n.set_int_underdef_status(0x2);
    base.toggle_status(KSV3_UNDO_TO_INITIAL);
    EXPECT_EQ(n.int_underdef_status(), 0x1);
    base.toggle_status(KSV3_UNDO_TO_INITIAL);
    EXPECT_EQ(n.int_underdef_status(), 0x2);

    base.restore_previous_output_status();
    EXPECT_EQ(n.int_underdef_status(), 0x1);
}

} // namespace

namespace {

using g_node_status_check = graph_test::g_node_fixture;

// Agreement of a node's host status with its dimensions' statuses, from
// the rules per host status.
TEST_F(g_node_status_check, NodeStatusAgreesWithItsDimensions)
{
    constexpr KSV3_d_node_status none = static_cast<KSV3_d_node_status>(-1);
    struct check_case {
        KSV3_node_status internal;
        KSV3_d_node_status first, second;
        bool agrees;
    };
    const check_case cases[] = {
        {KSV3_NS_WELL_DEFINED, KSV3_D_SOLVED, KSV3_D_NOT_CHANGED, true},
        {KSV3_NS_WELL_DEFINED, KSV3_D_SOLVED, KSV3_D_OVER_DEFINED, false},
        {KSV3_NS_WELL_DEFINED, KSV3_D_NOT_CHANGED, none, false},
        {KSV3_NS_WELL_DEFINED, none, none, false},
        {KSV3_NS_UNDER_DEFINED, none, none, true},
        {KSV3_NS_UNDER_DEFINED, KSV3_D_OVER_DEFINED, none, false},
        {KSV3_NS_WITHIN_BOUNDS, KSV3_D_SOLVED, none, true},
        {KSV3_NS_NOT_CONSISTENT_DIMENSIONS, KSV3_D_NOT_CONSISTENT_DIMENSIONS, none, true},
        {KSV3_NS_NOT_CONSISTENT_DIMENSIONS, KSV3_D_NOT_CONSISTENT_OTHER, none, false},
        {KSV3_NS_NOT_CONSISTENT_DIMENSIONS, KSV3_D_NOT_CONSISTENT_OTHER, KSV3_D_NOT_CHANGED, true},
        {KSV3_NS_NOT_CONSISTENT, KSV3_D_NOT_CONSISTENT, none, true},
        {KSV3_NS_NOT_CHANGED, KSV3_D_SOLVED, none, false},
        {KSV3_NS_NOT_CHANGED, KSV3_D_NOT_CHANGED, none, true},
        {KSV3_NS_OVER_DEFINED, KSV3_D_SOLVED, none, true},
        {KSV3_NS_UNSET, KSV3_D_OVER_DEFINED, none, true},
    };
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node& fixed_end = node(KSV3_GT_PLANE);
    for (const check_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.internal << ' ' << c.first << ' ' << c.second);
        KSV3_g_node& n = node(KSV3_GT_LINE);
        n.set_status(c.internal);
        for (KSV3_d_node_status d : {c.first, c.second})
            if (d != none)
                (new KSV3_d_node(&globals, &n, &fixed_end, &dimensions, DISTANCE))->set_output_status(d);
        EXPECT_EQ(n.check_status(), c.agrees);
    }
    dimensions.erase_list_members();
}

TEST_F(g_node_status_check, FixedAndSetStatusesCount)
{
    KSV3_g_node& n = node(KSV3_GT_POINT);
    n.fix();
    EXPECT_TRUE(n.check_status());
    // Reported fixed through the set while its own kind is free.
    auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
    KSV3_g_node& member = node(KSV3_GT_POINT);
    member.join_set(&set);
    set.fix();
    EXPECT_TRUE(member.check_status());
    // A well-defined member of a well-defined set agrees through the set alone.
    set.unfix();
    set.set_status(KSV3_NS_WELL_DEFINED);
    member.set_status(KSV3_NS_WELL_DEFINED);
    EXPECT_TRUE(member.check_status());
    member.leave_set();
    member.join_set(nullptr);
    EXPECT_FALSE(member.check_status());
}

// A value node on the geometry counts among its dimensions.
TEST_F(g_node_status_check, ValueNodeLinksCount)
{
    KSV3_v_node_list radii{"radius_list", &partition};
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    auto* r = new KSV3_r_node(&globals, &radii, nullptr, &circle, RADIUS, 2, false);
    new KSV3_hr_node(r, &circle);
    circle.set_status(KSV3_NS_WELL_DEFINED);
    r->set_output_status(KSV3_D_SOLVED);
    EXPECT_TRUE(circle.check_status());
    r->set_output_status(KSV3_D_OVER_DEFINED);
    EXPECT_FALSE(circle.check_status());
    circle.set_status(KSV3_NS_UNDER_DEFINED);
    EXPECT_FALSE(circle.check_status());
    r->set_output_status(KSV3_D_NOT_CHANGED);
    EXPECT_TRUE(circle.check_status());
    circle.hr_list()->erase_list_members(); // the node's list does not free its links
    radii.erase_list_members();
}

} // namespace
