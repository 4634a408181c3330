#include "g_node_test_fixture.h"
#include "solid/graph/si_node.h"
#include "solid/splines/spline_g_node_data.h"

namespace {

using dormancy = graph_test::g_node_fixture;

TEST_F(dormancy, SetInstanceSleepsAndWakesWithTheNode)
{
    KSV3_g_node& member = node(KSV3_GT_POINT);
    KSV3_g_node& other = node(KSV3_GT_POINT);
    auto* set = new KSV3_set_g_node(&globals, &list);
    set->add_member(&member);
    set->add_member(&other);
    KSV3_si_node* instance = member.si_node(true);
    ASSERT_NE(instance, nullptr);
    const auto active_members = [&] { return set->get_assoc_g_nodes(0, nullptr, nullptr, false); };

    member.make_dormant();
    EXPECT_TRUE(member.dormant());
    EXPECT_EQ(instance->owner(), &set->dormant_si_list());
    EXPECT_EQ(member.si_node(false), nullptr);
    EXPECT_EQ(member.si_node(true), instance);
    EXPECT_EQ(active_members(), 1);
    EXPECT_EQ(set->get_assoc_g_nodes(0, nullptr, nullptr, true), 2);
    member.make_dormant();
    EXPECT_EQ(set->dormant_si_list().count(), 1) << "asleep once";

    member.make_non_dormant();
    EXPECT_FALSE(member.dormant());
    EXPECT_EQ(instance->owner(), &set->si_list());
    EXPECT_EQ(active_members(), 2);
    member.make_non_dormant();
    EXPECT_EQ(set->si_list().count(), 2);
    EXPECT_TRUE(set->dormant_si_list().empty());
}

TEST_F(dormancy, WakingACurveWakesItsControlAndCoincidencePoints)
{
    KSV3_g_node& curve = node(KSV3_GT_SPLINE_CURVE);
    curve.initialise_spline(KSV3_spline_g_node_data(&curve, 1e-8, nullptr));
    KSV3_g_node& control = node(KSV3_GT_POINT);
    KSV3_g_node& on_curve = node(KSV3_GT_POINT);
    KSV3_g_node& position_only = node(KSV3_GT_POINT);
    KSV3_spline_g_node_data& data = *curve.spline_g_node();
    data.control_points().resize(2);
    data.control_points()[1].point_node = &control;
    data.conditions().resize(2);
    data.conditions()[0].type = KSV3_BS_ITYPE_G_COI;
    data.conditions()[0].point_node = &on_curve;
    data.conditions()[1].type = KSV3_BS_ITYPE_COI;
    data.conditions()[1].point_node = &position_only;
    for (KSV3_g_node* n : {&curve, &control, &on_curve, &position_only})
        n->make_dormant();

    control.make_non_dormant();
    EXPECT_TRUE(curve.dormant()) << "a point does not wake its curve";
    control.make_dormant();

    curve.make_non_dormant();
    EXPECT_FALSE(curve.dormant());
    EXPECT_FALSE(control.dormant());
    EXPECT_FALSE(on_curve.dormant());
    EXPECT_TRUE(position_only.dormant()) << "only coincidence conditions name nodes to wake";
}

} // namespace
