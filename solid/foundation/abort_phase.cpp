#include "solid/foundation/abort_phase.h"

#include "solid/foundation/idimsys_abort_controller.h"
#include "solid/foundation/last_chance_abort_controller.h"

#include <cstdint>

using dense_matrix = Tarvo::ksv3::matrix::v1::matrix;

namespace {

// Effort of a rank determination or a linear solve: rows^2, in double.
double square_effort(const dense_matrix& m)
{
    return static_cast<double>(m.n_row()) * m.n_row();
}

} // namespace

KSV3_matrix_rank_abort_phase::KSV3_matrix_rank_abort_phase(KSV3_subdiagram_abort_controller& controller,
                                                           const dense_matrix& m)
    : controller_(controller), matrix_(m)
{
}

void KSV3_matrix_rank_abort_phase::enter()
{
    if (!controller_.in_expect_matrix_ranks())
        controller_.add_effort(square_effort(matrix_));
}

KSV3_expect_matrix_ranks_abort_phase::KSV3_expect_matrix_ranks_abort_phase(KSV3_subdiagram_abort_controller& controller,
                                                                           const dense_matrix& m)
    : controller_(controller), matrix_(m)
{
}

void KSV3_expect_matrix_ranks_abort_phase::enter()
{
    controller_.set_in_expect_matrix_ranks(true);
}

void KSV3_expect_matrix_ranks_abort_phase::exit()
{
    controller_.set_in_expect_matrix_ranks(false);
}

void KSV3_expect_matrix_ranks_abort_phase::expect_n(int n)
{
    expected_ranks_ = n;
    controller_.add_effort(n * square_effort(matrix_));
}

KSV3_degenerate_linear_abort_phase::KSV3_degenerate_linear_abort_phase(KSV3_subdiagram_abort_controller& controller,
                                                                       const dense_matrix& m)
    : controller_(controller), matrix_(m)
{
}

void KSV3_degenerate_linear_abort_phase::enter()
{
    controller_.add_effort(square_effort(matrix_));
}

KSV3_simplex_abort_phase::KSV3_simplex_abort_phase(KSV3_subdiagram_abort_controller& controller, const dense_matrix& m)
    : controller_(controller), matrix_(m)
{
}

void KSV3_simplex_abort_phase::enter()
{
    // rows x cols is formed in 32-bit integers, wrapping on overflow as the
    // established effort figures do, then multiplied by cols in double.
    const auto rows_times_cols = static_cast<std::int32_t>(static_cast<std::uint32_t>(matrix_.n_row()) *
                                                           static_cast<std::uint32_t>(matrix_.n_col()));
    controller_.add_effort(static_cast<double>(rows_times_cols) * matrix_.n_col());
}

KSV3_general_linear_abort_phase::KSV3_general_linear_abort_phase(KSV3_last_chance_abort_controller& controller,
                                                                 const dense_matrix& m)
    : controller_(controller), matrix_(m)
{
}

void KSV3_general_linear_abort_phase::enter()
{
    controller_.subdiagram_controller().add_effort(square_effort(matrix_));
}

KSV3_last_chance_abort_phase::KSV3_last_chance_abort_phase(KSV3_last_chance_abort_controller& controller, int pass,
                                                           int size, int reduction)
    : controller_(controller), pass_(pass), size_(size), reduction_(reduction),
      saved_last_chance_effort_(controller.subdiagram_controller().parent().last_chance_effort()),
      saved_subdiagram_effort_(controller.subdiagram_controller().effort())
{
}

// A small first pass is counted on its own while it runs, so it never
// triggers the size question; afterwards its effort is added to what was
// counted before it.
void KSV3_last_chance_abort_phase::enter()
{
    KSV3_subdiagram_abort_controller& subdiagram = controller_.subdiagram_controller();
    if (small_first_pass()) {
        subdiagram.parent().set_last_chance_effort(0.0);
        subdiagram.set_effort(0.0);
        controller_.set_in_small_first_pass(true);
    }
    const double remaining = size_ - reduction_;
    subdiagram.add_effort(3.0 * remaining * remaining);
}

void KSV3_last_chance_abort_phase::exit()
{
    KSV3_subdiagram_abort_controller& subdiagram = controller_.subdiagram_controller();
    if (small_first_pass()) {
        subdiagram.add_effort(saved_subdiagram_effort_);
        KSV3_idimsys_abort_controller& partition = subdiagram.parent();
        partition.set_last_chance_effort(partition.last_chance_effort() + saved_last_chance_effort_);
    }
    controller_.set_in_small_first_pass(false);
}

KSV3_subdiagram_solver_abort_phase::KSV3_subdiagram_solver_abort_phase(
    KSV3_no_subdiagram_nr_last_chance_abort_controller& controller,
    const KSV3_i_subdiagram_solver_abortability& abortability)
    : controller_(controller), abortable_(abortability.abortable())
{
}

void KSV3_subdiagram_solver_abort_phase::enter()
{
    if (abortable_)
        controller_.set_in_abortable_solver(true);
}

void KSV3_subdiagram_solver_abort_phase::exit()
{
    controller_.set_in_abortable_solver(false);
}
