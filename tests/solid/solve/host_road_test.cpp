// The solve driver's road through the reference host: a host's model is
// evaluated partition by partition as the graph's evaluation runs them
// (controller reset, evaluate, output), and what the host sees is checked:
// the questions of its abort call-back, the statuses it is told, and that
// nothing breaks on an empty or unsolvable model.
#include "host/solid_abort_host.h"
#include "host/solid_host.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/foundation/abort_controller.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct host_model {
    host::solid_host host;
    host::solid_system system{host};
    host::solid_abort_answers abort{host, system};

    KSV3_graph& graph() const { return *system.get()->implementation().graph(); }

    // One evaluation of every partition, then the statuses to the host.
    void evaluate()
    {
        for (const KSV3_partition_share& partition : graph().partitions()) {
            ASSERT_NE(partition->abort_controller(), nullptr) << "a host's partition asks the host";
            partition->abort_controller()->reset();
            partition->evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
            partition->output(KSV3_UNDO_TO_INITIAL);
        }
    }

    KSV3_partition& partition() const { return *graph().unique_partition(); }

    std::size_t calls(const std::string& entry) const
    {
        return static_cast<std::size_t>(std::count_if(host.calls().begin(), host.calls().end(),
                                                      [&](const host::solid_call& c) { return c.entry == entry; }));
    }
};

TEST(host_road, EmptyModelEvaluatesWithoutAskingTheHost)
{
    host_model m;
    m.host.clear_calls();
    m.evaluate();
    EXPECT_TRUE(m.partition().computed());
    EXPECT_TRUE(m.abort.asked.empty());
    EXPECT_TRUE(m.host.calls().empty()) << "nothing to report";
}

TEST(host_road, FixedGeometryIsReportedFixedAndFreeGeometryIsReported)
{
    host_model m;
    host::solid_geometry* fixed = m.host.add_point({0, 0, 0});
    host::solid_geometry* free = m.host.add_point({1, 0, 0});
    g_node* fixed_handle = m.system.add(fixed);
    m.system.add(free);
    KSV3_geometry_node_of(fixed_handle)->gnode()->fix();
    m.host.clear_calls();

    m.evaluate();
    EXPECT_TRUE(m.partition().computed());
    EXPECT_EQ(fixed->status, KSV3_G_FIXED);
    // Not placed yet by the least resolution: the host hears it is not well defined.
    EXPECT_NE(free->status, KSV3_G_UNKNOWN);
    EXPECT_NE(free->status, KSV3_G_FIXED);
    EXPECT_NE(free->status, KSV3_G_WELL_DEFINED);
    EXPECT_EQ(m.calls("g_status"), 2u);

    // The host was asked once whether to stop, after resolution left the
    // free point, and before any status reached it.
    EXPECT_EQ(m.abort.asked, (std::vector<KSV3_abort_code>{KSV3_ABORT}));
    const auto first_status = std::find_if(m.host.calls().begin(), m.host.calls().end(),
                                           [](const host::solid_call& c) { return c.entry == "g_status"; });
    const auto question = std::find_if(m.host.calls().begin(), m.host.calls().end(),
                                       [](const host::solid_call& c) { return c.entry == "abort_continue"; });
    EXPECT_LT(question - m.host.calls().begin(), first_status - m.host.calls().begin());
    EXPECT_EQ(question->application, &m.host) << "the question carries the host's application pointer";
}

TEST(host_road, HostAbortStopsTheSolveInOrder)
{
    host_model m;
    host::solid_geometry* point = m.host.add_point({1, 2, 3});
    g_node* handle = m.system.add(point);
    m.abort.stop_from = 1;

    // The evaluation stops at the host's answer: the partition is left
    // half-cocked with the abort recorded, and its node waits unplaced.
    KSV3_partition& partition = m.partition();
    partition.abort_controller()->reset();
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_TRUE(partition.half_cocked());
    EXPECT_TRUE(partition.last_solve_was_aborted());
    EXPECT_EQ(partition.last_solve_aborted_call_log().n_abort, 1) << "the host's answer is counted once";
    EXPECT_EQ(KSV3_geometry_node_of(handle)->output_status(), KSV3_G_UNKNOWN) << "no status was set";
    EXPECT_EQ(KSV3_geometry_node_of(handle)->owner(), partition.unknown_list());

    // The next evaluation starts from the beginning and completes once the host lets it.
    m.abort.stop_from = 0;
    partition.reset_abort_statistics();
    m.evaluate();
    EXPECT_TRUE(partition.computed());
    EXPECT_FALSE(partition.last_solve_was_aborted());
    EXPECT_NE(point->status, KSV3_G_UNKNOWN);
}

TEST(host_road, UnsolvableModelEndsComputedAndReportsItsDimension)
{
    // A distance between two fixed points that are not at that distance.
    host_model m;
    host::solid_geometry* a = m.host.add_point({0, 0, 0});
    host::solid_geometry* b = m.host.add_point({1, 0, 0});
    host::solid_dimension* distance = m.host.add_dimension(KSV3_DISTANCE, 5.0);
    g_node* first = m.system.add(a);
    g_node* second = m.system.add(b);
    ASSERT_NE(m.system.add(distance, first, second), nullptr);
    KSV3_geometry_node_of(first)->gnode()->fix();
    KSV3_geometry_node_of(second)->gnode()->fix();
    m.host.clear_calls();

    m.evaluate();
    EXPECT_TRUE(m.partition().computed());
    EXPECT_EQ(a->status, KSV3_G_FIXED);
    EXPECT_EQ(b->status, KSV3_G_FIXED);
    EXPECT_EQ(m.calls("d_status"), 1u) << "the dimension's status reaches the host";
}

} // namespace
