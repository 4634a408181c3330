// The partition's output and caches beyond the geometry: host dimensions
// refreshed and unlocked with the rest (in rollback mode too), splines
// swapping their kept data on the undo toggles, and the checksum.
#include "solid/geometry/application_frustum.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/checksum_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "solid/api/interp_spline_solver.h"
#include "solid/solve/partition.h"
#include "solid/splines/spline_g_node_data.h"
#include "solve_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The one host dimension the test's frustum answers for.
struct host_dimension {
    double value = 0.0;
    KSV3_d_rigidity rigidity = KSV3_DIMENSION_NON_RIGID;
};
host_dimension* current = nullptr;

double host_value(void*) { return current->value; }
KSV3_d_rigidity host_rigid(void*) { return current->rigidity; }

struct partition_output : ::testing::Test, solve_test::partition_fixture {
    partition_output()
    {
        current = &host;
        globals.g3_partition.set_linear_accuracy(1e-8);
        globals.g3_partition.set_apply_transforms(KSV3_AT_STATUS_1);
        table.dimension_value = &host_value;
        table.dimension_rigid = &host_rigid;
        frustum.set_functions(&table);
    }
    // The dimension tells the frustum it goes, so it goes before the frustum.
    ~partition_output() override
    {
        if (radius_node != nullptr)
            radius_node->erase();
        current = nullptr;
    }

    // A host radius on a point of the resolved list, read through the cache.
    KSV3_cached_dimension_data& host_radius()
    {
        auto* g = new KSV3_g_node(&globals, partition.resolved_list());
        g->set_geometry_type(0);
        auto* d = new KSV3_d_node(&globals, g, g, partition.dimension_list(), RADIUS);
        radius_node = d;
        auto* data = new KSV3_cached_dimension_data(&globals, &host, RADIUS, &frustum);
        d->set_dimension_data(KSV3_dimension_data_ptr(data));
        data->initialise();
        return *data;
    }

    KSV3_d_node* radius_node = nullptr;
    host_dimension host;
    KSV3_frustum_functions table{};
    int application = 0;
    int system = 0;
    KSV3_application_frustum frustum{&globals, &application, &system};
};

TEST_F(partition_output, HostDimensionsAreRefreshedInRollbackModeToo)
{
    KSV3_cached_dimension_data& radius = host_radius();
    host.value = 2.0;
    partition.update_cache(true, false, false);
    for (const bool rollback : {false, true}) {
        SCOPED_TRACE(rollback ? "rollback mode" : "normal mode");
        globals.partition.set_rollback_mode(rollback);
        host.value += 1.0;
        EXPECT_TRUE(partition.update_cache(true, false, false));
        EXPECT_DOUBLE_EQ(radius.value(), host.value);
        EXPECT_FALSE(partition.update_cache(true, false, false)) << "nothing changed since";
    }
}

TEST_F(partition_output, TurningOffCacheLockingRereadsTheHostDimensionsStaticFacts)
{
    KSV3_cached_dimension_data& radius = host_radius();
    host.rigidity = KSV3_DIMENSION_RIGID;
    partition.update_cache(false, false, false);
    host.rigidity = KSV3_DIMENSION_NON_RIGID;
    partition.update_cache(false, false, false);
    EXPECT_EQ(radius.dimension_rigid(), KSV3_DIMENSION_RIGID) << "frozen while locked";
    partition.update_cache(false, false, true);
    EXPECT_EQ(radius.dimension_rigid(), KSV3_DIMENSION_NON_RIGID);
}

TEST_F(partition_output, UndoTogglesSwapSplinesWithTheirKeptData)
{
    auto* g = new KSV3_g_node(&globals, partition.resolved_list());
    g->set_geometry_type(10);
    g->initialise_spline(KSV3_spline_g_node_data(g, 1e-8, std::make_unique<KSV3_interp_spline_solver>()));
    KSV3_spline_g_node_data& data = *g->spline_g_node();
    data.control_points().resize(1);
    const auto x = [&data] { return data.control_points()[0].position.x; };
    data.control_points()[0].position = KSV3_vec_3d(1, 0, 0);
    data.cache(0); // the start
    data.control_points()[0].position = KSV3_vec_3d(2, 0, 0);
    data.cache(1); // the intermediate state
    data.control_points()[0].position = KSV3_vec_3d(3, 0, 0);
    partition.mark_computed();
    partition.toggle_with_start();
    EXPECT_DOUBLE_EQ(x(), 1.0);
    partition.toggle_with_start();
    EXPECT_DOUBLE_EQ(x(), 3.0) << "toggling twice comes back to the solve";
    partition.toggle_with_inter();
    EXPECT_DOUBLE_EQ(x(), 2.0);
    partition.toggle_with_inter();
    EXPECT_DOUBLE_EQ(x(), 3.0);
}

TEST_F(partition_output, UndoToTheStartMovesGeometryBackWhereItStarted)
{
    auto* g = new KSV3_g_node(&globals, partition.resolved_list());
    g->set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, 0, nullptr));
    KSV3_transform_3d moved;
    moved.set_translation(KSV3_vec_3d(1, 2, 3));
    g->geometry()->set_transform(moved);
    const auto shift = [g] { return g->geometry()->transform().translation(); };
    partition.mark_computed();
    partition.toggle_with_start();
    EXPECT_TRUE(partition.undone());
    // The host's geometry took the solve's move; undoing it is the move back.
    EXPECT_DOUBLE_EQ(shift().x, -1.0);
    EXPECT_DOUBLE_EQ(shift().z, -3.0);
    partition.toggle_with_start();
    EXPECT_TRUE(partition.computed());
    EXPECT_DOUBLE_EQ(shift().x, 1.0);
    EXPECT_DOUBLE_EQ(shift().z, 3.0);
}

TEST_F(partition_output, ChecksumCountsTheHostGeometryOfTheThreeLists)
{
    for (KSV3_g_node_list* list :
         {partition.resolved_list(), partition.unresolved_list(), partition.unknown_list(), partition.ignore_list()}) {
        auto* g = new KSV3_g_node(&globals, list);
        g->set_geometry_type(0);
    }
    EXPECT_EQ(partition.checksum().count(), 3) << "the ignore list stays out";
}

} // namespace
