#include "solid/foundation/idimsys_abort_controller.h"

KSV3_idimsys_abort_controller::KSV3_idimsys_abort_controller(void* const* application, KSV3_i_abort_frustum* frustum)
    : handler_(application, frustum)
{
}

bool KSV3_idimsys_abort_controller::generic_user_query()
{
    if (may_query() && call_handler().continue_query(KSV3_ABORT))
        abort();
    return aborted_;
}

bool KSV3_idimsys_abort_controller::overdefined_any_user_query()
{
    if (may_query() && ask_overdefined_any_) {
        if (call_handler().continue_query(KSV3_ABORT_OVERDEFINED_ANY))
            abort();
        else
            ask_overdefined_any_ = false;
    }
    return aborted_;
}

bool KSV3_idimsys_abort_controller::overdefined_regions_user_query()
{
    if (may_query() && call_handler().continue_query(KSV3_ABORT_OVERDEFINED_REGIONS))
        abort();
    return aborted_;
}

void KSV3_idimsys_abort_controller::reset()
{
    ask_overdefined_any_ = true;
    aborted_ = false;
    intensive_aborted_ = false;
    reset_for_computation();
    call_handler().reset_call_log();
}

void KSV3_idimsys_abort_controller::reset_for_computation()
{
    last_chance_aborted_ = false;
    reset_for_jiggled_computation();
}

KSV3_vkt_classic_idimsys_abort_controller::KSV3_vkt_classic_idimsys_abort_controller(
    void* const* application, KSV3_i_abort_frustum* frustum, KSV3_i_vkt_information* information)
    : KSV3_idimsys_abort_controller(application, frustum), vkt_handler_(application, frustum, information)
{
}
