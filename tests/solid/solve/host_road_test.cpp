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
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/foundation/abort_controller.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/d_node.h"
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
    // The host's first call of entry; the end of its calls when there is none.
    auto first_call(const std::string& entry) const
    {
        return std::find_if(host.calls().begin(), host.calls().end(),
                            [&](const host::solid_call& c) { return c.entry == entry; });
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

    // The host was asked whether to stop before the first resolution cycle
    // and again after it placed the fixed point, before any status reached it.
    EXPECT_EQ(m.abort.asked, (std::vector<KSV3_abort_code>{KSV3_ABORT, KSV3_ABORT}));
    const auto first_status = m.first_call("g_status");
    const auto question = m.first_call("abort_continue");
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

// A point driven by a dependence on a fixed point: the host is asked to
// regenerate the driven point whenever the partition regenerates its
// dependents.
struct driven_model : host_model {
    host::solid_geometry* driven = host.add_point({1, 0, 0});
    host::solid_geometry* driver = host.add_point({0, 0, 0});

    driven_model()
    {
        g_node* driven_handle = system.add(driven);
        g_node* driver_handle = system.add(driver);
        // The host's distance keeps both points in one partition; the
        // solver's own dependence drives the first from the second.
        EXPECT_NE(system.add(host.add_dimension(KSV3_DISTANCE, 1.0), driven_handle, driver_handle), nullptr);
        KSV3_g_node* first = KSV3_geometry_node_of(driven_handle)->gnode();
        KSV3_g_node* second = KSV3_geometry_node_of(driver_handle)->gnode();
        second->fix();
        new KSV3_d_node(partition().globals(), first, second, partition().dimension_list(), DEPENDENCE);
    }
    std::size_t regenerations(const host::solid_geometry* h) const
    {
        return static_cast<std::size_t>(std::count_if(host.calls().begin(), host.calls().end(), [&](const host::solid_call& c) {
            return c.entry == "parametric_regenerate" && c.object == h;
        }));
    }
};

// A bounded dimension of the solver's own, not rigid.
class bounded_dimension final : public KSV3_d_node {
public:
    using KSV3_d_node::KSV3_d_node;
    bool a_bounded_dimension() const override { return true; }
    bool rigid() const override { return false; }
};

TEST(host_road, EachComputePassRegeneratesTheDrivenGeometryFromTheNormalSolve)
{
    struct pass_case {
        const char* what;
        bool rigid_to_fixed;  // the jiggled-dimension pass runs after the jiggled one
        bool within_bounds;   // the within-bounds pass runs last
        bool bounded;         // a non-rigid bounded dimension asks for it
        std::size_t expected;
    };
    const pass_case cases[] = {
        {"jiggled pass", false, false, false, 1},
        {"jiggled and jiggled-dimension passes", true, false, false, 2},
        {"jiggled and within-bounds passes", false, true, true, 2},
        {"within bounds without a bounded dimension", false, true, false, 1},
        {"all three passes", true, true, true, 3},
    };
    for (const pass_case& c : cases) {
        SCOPED_TRACE(c.what);
        driven_model m;
        KSV3_user_settings& settings = *m.partition().globals()->user_settings();
        ASSERT_LE(settings.set_option2(30010, c.rigid_to_fixed ? 1 : 0), KSV3_SET_OPT_OK_NO_CHANGE);
        ASSERT_LE(settings.set_option2(30060, c.within_bounds ? 0 : 2), KSV3_SET_OPT_OK_NO_CHANGE);
        if (c.bounded)
            new bounded_dimension(m.partition().globals(), m.partition().dimension_list());
        m.host.clear_calls();
        m.evaluate();
        EXPECT_TRUE(m.partition().computed());
        EXPECT_EQ(m.regenerations(m.driven), c.expected);
        EXPECT_EQ(m.regenerations(m.driver), 0u) << "the dependee is not regenerated";
        EXPECT_EQ(m.partition().jiggled_dimensions_compute_completed(), c.rigid_to_fixed);
        EXPECT_TRUE(m.partition().globals()->ksv3_partition_globals()->spline_regeneration()) << "the guard put it back";
        EXPECT_FALSE(m.partition().globals()->g3_partition_globals()->bounded_dimensions_frozen());
    }
}

TEST(host_road, JiggledDimensionPassRunsOnceUntilThePartitionIsInitialised)
{
    driven_model m;
    ASSERT_LE(m.partition().globals()->user_settings()->set_option2(30010, 1), KSV3_SET_OPT_OK_NO_CHANGE);
    m.evaluate();
    EXPECT_TRUE(m.partition().jiggled_dimensions_compute_completed());
    m.partition().initialise(true);
    EXPECT_FALSE(m.partition().jiggled_dimensions_compute_completed());
}

TEST(host_road, UndoRegeneratesTheDrivenGeometry)
{
    struct undo_case {
        const char* what;
        KSV3_undo_mode mode;
        std::size_t expected;
    };
    const undo_case cases[] = {
        {"to initial", KSV3_UNDO_TO_INITIAL, 1},
        {"to previous", KSV3_UNDO_TO_PREVIOUS, 1},
    };
    for (const undo_case& c : cases) {
        SCOPED_TRACE(c.what);
        driven_model m;
        m.evaluate();
        m.host.clear_calls();
        m.partition().undo_evaluation(c.mode);
        EXPECT_EQ(m.regenerations(m.driven), c.expected);
        EXPECT_EQ(m.regenerations(m.driver), 0u);
        EXPECT_EQ(m.partition().globals()->last_solution_transform(), KSV3_AT_STATUS_1);
    }

    // A partition never evaluated has nothing to undo.
    driven_model fresh;
    fresh.host.clear_calls();
    fresh.partition().undo_evaluation(KSV3_UNDO_TO_INITIAL);
    EXPECT_EQ(fresh.regenerations(fresh.driven), 0u);
}

// Two fixed points with a distance between them that the host does not
// hold rigidly: the status the host is told of the dimension, over defined
// (the between-rigid statuses keep the fixed points fixed) unless it is
// informational.
TEST(host_road, DimensionBetweenFixedGeometryReachesTheHostWithItsStatus)
{
    struct fixed_case {
        const char* what;
        bool between_rigid; // the user setting that settles between-rigid statuses
        bool informational;
        KSV3_d_node_status expected;
    };
    const fixed_case cases[] = {
        {"between-rigid statuses on", true, false, KSV3_D_OVER_DEFINED},
        {"informational", false, true, KSV3_D_BETWEEN_FIXED},
    };
    for (const fixed_case& c : cases) {
        SCOPED_TRACE(c.what);
        host_model m;
        host::solid_geometry* a = m.host.add_point({0, 0, 0});
        host::solid_geometry* b = m.host.add_point({1, 0, 0});
        host::solid_dimension* distance = m.host.add_dimension(KSV3_DISTANCE, 1.0);
        g_node* first = m.system.add(a);
        g_node* second = m.system.add(b);
        KSV3_d_node* node = KSV3_dimension_of(m.system.add(distance, first, second));
        ASSERT_NE(node, nullptr);
        if (c.informational)
            node->make_user_info();
        KSV3_geometry_node_of(first)->gnode()->fix();
        KSV3_geometry_node_of(second)->gnode()->fix();
        ASSERT_LE(m.partition().globals()->user_settings()->set_option2(30180, c.between_rigid ? 1 : 0),
                  KSV3_SET_OPT_OK_NO_CHANGE);
        m.evaluate();
        EXPECT_EQ(distance->status, c.expected);
        EXPECT_EQ(a->status, KSV3_G_FIXED) << "fixed geometry stays fixed";
        EXPECT_EQ(b->status, KSV3_G_FIXED);
        EXPECT_EQ(m.partition().globals()->last_solution_transform(), KSV3_AT_STATUS_1)
            << "the host reads the normal transform copy";
    }
}

// Output after a solve hands the host the transform of every geometry the
// solve moved, and nothing for geometry left where it was.
TEST(host_road, TransformsOfMovedGeometryReachTheHost)
{
    host_model m;
    host::solid_geometry* moved = m.host.add_point({1, 0, 0});
    host::solid_geometry* still = m.host.add_point({0, 0, 0});
    g_node* moved_handle = m.system.add(moved);
    m.system.add(still);
    m.evaluate();
    m.host.clear_calls();

    // Placement lands with resolution; here the solved position is set as
    // computation would leave it, in the normal transform copy.
    KSV3_ksv3_globals* globals = m.partition().globals();
    globals->set_apply_transforms(KSV3_AT_STATUS_1);
    KSV3_transform_3d shift;
    shift.set_identity();
    shift.set_translation(KSV3_vec_3d(0, 5, 0));
    KSV3_geometry_node_of(moved_handle)->gnode()->geometry()->set_transform(shift);
    globals->set_needs_transform(true);
    m.partition().output(KSV3_UNDO_TO_INITIAL);

    EXPECT_EQ(m.calls("transform"), 1u) << "only the moved point";
    EXPECT_DOUBLE_EQ(moved->transform[3], 0.0);
    EXPECT_DOUBLE_EQ(moved->transform[7], 5.0);
    EXPECT_DOUBLE_EQ(moved->transform[11], 0.0);
    EXPECT_DOUBLE_EQ(still->transform[7], 0.0);
    EXPECT_EQ(m.partition().output_transform_signature().values()[2], 1) << "one geometry transform counted";
    EXPECT_FALSE(globals->g3_partition_globals()->needs_transform());
    EXPECT_EQ(globals->apply_transforms(), KSV3_AT_STATUS_0) << "the transform switch goes back";
    const auto first_transform = m.first_call("transform");
    const auto first_status = m.first_call("g_status");
    EXPECT_LT(first_transform - m.host.calls().begin(), first_status - m.host.calls().begin())
        << "transforms reach the host before the statuses";
}

} // namespace
