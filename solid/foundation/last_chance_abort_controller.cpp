#include "solid/foundation/last_chance_abort_controller.h"

#include "solid/foundation/abort_phase.h"
#include "solid/foundation/idimsys_abort_controller.h"
#include "solid/geometry/current_solver_stage.h"

#include <limits>

namespace {

double threshold_for(int multiplier)
{
    // A multiplier of 0 or below switches the size question off.
    return multiplier > 0 ? KSV3_last_chance_abort_controller::threshold_unit * multiplier
                          : std::numeric_limits<double>::max();
}

} // namespace

KSV3_last_chance_abort_controller::KSV3_last_chance_abort_controller(KSV3_idimsys_abort_controller& parent,
                                                                     const KSV3_i_current_solver_stage& stage)
    : threshold_(threshold_for(parent.last_chance_threshold_multiplier())),
      subdiagram_(parent, parent.last_chance_effort()), current_stage_(stage)
{
}

bool KSV3_last_chance_abort_controller::should_query_size()
{
    if (last_chance_aborted() || subdiagram_.effort() < threshold_)
        return false;
    return !in_small_first_pass_;
}

bool KSV3_last_chance_abort_controller::size_aborted()
{
    if (subdiagram_.effort() < threshold_)
        return last_chance_aborted() && !in_small_first_pass_;
    return last_chance_aborted();
}

bool KSV3_last_chance_abort_controller::solve_or_status_calc_user_query()
{
    if (!should_query_size())
        return size_aborted();
    const KSV3_abort_code code = current_stage_.current() == KSV3_i_current_solver_stage::status_compute
                                     ? KSV3_ABORT_STATUS_CALC_SIZE
                                     : KSV3_ABORT_SOLVE_SIZE;
    KSV3_idimsys_abort_controller& partition = subdiagram_.parent();
    if (call_handler().stop_query(code)) {
        partition.set_last_chance_aborted();
        return true;
    }
    subdiagram_.reset_for_resolve();
    partition.reset_for_computation();
    return false;
}

void KSV3_last_chance_abort_controller::inequalities()
{
    subdiagram_.inequalities();
    threshold_ += KSV3_subdiagram_abort_controller::inequalities_raise;
}

std::unique_ptr<KSV3_i_abort_phase>
KSV3_last_chance_abort_controller::create_abort_phase(const KSV3_abort_phase_request& request)
{
    if (request.type == KSV3_GENERAL_LINEAR_PHASE)
        return std::make_unique<KSV3_general_linear_abort_phase>(*this, *request.matrix);
    if (request.type == KSV3_LAST_CHANCE_PHASE)
        return std::make_unique<KSV3_last_chance_abort_phase>(*this, request.pass, request.size, request.reduction);
    return subdiagram_.create_abort_phase(request);
}

bool KSV3_last_chance_abort_controller::last_chance_aborted()
{
    return subdiagram_.parent().last_chance_aborted();
}

void KSV3_last_chance_abort_controller::update_after_solve()
{
    subdiagram_.parent().set_last_chance_effort(subdiagram_.effort());
}

bool KSV3_no_subdiagram_nr_last_chance_abort_controller::solve_or_status_calc_user_query()
{
    return in_abortable_solver_ && KSV3_last_chance_abort_controller::solve_or_status_calc_user_query();
}

bool KSV3_no_subdiagram_nr_last_chance_abort_controller::last_chance_aborted()
{
    return in_abortable_solver_ && KSV3_last_chance_abort_controller::last_chance_aborted();
}

std::unique_ptr<KSV3_i_abort_phase>
KSV3_no_subdiagram_nr_last_chance_abort_controller::create_abort_phase(const KSV3_abort_phase_request& request)
{
    if (request.type == KSV3_SUBDIAGRAM_SOLVER_PHASE)
        return std::make_unique<KSV3_subdiagram_solver_abort_phase>(*this, *request.abortability);
    return KSV3_last_chance_abort_controller::create_abort_phase(request);
}
