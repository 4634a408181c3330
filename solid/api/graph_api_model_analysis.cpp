// KSV3_graph_api: the constraint balance and the rigidity of a geometry.

#include "solid/api/graph_api.h"

#include "solid/api/graph.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/graph/basic_g_node.h"
#include "solid/solve/partition.h"

namespace {

// The rigidity group of geometry that moves with the fixed geometry.
constexpr std::int32_t fixed_rigidity_group = -1;

} // namespace

KSV3_consbal_status KSV3_graph_api::constraint_balance(std::int32_t* freedoms, std::int32_t* difference,
                                                       std::int32_t* rigid) const
{
    KSV3_experiment scope(true, m_graph->master_globals().timer(), "KSV3_graph_api::constraint_balance", 2);
    return m_graph->constraint_balance(freedoms, difference, rigid);
}

KSV3_rigidity_info KSV3_graph_api::rigidity_status(KSV3_basic_g_node* node) const
{
    if (node == nullptr)
        return KSV3_RIGIDITY_NOT_RIGID;
    const KSV3_partition* partition = node->partition();
    if (partition == nullptr || !partition->jiggled_dimensions_compute_completed())
        return KSV3_RIGIDITY_NOT_EVALUATED;
    if (!node->computed())
        return KSV3_RIGIDITY_UNKNOWN;
    return node->rigidity_group() == fixed_rigidity_group ? KSV3_RIGIDITY_RIGID_TO_FIXED : KSV3_RIGIDITY_NOT_RIGID;
}
