#include "kernel/proximity/approach_cache.h"

bool TPX_approach_cache::insert(const TPX_four_int_key& pair, double distance)
{
    if (m_table.replace(pair, distance))
        return true;
    return m_table.insert(pair, distance);
}
