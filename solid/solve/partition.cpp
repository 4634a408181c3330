#include "solid/solve/partition.h"

#include "solid/foundation/abort_controller.h"

KSV3_partition::KSV3_partition(KSV3_ksv3_globals* globals) noexcept
    : m_globals(globals), m_dimension_list("dimension_list", this), m_info_dimension_list("info_dimension_list", this),
      m_dormant_d_list("dormant_d_list", this), m_unknown_list("unknown_list", this),
      m_dormant_list("dormant_list", this)
{
}

KSV3_partition::~KSV3_partition()
{
    m_dimension_list.erase_list_members();
    m_info_dimension_list.erase_list_members();
    m_dormant_d_list.erase_list_members();
    m_unknown_list.erase_list_members();
    m_dormant_list.erase_list_members();
}

void KSV3_partition::found_overdefined()
{
    m_overdefined_found = true;
    if (m_abort_controller != nullptr)
        m_abort_controller->overdefined_any_user_query();
}
