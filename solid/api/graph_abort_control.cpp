#include "solid/api/graph.h"
#include "solid/solve/partition.h"

void KSV3_graph::set_abort_behaviour(std::int32_t behaviour)
{
    for (const KSV3_partition_share& partition : m_partitions)
        partition->set_abort_behaviour(behaviour);
}

void KSV3_graph::update_abort_controller()
{
    for (const KSV3_partition_share& partition : m_partitions)
        partition->update_abort_controller();
}

void KSV3_graph::allocate_abort_controller_factory()
{
    for (const KSV3_partition_share& partition : m_partitions)
        partition->allocate_abort_controller_factory();
}
