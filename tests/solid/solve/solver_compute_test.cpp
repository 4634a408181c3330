// The compute passes of a solve: which passes are prepared for the abort
// controller, the transform copy each leaves, and the bounded-dimension
// freeze each pass asks for.
#include "solid/api/ksv3_partition_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solve_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A bounded dimension of the solver's own, not rigid.
class bounded_dimension final : public KSV3_d_node {
public:
    using KSV3_d_node::KSV3_d_node;
    bool a_bounded_dimension() const override { return true; }
    bool rigid() const override { return false; }
};

struct compute_fixture : ::testing::Test, solve_test::partition_fixture {
    solve_test::scripted_abort_controller controller{&partition};

    compute_fixture() { partition.set_abort_controller(&controller); }
    ~compute_fixture() override { partition.set_abort_controller(nullptr); }

    void set(std::int32_t key, std::int32_t value)
    {
        ASSERT_LE(globals.user_settings()->set_option2(key, value), KSV3_SET_OPT_OK_NO_CHANGE);
    }
};

constexpr std::int32_t rigid_to_fixed_key = 30010;
constexpr std::int32_t within_bounds_key = 30060;
constexpr std::int32_t local_solve_key = 80030;

TEST_F(compute_fixture, EachPassIsPreparedForTheAbortController)
{
    struct pass_case {
        const char* what;
        bool local_solve;
        bool rigid_to_fixed;
        int computations;         // local-solve, normal and jiggled passes
        int jiggled_computations; // jiggled-dimension pass
    };
    const pass_case cases[] = {
        {"normal and jiggled passes", false, false, 2, 0},
        {"with the jiggled-dimension pass", false, true, 2, 1},
        {"with a local-solve pass", true, false, 3, 0},
    };
    for (const pass_case& c : cases) {
        SCOPED_TRACE(c.what);
        set(local_solve_key, c.local_solve ? 1 : 0);
        set(rigid_to_fixed_key, c.rigid_to_fixed ? 1 : 0);
        partition.initialise(true);
        controller.computations = 0;
        controller.jiggled_computations = 0;
        partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
        EXPECT_TRUE(partition.computed());
        EXPECT_EQ(controller.computations, c.computations);
        EXPECT_EQ(controller.jiggled_computations, c.jiggled_computations);
        std::int32_t local_solve = -1;
        ASSERT_LE(globals.option_state(local_solve_key, &local_solve), KSV3_SET_OPT_OK_NO_CHANGE);
        EXPECT_EQ(local_solve, c.local_solve ? 1 : 0) << "the passes put the option back";
    }
}

TEST_F(compute_fixture, BoundedDimensionFreezeFollowsThePassAndTheSettings)
{
    struct freeze_case {
        const char* what;
        std::int32_t mode;
        std::int32_t within_bounds_setting; // 0 within bounds, 1 well defined, 2 under defined
        bool bounded;
        bool frozen;
    };
    const freeze_case cases[] = {
        {"normal pass", 0, 1, true, false},
        {"jiggled pass, within-bounds status asked", 1, 0, true, false},
        {"jiggled pass, bounded dimensions held", 1, 1, true, true},
        {"jiggled pass, bounded dimensions free", 1, 2, true, false},
        {"jiggled pass without a bounded dimension", 1, 1, false, false},
        {"within-bounds pass", 2, 2, true, true},
    };
    for (const freeze_case& c : cases) {
        SCOPED_TRACE(c.what);
        solve_test::partition_fixture f;
        ASSERT_LE(f.globals.user_settings()->set_option2(within_bounds_key, c.within_bounds_setting),
                  KSV3_SET_OPT_OK_NO_CHANGE);
        if (c.bounded)
            new bounded_dimension(&f.globals, f.partition.dimension_list());
        const std::unique_ptr<KSV3_solver> solver = f.partition.new_solver();
        f.globals.g3_partition_globals()->set_bounded_dimensions_frozen(!c.frozen);
        solver->setup_bounded_ds_for_compute(c.mode);
        EXPECT_EQ(f.globals.g3_partition_globals()->bounded_dimensions_frozen(), c.frozen);
    }
}

TEST_F(compute_fixture, ResetForComputationPutsPlacedStatusesBackToResolved)
{
    auto* g = new KSV3_g_node(&globals, partition.resolved_list());
    g->set_status(KSV3_NS_WELL_DEFINED);
    auto* d = new KSV3_d_node(&globals, g, new KSV3_g_node(&globals, partition.resolved_list()),
                              partition.dimension_list(), DISTANCE);
    d->set_status(KSV3_NS_NOT_CONSISTENT);
    globals.set_tt_type(3);
    partition.mark_transform_classes_calculated();
    const std::unique_ptr<KSV3_solver> solver = partition.new_solver();
    solver->reset_for_computation(false);
    EXPECT_EQ(g->status(), KSV3_NS_RESOLVED);
    EXPECT_EQ(d->status(), KSV3_NS_RESOLVED);
    EXPECT_EQ(globals.tt_type(), 0);
    EXPECT_FALSE(partition.transform_classes_calculated());
    EXPECT_EQ(controller.computations, 1);
    solver->reset_for_computation(true);
    EXPECT_EQ(controller.jiggled_computations, 1);
    EXPECT_EQ(controller.computations, 1);
}

} // namespace
