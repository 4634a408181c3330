// Statuses after a compute and the tidy-up, driven on a partition's lists
// directly: failed dimensions and their ends, informational dimensions,
// the under-defined mark, between-rigid statuses, the satisfied check and
// the transform copy left for the host.
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_node.h"
#include "solid/numerical/numerical_g_node.h"
#include "solid/numerical/subdiagram.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solve_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dimension whose rigidity and satisfaction the test decides.
class scripted_dimension final : public KSV3_d_node {
public:
    scripted_dimension(KSV3_ksv3_globals* globals, KSV3_basic_g_node* a, KSV3_basic_g_node* b, KSV3_node_list* list,
                       bool rigid, bool holds)
        : KSV3_d_node(globals, a, b, list, DISTANCE), m_rigid(rigid), m_holds(holds)
    {
        // The host's own dimension, not the solver's.
        set_external_pointer(&m_holds, nullptr);
    }
    bool rigid() const override { return m_rigid; }
    bool satisfied(bool, KSV3_residual*) override { return m_holds; }
    KSV3_g_node* fourth_gnode() const override { return fourth; }

    KSV3_g_node* fourth = nullptr; // a fourth end, as some kinds of dimension have

private:
    bool m_rigid;
    bool m_holds;
};

struct statuses_fixture : ::testing::Test, solve_test::partition_fixture {
    std::unique_ptr<KSV3_solver> solver = partition.new_solver();

    // A point on the resolved list.
    KSV3_g_node* resolved_geometry()
    {
        auto* node = new KSV3_g_node(&globals, partition.resolved_list());
        node->set_geometry_type(0);
        return node;
    }
    KSV3_user_settings& settings() { return *globals.user_settings(); }
};

TEST_F(statuses_fixture, FailedImplicitConstraintTakesItsStatusFromItsEnds)
{
    struct end_case {
        const char* what;
        KSV3_node_status first;
        KSV3_node_status second;
        KSV3_node_status expected;
    };
    const end_case cases[] = {
        {"neither end placed", KSV3_NS_UNRESOLVED, KSV3_NS_UNRESOLVED, KSV3_NS_UNRESOLVED},
        {"one end placed but not computed", KSV3_NS_RESOLVED, KSV3_NS_UNRESOLVED, KSV3_NS_NOT_CHANGED},
        {"one end computed", KSV3_NS_UNDER_DEFINED, KSV3_NS_UNRESOLVED, KSV3_NS_NOT_CHANGED},
        {"both placed, one computed", KSV3_NS_UNDER_DEFINED, KSV3_NS_RESOLVED, KSV3_NS_NOT_CHANGED},
        {"both ends computed", KSV3_NS_UNDER_DEFINED, KSV3_NS_WELL_DEFINED, KSV3_NS_RESOLVED},
    };
    for (const end_case& c : cases) {
        SCOPED_TRACE(c.what);
        KSV3_g_node* a = resolved_geometry();
        KSV3_g_node* b = resolved_geometry();
        // Ends without geometry cannot show the parallelism: the check fails.
        auto* parallel = new KSV3_d_node(&globals, a, b, partition.dimension_list(), PARALLEL);
        parallel->set_implies_parallel();
        a->set_status(c.first);
        b->set_status(c.second);
        solver->set_statuses(false);
        EXPECT_EQ(parallel->status(), c.expected);
        EXPECT_EQ(a->status(), c.first) << "a constraint passes no failure to its ends";
        EXPECT_EQ(b->status(), c.second);
        parallel->erase();
        a->erase();
        b->erase();
    }
}

