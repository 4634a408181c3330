// KSV3_graph: the satisfaction test and the resolution limits over every partition.

#include "solid/api/graph.h"

#include "solid/api/ksv3_globals.h"
#include "solid/solve/partition.h"

#include <algorithm>

namespace {

constexpr double full_turn = 6.283185307179586;

} // namespace

bool KSV3_graph::model_satisfied(KSV3_v_node_stack* unsatisfied, KSV3_v_node_stack* between_rigid,
                                 KSV3_v_node_stack* recompute) const
{
    bool all = true;
    for (const KSV3_partition_share& partition : m_partitions)
        all = partition->model_satisfied(unsatisfied, between_rigid, recompute) && all;
    return all;
}

void KSV3_graph::maximum_resolutions(const KSV3_graph& evaluated, double* linear, double* angular) const
{
    const KSV3_ksv3_globals& globals = *unique_partition()->globals();
    *linear = globals.resabs() / globals.resnor();
    *angular = full_turn;
    for (const KSV3_partition_share& partition : evaluated.m_partitions) {
        double partition_linear = 0.0;
        double partition_angular = 0.0;
        partition->maximum_resolutions(&partition_linear, &partition_angular);
        *linear = std::min(*linear, partition_linear);
        *angular = std::min(*angular, partition_angular);
    }
}
