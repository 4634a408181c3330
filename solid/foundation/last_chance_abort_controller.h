#pragma once
// The abort controller of one last-chance subdiagram. It embeds a subdiagram
// controller bound to the partition-level controller and adds a second,
// larger threshold: once the last-chance effort reaches it, the host is asked
// the last-chance size question. The effort continues from one last-chance
// controller of a solve to the next through the partition-level controller.

#include "solid/foundation/subdiagram_abort_controller.h"

class KSV3_i_current_solver_stage;

class KSV3_last_chance_abort_controller : public KSV3_i_last_chance_abort_controller {
public:
    // Threshold per unit of the partition's multiplier.
    static constexpr double threshold_unit = 200000.0;

    // parent is the partition's own controller, never a timed wrapper.
    KSV3_last_chance_abort_controller(KSV3_idimsys_abort_controller& parent, const KSV3_i_current_solver_stage& stage);
    KSV3_last_chance_abort_controller(const KSV3_last_chance_abort_controller&) = delete;
    KSV3_last_chance_abort_controller& operator=(const KSV3_last_chance_abort_controller&) = delete;

    bool generic_user_query() override { return subdiagram_.generic_user_query(); }
    bool aborted() override { return parent_controller().aborted(); }
    bool intensive_aborted() override { return parent_controller().intensive_aborted(); }
    bool numeric_user_query() override { return false; }
    bool solve_or_status_calc_user_query() override;
    void try_harder() override { subdiagram_.try_harder(); }
    void biasing_pass() override { subdiagram_.biasing_pass(); }
    void inequalities() override;
    std::unique_ptr<KSV3_i_abort_phase> create_abort_phase(const KSV3_abort_phase_request& request) override;
    void abort_intensive() override { parent_controller().abort_intensive(); }
    void reset_for_resolve() override { subdiagram_.reset_for_resolve(); }
    bool last_chance_aborted() override;
    void update_after_solve() override;

    bool should_query_size();
    bool size_aborted();
    // Both answer the embedded subdiagram controller: the partition's state is
    // reached through it, and it counts the effort.
    KSV3_subdiagram_abort_controller& parent_controller() { return subdiagram_; }
    KSV3_subdiagram_abort_controller& subdiagram_controller() { return subdiagram_; }
    KSV3_i_abort_frustum_call_handler& call_handler() { return subdiagram_.call_handler(); }

    double threshold() const { return threshold_; }
    void set_in_small_first_pass(bool in) { in_small_first_pass_ = in; }

private:
    double threshold_;
    KSV3_subdiagram_abort_controller subdiagram_;
    const KSV3_i_current_solver_stage& current_stage_;
    bool in_small_first_pass_ = false;
};

// With this variant the host can stop last-chance solving only while a
// subdiagram solver that may be interrupted is running.
class KSV3_no_subdiagram_nr_last_chance_abort_controller final : public KSV3_last_chance_abort_controller {
public:
    using KSV3_last_chance_abort_controller::KSV3_last_chance_abort_controller;
    ~KSV3_no_subdiagram_nr_last_chance_abort_controller() override = default;

    bool solve_or_status_calc_user_query() override;
    std::unique_ptr<KSV3_i_abort_phase> create_abort_phase(const KSV3_abort_phase_request& request) override;
    bool last_chance_aborted() override;

    void set_in_abortable_solver(bool in) { in_abortable_solver_ = in; }

private:
    bool in_abortable_solver_ = false;
};
