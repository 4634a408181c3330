#include "kernel/foundation/primitive_property.h"

TPX_primitive_property& TPX_primitive_property::operator=(const TPX_primitive_property& other)
{
    m_world = other.m_world;
    m_scope = other.m_scope;
    m_instance_set = other.m_instance_set;
    m_primitives = other.m_primitives;
    return *this;
}
