// KSV3_graph: the constraint balance of the whole graph, combined from its
// partitions.

#include "solid/api/graph.h"

#include "solid/solve/partition.h"

KSV3_consbal_status KSV3_graph::constraint_balance(std::int32_t* freedoms, std::int32_t* difference,
                                                   std::int32_t* rigid) const
{
    *freedoms = 0;
    *difference = 0;
    *rigid = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
    KSV3_consbal_status status = KSV3_CONSBAL_COMPLETED;
    for (const KSV3_partition_share& partition : m_partitions) {
        std::int32_t part_first = 0;
        std::int32_t part_second = 0;
        std::int32_t unused = 0;
        const KSV3_consbal_status answer = partition->constraint_balance(&part_first, &part_second, &unused);
        first += part_first;
        second += part_second;
        if (answer == KSV3_CONSBAL_NOT_EVALUATED) {
            *freedoms = first;
            return KSV3_CONSBAL_NOT_EVALUATED;
        }
        if (answer == KSV3_CONSBAL_INCOMPLETE)
            status = KSV3_CONSBAL_INCOMPLETE;
    }
    *freedoms = first;
    if (status == KSV3_CONSBAL_COMPLETED) {
        *difference = second;
        if (first != 0 || second != 0)
            *rigid = m_rigid_constraint_balance;
    } else if (first != 0) {
        *rigid = m_rigid_constraint_balance;
    }
    return status;
}

void KSV3_graph::calculate_rigid_constraint_balance()
{
    std::int32_t total = 0;
    for (const KSV3_partition_share& partition : m_partitions) {
        std::int32_t freedoms = 0;
        std::int32_t difference = 0;
        std::int32_t rigid = 0;
        partition->constraint_balance(&freedoms, &difference, &rigid);
        total += rigid;
    }
    m_rigid_constraint_balance = total;
}
