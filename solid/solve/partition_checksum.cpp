#include "solid/api/ksv3_globals.h"
#include "solid/graph/checksum_data.h"
#include "solid/solve/partition.h"

KSV3_checksum_data KSV3_partition::checksum() const
{
    KSV3_checksum_data checksum(m_globals);
    for (const KSV3_g_node_list* list : {&m_resolved_list, &m_unresolved_list, &m_unknown_list})
        list->add_to_checksum(&checksum);
    for (const KSV3_v_node_list* list : {&m_dimension_list, &m_radius_list, &m_equation_list})
        list->add_to_checksum(&checksum);
    return checksum;
}
