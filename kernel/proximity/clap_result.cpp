#include "kernel/proximity/clap_result.h"

#include "kernel/foundation/core_blocks.h"

void TPX_clap_result::reset()
{
    TPX_delete(m_pair);
    m_pair = nullptr;
    m_distance = -1.0;
}

bool TPX_clap_result::store(const TPX_LNK_clap_pair& pair, double distance)
{
    reset();
    m_pair = TPX_new<TPX_LNK_clap_pair>(pair);
    if (!m_pair)
        return false;
    m_distance = distance;
    return true;
}

bool TPX_clap_result::involves(const TPX_instance_set* instance) const
{
    return m_pair && (m_pair->first().inst() == instance || m_pair->second().inst() == instance);
}
