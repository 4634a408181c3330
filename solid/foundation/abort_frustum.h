#pragma once
// The host's abort call-backs as the solver asks them.

class KSV3_application;

// The question asked.
enum KSV3_abort_code {
    KSV3_STARTING_NUMERICAL_SOLVING = 0,
    KSV3_ABORT_NUMERICAL_SIZE = 1,
    KSV3_ABORT_OVERDEFINED_ANY = 2,
    KSV3_ABORT_OVERDEFINED_REGIONS = 3,
    KSV3_ABORT = 4,
    KSV3_ABORT_SOLVE_SIZE = 5,
    KSV3_ABORT_STATUS_CALC_SIZE = 6
};

// The host's answer.
enum KSV3_abort_response { KSV3_ABORT_NOW = 0, KSV3_ABORT_LATER = 1 };

class KSV3_i_abort_frustum {
public:
    virtual KSV3_abort_response abort_continue(KSV3_application* application, KSV3_abort_code code) = 0;
    virtual KSV3_abort_response abort_stop(KSV3_application* application, KSV3_abort_code code) = 0;
    virtual KSV3_abort_response abort_ksv(KSV3_abort_code code) = 0;

protected:
    ~KSV3_i_abort_frustum() = default;
};
