#include "solid/foundation/subdiagram_abort_controller.h"

#include "solid/foundation/abort_phase.h"
#include "solid/foundation/idimsys_abort_controller.h"

KSV3_subdiagram_abort_controller::KSV3_subdiagram_abort_controller(KSV3_idimsys_abort_controller* const* parent_box)
    : parent_box_(parent_box)
{
}

KSV3_subdiagram_abort_controller::KSV3_subdiagram_abort_controller(KSV3_idimsys_abort_controller& parent, double effort)
    : parent_(&parent), effort_(effort)
{
}

KSV3_idimsys_abort_controller& KSV3_subdiagram_abort_controller::parent() const
{
    return parent_ ? *parent_ : **parent_box_;
}

KSV3_i_abort_frustum_call_handler& KSV3_subdiagram_abort_controller::call_handler()
{
    return parent().call_handler();
}

bool KSV3_subdiagram_abort_controller::generic_user_query()
{
    return intensive_aborted() || parent().generic_user_query();
}

bool KSV3_subdiagram_abort_controller::aborted()
{
    return parent().aborted();
}

bool KSV3_subdiagram_abort_controller::intensive_aborted()
{
    return parent().intensive_aborted();
}

void KSV3_subdiagram_abort_controller::abort_intensive()
{
    parent().abort_intensive();
}

// Within budget every poll asks the plain continue question; beyond it the
// size question. "Later" to the size question starts a new budget's worth of
// counting.
bool KSV3_subdiagram_abort_controller::numeric_user_query()
{
    if (intensive_aborted())
        return true;
    const bool over = effort_ > effort_budget_;
    const bool stop =
        over ? call_handler().stop_query(KSV3_ABORT_NUMERICAL_SIZE) : call_handler().continue_query(KSV3_ABORT);
    if (stop) {
        if (!over)
            parent().abort();
        abort_intensive();
        return true;
    }
    if (over)
        effort_ = 0.0;
    return false;
}

std::unique_ptr<KSV3_i_abort_phase>
KSV3_subdiagram_abort_controller::create_abort_phase(const KSV3_abort_phase_request& request)
{
    switch (request.type) {
    case KSV3_MATRIX_RANK_PHASE:
        return std::make_unique<KSV3_matrix_rank_abort_phase>(*this, *request.matrix);
    case KSV3_EXPECT_MATRIX_RANKS_PHASE:
        return std::make_unique<KSV3_expect_matrix_ranks_abort_phase>(*this, *request.matrix);
    case KSV3_DEGENERATE_LINEAR_PHASE:
        return std::make_unique<KSV3_degenerate_linear_abort_phase>(*this, *request.matrix);
    case KSV3_SIMPLEX_PHASE:
        return std::make_unique<KSV3_simplex_abort_phase>(*this, *request.matrix);
    default:
        return std::make_unique<KSV3_null_abort_phase>();
    }
}
