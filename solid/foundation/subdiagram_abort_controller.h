#pragma once
// The abort controller of one numerical subdiagram: it counts the numerical
// effort spent on the subdiagram and, once the count exceeds its budget, asks
// the host the numerical size question instead of the plain continue
// question. The partition's state lives in the partition-level controller,
// reached directly or through the factory's shared slot, so that a
// controller made before the partition replaced its partition-level
// controller follows the new one.

#include "solid/foundation/abort_controller.h"

class KSV3_idimsys_abort_controller;
class KSV3_i_abort_frustum_call_handler;

class KSV3_subdiagram_abort_controller : public KSV3_i_subdiagram_abort_controller {
public:
    // Budget before the first size question, and the raises that harder work earns.
    static constexpr double initial_budget = 860000.0;
    static constexpr double try_harder_raise = 130000.0;
    static constexpr double biasing_pass_raise = 860000.0;
    static constexpr double inequalities_raise = 3.47e8;

    // Follows whichever partition-level controller the slot holds.
    explicit KSV3_subdiagram_abort_controller(KSV3_idimsys_abort_controller* const* parent_box);
    // Bound to one partition-level controller, starting with the given effort.
    KSV3_subdiagram_abort_controller(KSV3_idimsys_abort_controller& parent, double effort);
    KSV3_subdiagram_abort_controller(const KSV3_subdiagram_abort_controller&) = delete;
    KSV3_subdiagram_abort_controller& operator=(const KSV3_subdiagram_abort_controller&) = delete;

    bool generic_user_query() override;
    bool aborted() override;
    bool intensive_aborted() override;
    bool numeric_user_query() override;
    bool solve_or_status_calc_user_query() override { return false; }
    void try_harder() override { effort_budget_ += try_harder_raise; }
    void biasing_pass() override { effort_budget_ += biasing_pass_raise; }
    void inequalities() override { effort_budget_ += inequalities_raise; }
    std::unique_ptr<KSV3_i_abort_phase> create_abort_phase(const KSV3_abort_phase_request& request) override;
    void abort_intensive() override;
    void reset_for_resolve() override { effort_ = 0.0; }

    KSV3_i_abort_frustum_call_handler& call_handler();
    KSV3_idimsys_abort_controller& parent() const;

    // The effort count, which phases raise.
    double effort() const { return effort_; }
    void set_effort(double effort) { effort_ = effort; }
    void add_effort(double effort) { effort_ += effort; }
    double effort_budget() const { return effort_budget_; }
    bool in_expect_matrix_ranks() const { return in_expect_matrix_ranks_; }
    void set_in_expect_matrix_ranks(bool in) { in_expect_matrix_ranks_ = in; }

private:
    KSV3_idimsys_abort_controller* const* parent_box_ = nullptr;
    KSV3_idimsys_abort_controller* parent_ = nullptr;
    double effort_ = 0.0;
    double effort_budget_ = initial_budget;
    bool in_expect_matrix_ranks_ = false;
};
