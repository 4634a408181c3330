#pragma once
// Scripted stand-ins for the host's abort call-backs, the assembly
// information and the solve stage, recording every question asked.

#include "solid/foundation/abort_frustum.h"
#include "solid/foundation/abort_phase.h"
#include "solid/foundation/vkt_information.h"
#include "solid/geometry/current_solver_stage.h"

#include <utility>
#include <vector>

namespace test_support {

class scripted_abort_frustum : public KSV3_i_abort_frustum {
public:
    KSV3_abort_response abort_continue(void* application, KSV3_abort_code code) override
    {
        continues.push_back(code);
        applications.push_back(application);
        return continue_answer;
    }
    KSV3_abort_response abort_stop(void* application, KSV3_abort_code code) override
    {
        stops.push_back(code);
        applications.push_back(application);
        return stop_answer;
    }
    KSV3_abort_response abort_ksv(KSV3_abort_code) override { return KSV3_ABORT_LATER; }

    KSV3_abort_response continue_answer = KSV3_ABORT_LATER;
    KSV3_abort_response stop_answer = KSV3_ABORT_LATER;
    std::vector<KSV3_abort_code> continues, stops;
    std::vector<void*> applications;
};

class scripted_vkt_information : public KSV3_i_vkt_information {
public:
    KSV3_i_abort_frustum* vkt_ksv_abort_frustum() override { return &frustum; }
    bool solving_for_vkt() const override { return true; }
    bool solving_for_vkt_classic() const override { return true; }
    void set_vkt_abort_numerics(bool on) override { abort_numerics = on; }

    scripted_abort_frustum frustum;
    bool abort_numerics = false;
};

class fixed_stage : public KSV3_i_current_solver_stage {
public:
    stage current() const override { return value; }
    stage value = compute;
};

class fixed_abortability : public KSV3_i_subdiagram_solver_abortability {
public:
    explicit fixed_abortability(bool value) : value_(value) {}
    bool abortable() const override { return value_; }

private:
    bool value_;
};

} // namespace test_support
