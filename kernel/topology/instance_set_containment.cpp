// An instance set leaving the containment records of the sets that contain it.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/named_tables.h"
#include "kernel/topology/instance_set.h"

void TPX_instance_set::container_status_changed()
{
    if (!m_containers)
        return;
    for (TPX_instance_set_ptr_table_iter it(*m_containers); it; ++it) {
        TPX_instance_set* container = it.get_key();
        TPX_instance_set_ptr_table* contained = container ? container->m_contained : nullptr;
        if (!contained || contained->size() == 0)
            continue;
        bool removed = false;
        while (contained->remove(this, nullptr))
            removed = true;
        // A container left without contained sets changes what the next
        // collision run must see.
        if (removed && contained->size() == 0)
            if (QV_world* world = get_world())
                world->collision_setup_changed = true;
    }
    m_containers->clear();
}
