#include "kernel/topology/instance_set.h"

#include "kernel/api/demand_unload.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/transform3.h"

TPX_instance_set::TPX_instance_set(TPX_AG* ag, std::int32_t tag, TPX_set* set, const QV_transform3* transform,
                                   QV_world* world, TPX_primitive* parent)
    : TPX_primitive(ag, tag, world), m_set(set), m_parent(parent)
{
    replace_transform(transform);
}

TPX_instance_set::~TPX_instance_set()
{
    TPX_delete(m_unload_manager);
    TPX_delete(m_transform);
}

void TPX_instance_set::replace_transform(const QV_transform3* transform)
{
    TPX_delete(m_transform);
    m_transform = nullptr;
    if (!QV_transform3::is_identity(transform))
        m_transform = TPX_new<QV_transform3>(*transform);
}

TPX_Demand_unload_manager* TPX_instance_set::get_unload_manager()
{
    if (!m_unload_manager)
        m_unload_manager = TPX_new<TPX_Demand_unload_manager>(this);
    return m_unload_manager;
}
