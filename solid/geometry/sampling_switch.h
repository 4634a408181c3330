#pragma once
// The sampling switch: geometry sampled for values and boxes is read in its
// normal position while a jiggled evaluation runs.

#include "solid/geometry/g3_globals.h"

// While a jiggled evaluation samples geometry under the jiggled-dimension
// status, the normal transforms apply instead; the status is put back after.
class KSV3_sampling_switch {
public:
    explicit KSV3_sampling_switch(KSV3_g3_globals* globals) noexcept : m_globals(globals)
    {
        if (globals->g3_partition_globals()->jiggled_evaluation() && globals->apply_transforms() == KSV3_AT_STATUS_4) {
            m_switched = true;
            globals->set_last_apply_transforms(KSV3_AT_STATUS_4);
            globals->set_apply_transforms(KSV3_AT_STATUS_1);
        }
    }
    KSV3_sampling_switch(const KSV3_sampling_switch&) = delete;
    KSV3_sampling_switch& operator=(const KSV3_sampling_switch&) = delete;
    ~KSV3_sampling_switch()
    {
        if (m_switched)
            m_globals->set_apply_transforms(KSV3_AT_STATUS_4);
    }

private:
    KSV3_g3_globals* m_globals;
    bool m_switched = false;
};