TEST_F(statuses_fixture, FailedDimensionThatIsNoConstraintMarksBothEnds)
{
    KSV3_g_node* a = resolved_geometry();
    KSV3_g_node* b = resolved_geometry();
    KSV3_g_node* c = resolved_geometry();
    auto* failed = new KSV3_d_node(&globals, a, b, partition.dimension_list(), DISTANCE);
    auto* solved = new KSV3_d_node(&globals, b, c, partition.dimension_list(), DISTANCE);
    for (KSV3_g_node* g : {a, b, c})
        g->set_status(KSV3_NS_UNDER_DEFINED);
    failed->set_status(KSV3_NS_UNRESOLVED);
    solved->set_status(KSV3_NS_RESOLVED);
    solver->set_statuses(false);
    EXPECT_EQ(a->status(), KSV3_NS_UNRESOLVED);
    EXPECT_EQ(b->status(), KSV3_NS_UNRESOLVED);
    EXPECT_EQ(c->status(), KSV3_NS_UNDER_DEFINED) << "only the failed dimension's ends";
}

TEST_F(statuses_fixture, InformationalDimensionIsNeverReportedSolved)
{
    struct info_case {
        const char* what;
        bool fixed_ends;
        KSV3_d_node_status expected;
    };
    const info_case cases[] = {
        {"between fixed geometry", true, KSV3_D_BETWEEN_FIXED},
        {"between free geometry", false, KSV3_D_NOT_SOLVED},
    };
    for (const info_case& c : cases) {
        SCOPED_TRACE(c.what);
        KSV3_g_node* a = resolved_geometry();
        KSV3_g_node* b = resolved_geometry();
        if (c.fixed_ends) {
            a->fix();
            b->fix();
        }
        auto* info = new KSV3_d_node(&globals, a, b, partition.dimension_list(), DISTANCE);
        info->make_user_info();
        info->set_status(KSV3_NS_RESOLVED);
        solver->set_output_statuses(false);
        EXPECT_EQ(info->output_status(), c.expected);
        info->erase();
        a->erase();
        b->erase();
    }
}

TEST_F(statuses_fixture, WellDefinedGeometryConnectedToNothingFixedBecomesUnderDefined)
{
    KSV3_g_node* anchor = resolved_geometry();
    anchor->fix();
    KSV3_g_node* held = resolved_geometry();
    KSV3_g_node* far = resolved_geometry();
    KSV3_g_node* loose = resolved_geometry();
    new KSV3_d_node(&globals, anchor, held, partition.dimension_list(), DISTANCE);
    new KSV3_d_node(&globals, held, far, partition.dimension_list(), DISTANCE);
    for (KSV3_g_node* g : {held, far, loose})
        g->set_output_status(KSV3_G_WELL_DEFINED);
    anchor->set_output_status(KSV3_G_FIXED);
    solver->hack_mark_underdefined();
    EXPECT_EQ(anchor->output_status(), KSV3_G_FIXED);
    EXPECT_EQ(held->output_status(), KSV3_G_WELL_DEFINED);
    EXPECT_EQ(far->output_status(), KSV3_G_WELL_DEFINED) << "connected to the fixed node through another";
    EXPECT_EQ(loose->output_status(), KSV3_G_UNDER_DEFINED);
}

TEST_F(statuses_fixture, BetweenRigidDimensionIsSolvedOnlyWhenRigidAndSatisfied)
{
    struct rigid_case {
        const char* what;
        bool rigid;
        bool holds;
        KSV3_d_node_status expected;
        KSV3_g_node_status free_end;
    };
    const rigid_case cases[] = {
        {"rigid and satisfied", true, true, KSV3_D_SOLVED, KSV3_G_WELL_DEFINED},
        {"rigid, not satisfied", true, false, KSV3_D_OVER_DEFINED, KSV3_G_OVER_DEFINED},
        {"satisfied, not rigid", false, true, KSV3_D_OVER_DEFINED, KSV3_G_OVER_DEFINED},
    };
    for (const rigid_case& c : cases) {
        SCOPED_TRACE(c.what);
        KSV3_g_node* fixed = resolved_geometry();
        KSV3_g_node* free = resolved_geometry();
        fixed->set_output_status(KSV3_G_FIXED);
        free->set_output_status(KSV3_G_WELL_DEFINED);
        KSV3_g_node* fourth = resolved_geometry();
        fourth->set_output_status(KSV3_G_WELL_DEFINED);
        auto* d = new scripted_dimension(&globals, fixed, free, partition.dimension_list(), c.rigid, c.holds);
        d->fourth = fourth;
        d->set_status(KSV3_NS_UNRESOLVED);
        auto* untouched = new scripted_dimension(&globals, fixed, free, partition.dimension_list(), false, false);
        untouched->set_status(KSV3_NS_RESOLVED);
        untouched->set_output_status(KSV3_D_SOLVED);
        solver->calculate_between_rigid_statuses();
        EXPECT_EQ(d->output_status(), c.expected);
        EXPECT_EQ(fixed->output_status(), KSV3_G_FIXED) << "fixed geometry stays fixed";
        EXPECT_EQ(free->output_status(), c.free_end);
        EXPECT_EQ(fourth->output_status(), c.free_end) << "a fourth end goes with the others";
        EXPECT_EQ(untouched->output_status(), KSV3_D_SOLVED) << "a dimension not between rigid bodies";
        d->erase();
        untouched->erase();
        fixed->erase();
        free->erase();
        fourth->erase();
    }
}

