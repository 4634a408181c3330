// KSV3_graph_api: lists of parameter, passive and biased nodes, and the
// associations of parameters, relative transforms and variables.

#include "solid/api/graph_api.h"

#include "solid/api/counted_output.h"
#include "solid/api/graph.h"
#include "solid/foundation/node_list.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/curve_length_d_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/equal_parameter_d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/solve/partition.h"

namespace {

// A single enquiry's answer: the node and its pointer where asked, and 1; 0 for no node.
template <class Node> std::int32_t single(Node* found, void* pointer, Node** node, void** application)
{
    if (found == nullptr)
        return 0;
    if (node != nullptr)
        *node = found;
    if (application != nullptr)
        *application = pointer;
    return 1;
}

// The two parameter ends of a dimension between parameter nodes; null for other dimensions.
void parameter_ends(KSV3_d_node& dimension, KSV3_p_node*& first, KSV3_p_node*& second)
{
    first = second = nullptr;
    if (const auto* equal = dynamic_cast<const KSV3_equal_parameter_d_node*>(&dimension)) {
        first = equal->first();
        second = equal->second();
    } else if (const auto* length = dynamic_cast<const KSV3_curve_length_d_node*>(&dimension)) {
        first = length->curve_length_pn1();
        second = length->curve_length_pn2();
    }
}

// The variable whose value stands for the node's, null when none.
KSV3_variable_g_node* variable_of(const KSV3_v_node& node)
{
    const KSV3_cf_node* cf = node.cf_of_variable_g();
    return cf != nullptr ? cf->variable() : nullptr;
}

} // namespace

std::int32_t KSV3_graph_api::list_p_nodes(std::int32_t count, KSV3_p_node** nodes, void** pointers) const
{
    return m_graph->list_p_nodes(count, nodes, pointers);
}

std::int32_t KSV3_graph_api::list_passive_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const
{
    return m_graph->list_passive_g_nodes(count, nodes, pointers);
}

std::int32_t KSV3_graph_api::list_biased_g_nodes(std::int32_t mask, std::int32_t count, KSV3_basic_g_node** nodes,
                                                 void** pointers) const
{
    return m_graph->list_biased_g_nodes(mask, count, nodes, pointers);
}

std::int32_t KSV3_graph_api::list_biased_p_nodes(std::int32_t mask, std::int32_t count, KSV3_p_node** nodes,
                                                 void** pointers) const
{
    return m_graph->list_biased_p_nodes(mask, count, nodes, pointers);
}

std::int32_t KSV3_graph_api::list_biased_v_nodes(std::int32_t mask, std::int32_t count, KSV3_variable_g_node** nodes,
                                                 void** pointers) const
{
    return m_graph->list_biased_v_nodes(mask, count, nodes, pointers);
}

std::int32_t KSV3_graph_api::get_d_of_p(KSV3_p_node* node, std::int32_t count, KSV3_d_node** nodes,
                                        void** pointers) const
{
    if (node == nullptr)
        return 0;
    std::int32_t found = 0;
    KSV3_d_node* own = node->d_node();
    if (own != nullptr)
        KSV3_record_counted(found, count, nodes, pointers, own, own->frustum_pointer());
    const KSV3_g_node* geometry = node->geometry_node();
    KSV3_partition* partition = geometry != nullptr ? geometry->partition() : nullptr;
    if (partition == nullptr)
        return found;
    for (KSV3_v_node_list* list :
         {partition->dimension_list(), partition->info_dimension_list(), partition->ignore_dimension_list(),
          partition->pruned_dimension_list(), partition->dormant_d_list()})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            KSV3_d_node* dimension = static_cast<KSV3_v_node*>(it.cur())->dnode();
            if (dimension == nullptr || dimension == own || dimension->system(false))
                continue;
            KSV3_p_node* first = nullptr;
            KSV3_p_node* second = nullptr;
            parameter_ends(*dimension, first, second);
            if (first == node || second == node)
                KSV3_record_counted(found, count, nodes, pointers, dimension, dimension->frustum_pointer());
        }
    return found;
}

