#include "flat/api/ksv2_idim_sys_manager.h"

KSV2_idim_sys_manager::KSV2_idim_sys_manager(double linear_resolution, double angular_resolution)
    : m_context(linear_resolution, angular_resolution)
{
}