TEST_F(statuses_fixture, SolvedDimensionThatDoesNotHoldIsNotConsistent)
{
    struct version_case {
        const char* what;
        std::int32_t version;
        KSV3_d_node_status expected;
    };
    const version_case cases[] = {
        {"current status version", 260, KSV3_D_NOT_CONSISTENT_UNKNOWN},
        {"oldest status version", 240, KSV3_D_NOT_CONSISTENT},
    };
    for (const version_case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(settings().set_option2(30000, c.version), KSV3_SET_OPT_OK_NO_CHANGE);
        KSV3_g_node* a = resolved_geometry();
        KSV3_g_node* b = resolved_geometry();
        auto* broken = new scripted_dimension(&globals, a, b, partition.dimension_list(), true, false);
        broken->set_status(KSV3_NS_RESOLVED);
        bool all_solved = true;
        EXPECT_FALSE(solver->post_solve_satisfied(&all_solved));
        EXPECT_FALSE(all_solved);
        EXPECT_EQ(broken->output_status(), c.expected);
        broken->erase();
        a->erase();
        b->erase();
    }
}

TEST_F(statuses_fixture, UnsolvedDimensionLeavesTheModelSatisfiedButNotAllSolved)
{
    KSV3_g_node* a = resolved_geometry();
    KSV3_g_node* b = resolved_geometry();
    auto* holds = new scripted_dimension(&globals, a, b, partition.dimension_list(), true, true);
    holds->set_status(KSV3_NS_RESOLVED);
    bool all_solved = false;
    EXPECT_TRUE(solver->post_solve_satisfied(&all_solved));
    EXPECT_TRUE(all_solved);

    auto* waiting = new scripted_dimension(&globals, a, b, partition.dimension_list(), true, false);
    waiting->set_status(KSV3_NS_UNRESOLVED);
    EXPECT_TRUE(solver->post_solve_satisfied(&all_solved)) << "an unsolved dimension is not checked";
    EXPECT_FALSE(all_solved);
    EXPECT_NE(waiting->output_status(), KSV3_D_NOT_CONSISTENT_UNKNOWN);
}

TEST_F(statuses_fixture, TidyUpLeavesTheLocalCopyOnlyAfterAJiggledLocalSolve)
{
    struct copy_case {
        bool jiggled;
        bool local_solve;
        KSV3_at_status expected;
    };
    const copy_case cases[] = {
        {false, false, KSV3_AT_STATUS_1},
        {true, false, KSV3_AT_STATUS_1},
        {false, true, KSV3_AT_STATUS_1},
        {true, true, KSV3_AT_STATUS_2},
    };
    for (const copy_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "jiggled " << c.jiggled << " local solve " << c.local_solve);
        ASSERT_LE(settings().set_option2(80030, c.local_solve ? 1 : 0), KSV3_SET_OPT_OK_NO_CHANGE);
        globals.set_apply_transforms(KSV3_AT_STATUS_3);
        EXPECT_TRUE(solver->tidy_up(c.jiggled, nullptr)) << "nothing to check";
        EXPECT_EQ(globals.apply_transforms(), c.expected);
        EXPECT_EQ(globals.g3_partition_globals()->last_solution_transform(), c.expected);
        EXPECT_EQ(globals.last_apply_transforms(), KSV3_AT_STATUS_3);
    }
}

