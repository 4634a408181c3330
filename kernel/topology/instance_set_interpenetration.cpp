// The table of interpenetration edges an instance set made with others.

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/named_tables.h"
#include "kernel/topology/instance_set.h"

TPX_interpenetration_edge_table* TPX_instance_set::get_interpenetration_edge_table()
{
    if (!m_interpenetration_edges)
        m_interpenetration_edges = TPX_new<TPX_interpenetration_edge_table>();
    return m_interpenetration_edges;
}

void TPX_instance_set::remove_interpenetrations_with(TPX_instance_set* other)
{
    if (!m_interpenetration_edges)
        return;
    while (m_interpenetration_edges->remove(other, nullptr)) {
    }
}
