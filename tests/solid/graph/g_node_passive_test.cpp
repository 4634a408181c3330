#include "g_node_host_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/lnk_callbacks.h"
#include "solid/graph/udm_freedom.h"
#include "solid/numerical/fixed_parallel_node.h"
#include "solid/numerical/parallel_class.h"
#include "solid/splines/assoc_spline_node.h"
#include "solid/splines/spline_g_node_data.h"

#include <memory>

namespace {

struct passive_nodes : graph_test::g_node_host_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    ~passive_nodes() override { dimensions.erase_list_members(); }
    KSV3_g_node& point() { return node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT); }
};

// Only host geometry that nothing bonds, drags or holds may be left passive.
TEST_F(passive_nodes, PassiveOnlyWhenNothingHoldsTheNode)
{
    EXPECT_TRUE(point().passive()) << "a lone host point";

    KSV3_g_node& bonded = point();
    new KSV3_d_node(&graph_globals, &bonded, &point(), &dimensions, DISTANCE);
    EXPECT_FALSE(bonded.passive());

    KSV3_g_node& dragged = point();
    dragged.set_being_dragged(true);
    EXPECT_FALSE(dragged.passive());

    auto* own = new KSV3_g_node(&graph_globals, &list);
    own->set_geometry(std::make_unique<KSV3_geometry>(&graph_globals, nullptr, KSV3_GT_POINT, nullptr));
    EXPECT_FALSE(own->passive()) << "no host geometry";

    // A set without a symmetry break keeps its members.
    KSV3_g_node& member = point();
    auto* set = new KSV3_set_g_node(&graph_globals, &list);
    member.join_set(set);
    EXPECT_FALSE(member.passive());
}

TEST_F(passive_nodes, ASplineControlPointIsNeverPassive)
{
    KSV3_g_node& cp = point();
    KSV3_g_node& curve = node_on(host.add_point({5, 0, 0}), KSV3_GT_POINT);
    auto spline = std::make_unique<KSV3_spline_g_node_data>(&curve, 1e-8, nullptr);
    spline->control_points().resize(1);
    spline->control_points()[0].point_node = &cp;
    cp.add_associated_spline(spline.get());
    EXPECT_FALSE(cp.passive());
    spline.reset(); // the spline gone, the point forgets it
    EXPECT_EQ(cp.assoc_spline_node_list()->head(), nullptr);
    EXPECT_TRUE(cp.passive());
}

TEST(lnk_callbacks, DraggedAsksOnlyWhileReporting)
{
    int calls = 0;
    KSV3_lnk_callbacks callbacks;
    EXPECT_FALSE(callbacks.dragged(nullptr)) << "no user data";
    callbacks.user_data = &calls;
    callbacks.dragged_fn = [](void* data, const KSV3_g_node*) {
        ++*static_cast<int*>(data);
        return true;
    };
    EXPECT_TRUE(callbacks.dragged(nullptr));
    callbacks.blocked = true;
    EXPECT_FALSE(callbacks.dragged(nullptr));
    EXPECT_EQ(calls, 1);
}

// A host freedom object takes over host fixing and answers for it.
struct recording_freedom : KSV3_udm_freedom {
    explicit recording_freedom(int* calls, bool answer) : calls(calls), answer(answer) {}
    bool toggle_fix() override
    {
        ++*calls;
        return answer;
    }
    int* calls;
    bool answer;
};

TEST_F(passive_nodes, HostFreedomObjectTakesOverFixing)
{
    int calls = 0;
    KSV3_g_node& p = point();
    p.set_udm_freedom(std::make_unique<recording_freedom>(&calls, false));
    p.fix_by_vkt();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p.fixed_type(true), KSV3_FT_FREE) << "the object decides; the node is not fixed";
    EXPECT_FALSE(p.toggle_fix()) << "its answer";
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(p.fixed_type(true), KSV3_FT_FREE);

    KSV3_g_node& plain = point();
    plain.fix_by_vkt();
    EXPECT_EQ(plain.fixed_type(true), KSV3_FT_HOST_FIXED);
}

// Fixing makes a node a fixed member of its parallel class; the notice
// given while preprocessing never adds it twice, and unfixing ends it.
TEST_F(passive_nodes, FixingKeepsOneParallelClassMembership)
{
    KSV3_parallel_class parallels;
    KSV3_g_node& line = node_on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    line.set_parallel_class(&parallels);
    line.fix();
    ASSERT_EQ(parallels.fixed_members().size(), 1u);
    EXPECT_EQ(parallels.fixed_members()[0], &line);

    partition.set_in_preprocessing(true);
    line.just_fixed(false);
    line.just_fixed(true);
    ASSERT_EQ(parallels.fixed_members().size(), 1u) << "once only";
    EXPECT_EQ(line.fixed_parallel_node()->parallel_class(), &parallels);
    line.unfix();
    EXPECT_TRUE(parallels.fixed_members().empty());
    EXPECT_EQ(line.fixed_parallel_node(), nullptr);
    partition.set_in_preprocessing(false);
}

} // namespace
