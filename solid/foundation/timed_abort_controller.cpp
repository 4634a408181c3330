#include "solid/foundation/timed_abort_controller.h"

#include "solid/foundation/abort_phase.h"
#include "solid/foundation/timed_abort_phase.h"
#include "solid/solve/event_timer.h"
#include "solid/solve/event_timer_record.h"

#include <string>

namespace {

void push_record(KSV3_event_timer& timer, const char* interface_name, const char* operation)
{
    timer.push(std::make_unique<KSV3_event_timer_record>(std::string(interface_name) + "::" + operation));
}

constexpr const char* idimsys_name = "KSV3_i_idimsys_abort_controller";

} // namespace

KSV3_timed_idimsys_abort_controller::KSV3_timed_idimsys_abort_controller(
    std::unique_ptr<KSV3_i_idimsys_abort_controller> controller, KSV3_event_timer& timer)
    : controller_(std::move(controller)), timer_(timer)
{
}

void KSV3_timed_idimsys_abort_controller::record(const char* operation)
{
    push_record(timer_, idimsys_name, operation);
}

bool KSV3_timed_idimsys_abort_controller::generic_user_query()
{
    record("generic_user_query");
    return controller_->generic_user_query();
}

bool KSV3_timed_idimsys_abort_controller::aborted()
{
    record("aborted");
    return controller_->aborted();
}

bool KSV3_timed_idimsys_abort_controller::intensive_aborted()
{
    record("intensive_aborted");
    return controller_->intensive_aborted();
}

bool KSV3_timed_idimsys_abort_controller::overdefined_any_user_query()
{
    record("overdefined_any_user_query");
    return controller_->overdefined_any_user_query();
}

bool KSV3_timed_idimsys_abort_controller::overdefined_regions_user_query()
{
    record("overdefined_regions_user_query");
    return controller_->overdefined_regions_user_query();
}

void KSV3_timed_idimsys_abort_controller::abort()
{
    record("abort");
    controller_->abort();
}

void KSV3_timed_idimsys_abort_controller::reset()
{
    record("reset");
    controller_->reset();
}

void KSV3_timed_idimsys_abort_controller::reset_for_computation()
{
    record("reset_for_computation");
    controller_->reset_for_computation();
}

void KSV3_timed_idimsys_abort_controller::reset_for_jiggled_computation()
{
    record("reset_for_jiggled_computation");
    controller_->reset_for_jiggled_computation();
}

void KSV3_timed_idimsys_abort_controller::set_last_chance_threshold_multiplier(int multiplier)
{
    record("set_last_chance_threshold_multiplier");
    controller_->set_last_chance_threshold_multiplier(multiplier);
}

const KSV3_backdoor_user_aborted_call_log& KSV3_timed_idimsys_abort_controller::get_aborted_call_log()
{
    record("get_aborted_call_log");
    return controller_->get_aborted_call_log();
}

template <class Interface>
KSV3_timed_subdiagram_operations<Interface>::KSV3_timed_subdiagram_operations(std::unique_ptr<Interface> controller,
                                                                              KSV3_event_timer& timer,
                                                                              const char* interface_name)
    : controller_(std::move(controller)), timer_(timer), interface_name_(interface_name)
{
}

template <class Interface> void KSV3_timed_subdiagram_operations<Interface>::record(const char* operation)
{
    push_record(timer_, interface_name_, operation);
}

template <class Interface> bool KSV3_timed_subdiagram_operations<Interface>::generic_user_query()
{
    record("generic_user_query");
    return controller_->generic_user_query();
}

template <class Interface> bool KSV3_timed_subdiagram_operations<Interface>::aborted()
{
    record("aborted");
    return controller_->aborted();
}

template <class Interface> bool KSV3_timed_subdiagram_operations<Interface>::intensive_aborted()
{
    record("intensive_aborted");
    return controller_->intensive_aborted();
}

template <class Interface> bool KSV3_timed_subdiagram_operations<Interface>::numeric_user_query()
{
    record("numeric_user_query");
    return controller_->numeric_user_query();
}

template <class Interface> bool KSV3_timed_subdiagram_operations<Interface>::solve_or_status_calc_user_query()
{
    record("solve_or_status_calc_user_query");
    return controller_->solve_or_status_calc_user_query();
}

template <class Interface> void KSV3_timed_subdiagram_operations<Interface>::try_harder()
{
    record("try_harder");
    controller_->try_harder();
}

template <class Interface> void KSV3_timed_subdiagram_operations<Interface>::biasing_pass()
{
    record("biasing_pass");
    controller_->biasing_pass();
}

template <class Interface> void KSV3_timed_subdiagram_operations<Interface>::inequalities()
{
    record("inequalities");
    controller_->inequalities();
}

template <class Interface>
std::unique_ptr<KSV3_i_abort_phase>
KSV3_timed_subdiagram_operations<Interface>::create_abort_phase(const KSV3_abort_phase_request& request)
{
    record("create_abort_phase");
    return KSV3_wrap_timed_abort_phase(timer_, request.type, controller_->create_abort_phase(request));
}

template <class Interface> void KSV3_timed_subdiagram_operations<Interface>::abort_intensive()
{
    record("abort_intensive");
    controller_->abort_intensive();
}

template <class Interface> void KSV3_timed_subdiagram_operations<Interface>::reset_for_resolve()
{
    record("reset_for_resolve");
    controller_->reset_for_resolve();
}

template class KSV3_timed_subdiagram_operations<KSV3_i_subdiagram_abort_controller>;
template class KSV3_timed_subdiagram_operations<KSV3_i_last_chance_abort_controller>;

KSV3_timed_subdiagram_abort_controller::KSV3_timed_subdiagram_abort_controller(
    std::unique_ptr<KSV3_i_subdiagram_abort_controller> controller, KSV3_event_timer& timer)
    : KSV3_timed_subdiagram_operations(std::move(controller), timer, "KSV3_i_subdiagram_abort_controller")
{
}

KSV3_timed_last_chance_abort_controller::KSV3_timed_last_chance_abort_controller(
    std::unique_ptr<KSV3_i_last_chance_abort_controller> controller, KSV3_event_timer& timer)
    : KSV3_timed_subdiagram_operations(std::move(controller), timer, "KSV3_i_last_chance_abort_controller")
{
}

bool KSV3_timed_last_chance_abort_controller::last_chance_aborted()
{
    record("last_chance_aborted");
    return controller_->last_chance_aborted();
}

void KSV3_timed_last_chance_abort_controller::update_after_solve()
{
    record("update_after_solve");
    controller_->update_after_solve();
}
