// The requests of the numerical steps' abort phases: one record per kind of
// step, handed to the controller, which makes the phase that counts the
// step's effort.

#include "solid/foundation/abort_controller.h"
#include "solid/foundation/abort_phase.h"

namespace {

std::unique_ptr<KSV3_i_abort_phase> request_over_matrix(KSV3_i_subdiagram_abort_controller& controller,
                                                        KSV3_abort_phase_type type,
                                                        const KSV3_i_subdiagram_abort_controller::matrix* m)
{
    KSV3_abort_phase_request request;
    request.type = type;
    request.matrix = m;
    return controller.create_abort_phase(request);
}

} // namespace

std::unique_ptr<KSV3_i_abort_phase> KSV3_i_subdiagram_abort_controller::create_matrix_rank_abort_phase(const matrix* m)
{
    return request_over_matrix(*this, KSV3_MATRIX_RANK_PHASE, m);
}

std::unique_ptr<KSV3_i_abort_phase>
KSV3_i_subdiagram_abort_controller::create_expect_matrix_ranks_abort_phase(const matrix* m)
{
    return request_over_matrix(*this, KSV3_EXPECT_MATRIX_RANKS_PHASE, m);
}

std::unique_ptr<KSV3_i_abort_phase>
KSV3_i_subdiagram_abort_controller::create_general_linear_abort_phase(const matrix* m)
{
    return request_over_matrix(*this, KSV3_GENERAL_LINEAR_PHASE, m);
}

std::unique_ptr<KSV3_i_abort_phase>
KSV3_i_subdiagram_abort_controller::create_degenerate_linear_abort_phase(const matrix* m)
{
    return request_over_matrix(*this, KSV3_DEGENERATE_LINEAR_PHASE, m);
}

std::unique_ptr<KSV3_i_abort_phase>
KSV3_i_subdiagram_abort_controller::create_last_chance_abort_phase(int pass, int size, int reduction)
{
    KSV3_abort_phase_request request;
    request.type = KSV3_LAST_CHANCE_PHASE;
    request.pass = pass;
    request.size = size;
    request.reduction = reduction;
    return create_abort_phase(request);
}

std::unique_ptr<KSV3_i_abort_phase> KSV3_i_subdiagram_abort_controller::create_subdiagram_solver_abort_phase(
    const KSV3_i_subdiagram_solver_abortability* solver)
{
    KSV3_abort_phase_request request;
    request.type = KSV3_SUBDIAGRAM_SOLVER_PHASE;
    request.abortability = solver;
    return create_abort_phase(request);
}

std::unique_ptr<KSV3_i_abort_phase> KSV3_i_subdiagram_abort_controller::create_simplex_abort_phase(const matrix* m)
{
    return request_over_matrix(*this, KSV3_SIMPLEX_PHASE, m);
}
