// The tidy-up's checks beyond the dimensions: splines that failed their
// conditions make the model unsatisfied and are reported, the updated mark
// is cleared whatever the checks found, copies end where their
// sources are, and the spline bookkeeping between compute passes.
#include "host/solid_host.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/api/interp_spline_solver.h"
#include "solid/api/ksv3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/solve/cached_spline_data.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solid/splines/spline_g_node_data.h"
#include "solve_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct spline_checks : ::testing::Test, solve_test::partition_fixture {
    std::unique_ptr<KSV3_solver> solver = partition.new_solver();

    // A spline curve on the list whose conditions take part in the solve.
    KSV3_spline_g_node_data& spline_on(KSV3_node_list* list, KSV3_g_node** node = nullptr)
    {
        auto* g = new KSV3_g_node(&globals, list);
        g->set_geometry_type(10);
        const KSV3_spline_g_node_data made(g, 1e-8, std::make_unique<KSV3_interp_spline_solver>());
        g->initialise_spline(made);
        KSV3_spline_g_node_data& data = *g->spline_g_node();
        data.set_dependence(KSV3_BS_DEPENDENCE_INTERP);
        if (node != nullptr)
            *node = g;
        return data;
    }
};

TEST_F(spline_checks, SplineThatFailedItsConditionsLeavesTheModelUnsatisfied)
{
    struct failure_case {
        const char* what;
        std::uint32_t state;
        std::uint32_t flags;
        bool active;
        bool satisfied;
        KSV3_g_node_status reported;
    };
    const failure_case cases[] = {
        {"failed, with a check state", 1, KSV3_spline_check::failed_bit, true, false, KSV3_G_NOT_CONSISTENT_OTHER},
        {"failed, no check state", 0, KSV3_spline_check::failed_bit, true, false, KSV3_G_NOT_CONSISTENT_UNKNOWN},
        {"checked, not failed", 1, KSV3_spline_check::over_tolerance_bit, true, true, KSV3_G_UNDER_DEFINED},
        {"failed, conditions not in the solve", 1, KSV3_spline_check::failed_bit, false, true,
         KSV3_G_UNDER_DEFINED},
    };
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.what);
        KSV3_g_node* node = nullptr;
        KSV3_spline_g_node_data& data = spline_on(partition.resolved_list(), &node);
        if (!c.active)
            data.set_dependence(KSV3_BS_DEPENDENCE_CP);
        node->set_status(KSV3_NS_UNDER_DEFINED);
        data.update_check(c.state, c.flags);
        bool all_solved = false;
        EXPECT_EQ(solver->tidy_up(false, &all_solved), c.satisfied);
        EXPECT_TRUE(all_solved) << "no dimension failed";
        EXPECT_EQ(node->output_status(), c.reported);
        EXPECT_FALSE(data.check().updated) << "the updated mark is cleared whatever the checks found";
        node->erase();
    }
}

TEST_F(spline_checks, FlexibleSplineForgetsItsChecksWhenReset)
{
    KSV3_spline_g_node_data& data = spline_on(partition.unresolved_list());
    data.update_check(4, KSV3_spline_check::failed_bit);
    data.set_rigidity(0);
    solver->reset_all_splines();
    EXPECT_EQ(data.check().flags, KSV3_spline_check::failed_bit) << "a rigid spline keeps its data";
    data.set_rigidity(1);
    solver->reset_all_splines();
    EXPECT_EQ(data.check().state, 0u);
    EXPECT_EQ(data.check().flags, 0u);
}

TEST_F(spline_checks, CachedControlPointsComeBackByKind)
{
    KSV3_spline_g_node_data& data = spline_on(partition.resolved_list());
    data.control_points().resize(1);
    data.control_points()[0].position = KSV3_vec_3d(1, 0, 0);
    solver->cache_splines_data(KSV3_cached_spline_data{2});
    data.control_points()[0].position = KSV3_vec_3d(5, 0, 0);
    data.restore_cached(3);
    EXPECT_DOUBLE_EQ(data.control_points()[0].position.x, 5.0) << "a kind never kept changes nothing";
    data.restore_cached(2);
    EXPECT_DOUBLE_EQ(data.control_points()[0].position.x, 1.0);
}

KSV3_transform_3d shift(double x, double y, double z)
{
    KSV3_transform_3d t;
    t.set_translation(KSV3_vec_3d(x, y, z));
    return t;
}

TEST(merge_final_transforms, SuperSetCopyEndsWhereItsSourceIs)
{
    host::solid_host host;
    host::solid_system system{host};
    const auto add_point = [&](std::array<double, 3> p) {
        return KSV3_geometry_node_of(system.add(host.add_point(p)))->gnode();
    };
    KSV3_g_node* source = add_point({0, 0, 0});
    KSV3_g_node* plain = add_point({0, 0, 0});
    KSV3_partition& partition = *system.get()->implementation().graph()->unique_partition();
    const std::unique_ptr<KSV3_solver> solver = partition.new_solver();
    // The transforms of the normal solve.
    partition.globals()->set_apply_transforms(KSV3_AT_STATUS_1);
    KSV3_g_node* copy = source->create_superset_copy();
    copy->move_to_list(partition.resolved_list());
    plain->move_to_list(partition.resolved_list());
    source->geometry()->set_transform(shift(3, 4, 0));
    // A quarter turn about z, then a shift.
    const double turned[4][4] = {{0, -1, 0, -1}, {1, 0, 0, 2}, {0, 0, 1, 5}, {0, 0, 0, 1}};
    KSV3_transform_3d turn;
    turn.set_transform(turned);
    copy->geometry()->set_transform(turn);
    plain->geometry()->set_transform(shift(7, 0, 0));
    solver->merge_final_transforms();
    const KSV3_vec_3d moved = copy->geometry()->transform().translation();
    EXPECT_NEAR(moved.x, 3.0, 1e-12);
    EXPECT_NEAR(moved.y, 4.0, 1e-12);
    EXPECT_NEAR(moved.z, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(plain->geometry()->transform().translation().x, 7.0) << "a node that is its own source";
}

} // namespace
