#pragma once
// KSV2_idim_sys_manager: the 2D system manager. It builds its settings
// context and keeps it for its life; the dimension systems it builds read
// their settings from it.

#include "flat/geometry/context.h"

class KSV2_idim_sys_manager {
public:
    KSV2_idim_sys_manager(double linear_resolution, double angular_resolution);
    KSV2_idim_sys_manager(const KSV2_idim_sys_manager&) = delete;
    KSV2_idim_sys_manager& operator=(const KSV2_idim_sys_manager&) = delete;

    context* settings_context() { return &m_context; }

private:
    context m_context;
};
