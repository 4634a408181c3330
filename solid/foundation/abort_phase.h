#pragma once
// Phases: small scope objects that a numerical routine obtains from its abort
// controller around one costly step. Entering a phase adds the step's
// estimated effort (an abstract cost from problem sizes, not time) to the
// controller's count. A caller uses a phase as a scope: create, enter, run
// the step, exit, delete. Types a controller does not count give a null
// phase, which is inactive and does nothing.

#include "numeric/matrix.h"

class KSV3_subdiagram_abort_controller;
class KSV3_last_chance_abort_controller;
class KSV3_no_subdiagram_nr_last_chance_abort_controller;

// Whether a subdiagram solver may be interrupted.
class KSV3_i_subdiagram_solver_abortability {
public:
    virtual ~KSV3_i_subdiagram_solver_abortability() = default;
    virtual bool abortable() const = 0;
};

enum KSV3_abort_phase_type {
    KSV3_MATRIX_RANK_PHASE = 0,
    KSV3_EXPECT_MATRIX_RANKS_PHASE = 1,
    KSV3_GENERAL_LINEAR_PHASE = 2,
    KSV3_DEGENERATE_LINEAR_PHASE = 3,
    KSV3_LAST_CHANCE_PHASE = 4,
    KSV3_SUBDIAGRAM_SOLVER_PHASE = 5,
    KSV3_SIMPLEX_PHASE = 6
};

// What a caller asks a phase for; members its type does not use stay zero.
struct KSV3_abort_phase_request {
    KSV3_abort_phase_type type = KSV3_MATRIX_RANK_PHASE;
    const Tarvo::ksv3::matrix::v1::matrix* matrix = nullptr; // types 0, 1, 2, 3 and 6
    int pass = 0;                                            // last-chance pass, from 1 (type 4)
    int size = 0;                                            // last-chance problem size (type 4)
    int reduction = 0;                                       // part of size the pass need not solve (type 4)
    const KSV3_i_subdiagram_solver_abortability* abortability = nullptr; // type 5
};

class KSV3_i_abort_phase {
public:
    virtual ~KSV3_i_abort_phase() = default;
    virtual void enter() = 0;
    virtual void exit() = 0;
    virtual bool active() const = 0;
};

// The phase interfaces over one matrix.
class KSV3_i_matrix_phase_base : public KSV3_i_abort_phase {
public:
    virtual const Tarvo::ksv3::matrix::v1::matrix& matrix() const = 0;
};

class KSV3_i_matrix_rank_abort_phase : public KSV3_i_matrix_phase_base {};
class KSV3_i_general_linear_abort_phase : public KSV3_i_matrix_phase_base {};
class KSV3_i_degenerate_linear_abort_phase : public KSV3_i_matrix_phase_base {};
class KSV3_i_simplex_abort_phase : public KSV3_i_matrix_phase_base {};

class KSV3_i_expect_matrix_ranks_abort_phase : public KSV3_i_abort_phase {
public:
    // Announces n rank determinations at once, counting their effort now.
    virtual void expect_n(int n) = 0;
    virtual const Tarvo::ksv3::matrix::v1::matrix& matrix() const = 0;
    // The last n given to expect_n, 0 before any.
    virtual int expected_ranks() const = 0;
};

class KSV3_i_last_chance_abort_phase : public KSV3_i_abort_phase {
public:
    virtual int pass() const = 0;
    // The size still to solve: size - reduction.
    virtual int size() const = 0;
};

class KSV3_i_subdiagram_solver_abort_phase : public KSV3_i_abort_phase {
public:
    virtual bool abortable() const = 0;
};

class KSV3_null_abort_phase final : public KSV3_i_abort_phase {
public:
    void enter() override {}
    void exit() override {}
    bool active() const override { return false; }
};

class KSV3_matrix_rank_abort_phase final : public KSV3_i_matrix_rank_abort_phase {
public:
    KSV3_matrix_rank_abort_phase(KSV3_subdiagram_abort_controller& controller,
                                 const Tarvo::ksv3::matrix::v1::matrix& matrix);
    // Counts rows^2 unless an expect-matrix-ranks phase already counted it.
    void enter() override;
    void exit() override {}
    bool active() const override { return true; }
    const Tarvo::ksv3::matrix::v1::matrix& matrix() const override { return matrix_; }

private:
    KSV3_subdiagram_abort_controller& controller_;
    const Tarvo::ksv3::matrix::v1::matrix& matrix_;
};