TEST_F(statuses_fixture, WellDefinedSubdiagramMakesItsGeometryWellDefined)
{
    struct subdiagram_case {
        const char* what;
        bool well_defined;
        bool jiggled_computed;
        KSV3_node_status expected;
    };
    const subdiagram_case cases[] = {
        {"well defined", true, true, KSV3_NS_WELL_DEFINED},
        {"not well defined", false, true, KSV3_NS_UNDER_DEFINED},
        {"not computed jiggled", true, false, KSV3_NS_UNDER_DEFINED},
    };
    for (const subdiagram_case& c : cases) {
        SCOPED_TRACE(c.what);
        KSV3_subdiagram subdiagram;
        KSV3_g_node* member = resolved_geometry();
        member->set_status(KSV3_NS_UNDER_DEFINED);
        member->set_int_underdef_status(3);
        subdiagram.add_node(member);
        subdiagram.set_well_defined(c.well_defined);
        auto* numerical = new KSV3_numerical_g_node(&globals, &subdiagram, partition.resolved_list());
        numerical->set_jiggled_computed(c.jiggled_computed);
        solver->set_well_defined_from_subdiagram();
        EXPECT_EQ(member->status(), c.expected);
        EXPECT_EQ(member->int_underdef_status(), c.expected == KSV3_NS_WELL_DEFINED ? 0 : 3);
        numerical->erase();
        member->erase();
    }
}

TEST_F(statuses_fixture, JiggledPassReadsTheSubdiagramsJiggledCopy)
{
    // Statuses are read and written in the jiggled copy.
    globals.set_apply_transforms(KSV3_AT_STATUS_3);
    KSV3_subdiagram subdiagram;
    auto secondary = std::make_unique<KSV3_subdiagram>();
    KSV3_g_node* normal_member = resolved_geometry();
    KSV3_g_node* jiggled_member = resolved_geometry();
    normal_member->set_status(KSV3_NS_UNDER_DEFINED);
    jiggled_member->set_status(KSV3_NS_UNDER_DEFINED);
    subdiagram.add_node(normal_member);
    subdiagram.set_well_defined(true);
    secondary->add_node(jiggled_member);
    secondary->set_well_defined(true);
    subdiagram.set_secondary_subdiagram(std::move(secondary));
    auto* numerical = new KSV3_numerical_g_node(&globals, &subdiagram, partition.resolved_list());
    numerical->set_jiggled_computed(true);
    solver->set_well_defined_from_subdiagram();
    EXPECT_EQ(jiggled_member->status(), KSV3_NS_WELL_DEFINED);
    EXPECT_EQ(normal_member->status(), KSV3_NS_UNDER_DEFINED);
    numerical->erase();
}

TEST_F(statuses_fixture, StatusCopiesSwapEveryListedNode)
{
    KSV3_g_node* g = resolved_geometry();
    auto* d = new KSV3_d_node(&globals, g, resolved_geometry(), partition.dimension_list(), DISTANCE);
    g->set_status(KSV3_NS_UNDER_DEFINED);
    d->set_status(KSV3_NS_RESOLVED);
    solver->copy_normal_status_to_jiggled();
    g->set_status(KSV3_NS_WELL_DEFINED);
    d->set_status(KSV3_NS_OVER_DEFINED);
    globals.set_apply_transforms(KSV3_AT_STATUS_3);
    EXPECT_EQ(g->status(), KSV3_NS_UNDER_DEFINED) << "the jiggled copy holds the normal status";
    EXPECT_EQ(d->status(), KSV3_NS_RESOLVED);
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    solver->copy_jiggled_status_to_normal();
    EXPECT_EQ(g->status(), KSV3_NS_UNDER_DEFINED);
    EXPECT_EQ(d->status(), KSV3_NS_RESOLVED);
}

} // namespace
