#pragma once
// The link between abort controllers and the host's abort call-backs: asks a
// question through the abort frustum and counts the host's KSV3_ABORT_NOW
// answers per question. Handlers live by value inside controllers.

#include "solid/foundation/abort_frustum.h"

class KSV3_i_vkt_information;

// The number of KSV3_ABORT_NOW answers per question.
struct KSV3_backdoor_user_aborted_call_log {
    int n_abort = 0;               // KSV3_ABORT
    int n_overdefined_any = 0;     // KSV3_ABORT_OVERDEFINED_ANY
    int n_overdefined_regions = 0; // KSV3_ABORT_OVERDEFINED_REGIONS
    int n_numerical_size = 0;      // KSV3_ABORT_NUMERICAL_SIZE
    int n_solve_size = 0;          // KSV3_ABORT_SOLVE_SIZE
    int n_status_calc_size = 0;    // KSV3_ABORT_STATUS_CALC_SIZE
};

class KSV3_i_abort_frustum_call_handler {
public:
    // True when the host answered KSV3_ABORT_NOW to the continue question.
    virtual bool continue_query(KSV3_abort_code code) = 0;
    // True when the host answered KSV3_ABORT_NOW to the stop question.
    virtual bool stop_query(KSV3_abort_code code) = 0;
    virtual void reset_call_log() = 0;
    virtual const KSV3_backdoor_user_aborted_call_log& call_log() const = 0;

protected:
    ~KSV3_i_abort_frustum_call_handler() = default;
};

class KSV3_abort_frustum_call_handler : public KSV3_i_abort_frustum_call_handler {
public:
    // application is where the current application pointer lives; it is read
    // afresh at each question.
    KSV3_abort_frustum_call_handler(void* const* application, KSV3_i_abort_frustum* frustum);

    bool continue_query(KSV3_abort_code code) override;
    bool stop_query(KSV3_abort_code code) override;
    void reset_call_log() override { log_ = {}; }
    const KSV3_backdoor_user_aborted_call_log& call_log() const override { return log_; }

protected:
    // Counts a KSV3_ABORT_NOW answer to the stop question with this code.
    void count_stop(KSV3_abort_code code);
    void* application() const { return *application_; }

private:
    KSV3_backdoor_user_aborted_call_log log_;
    KSV3_i_abort_frustum* frustum_;
    void* const* application_;
};

// For the assembly constraint component in its classic mode: the numerical
// size question goes to the component's own abort frustum, and the
// last-chance size questions are answered "stop" without asking.
class KSV3_vkt_classic_abort_frustum_call_handler final : public KSV3_abort_frustum_call_handler {
public:
    KSV3_vkt_classic_abort_frustum_call_handler(void* const* application, KSV3_i_abort_frustum* frustum,
                                                KSV3_i_vkt_information* information);

    bool stop_query(KSV3_abort_code code) override;

private:
    KSV3_i_vkt_information* information_;
};
