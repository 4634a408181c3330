#pragma once
// Timed decorators of abort phases: each enter, exit and expect_n first
// appends a record to the partition's event timer, then does what the
// wrapped phase does. The decorator owns the phase it wraps.

#include "solid/foundation/abort_phase.h"

#include <memory>

class KSV3_event_timer;

// Wraps a phase just created for a request of the given type in the timed
// phase of that kind; a phase that does not implement its kind's interface
// (a null phase) is replaced by a new, unwrapped null phase.
std::unique_ptr<KSV3_i_abort_phase> KSV3_wrap_timed_abort_phase(KSV3_event_timer& timer, KSV3_abort_phase_type type,
                                                                std::unique_ptr<KSV3_i_abort_phase> phase);

// The four phase kinds over one matrix differ only in their interface and name.
template <class Interface> class KSV3_timed_matrix_phase : public Interface {
public:
    KSV3_timed_matrix_phase(KSV3_event_timer& timer, std::unique_ptr<Interface> phase, const char* interface_name);
    void enter() override;
    void exit() override;
    bool active() const override { return phase_->active(); }
    const Tarvo::ksv3::matrix::v1::matrix& matrix() const override { return phase_->matrix(); }

private:
    KSV3_event_timer& timer_;
    std::unique_ptr<Interface> phase_;
    const char* interface_name_;
};

// Compiled once, in timed_abort_phase.cpp.
extern template class KSV3_timed_matrix_phase<KSV3_i_matrix_rank_abort_phase>;
extern template class KSV3_timed_matrix_phase<KSV3_i_general_linear_abort_phase>;
extern template class KSV3_timed_matrix_phase<KSV3_i_degenerate_linear_abort_phase>;
extern template class KSV3_timed_matrix_phase<KSV3_i_simplex_abort_phase>;

using KSV3_timed_matrix_rank_abort_phase = KSV3_timed_matrix_phase<KSV3_i_matrix_rank_abort_phase>;
using KSV3_timed_general_linear_abort_phase = KSV3_timed_matrix_phase<KSV3_i_general_linear_abort_phase>;
using KSV3_timed_degenerate_linear_abort_phase = KSV3_timed_matrix_phase<KSV3_i_degenerate_linear_abort_phase>;
using KSV3_timed_simplex_abort_phase = KSV3_timed_matrix_phase<KSV3_i_simplex_abort_phase>;

class KSV3_timed_expect_matrix_ranks_abort_phase final : public KSV3_i_expect_matrix_ranks_abort_phase {
public:
    KSV3_timed_expect_matrix_ranks_abort_phase(KSV3_event_timer& timer,
                                               std::unique_ptr<KSV3_i_expect_matrix_ranks_abort_phase> phase);
    void enter() override;
    void exit() override;
    bool active() const override { return phase_->active(); }
    void expect_n(int n) override;
    const Tarvo::ksv3::matrix::v1::matrix& matrix() const override { return phase_->matrix(); }
    int expected_ranks() const override { return phase_->expected_ranks(); }

private:
    KSV3_event_timer& timer_;
    std::unique_ptr<KSV3_i_expect_matrix_ranks_abort_phase> phase_;
};

class KSV3_timed_last_chance_abort_phase final : public KSV3_i_last_chance_abort_phase {
public:
    KSV3_timed_last_chance_abort_phase(KSV3_event_timer& timer, std::unique_ptr<KSV3_i_last_chance_abort_phase> phase);
    void enter() override;
    void exit() override;
    bool active() const override { return phase_->active(); }
    int pass() const override { return phase_->pass(); }
    int size() const override { return phase_->size(); }

private:
    KSV3_event_timer& timer_;
    std::unique_ptr<KSV3_i_last_chance_abort_phase> phase_;
};

class KSV3_timed_subdiagram_solver_abort_phase final : public KSV3_i_subdiagram_solver_abort_phase {
public:
    KSV3_timed_subdiagram_solver_abort_phase(KSV3_event_timer& timer,
                                             std::unique_ptr<KSV3_i_subdiagram_solver_abort_phase> phase);
    void enter() override;
    void exit() override;
    bool active() const override { return phase_->active(); }
    bool abortable() const override { return phase_->abortable(); }

private:
    KSV3_event_timer& timer_;
    std::unique_ptr<KSV3_i_subdiagram_solver_abort_phase> phase_;
};
