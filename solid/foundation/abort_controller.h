#pragma once
// Interfaces of the abort controllers. Abort control never stops anything
// itself: it holds flags that the solver polls at its own safe points, and
// decides when to ask the host whether to go on and which question to ask.
//
// One partition-level controller per partition holds the state of the
// partition's solve; one subdiagram controller per numerical subdiagram
// measures numerical effort against a budget; one last-chance controller per
// last-chance subdiagram adds a larger threshold for last-chance solving.
// No locks: each partition's controllers are used by one thread.

#include <memory>

struct KSV3_backdoor_user_aborted_call_log;
struct KSV3_abort_phase_request;
class KSV3_i_abort_phase;
class KSV3_i_subdiagram_solver_abortability;

namespace Tarvo::ksv3::matrix::v1 {
class matrix;
}

class KSV3_i_abort_controller {
public:
    virtual ~KSV3_i_abort_controller() = default;
    // Asks the host whether to continue; answers whether the solve is aborted.
    virtual bool generic_user_query() = 0;
    virtual bool aborted() = 0;
    // Numerical work is to stop.
    virtual bool intensive_aborted() = 0;
};

class KSV3_i_idimsys_abort_controller : public KSV3_i_abort_controller {
public:
    virtual bool overdefined_any_user_query() = 0;
    virtual bool overdefined_regions_user_query() = 0;
    virtual void abort() = 0;
    virtual void reset() = 0;
    virtual void reset_for_computation() = 0;
    virtual void reset_for_jiggled_computation() = 0;
    virtual void set_last_chance_threshold_multiplier(int multiplier) = 0;
    virtual const KSV3_backdoor_user_aborted_call_log& get_aborted_call_log() = 0;
};

class KSV3_i_subdiagram_abort_controller : public KSV3_i_abort_controller {
public:
    // The numerical size question; true when numerical work is to stop.
    virtual bool numeric_user_query() = 0;
    // The last-chance size question; true when last-chance work is to stop.
    virtual bool solve_or_status_calc_user_query() = 0;
    virtual void try_harder() = 0;
    virtual void biasing_pass() = 0;
    virtual void inequalities() = 0;
    // A phase for the request's step, owned by the caller; never null.
    virtual std::unique_ptr<KSV3_i_abort_phase> create_abort_phase(const KSV3_abort_phase_request& request) = 0;
    virtual void abort_intensive() = 0;
    virtual void reset_for_resolve() = 0;

    // The phases of the numerical steps: each fills a request of its kind
    // with its argument (every other field zero) and answers
    // create_abort_phase's phase, which the caller owns.
    using matrix = Tarvo::ksv3::matrix::v1::matrix;
    std::unique_ptr<KSV3_i_abort_phase> create_matrix_rank_abort_phase(const matrix* m);
    std::unique_ptr<KSV3_i_abort_phase> create_expect_matrix_ranks_abort_phase(const matrix* m);
    std::unique_ptr<KSV3_i_abort_phase> create_general_linear_abort_phase(const matrix* m);
    std::unique_ptr<KSV3_i_abort_phase> create_degenerate_linear_abort_phase(const matrix* m);
    // The last-chance pass (from 1), the problem size and the part of it the
    // pass need not solve, in this order.
    std::unique_ptr<KSV3_i_abort_phase> create_last_chance_abort_phase(int pass, int size, int reduction);
    std::unique_ptr<KSV3_i_abort_phase>
    create_subdiagram_solver_abort_phase(const KSV3_i_subdiagram_solver_abortability* solver);
    std::unique_ptr<KSV3_i_abort_phase> create_simplex_abort_phase(const matrix* m);
};

class KSV3_i_last_chance_abort_controller : public KSV3_i_subdiagram_abort_controller {
public:
    virtual bool last_chance_aborted() = 0;
    // Carries this controller's effort to the next last-chance controller of the solve.
    virtual void update_after_solve() = 0;
};
