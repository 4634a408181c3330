#include "kernel/proximity/vkt_interface.h"

#include "kernel/api/qv_world.h"

TPX_OUTCOME TPX_VKT_interface::create_vertices()
{
    world->create_vertices(true);
    return TPX_OUTCOME_OK;
}