std::int32_t KSV3_graph_api::get_d_of_v(KSV3_variable_g_node* node, KSV3_d_node** dimension, void** pointer) const
{
    KSV3_v_node* driver = node != nullptr ? node->variable_v() : nullptr;
    KSV3_d_node* found = driver != nullptr ? driver->dnode() : nullptr;
    return single(found, found != nullptr ? found->frustum_pointer() : nullptr, dimension, pointer);
}

std::int32_t KSV3_graph_api::get_r_of_v(KSV3_variable_g_node* node, KSV3_r_node** transform, void** pointer) const
{
    KSV3_v_node* driver = node != nullptr ? node->variable_v() : nullptr;
    KSV3_r_node* found = driver != nullptr ? driver->rnode() : nullptr;
    return single(found, found != nullptr ? found->frustum_pointer() : nullptr, transform, pointer);
}

std::int32_t KSV3_graph_api::get_v_of_d(KSV3_v_node* node, KSV3_variable_g_node** variable, void** pointer) const
{
    KSV3_variable_g_node* found = node != nullptr ? variable_of(*node) : nullptr;
    return single(found, found != nullptr ? found->frustum_pointer() : nullptr, variable, pointer);
}

std::int32_t KSV3_graph_api::get_g_of_p(KSV3_p_node* node, KSV3_basic_g_node** geometry, void** pointer) const
{
    KSV3_basic_g_node* found = node != nullptr ? node->geometry_node() : nullptr;
    return single(found, found != nullptr ? found->application_pointer() : nullptr, geometry, pointer);
}

std::int32_t KSV3_graph_api::get_g_of_r(KSV3_r_node* node, KSV3_basic_g_node** geometry, void** pointer) const
{
    KSV3_basic_g_node* found = node != nullptr ? node->measured_node() : nullptr;
    return single(found, found != nullptr ? found->application_pointer() : nullptr, geometry, pointer);
}

std::int32_t KSV3_graph_api::get_p_of_d(KSV3_d_node* node, std::int32_t count, KSV3_p_node** nodes,
                                        void** pointers) const
{
    if (node == nullptr)
        return 0;
    std::int32_t found = 0;
    for (const KSV3_h_node* end : {node->end_a(), node->end_o()}) {
        KSV3_p_node* parameter = end != nullptr ? end->p_node() : nullptr;
        if (parameter != nullptr && !parameter->internal())
            KSV3_record_counted(found, count, nodes, pointers, parameter, parameter->application_pointer());
    }
    return found;
}

std::int32_t KSV3_graph_api::get_p_of_g(KSV3_basic_g_node* node, std::int32_t count, KSV3_p_node** nodes,
                                        void** pointers) const
{
    if (node == nullptr)
        return 0;
    std::int32_t found = 0;
    for (KSV3_node_list* list : {node->h_list(), node->pruned_h_list(), node->dormant_h_list()})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            KSV3_p_node* parameter = static_cast<KSV3_h_node*>(it.cur())->p_node();
            if (parameter != nullptr && parameter->application_pointer() != nullptr)
                KSV3_record_counted(found, count, nodes, pointers, parameter, parameter->application_pointer());
        }
    return found;
}

std::int32_t KSV3_graph_api::get_r_of_g(KSV3_basic_g_node* node, std::int32_t count, KSV3_r_node** nodes,
                                        void** pointers) const
{
    KSV3_partition* partition = node != nullptr ? node->partition() : nullptr;
    if (partition == nullptr)
        return 0;
    std::int32_t found = 0;
    for (KSV3_v_node_list* list : {partition->radius_list(), partition->dormant_r_list()})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            KSV3_r_node* transform = static_cast<KSV3_v_node*>(it.cur())->rnode();
            if (transform != nullptr && transform->measured_node() == node && !transform->system(false) &&
                transform->frustum_pointer() != nullptr)
                KSV3_record_counted(found, count, nodes, pointers, transform, transform->frustum_pointer());
        }
    return found;
}
