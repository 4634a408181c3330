#include "kernel/proximity/colliding_primitives.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"

void TPX_colliding_primitives_combined::add(const entry& collision)
{
    TPX_lock_guard guard(&m_mutex);
    m_entries.push_back(collision);
}

void TPX_colliding_primitives_combined::clear()
{
    TPX_lock_guard guard(&m_mutex);
    m_entries.clear();
}

bool TPX_colliding_primitives_combined::enough_collisions(int mode) const
{
    if (mode == 4)
        return !m_entries.empty();
    if (mode == 5)
        return m_limits[1] > 0 && size() >= m_limits[1];
    return false;
}

void TPX_colliding_primitives_combined::forget(const TPX_instance_set* instance)
{
    TPX_lock_guard guard(&m_mutex);
    std::erase_if(m_entries,
                  [instance](const entry& e) { return e.first_instance == instance || e.second_instance == instance; });
}

TPX_colliding_primitives_combined* QV_world::colliding_primitives()
{
    TPX_lock_guard guard(&collision_mutex);
    if (!colliding_primitives_table)
        colliding_primitives_table = TPX_new<TPX_colliding_primitives_combined>(maximum_collisions_limit);
    return colliding_primitives_table;
}
