// A host dimension read through the frustum: the value cache and its change
// report, the frozen static facts, imposed values, bounds and multipliers.

#include "solid/graph/cached_dimension_data.h"
#include "solid/geometry/application_frustum.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

namespace {

// What the test's host answers for its one dimension.
struct host_dimension {
    double value = 0.0;
    KSV3_d_rigidity rigidity = KSV3_DIMENSION_NON_RIGID;
    bool lower_set = false;
    double multipliers[2] = {0.0, 0.0};
    int value_reads = 0;
    KSV3_at_status state_seen = KSV3_AT_STATUS_5;
};
host_dimension* current = nullptr;
KSV3_g3_partition_globals* partition = nullptr;

double host_value(void*)
{
    ++current->value_reads;
    current->state_seen = partition->apply_transforms();
    return current->value;
}
KSV3_g_node* host_axis = reinterpret_cast<KSV3_g_node*>(0x10);
KSV3_d_type host_angle_type(void*)
{
    return KSV3_ANGLE;
}
KSV3_g_node* host_angle_axis(void*)
{
    return host_axis;
}
KSV3_d_rigidity host_rigid(void*)
{
    return current->rigidity;
}
void host_bounds(void*, int* lower_set, double* lower, int* upper_set, double*)
{
    *lower_set = current->lower_set;
    *lower = 1.0;
    *upper_set = 0;
}
void host_multipliers(void*, int count, double* multipliers)
{
    for (int i = 0; i < count && i < 2; ++i)
        multipliers[i] = current->multipliers[i];
}

struct cached_dimension : ::testing::Test {
    cached_dimension()
    {
        current = &host;
        partition = &globals.g3_partition;
        globals.g3_partition.set_linear_accuracy(1e-8);
        globals.g3_partition.set_apply_transforms(KSV3_AT_STATUS_1);
        table.dimension_value = &host_value;
        table.dimension_rigid = &host_rigid;
        table.dimension_type = &host_angle_type;
        table.angle_axis = &host_angle_axis;
        table.dimension_bounds = &host_bounds;
        table.pattern_multipliers = &host_multipliers;
        frustum.set_functions(&table);
    }
    ~cached_dimension() override
    {
        current = nullptr;
        partition = nullptr;
    }
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    host_dimension host;
    KSV3_frustum_functions table{};
    int application = 0;
    int system = 0;
    KSV3_application_frustum frustum{&globals, &application, &system};
};

TEST_F(cached_dimension, ValueRefreshCachesMagnitudesAndRestoresTheState)
{
    struct row {
        dimension_type type;
        double host;
        double cached;
    };
    const row rows[] = {{DISTANCE, -3.0, 3.0}, {RADIUS, -2.0, 2.0}, {CURVE_LENGTH, -4.0, -4.0}, {ANGLE, -0.5, -0.5}};
    for (const row& r : rows) {
        KSV3_cached_dimension_data data(&globals, &host, r.type, &frustum);
        data.initialise();
        host.value = r.host;
        EXPECT_TRUE(data.update_cache(true)) << r.type;
        EXPECT_EQ(data.value(), r.cached) << r.type;
        EXPECT_EQ(host.state_seen, KSV3_AT_STATUS_0);
        EXPECT_EQ(globals.g3_partition.apply_transforms(), KSV3_AT_STATUS_1);
    }
}

TEST_F(cached_dimension, ChangeReportUsesTheAccuracyOfTheType)
{
    KSV3_cached_dimension_data angle(&globals, &host, ANGLE, &frustum);
    angle.initialise();
    host.value = 1.0;
    angle.update_cache(true);
    host.value = 1.0 + 1e-15;
    EXPECT_FALSE(angle.update_cache(true));
    host.value = 1.0 + 1e-14;
    EXPECT_TRUE(angle.update_cache(true));
    EXPECT_FALSE(angle.update_cache(false)) << "no report asked";

    KSV3_cached_dimension_data distance(&globals, &host, DISTANCE, &frustum);
    distance.initialise();
    host.value = 5.0;
    distance.update_cache(true);
    host.value = 5.0 + 1e-9; // inside the linear accuracy
    EXPECT_FALSE(distance.update_cache(true));
    host.value = 5.0 + 1e-6;
    EXPECT_TRUE(distance.update_cache(true));
}

TEST_F(cached_dimension, TypesWithoutValueAndBoundedOrVariableDimensionsAreNotRead)
{
    KSV3_cached_dimension_data parallel(&globals, &host, PARALLEL, &frustum);
    parallel.initialise();
    EXPECT_FALSE(parallel.has_value());
    EXPECT_FALSE(parallel.update_cache(true));
    EXPECT_EQ(host.value_reads, 0);

    KSV3_cached_dimension_data bounded(&globals, &host, DISTANCE, &frustum);
    bounded.initialise();
    host.lower_set = true;
    host.value = 7.0;
    EXPECT_FALSE(bounded.update_cache(true));
    EXPECT_EQ(host.value_reads, 0);
    bool lower_set = false;
    bool upper_set = true;
    double lower = 0.0;
    double upper = 0.0;
    EXPECT_TRUE(bounded.bounds(&lower_set, &lower, &upper_set, &upper));
    EXPECT_TRUE(lower_set);
    EXPECT_FALSE(upper_set);
    EXPECT_EQ(lower, 1.0);

    host.lower_set = false;
    bounded.make_variable();
    EXPECT_FALSE(bounded.update_cache(true));
    EXPECT_EQ(host.value_reads, 0);
    EXPECT_TRUE(bounded.has_value());
}

TEST_F(cached_dimension, UseValueStandsInForTheCacheAndNonVariableValueRereads)
{
    KSV3_cached_dimension_data data(&globals, &host, DISTANCE, &frustum);
    data.initialise();
    host.value = 2.0;
    data.update_cache(false);
    data.set_use_value(6.0);
    EXPECT_TRUE(data.already_set_use_value());
    EXPECT_EQ(data.value(), 6.0);
    data.reset_use_value();
    EXPECT_FALSE(data.already_set_use_value());
    EXPECT_EQ(data.value(), 2.0);

    host.value = 4.0;
    data.set_jiggle_value(0.5);
    EXPECT_EQ(data.non_variable_value(), 4.5);
    data.set_jiggle_value(0.0);
    EXPECT_EQ(data.value(), 4.0) << "the read went into the cache";
}

TEST_F(cached_dimension, RigidityIsFrozenAfterTheFirstRefreshUntilUnlocked)
{
    KSV3_cached_dimension_data data(&globals, &host, RADIUS, &frustum);
    data.initialise();
    host.rigidity = KSV3_DIMENSION_RIGID;
    EXPECT_FALSE(data.immutable_cached_data_locked());
    data.update_cache(false);
    EXPECT_TRUE(data.immutable_cached_data_locked());
    EXPECT_EQ(data.dimension_rigid(), KSV3_DIMENSION_RIGID);
    host.rigidity = KSV3_DIMENSION_NON_RIGID;
    data.update_cache(false);
    EXPECT_EQ(data.dimension_rigid(), KSV3_DIMENSION_RIGID);
    data.unlock_immutable_cache();
    data.update_cache(false);
    EXPECT_EQ(data.dimension_rigid(), KSV3_DIMENSION_NON_RIGID);

    // A variable radius and a distance without an owning node are never rigid.
    host.rigidity = KSV3_DIMENSION_RIGID;
    data.unlock_immutable_cache();
    data.update_cache(false);
    data.make_variable();
    EXPECT_EQ(data.dimension_rigid(), KSV3_DIMENSION_NON_RIGID);
    KSV3_cached_dimension_data distance(&globals, &host, DISTANCE, &frustum);
    distance.initialise();
    distance.update_cache(false);
    EXPECT_EQ(distance.dimension_rigid(), KSV3_DIMENSION_NON_RIGID);
}

TEST_F(cached_dimension, AngleAxisIsReadOnceAndMovesWithItsNode)
{
    KSV3_cached_dimension_data angle(&globals, &host, ANGLE, &frustum);
    angle.initialise();
    angle.update_cache(false);
    EXPECT_EQ(angle.angle_axis(), host_axis);
    KSV3_g_node* other = reinterpret_cast<KSV3_g_node*>(0x20);
    angle.move_third_end(other, nullptr);
    EXPECT_EQ(angle.angle_axis(), host_axis) << "not the axis";
    angle.move_third_end(host_axis, other);
    EXPECT_EQ(angle.angle_axis(), other);
    angle.update_cache(false);
    EXPECT_EQ(angle.angle_axis(), other) << "frozen after the first refresh";

    KSV3_cached_dimension_data distance(&globals, &host, DISTANCE, &frustum);
    distance.initialise();
    distance.update_cache(false);
    EXPECT_EQ(distance.angle_axis(), nullptr);
}

TEST_F(cached_dimension, MultipliersRoundHalfAwayFromZero)
{
    KSV3_cached_dimension_data data(&globals, &host, PROVISIONAL_62, &frustum);
    data.initialise();
    host.multipliers[0] = 2.5;
    host.multipliers[1] = -2.5;
    data.cache_multiplier(2);
    EXPECT_EQ(data.multiplier_vec(), (std::vector<int>{3, -3}));
    EXPECT_EQ(data.double_multiplier_vec(), (std::vector<double>{2.5, -2.5}));
    EXPECT_EQ(data.pattern_multiplier(1), -3);
    EXPECT_EQ(data.pattern_multiplier(2), 0) << "past the end";

    // The static refresh re-reads as many as are held, once.
    host.multipliers[0] = 1.4;
    data.update_cache(false);
    EXPECT_EQ(data.pattern_multiplier(0), 1);
    host.multipliers[0] = 9.0;
    data.update_cache(false);
    EXPECT_EQ(data.pattern_multiplier(0), 1);
}

} // namespace