class KSV3_expect_matrix_ranks_abort_phase final : public KSV3_i_expect_matrix_ranks_abort_phase {
public:
    KSV3_expect_matrix_ranks_abort_phase(KSV3_subdiagram_abort_controller& controller,
                                         const Tarvo::ksv3::matrix::v1::matrix& matrix);
    void enter() override;
    void exit() override;
    bool active() const override { return true; }
    void expect_n(int n) override;
    const Tarvo::ksv3::matrix::v1::matrix& matrix() const override { return matrix_; }
    int expected_ranks() const override { return expected_ranks_; }

private:
    KSV3_subdiagram_abort_controller& controller_;
    const Tarvo::ksv3::matrix::v1::matrix& matrix_;
    int expected_ranks_ = 0;
};

class KSV3_degenerate_linear_abort_phase final : public KSV3_i_degenerate_linear_abort_phase {
public:
    KSV3_degenerate_linear_abort_phase(KSV3_subdiagram_abort_controller& controller,
                                       const Tarvo::ksv3::matrix::v1::matrix& matrix);
    void enter() override;
    void exit() override {}
    bool active() const override { return true; }
    const Tarvo::ksv3::matrix::v1::matrix& matrix() const override { return matrix_; }

private:
    KSV3_subdiagram_abort_controller& controller_;
    const Tarvo::ksv3::matrix::v1::matrix& matrix_;
};

class KSV3_simplex_abort_phase final : public KSV3_i_simplex_abort_phase {
public:
    KSV3_simplex_abort_phase(KSV3_subdiagram_abort_controller& controller,
                             const Tarvo::ksv3::matrix::v1::matrix& matrix);
    void enter() override;
    void exit() override {}
    bool active() const override { return true; }
    const Tarvo::ksv3::matrix::v1::matrix& matrix() const override { return matrix_; }

private:
    KSV3_subdiagram_abort_controller& controller_;
    const Tarvo::ksv3::matrix::v1::matrix& matrix_;
};

class KSV3_general_linear_abort_phase final : public KSV3_i_general_linear_abort_phase {
public:
    KSV3_general_linear_abort_phase(KSV3_last_chance_abort_controller& controller,
                                    const Tarvo::ksv3::matrix::v1::matrix& matrix);
    void enter() override;
    void exit() override {}
    bool active() const override { return true; }
    const Tarvo::ksv3::matrix::v1::matrix& matrix() const override { return matrix_; }

private:
    KSV3_last_chance_abort_controller& controller_;
    const Tarvo::ksv3::matrix::v1::matrix& matrix_;
};

class KSV3_last_chance_abort_phase final : public KSV3_i_last_chance_abort_phase {
public:
    // Saves the last-chance and subdiagram efforts counted so far.
    KSV3_last_chance_abort_phase(KSV3_last_chance_abort_controller& controller, int pass, int size, int reduction);
    void enter() override;
    void exit() override;
    bool active() const override { return true; }
    int pass() const override { return pass_; }
    int size() const override { return size_ - reduction_; }

private:
    // A first pass on a problem of at most this size is measured on its own.
    static constexpr int small_first_pass_limit = 17;
    bool small_first_pass() const { return pass_ == 1 && size_ < small_first_pass_limit; }

    KSV3_last_chance_abort_controller& controller_;
    int pass_;
    int size_;
    int reduction_;
    double saved_last_chance_effort_;
    double saved_subdiagram_effort_;
};

class KSV3_subdiagram_solver_abort_phase final : public KSV3_i_subdiagram_solver_abort_phase {
public:
    KSV3_subdiagram_solver_abort_phase(KSV3_no_subdiagram_nr_last_chance_abort_controller& controller,
                                       const KSV3_i_subdiagram_solver_abortability& abortability);
    void enter() override;
    void exit() override;
    bool active() const override { return true; }
    bool abortable() const override { return abortable_; }

private:
    KSV3_no_subdiagram_nr_last_chance_abort_controller& controller_;
    bool abortable_; // asked once, at creation
};
