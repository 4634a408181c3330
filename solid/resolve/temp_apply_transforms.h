#pragma once
// KSV3_temp_apply_transforms: sets the partition's apply-transforms status
// for its lifetime and puts the previous one back on destruction.

#include "solid/geometry/g3_globals.h"

class KSV3_temp_apply_transforms {
public:
    KSV3_temp_apply_transforms(KSV3_g3_globals* globals, KSV3_at_status status) noexcept
        : m_globals(globals), m_saved(globals->apply_transforms())
    {
        globals->set_apply_transforms(status);
    }
    KSV3_temp_apply_transforms(const KSV3_temp_apply_transforms&) = delete;
    KSV3_temp_apply_transforms& operator=(const KSV3_temp_apply_transforms&) = delete;
    ~KSV3_temp_apply_transforms() { m_globals->set_apply_transforms(m_saved); }

private:
    KSV3_g3_globals* m_globals; // not owned
    KSV3_at_status m_saved;
};
