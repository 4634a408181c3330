// KSV3_graph_api: lists and associations of equations, radii, variables and
// parameter nodes.

#include "solid/api/graph_api.h"

#include "solid/api/counted_output.h"
#include "solid/api/graph.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/node_list.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/e_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/resolve/switch_to.h"
#include "solid/solve/partition.h"

#include <algorithm>

namespace {

bool holds(const KSV3_e_node& equation, const KSV3_variable_g_node* variable)
{
    return std::any_of(equation.terms().begin(), equation.terms().end(),
                       [variable](const KSV3_cf_node* term) { return term->variable() == variable; });
}

} // namespace

std::int32_t KSV3_graph_api::list_e_nodes(std::int32_t count, KSV3_e_node** nodes, void** pointers) const
{
    return m_graph->list_e_nodes(count, nodes, pointers);
}

std::int32_t KSV3_graph_api::list_r_nodes(std::int32_t count, KSV3_r_node** nodes, void** pointers) const
{
    return m_graph->list_r_nodes(count, nodes, pointers);
}

std::int32_t KSV3_graph_api::list_v_nodes(std::int32_t count, KSV3_variable_g_node** nodes, void** pointers) const
{
    return m_graph->list_v_nodes(count, nodes, pointers);
}

KSV3_g_node_status KSV3_graph_api::status(const KSV3_p_node* node) const
{
    return node != nullptr ? node->output_status() : KSV3_G_UNKNOWN;
}

void* KSV3_graph_api::application_pointer(const KSV3_p_node* node) const
{
    return node != nullptr ? node->application_pointer() : nullptr;
}

double KSV3_graph_api::value(const KSV3_variable_g_node* node) const
{
    if (node == nullptr)
        return 0.0;
    KSV3_ksv3_master_globals& master = m_graph->master_globals();
    const KSV3_temp_apply_transforms reading(master, KSV3_switch_to(master.system_globals(), KSV3_AT_STATUS_1));
    return node->enquire_value();
}

std::int32_t KSV3_graph_api::get_v_of_e(KSV3_e_node* node, std::int32_t count, KSV3_variable_g_node** nodes,
                                        void** pointers) const
{
    std::int32_t found = 0;
    if (node == nullptr)
        return found;
    const auto& terms = node->terms();
    for (auto it = terms.rbegin(); it != terms.rend(); ++it) {
        KSV3_variable_g_node* variable = *it != nullptr ? (*it)->variable() : nullptr;
        if (variable == nullptr)
            break;
        KSV3_record_counted(found, count, nodes, pointers, variable, variable->frustum_pointer());
    }
    return found;
}

std::int32_t KSV3_graph_api::get_e_of_v(KSV3_variable_g_node* node, std::int32_t count, KSV3_e_node** nodes,
                                        void** pointers) const
{
    std::int32_t found = 0;
    if (node == nullptr)
        return found;
    for (const auto& partition : m_graph->partitions())
        for (KSV3_v_node_list* list : {partition->equation_list(), partition->dormant_e_list()})
            for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
                KSV3_e_node* equation = static_cast<KSV3_v_node*>(it.cur())->enode();
                if (equation != nullptr && !equation->system(false) && holds(*equation, node))
                    KSV3_record_counted(found, count, nodes, pointers, equation, equation->frustum_pointer());
            }
    return found;
}
