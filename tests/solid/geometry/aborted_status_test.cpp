#include "solid/geometry/aborted_status.h"

#include "numeric/matrix.h"
#include "solid/foundation/abort_controller.h"
#include "solid/foundation/abort_phase.h"
#include "tests/solid/foundation/abort_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stage = KSV3_i_current_solver_stage::stage;

TEST(aborted_status_test, status_recorded_by_stage)
{
    const struct {
        stage s;
        KSV3_backdoor_node_aborted_status status;
    } cases[] = {
        {KSV3_i_current_solver_stage::none, 0},          {KSV3_i_current_solver_stage::started, 0},
        {KSV3_i_current_solver_stage::preprocessing, 0}, {KSV3_i_current_solver_stage::resolving, 1},
        {KSV3_i_current_solver_stage::compute, 2},       {KSV3_i_current_solver_stage::status_compute, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KSV3_aborted_status_of_stage(c.s), c.status) << c.s;
}

// What a reset in each stage leaves of each status: a resolving abort
// always stays; compute aborts stay only through resets while computing.
TEST(aborted_status_test, status_after_reset)
{
    const struct {
        stage s;
        KSV3_backdoor_node_aborted_status before, after;
    } cases[] = {
        {KSV3_i_current_solver_stage::resolving, 2, 0},      {KSV3_i_current_solver_stage::compute, 2, 2},
        {KSV3_i_current_solver_stage::resolving, 1, 1},      {KSV3_i_current_solver_stage::none, 3, 0},
        {KSV3_i_current_solver_stage::status_compute, 3, 3}, {KSV3_i_current_solver_stage::preprocessing, 0, 0},
        {KSV3_i_current_solver_stage::started, 1, 1},        {KSV3_i_current_solver_stage::resolving, 7, 0},
        {KSV3_i_current_solver_stage::compute, 7, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KSV3_aborted_status_after_reset(c.s, c.before), c.after) << c.s << ", " << c.before;
}

// A controller that keeps every request it is given and answers a phase
// of its own.
class recording_controller : public KSV3_i_subdiagram_abort_controller {
public:
    class null_phase : public KSV3_i_abort_phase {
    public:
        void enter() override {}
        void exit() override {}
        bool active() const override { return false; }
    };

    bool generic_user_query() override { return false; }
    bool aborted() override { return false; }
    bool intensive_aborted() override { return false; }
    bool numeric_user_query() override { return false; }
    bool solve_or_status_calc_user_query() override { return false; }
    void try_harder() override {}
    void biasing_pass() override {}
    void inequalities() override {}
    std::unique_ptr<KSV3_i_abort_phase> create_abort_phase(const KSV3_abort_phase_request& request) override
    {
        requests.push_back(request);
        auto phase = std::make_unique<null_phase>();
        last_phase = phase.get();
        return phase;
    }
    void abort_intensive() override {}
    void reset_for_resolve() override {}

    std::vector<KSV3_abort_phase_request> requests;
    const KSV3_i_abort_phase* last_phase = nullptr;
};

TEST(aborted_status_test, phase_requests_carry_their_kind_and_argument)
{
    recording_controller controller;
    const Tarvo::ksv3::matrix::v1::matrix m(2, 2);
    const test_support::fixed_abortability solver(true);
    const struct {
        KSV3_abort_phase_type type;
        std::unique_ptr<KSV3_i_abort_phase> (*request)(recording_controller&, const Tarvo::ksv3::matrix::v1::matrix&,
                                                       const KSV3_i_subdiagram_solver_abortability&);
    } cases[] = {
        {KSV3_MATRIX_RANK_PHASE,
         [](recording_controller& c, const auto& x, const auto&) { return c.create_matrix_rank_abort_phase(&x); }},
        {KSV3_EXPECT_MATRIX_RANKS_PHASE, [](recording_controller& c, const auto& x,
                                            const auto&) { return c.create_expect_matrix_ranks_abort_phase(&x); }},
        {KSV3_GENERAL_LINEAR_PHASE,
         [](recording_controller& c, const auto& x, const auto&) { return c.create_general_linear_abort_phase(&x); }},
        {KSV3_DEGENERATE_LINEAR_PHASE, [](recording_controller& c, const auto& x,
                                          const auto&) { return c.create_degenerate_linear_abort_phase(&x); }},
        {KSV3_LAST_CHANCE_PHASE,
         [](recording_controller& c, const auto&, const auto&) { return c.create_last_chance_abort_phase(2, 40, 7); }},
        {KSV3_SUBDIAGRAM_SOLVER_PHASE, [](recording_controller& c, const auto&,
                                          const auto& s) { return c.create_subdiagram_solver_abort_phase(&s); }},
        {KSV3_SIMPLEX_PHASE,
         [](recording_controller& c, const auto& x, const auto&) { return c.create_simplex_abort_phase(&x); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto phase = c.request(controller, m, solver);
        EXPECT_EQ(phase.get(), controller.last_phase);
        const KSV3_abort_phase_request& r = controller.requests.back();
        EXPECT_EQ(r.type, c.type);
        const bool over_matrix = c.type != KSV3_LAST_CHANCE_PHASE && c.type != KSV3_SUBDIAGRAM_SOLVER_PHASE;
        EXPECT_EQ(r.matrix, over_matrix ? &m : nullptr);
        const bool last_chance = c.type == KSV3_LAST_CHANCE_PHASE;
        EXPECT_EQ(r.pass, last_chance ? 2 : 0);
        EXPECT_EQ(r.size, last_chance ? 40 : 0);
        EXPECT_EQ(r.reduction, last_chance ? 7 : 0);
        EXPECT_EQ(r.abortability, c.type == KSV3_SUBDIAGRAM_SOLVER_PHASE ? &solver : nullptr);
    }
    EXPECT_EQ(controller.requests.size(), 7u);
}

} // namespace
