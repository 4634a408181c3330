#include "solid/solve/partition.h"

#include "solid/foundation/abort_controller.h"

void KSV3_partition::found_overdefined()
{
    m_overdefined_found = true;
    if (m_abort_controller != nullptr)
        m_abort_controller->overdefined_any_user_query();
}
