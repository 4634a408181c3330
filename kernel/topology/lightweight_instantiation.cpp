#include "kernel/topology/lightweight_instantiation.h"

#include "kernel/topology/set.h"

TPX_lightweight_instantiation::TPX_lightweight_instantiation(TPX_instance_set* instance, TPX_set* reference)
    : m_set(reference), m_instance(instance)
{
    if (!m_instance || m_instance->am_i_a_reference_set())
        return;
    if (!m_set && m_instance->defining_set())
        m_set = static_cast<TPX_set*>(m_instance->defining_set()->original_primitive());
    if (m_set)
        set();
}

void TPX_lightweight_instantiation::set()
{
    if (m_instance->instantiated())
        return;
    if (const QV_transform3* own = m_set->my_transform())
        m_saved_transform = *own;
    // The set moves as it is placed, then as the instance places it.
    QV_transform3 placed = m_saved_transform;
    if (const QV_transform3* instance = m_instance->my_transform())
        instance->apply(placed);
    m_set->replace_transform(&placed);
    m_applied = true;
    m_instance->set_instantiated();
}

void TPX_lightweight_instantiation::unset()
{
    if (!m_applied)
        return;
    m_set->replace_transform(&m_saved_transform);
    m_instance->reset_instantiated();
    m_applied = false;
}
