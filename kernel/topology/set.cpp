#include "kernel/topology/set.h"

TPX_set::TPX_set(TPX_AG* ag, std::int32_t tag, QV_world* world, TPX_primitive* parent)
    : TPX_instance_set(ag, tag, this, nullptr, world, parent)
{
}

QVL_set_type TPX_set::type() const
{
    if (!m_copy_set)
        return QVL_SET_ORDINARY;
    return m_copy_set == this ? QVL_SET_REFERENCE : QVL_SET_REPLICA_REFERENCE;
}

int TPX_set::what_type_of_set() const
{
    if (m_group_flag)
        return 3;
    return type() == QVL_SET_ORDINARY ? 1 : 0;
}

bool TPX_set::add_set(TPX_instance_set* instance)
{
    m_sets.push(instance);
    instance->set_my_group(this);
    return true;
}

void TPX_set::sequester_copy(TPX_set* set)
{
    TPX_lock_guard guard(&m_mutex);
    if (m_instance_count <= 1)
        return;
    m_replicas.push(set);
    m_sequestered = true;
}
