#include "solid/foundation/abort_call_handler.h"

#include "solid/foundation/vkt_information.h"

KSV3_abort_frustum_call_handler::KSV3_abort_frustum_call_handler(void* const* application,
                                                                 KSV3_i_abort_frustum* frustum)
    : frustum_(frustum), application_(application)
{
}

bool KSV3_abort_frustum_call_handler::continue_query(KSV3_abort_code code)
{
    if (frustum_->abort_continue(application(), code) != KSV3_ABORT_NOW)
        return false;
    if (code == KSV3_ABORT)
        ++log_.n_abort;
    else if (code == KSV3_ABORT_OVERDEFINED_ANY)
        ++log_.n_overdefined_any;
    else if (code == KSV3_ABORT_OVERDEFINED_REGIONS)
        ++log_.n_overdefined_regions;
    return true;
}

bool KSV3_abort_frustum_call_handler::stop_query(KSV3_abort_code code)
{
    if (frustum_->abort_stop(application(), code) != KSV3_ABORT_NOW)
        return false;
    count_stop(code);
    return true;
}

void KSV3_abort_frustum_call_handler::count_stop(KSV3_abort_code code)
{
    if (code == KSV3_ABORT_NUMERICAL_SIZE)
        ++log_.n_numerical_size;
    else if (code == KSV3_ABORT_SOLVE_SIZE)
        ++log_.n_solve_size;
    else if (code == KSV3_ABORT_STATUS_CALC_SIZE)
        ++log_.n_status_calc_size;
}

KSV3_vkt_classic_abort_frustum_call_handler::KSV3_vkt_classic_abort_frustum_call_handler(
    void* const* application, KSV3_i_abort_frustum* frustum, KSV3_i_vkt_information* information)
    : KSV3_abort_frustum_call_handler(application, frustum), information_(information)
{
}

bool KSV3_vkt_classic_abort_frustum_call_handler::stop_query(KSV3_abort_code code)
{
    if (code == KSV3_ABORT_NUMERICAL_SIZE) {
        if (information_->vkt_ksv_abort_frustum()->abort_stop(application(), code) != KSV3_ABORT_NOW)
            return false;
        information_->set_vkt_abort_numerics(true);
        count_stop(code);
        return true;
    }
    if (code == KSV3_ABORT_SOLVE_SIZE || code == KSV3_ABORT_STATUS_CALC_SIZE)
        return true;
    return KSV3_abort_frustum_call_handler::stop_query(code);
}
