#pragma once
// KSV3_i_abort_frustum: the host's abort call-backs as the abort controllers
// ask them. The frustum classes implement it by calling the host.

// The question asked of the host.
enum KSV3_abort_code : int {
    KSV3_STARTING_NUMERICAL_SOLVING = 0,
    KSV3_ABORT_NUMERICAL_SIZE = 1,
    KSV3_ABORT_OVERDEFINED_ANY = 2,
    KSV3_ABORT_OVERDEFINED_REGIONS = 3,
    KSV3_ABORT = 4,
    KSV3_ABORT_SOLVE_SIZE = 5,
    KSV3_ABORT_STATUS_CALC_SIZE = 6
};

// The host's answer.
enum KSV3_abort_response : int { KSV3_ABORT_NOW = 0, KSV3_ABORT_LATER = 1 };

class KSV3_i_abort_frustum {
public:
    // Whether to go on; hosts without the call-back answer later.
    virtual KSV3_abort_response abort_continue(void* application, KSV3_abort_code code) = 0;
    // Whether to stop now; hosts without the call-back answer now.
    virtual KSV3_abort_response abort_stop(void* application, KSV3_abort_code code) = 0;
    // The host's older single abort call-back.
    virtual KSV3_abort_response abort_ksv(KSV3_abort_code code) = 0;

protected:
    ~KSV3_i_abort_frustum() = default;
};
