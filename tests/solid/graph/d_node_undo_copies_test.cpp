// A dimension node's undo copies of its motor's value and output status, the
// host pointer it is handed, and the check of an implied perpendicularity.

#include "bonded_g_node_fixture.h"
#include "d_node_host_fixture.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/motor.h"

namespace {

struct undo_copies : graph_test::bonded_g_node_fixture {
    undo_copies() { globals.set_apply_transforms(KSV3_AT_STATUS_1); }
    double value() const { return motor.value().offset(&globals); }

    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& o = node(KSV3_GT_POINT);
    KSV3_d_node* d = bond(a, o, DISTANCE);
    KSV3_motor motor{d, 1.0};
};

TEST_F(undo_copies, ToggleWithInterSwapsMotorValueAndStatusesBackAndForth)
{
    d->set_motor(&motor);
    motor.value().set_offset(&globals, 2.0);
    d->set_output_status(static_cast<KSV3_d_node_status>(3));
    d->set_inter_from_current();
    EXPECT_EQ(d->intermediate_output_status(), 3);
    motor.value().set_offset(&globals, 5.0);
    d->set_output_status(static_cast<KSV3_d_node_status>(11));

    d->toggle_with_inter();
    EXPECT_EQ(value(), 2.0);
    EXPECT_EQ(d->output_status(), 3);
    EXPECT_EQ(d->intermediate_output_status(), 11);
    d->toggle_with_inter();
    EXPECT_EQ(value(), 5.0);
    EXPECT_EQ(d->output_status(), 11);
    EXPECT_EQ(d->intermediate_output_status(), 3);
    d->set_motor(nullptr);
}

TEST_F(undo_copies, ToggleWithStartAndIdentityReachTheMotorsStart)
{
    d->set_motor(&motor);
    motor.value().set_offset(&globals, 4.0);
    d->toggle_with_start();
    EXPECT_EQ(value(), 0.0);
    d->toggle_with_start();
    EXPECT_EQ(value(), 4.0);
    d->set_at_identity();
    EXPECT_EQ(value(), 0.0);
    d->set_motor(nullptr);
}

TEST_F(undo_copies, ImpliedPerpendicularNeedsAPerpendicularBondBetweenTheEnds)
{
    KSV3_g_node& l1 = node(KSV3_GT_LINE);
    KSV3_g_node& l2 = node(KSV3_GT_LINE);
    KSV3_d_node* implied = bond(l1, l2, DISTANCE);
    EXPECT_TRUE(implied->check_implied_perp()) << "implies nothing";
    implied->set_implies_perpendicular();
    EXPECT_FALSE(implied->check_implied_perp()) << "no perpendicular bond";
    // A perpendicular that removes one angular freedom, seen from both ends.
    bond(l1, l2, PERPENDICULAR)->set_n_constraints(1, 1, 0);
    EXPECT_TRUE(implied->check_implied_perp());
}

struct external_pointer : graph_test::d_node_host_fixture {};

TEST_F(external_pointer, HostDataTakesThePointerAndANodeWithoutDataGetsSome)
{
    KSV3_g_node* a = node(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    KSV3_g_node* o = node(host.add_line({0, 1, 0}, {1, 0, 0}), KSV3_GT_LINE);
    host::solid_dimension* first = host.add_dimension(KSV3_DISTANCE, 1.0);
    host::solid_dimension* second = host.add_dimension(KSV3_DISTANCE, 1.0);

    auto* bare = new KSV3_d_node(&graph_globals, a, o, &dimensions, DISTANCE);
    ASSERT_EQ(bare->dimension_data(), nullptr);
    bare->set_external_pointer(first);
    ASSERT_NE(bare->dimension_data(), nullptr);
    EXPECT_EQ(bare->dimension_data()->external(), first);
    EXPECT_EQ(bare->dimension_data()->type(), DISTANCE);

    auto* hosted = new KSV3_d_node(&graph_globals, a, o, &dimensions, DISTANCE);
    hosted->make_dimension_data(first, a, o, DISTANCE, &frustum, -1, -1, false);
    const KSV3_dimension_data* data = hosted->dimension_data();
    hosted->set_external_pointer(second);
    EXPECT_EQ(hosted->dimension_data(), data) << "the data is kept";
    EXPECT_EQ(data->external(), second);
    EXPECT_EQ(data->frustum(), &frustum);
}

} // namespace
