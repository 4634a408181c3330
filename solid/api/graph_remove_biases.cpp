// KSV3_graph: clearing the host's user biases in every partition.

#include "solid/api/graph.h"

#include "solid/api/remove_biases.h"
#include "solid/solve/partition.h"

void KSV3_graph::remove_all_solving_biases(std::int32_t mask)
{
    initialise(false);
    for (const KSV3_partition_share& partition : m_partitions)
        KSV3_remove_partition_solving_biases(*partition.get(), mask);
}
