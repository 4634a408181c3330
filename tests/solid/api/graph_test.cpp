#include "host/solid_host.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/api/plain_functions.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Components of a split go to partitions: large ones (at least the minimum)
// each to one of their own, the first to partition 0; small ones, last
// first, grouped until a group exceeds the minimum.
TEST(graph, ComponentsAreGroupedIntoPartitions)
{
    using groups = std::vector<std::vector<std::size_t>>;
    struct row {
        std::vector<std::int32_t> sizes;
        std::int32_t minimum;
        groups expected;
    } rows[] = {
        // 100 keeps the first partition; 50 opens the second and 20 joins it (70 > 64); 10 opens a third.
        {{100, 10, 20, 50}, 64, groups{{0}, {3, 2}, {1}}},
        // Exactly the minimum is large enough for a partition of its own.
        {{64, 64}, 64, groups{{0}, {1}}},
        // Small ones only: grouped until the total exceeds the minimum.
        {{30, 30, 30}, 64, groups{{2, 1, 0}}},
        {{70, 30, 30}, 64, groups{{0}, {2, 1}}},
        {{1, 1, 1, 1, 1}, 2, groups{{4, 3, 2}, {1, 0}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.sizes.size() << " components, minimum " << r.minimum);
        EXPECT_EQ(KSV3_group_components(r.sizes, r.minimum), r.expected);
    }
}

namespace {

struct system_deleter {
    void operator()(KSV3_dimension_system* system) const { KSV3_delete_dimension_system(system); }
};

} // namespace

// With partitioning off, creating partitions leaves one partition and the
// graph unpartitioned; with it on, the graph counts as partitioned until
// the next collapse, even when nothing splits.
TEST(graph, PartitioningFollowsTheSettings)
{
    constexpr int partitioning_active = 30130;
    for (int on : {0, 1}) {
        SCOPED_TRACE(on);
        std::unique_ptr<KSV3_dimension_system, system_deleter> system(KSV3_new_dimension_system(nullptr));
        KSV3_set_option2(system.get(), partitioning_active, on);
        KSV3_graph& graph = *system->implementation().graph();
        graph.create_partitions();
        EXPECT_EQ(graph.n_partitions(), 1);
        EXPECT_EQ(graph.partitioned(), on == 1);
        graph.collapse_partitions();
        EXPECT_FALSE(graph.partitioned());
        graph.disable_partitioning_until_next_full_evaluate();
        graph.create_partitions();
        EXPECT_FALSE(graph.partitioned());
        graph.enable_partitioning();
        graph.create_partitions();
        EXPECT_EQ(graph.partitioned(), on == 1);
    }
}

// The graph's state combines its partitions': all for the evaluated
// states, any for raw.
TEST(graph, StateCombinesThePartitions)
{
    std::unique_ptr<KSV3_dimension_system, system_deleter> system(KSV3_new_dimension_system(nullptr));
    KSV3_graph& graph = *system->implementation().graph();
    EXPECT_TRUE(graph.raw());
    EXPECT_TRUE(graph.cache_locking_disabled());
    graph.unique_partition()->mark_computed();
    EXPECT_TRUE(graph.computed());
    EXPECT_TRUE(graph.resolved_or_better());
    EXPECT_FALSE(graph.raw());
    EXPECT_FALSE(graph.cache_locking_disabled());
    graph.erase_all(false);
    EXPECT_EQ(graph.n_partitions(), 1);
    EXPECT_TRUE(graph.raw());
    EXPECT_TRUE(graph.pinned_nodes().empty());
    EXPECT_TRUE(graph.moved_nodes().empty());
}

// Nine unconnected points with a minimum chunk of 2 split into three
// partitions of three; lists run over them in order, option changes reach
// each partition's own settings (numbered from 0), and a collapse merges
// them back.
TEST(graph, PartitionsSplitListSynchroniseAndCollapse)
{
    constexpr int partitioning_active = 30130;
    host::solid_host host;
    host::solid_system system(host);
    for (int i = 0; i < 9; ++i)
        system.add(host.add_point({double(i), 0, 0}));
    KSV3_set_option2(system.get(), partitioning_active, 1);
    KSV3_ksv3_master_globals& master = system.get()->implementation().master_globals();
    master.system_globals().set_minimum_partition_chunk_size(2);
    KSV3_graph& graph = *system.get()->implementation().graph();
    graph.create_partitions();
    ASSERT_EQ(graph.n_partitions(), 3);
    for (const KSV3_partition_share& partition : graph.partitions())
        EXPECT_EQ(partition->n_vertices(), 3);

    std::vector<g_node*> nodes(5, nullptr);
    EXPECT_EQ(KSV3_list_g_nodes(system.get(), 4, nodes.data(), nullptr), 9);
    EXPECT_EQ(KSV3_basic_of(nodes[2])->partition(), graph.partitions()[0].get());
    EXPECT_EQ(KSV3_basic_of(nodes[3])->partition(), graph.partitions()[1].get());
    EXPECT_EQ(nodes[4], nullptr);

    // The working partition shares the master's settings; the others own copies.
    EXPECT_TRUE(graph.partitions()[0]->globals()->shares_partition_implementation());
    EXPECT_EQ(KSV3_set_option2(system.get(), 30070, 1), KSV3_SET_OPT_OK_CHANGE); // statuses on full re-evaluate
    for (std::size_t i = 1; i < 3; ++i) {
        const KSV3_ksv3_globals& globals = *graph.partitions()[i]->globals();
        EXPECT_FALSE(globals.shares_partition_implementation());
        EXPECT_EQ(globals.ksv_partition_globals()->tag(), static_cast<std::int32_t>(i - 1));
        EXPECT_TRUE(globals.user_settings()->calc_statuses_on_full_re_evaluate());
        EXPECT_TRUE(globals.equivalent_solving(master.system_globals()));
    }

    // The bias mask reaches every partition's solver settings.
    master.set_apply_biases(1);
    for (const KSV3_partition_share& partition : graph.partitions())
        EXPECT_EQ(partition->globals()->ksv3_partition_globals()->apply_biases(), 1);

    graph.collapse_partitions();
    ASSERT_EQ(graph.n_partitions(), 1);
    EXPECT_EQ(graph.unique_partition()->n_vertices(), 9);
    EXPECT_EQ(KSV3_list_g_nodes(system.get(), 0, nullptr, nullptr), 9);
}

// A temporary apply-transforms status changes the partitions it covers and
// gives their statuses back at its end.
TEST(graph, TemporaryTransformStatusIsRestored)
{
    constexpr int partitioning_active = 30130;
    host::solid_host host;
    host::solid_system system(host);
    for (int i = 0; i < 4; ++i)
        system.add(host.add_point({double(i), 0, 0}));
    KSV3_set_option2(system.get(), partitioning_active, 1);
    KSV3_ksv3_master_globals& master = system.get()->implementation().master_globals();
    master.system_globals().set_minimum_partition_chunk_size(1);
    KSV3_graph& graph = *system.get()->implementation().graph();
    graph.create_partitions();
    ASSERT_EQ(graph.n_partitions(), 4); // every point is large enough for a partition of its own
    graph.partitions()[2]->globals()->set_apply_transforms(KSV3_AT_STATUS_1);
    {
        KSV3_temp_apply_transforms only(master, KSV3_AT_STATUS_5, KSV3_AT_STATUS_0);
        EXPECT_EQ(graph.partitions()[0]->globals()->apply_transforms(), KSV3_AT_STATUS_5);
        EXPECT_EQ(graph.partitions()[1]->globals()->apply_transforms(), KSV3_AT_STATUS_5);
        EXPECT_EQ(graph.partitions()[2]->globals()->apply_transforms(), KSV3_AT_STATUS_1);
        {
            KSV3_temp_apply_transforms all(master, KSV3_AT_STATUS_3);
            EXPECT_EQ(graph.partitions()[2]->globals()->apply_transforms(), KSV3_AT_STATUS_3);
            EXPECT_EQ(graph.partitions()[2]->globals()->last_apply_transforms(), KSV3_AT_STATUS_1);
        }
        EXPECT_EQ(graph.partitions()[0]->globals()->apply_transforms(), KSV3_AT_STATUS_5);
        EXPECT_EQ(graph.partitions()[2]->globals()->apply_transforms(), KSV3_AT_STATUS_1);
    }
    EXPECT_EQ(graph.partitions()[0]->globals()->apply_transforms(), KSV3_AT_STATUS_0);
    EXPECT_EQ(graph.partitions()[1]->globals()->apply_transforms(), KSV3_AT_STATUS_0);

    {
        KSV3_restore_cache_check_allowed restorer;
        KSV3_save_and_set_partitions_cache_check_allowed(master, true, restorer);
        for (const KSV3_partition_share& partition : graph.partitions())
            EXPECT_TRUE(partition->globals()->g3_partition_globals()->cache_check_allowed());
    }
    for (const KSV3_partition_share& partition : graph.partitions())
        EXPECT_FALSE(partition->globals()->g3_partition_globals()->cache_check_allowed());
}

// Geometries joined by a dimension stay together with it when the graph splits.
TEST(graph, DimensionsHoldTheirGeometriesTogether)
{
    constexpr int partitioning_active = 30130;
    host::solid_host host;
    host::solid_system system(host);
    std::vector<g_node*> points;
    for (int i = 0; i < 4; ++i)
        points.push_back(system.add(host.add_point({double(i), 0, 0})));
    d_node* distance = system.add(host.add_dimension(KSV3_DISTANCE, 1.0), points[0], points[2]);
    ASSERT_NE(distance, nullptr);
    KSV3_set_option2(system.get(), partitioning_active, 1);
    system.get()->implementation().master_globals().system_globals().set_minimum_partition_chunk_size(1);
    KSV3_graph& graph = *system.get()->implementation().graph();
    graph.create_partitions();
    ASSERT_EQ(graph.n_partitions(), 3);
    KSV3_partition* together = KSV3_basic_of(points[0])->partition();
    EXPECT_EQ(KSV3_basic_of(points[2])->partition(), together);
    EXPECT_EQ(KSV3_dimension_of(distance)->partition(), together);
    EXPECT_EQ(together->n_vertices(), 3);
    EXPECT_NE(KSV3_basic_of(points[1])->partition(), KSV3_basic_of(points[3])->partition());
    EXPECT_EQ(KSV3_list_d_nodes(system.get(), 0, nullptr, nullptr), 1);
    // Adding a dimension merges the partitions again.
    ASSERT_NE(system.add(host.add_dimension(KSV3_DISTANCE, 1.0), points[1], points[3]), nullptr);
    EXPECT_EQ(graph.n_partitions(), 1);
    EXPECT_EQ(KSV3_list_d_nodes(system.get(), 0, nullptr, nullptr), 2);
}

// Queries over several partitions: sums add, "any" needs one partition,
// "all" every one; the exit reason 2 wins over 1; the worst status is the
// lowest of the dimensions' (solved for a partition without any).
TEST(graph, QueriesCombineThePartitions)
{
    constexpr int partitioning_active = 30130;
    host::solid_host host;
    host::solid_system system(host);
    std::vector<g_node*> points;
    for (int i = 0; i < 6; ++i)
        points.push_back(system.add(host.add_point({double(i), 0, 0})));
    d_node* distance = system.add(host.add_dimension(KSV3_DISTANCE, 1.0), points[0], points[1]);
    KSV3_set_option2(system.get(), partitioning_active, 1);
    system.get()->implementation().master_globals().system_globals().set_minimum_partition_chunk_size(2);
    KSV3_graph& graph = *system.get()->implementation().graph();
    graph.create_partitions();
    ASSERT_EQ(graph.n_partitions(), 3);
    KSV3_partition& p0 = *graph.partitions()[0].get();
    KSV3_partition& p1 = *graph.partitions()[1].get();
    KSV3_partition& p2 = *graph.partitions()[2].get();

    EXPECT_EQ(graph.worst_status(), KSV3_D_UNKNOWN); // the distance is not evaluated yet
    KSV3_dimension_of(distance)->set_output_status(KSV3_D_SOLVED);
    EXPECT_EQ(graph.worst_status(), KSV3_D_SOLVED);
    EXPECT_EQ(graph.reason_for_exit(), 0);
    struct row {
        std::int32_t r0, r1, r2, expected;
    } reasons[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 2, 1, 2}, {1, 1, 2, 2}, {0, 0, 1, 1}};
    for (const row& r : reasons) {
        p0.set_reason_for_exit(r.r0);
        p1.set_reason_for_exit(r.r1);
        p2.set_reason_for_exit(r.r2);
        EXPECT_EQ(graph.reason_for_exit(), r.expected);
        EXPECT_EQ(graph.early_ksv_termination(), r.expected != 0);
    }

    p0.add_to_degree_of_singularity(2);
    p2.add_to_degree_of_singularity(3);
    p1.increment_bounded_dims();
    p1.increment_not_resolvable_subdiagrams();
    p2.increment_not_resolvable_subdiagrams();
    EXPECT_EQ(graph.degree_of_singularity(), 5);
    EXPECT_EQ(graph.number_of_bounded_dims(), 1);
    EXPECT_EQ(graph.n_not_resolvable_subdiagrams(), 2);

    EXPECT_FALSE(graph.overdefined());
    p2.mark_overdefined(true);
    EXPECT_TRUE(graph.overdefined());
    p0.set_do_jiggled_compute(true);
    p1.set_do_jiggled_compute(true);
    EXPECT_FALSE(graph.do_jiggled_compute());
    p2.set_do_jiggled_compute(true);
    EXPECT_TRUE(graph.do_jiggled_compute());
    p1.set_evaluation_type(5);
    EXPECT_TRUE(graph.dragging());
    EXPECT_FALSE(graph.move_and_eval_type());

    KSV3_dimension_of(distance)->set_output_status(KSV3_D_OVER_DEFINED);
    EXPECT_EQ(graph.worst_status(), KSV3_D_OVER_DEFINED);
}
