#include "flat/api/ksv2_idimension_system.h"

KSV2_idimension_system::KSV2_idimension_system(KSV2_idim_sys_manager* manager) : m_manager(manager), m_record(this) {}
