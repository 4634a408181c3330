// Positions before snapping, through the reference host: the graph stores
// the resolved geometry's transforms and imposes them again; geometry off
// the resolved list, and geometry without a position of its own, take no part.
#include "host/solid_host.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/croot.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

struct snap_model {
    host::solid_host host;
    host::solid_system system{host};

    KSV3_graph& graph() const { return *system.get()->implementation().graph(); }
    KSV3_partition& partition() const { return *graph().unique_partition(); }

    KSV3_g_node* add_point(std::array<double, 3> p)
    {
        return KSV3_geometry_node_of(system.add(host.add_point(p)))->gnode();
    }
};

KSV3_transform_3d shift(double x, double y, double z)
{
    KSV3_transform_3d t;
    t.set_translation(KSV3_vec_3d(x, y, z));
    return t;
}

double shift_x(const KSV3_g_node* node) { return node->geometry()->transform().translation().x; }

TEST(pre_snap, ResolvedGeometryGoesBackToItsStoredPositionOthersDoNot)
{
    snap_model m;
    KSV3_g_node* resolved = m.add_point({0, 0, 0});
    KSV3_g_node* waiting = m.add_point({1, 0, 0});
    resolved->move_to_list(m.partition().resolved_list());
    waiting->move_to_list(m.partition().unresolved_list());

    KSV3_ksv3_globals& globals = *m.partition().globals();
    globals.set_apply_transforms(KSV3_AT_STATUS_2);
    m.graph().store_pre_snap_position();
    EXPECT_EQ(globals.apply_transforms(), KSV3_AT_STATUS_1) << "stored under the normal transforms";
    EXPECT_EQ(globals.last_apply_transforms(), KSV3_AT_STATUS_2) << "the previous status is kept";

    resolved->geometry()->set_transform(shift(5, 0, 0));
    waiting->geometry()->set_transform(shift(7, 0, 0));
    m.graph().impose_snapping_pre_solve_position();
    EXPECT_DOUBLE_EQ(shift_x(resolved), 0.0) << "the stored identity is imposed";
    EXPECT_DOUBLE_EQ(shift_x(waiting), 7.0) << "only resolved geometry takes part";

    // A stored position survives later moves until it is reset.
    resolved->geometry()->set_transform(shift(3, 0, 0));
    m.graph().store_pre_snap_position();
    resolved->geometry()->set_transform(shift(9, 0, 0));
    m.graph().impose_snapping_pre_solve_position();
    EXPECT_DOUBLE_EQ(shift_x(resolved), 3.0);
    resolved->reset_pre_snap_position();
    resolved->geometry()->set_transform(shift(4, 0, 0));
    m.graph().impose_snapping_pre_solve_position();
    EXPECT_DOUBLE_EQ(shift_x(resolved), 4.0) << "nothing to impose after a reset";
}

TEST(pre_snap, AMemberStillInItsSetIsLeftToTheSet)
{
    snap_model m;
    KSV3_g_node* member = m.add_point({0, 0, 0});
    KSV3_set_g_node* set = KSV3_geometry_node_of(m.system.add(m.host.add_set()))->set_gnode();
    ASSERT_NE(set, nullptr);
    member->move_to_list(m.partition().resolved_list());
    member->join_set(set);
    m.graph().store_pre_snap_position();
    member->geometry()->set_transform(shift(5, 0, 0));
    m.graph().impose_snapping_pre_solve_position();
    EXPECT_DOUBLE_EQ(shift_x(member), 5.0);
    member->leave_set();
    m.graph().impose_snapping_pre_solve_position();
    EXPECT_DOUBLE_EQ(shift_x(member), 0.0) << "out of its set it is imposed itself";
}

TEST(pre_snap, NothingIsStoredWhileNoTransformsApply)
{
    snap_model m;
    KSV3_g_node* node = m.add_point({0, 0, 0});
    node->move_to_list(m.partition().resolved_list());
    m.partition().globals()->set_apply_transforms(KSV3_AT_STATUS_0);
    m.partition().store_pre_snap_position();
    EXPECT_FALSE(node->geometry()->has_pre_snap_position());
}

TEST(pre_snap, PartitionWithOnlyDimensionsAndEmptyPartitionAreHandled)
{
    snap_model m;
    m.graph().store_pre_snap_position();
    m.graph().impose_snapping_pre_solve_position();

    g_node* a = m.system.add(m.host.add_point({0, 0, 0}));
    g_node* b = m.system.add(m.host.add_point({1, 0, 0}));
    ASSERT_NE(m.system.add(m.host.add_dimension(KSV3_DISTANCE, 1.0), a, b), nullptr);
    ASSERT_FALSE(m.partition().dimension_list()->empty());
    m.graph().store_pre_snap_position();
    m.graph().impose_snapping_pre_solve_position();
    EXPECT_FALSE(KSV3_geometry_node_of(a)->gnode()->geometry()->has_pre_snap_position())
        << "geometry off the resolved list is left alone";
}

TEST(pre_snap, OnlyASnapDimensionTakesItsCircleRootAgainFromItsEnds)
{
    snap_model m;
    g_node* a = m.system.add(m.host.add_point({0, 0, 0}));
    g_node* b = m.system.add(m.host.add_point({1, 0, 0}));
    ASSERT_NE(m.system.add(m.host.add_dimension(KSV3_DISTANCE, 1.0), a, b), nullptr);
    auto* d = dynamic_cast<KSV3_d_node*>(m.partition().dimension_list()->head());
    ASSERT_NE(d, nullptr);
    KSV3_dimension_data& data = *d->dimension_data();
    d->set_circle_root();
    const KSV3_croot from_ends = data.circle_root();
    constexpr std::int32_t stale = 999;
    ASSERT_NE(from_ends.croot(), stale);

    data.pcircle_root()->set_croot(stale);
    m.partition().impose_snapping_pre_solve_position();
    EXPECT_EQ(data.circle_root().croot(), stale) << "a plain dimension keeps its root";

    d->set_snap();
    m.partition().impose_snapping_pre_solve_position();
    EXPECT_EQ(data.circle_root(), from_ends);
}


} // namespace
