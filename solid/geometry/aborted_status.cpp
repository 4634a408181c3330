#include "solid/geometry/aborted_status.h"

KSV3_backdoor_node_aborted_status KSV3_aborted_status_of_stage(KSV3_i_current_solver_stage::stage stage) noexcept
{
    switch (stage) {
    case KSV3_i_current_solver_stage::resolving:
        return 1;
    case KSV3_i_current_solver_stage::compute:
        return 2;
    case KSV3_i_current_solver_stage::status_compute:
        return 3;
    default:
        return 0;
    }
}

KSV3_backdoor_node_aborted_status KSV3_aborted_status_after_reset(KSV3_i_current_solver_stage::stage stage,
                                                                  KSV3_backdoor_node_aborted_status status) noexcept
{
    const bool computing =
        stage == KSV3_i_current_solver_stage::compute || stage == KSV3_i_current_solver_stage::status_compute;
    return computing || status == 0 || status == 1 ? status : 0;
}
