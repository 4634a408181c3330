#pragma once
// The partition-level abort controller: the state of one partition's whole
// solve (aborted, numerical work aborted, last-chance work aborted), the
// counts of the host's answers and the link to the host's abort call-backs.

#include "solid/foundation/abort_call_handler.h"
#include "solid/foundation/abort_controller.h"

class KSV3_idimsys_abort_controller : public KSV3_i_idimsys_abort_controller {
public:
    KSV3_idimsys_abort_controller(void* const* application, KSV3_i_abort_frustum* frustum);
    KSV3_idimsys_abort_controller(const KSV3_idimsys_abort_controller&) = delete;
    KSV3_idimsys_abort_controller& operator=(const KSV3_idimsys_abort_controller&) = delete;

    bool generic_user_query() override;
    bool aborted() override { return aborted_; }
    bool intensive_aborted() override { return intensive_aborted_; }
    // Asked until the host first answers "later", then not again until reset.
    bool overdefined_any_user_query() override;
    // Asked at every call.
    bool overdefined_regions_user_query() override;
    void abort() override { aborted_ = true; }
    void reset() override;
    void reset_for_computation() override;
    void reset_for_jiggled_computation() override { last_chance_effort_ = 0.0; }
    // Governs only last-chance controllers constructed afterwards.
    void set_last_chance_threshold_multiplier(int multiplier) override { multiplier_ = multiplier; }
    const KSV3_backdoor_user_aborted_call_log& get_aborted_call_log() override { return call_handler().call_log(); }

    // The handler the questions go through.
    virtual KSV3_i_abort_frustum_call_handler& call_handler() { return handler_; }
    // Whether this level may ask the host at all.
    virtual bool may_query() { return !aborted_; }

    // State that the subdiagram and last-chance controllers of the partition share.
    void abort_intensive() { intensive_aborted_ = true; }
    bool last_chance_aborted() const { return last_chance_aborted_; }
    void set_last_chance_aborted() { last_chance_aborted_ = true; }
    int last_chance_threshold_multiplier() const { return multiplier_; }
    double last_chance_effort() const { return last_chance_effort_; }
    void set_last_chance_effort(double effort) { last_chance_effort_ = effort; }

private:
    bool ask_overdefined_any_ = true;
    bool aborted_ = false;
    bool intensive_aborted_ = false;
    bool last_chance_aborted_ = false;
    int multiplier_ = 1;              // last-chance threshold multiplier
    double last_chance_effort_ = 0.0; // carried from one last-chance controller to the next
    KSV3_abort_frustum_call_handler handler_;
};

// For solves of the assembly constraint component in its classic mode: the
// questions of this level are never asked, and the component's own handler
// answers the others.
class KSV3_vkt_classic_idimsys_abort_controller final : public KSV3_idimsys_abort_controller {
public:
    KSV3_vkt_classic_idimsys_abort_controller(void* const* application, KSV3_i_abort_frustum* frustum,
                                              KSV3_i_vkt_information* information);
    ~KSV3_vkt_classic_idimsys_abort_controller() override = default;

    KSV3_i_abort_frustum_call_handler& call_handler() override { return vkt_handler_; }
    bool may_query() override { return false; }

private:
    KSV3_vkt_classic_abort_frustum_call_handler vkt_handler_;
};
