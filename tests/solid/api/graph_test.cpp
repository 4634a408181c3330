#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/implementation.h"
#include "solid/api/plain_functions.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Components of a split go to partitions: large ones (at least the minimum)
// each to one of their own, the first to partition 0; small ones, last
// first, grouped until a group exceeds the minimum.
TEST(graph, ComponentsAreGroupedIntoPartitions)
{
    struct row {
        std::vector<std::int32_t> sizes;
        std::int32_t minimum;
        std::vector<std::int32_t> partitions;
    } rows[] = {
        // 100 keeps partition 0; 50 opens partition 1 and 20 joins it (70 > 64); 10 opens partition 2.
        {{100, 10, 20, 50}, 64, {0, 2, 1, 1}},
        // Exactly the minimum is large enough for its own partition.
        {{64, 64}, 64, {0, 1}},
        // Small ones only: the first group takes partition 0 and closes once above the minimum.
        {{30, 30, 30}, 64, {0, 0, 0}},
        {{70, 30, 30}, 64, {0, 1, 1}},
        {{10, 20}, 64, {0, 0}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.sizes.size() << " components, minimum " << r.minimum);
        EXPECT_EQ(KSV3_group_components(r.sizes, r.minimum), r.partitions);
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
