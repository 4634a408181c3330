// The transmit caches of the world.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/core_memory.h"

QV_stack* QV_world::xmit_cache_1()
{
    if (!xmit_cache_1_list)
        xmit_cache_1_list = TPX_new<QV_stack>();
    return xmit_cache_1_list;
}

QV_stack* QV_world::xmit_cache_2()
{
    if (!xmit_cache_2_list)
        xmit_cache_2_list = TPX_new<QV_stack>();
    return xmit_cache_2_list;
}

void QV_world::delete_xmit_cache()
{
    if (xmit_cache_2_list) {
        void* entry = nullptr;
        while (xmit_cache_2_list->pop(&entry))
            TPX_core_memory::singleton().deallocate(entry);
    }
    TPX_delete(xmit_cache_2_list);
    TPX_delete(xmit_cache_1_list);
    xmit_cache_2_list = nullptr;
    xmit_cache_1_list = nullptr;
}
