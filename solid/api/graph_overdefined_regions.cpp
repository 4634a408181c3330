// KSV3_graph: the over-defined regions of all partitions, counted and found
// by index in partition vector order.

#include "solid/api/graph.h"

#include "solid/numerical/od_region.h"
#include "solid/solve/partition.h"

std::int32_t KSV3_graph::n_overdefined_regions() const
{
    std::int32_t total = 0;
    for (const KSV3_partition_share& partition : m_partitions)
        total += partition->n_overdefined_regions();
    return total;
}

const KSV3_od_region* KSV3_graph::overdefined_region(std::int32_t index) const
{
    if (index < 0)
        return nullptr;
    for (const KSV3_partition_share& partition : m_partitions) {
        const std::int32_t n = partition->n_overdefined_regions();
        if (index < n)
            return partition->od_region_list().at(index);
        index -= n;
    }
    return nullptr;
}

bool KSV3_graph::holds_overdefined_region(const void* region) const
{
    for (const KSV3_partition_share& partition : m_partitions)
        if (partition->od_region_list().holds(region))
            return true;
    return false;
}
