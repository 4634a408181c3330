// The start of a solve: accuracies from the model's size, the local-solve
// option held off through preparation, the split's refusals and the debug
// plot hook.
#include "host/solid_host.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_globals.h"
#include "solid/geometry/geometry_box.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double epsilon = 2.220446049250313e-15;

struct prepare_model {
    host::solid_host host;
    host::solid_system system{host, 1e-8, 1000.0}; // model size 1000

    KSV3_graph& graph() const { return *system.get()->implementation().graph(); }
    KSV3_partition& partition() const { return *graph().unique_partition(); }
    double linear_accuracy() const { return partition().globals()->linear_accuracy(); }
};

TEST(solver_prepare, LinearAccuracyFollowsTheModelBox)
{
    struct accuracy_case {
        std::vector<std::array<double, 3>> points;
        double expected;
    };
    const accuracy_case cases[] = {
        // Only the origin in the box: no box, the model size decides.
        {{}, 1000.0 * epsilon * 0.2},
        // A box no larger than resabs: still the model size.
        {{{0.5e-8, 0.0, 0.0}}, 1000.0 * epsilon * 0.2},
        // The origin and the points span 200 along y: the side decides.
        {{{1.0, 0.0, 0.0}, {0.0, 200.0, 0.0}}, 200.0 * epsilon * 5.0},
        // Far from the origin the box still holds the origin.
        {{{-30.0, 0.0, 0.0}, {-20.0, 5.0, 0.0}}, 30.0 * epsilon * 5.0},
    };
    for (const accuracy_case& c : cases) {
        SCOPED_TRACE(c.points.size());
        prepare_model m;
        for (const std::array<double, 3>& p : c.points)
            m.system.add(m.host.add_point(p));
        // The host's positions are read into the caches first, as every
        // evaluation does.
        m.partition().update_cache(false, false, true);
        m.partition().new_solver()->initialise_graph();
        EXPECT_NEAR(m.linear_accuracy(), c.expected, c.expected * 1e-12);
    }
}

TEST(solver_prepare, LocalSolveIsBackAfterPreparation)
{
    prepare_model m;
    m.system.add(m.host.add_point({1, 2, 3}));
    KSV3_ksv3_globals& globals = *m.partition().globals();
    globals.set_option2(80030, 1);
    m.partition().evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    std::int32_t state = 0;
    globals.option_state(80030, &state);
    EXPECT_EQ(state, 1);
}

TEST(solver_prepare, SplitIsRefusedWhereItMayNotRun)
{
    prepare_model m;
    KSV3_idimension_system& system = *m.graph().idim_sys();
    EXPECT_STREQ(system.debug_plot(nullptr, 1, "Before splitting"), "") << "the hook draws nothing";
    std::unique_ptr<KSV3_solver> solver = m.partition().new_solver();
    EXPECT_FALSE(solver->split()) << "nothing unresolved";
    solver->set_solving_mode(KSV3_SOLVING_RELAXATION);
    EXPECT_FALSE(solver->split()) << "relaxation";
}

TEST(solver_prepare, CacheUpdateReadsTheHostAndReportsChanges)
{
    prepare_model m;
    host::solid_geometry* point = m.host.add_point({1, 0, 0});
    m.system.add(point);
    m.partition().update_cache(false, false, true);
    EXPECT_FALSE(m.partition().update_cache(true, false, false)) << "nothing moved";
    point->point = {5, 0, 0};
    EXPECT_TRUE(m.partition().update_cache(true, false, false)) << "the host moved the point";
    point->point = {9, 0, 0};
    m.graph().idim_sys()->disable_system_update_cache();
    EXPECT_FALSE(m.partition().update_cache(true, false, false)) << "cache updates switched off";
    m.graph().idim_sys()->enable_system_update_cache();
    EXPECT_TRUE(m.partition().update_cache(true, false, false));
}

} // namespace
