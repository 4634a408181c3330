#include "solid/api/partition_lists.h"

#include "solid/api/counted_output.h"
#include "solid/foundation/node_list.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/e_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/si_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/resolve/res_bias_comp.h"
#include "solid/solve/partition.h"

#include <initializer_list>

namespace {

bool listed(const KSV3_v_node& node)
{
    if (node.imported_system())
        return false;
    return node.imported() || (!node.system(false) && node.frustum_pointer() != nullptr);
}

// The nodes of the lists that convert tells apart, in list order.
template <class Node, class Convert>
std::int32_t list_v_kind(std::initializer_list<KSV3_v_node_list*> lists, std::int32_t count, Node** nodes,
                         void** pointers, Convert convert)
{
    std::int32_t found = 0;
    for (KSV3_v_node_list* list : lists)
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            auto* v = static_cast<KSV3_v_node*>(it.cur());
            Node* node = convert(*v);
            if (node != nullptr && listed(*v))
                KSV3_record_counted(found, count, nodes, pointers, node, v->frustum_pointer());
        }
    return found;
}

} // namespace

std::int32_t KSV3_list_partition_e_nodes(const KSV3_partition& partition, std::int32_t count, KSV3_e_node** nodes,
                                         void** pointers)
{
    auto& p = const_cast<KSV3_partition&>(partition); // the list accessors are not const; nothing changes
    return list_v_kind(
        {p.equation_list(), p.dormant_e_list()}, count, nodes, pointers,
        [](KSV3_v_node& v) { return v.enode(); });
}

std::int32_t KSV3_list_partition_r_nodes(const KSV3_partition& partition, std::int32_t count, KSV3_r_node** nodes,
                                         void** pointers)
{
    auto& p = const_cast<KSV3_partition&>(partition);
    return list_v_kind(
        {p.radius_list(), p.dormant_r_list()}, count, nodes, pointers,
        [](KSV3_v_node& v) { return v.rnode(); });
}

std::int32_t KSV3_list_partition_v_nodes(const KSV3_partition& partition, std::int32_t count,
                                         KSV3_variable_g_node** nodes, void** pointers)
{
    auto& p = const_cast<KSV3_partition&>(partition);
    std::int32_t found = 0;
    for (KSV3_g_node_list* list : {p.unknown_list(), p.resolved_list(), p.unresolved_list(), p.unresolvable_list(),
                                   p.ignore_list(), p.dormant_list()})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
            KSV3_variable_g_node* variable = node->variable_gnode();
            if (variable != nullptr && !variable->system(false) && variable->frustum_pointer() != nullptr)
                KSV3_record_counted(found, count, nodes, pointers, variable, variable->frustum_pointer());
        }
    return found;
}

namespace {

// Calls visit for every geometry node of the partition's geometry lists.
template <class Visit> void for_each_geometry(const KSV3_partition& partition, Visit visit)
{
    auto& p = const_cast<KSV3_partition&>(partition);
    for (KSV3_g_node_list* list : {p.unknown_list(), p.resolved_list(), p.unresolved_list(), p.unresolvable_list(),
                                   p.ignore_list(), p.dormant_list()})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it)
            visit(*static_cast<KSV3_basic_g_node*>(it.cur()));
}

// A node of the host's own: not the solver's, not a partition copy, and
// with a host pointer.
bool host_node(const KSV3_basic_g_node& node)
{
    if (node.system(false) || node.application_pointer() == nullptr)
        return false;
    const KSV3_g_node* geometry = const_cast<KSV3_basic_g_node&>(node).gnode();
    return geometry == nullptr || !geometry->copy_data().created_in_partitioning();
}

bool biased(const KSV3_res_bias_comp* record, std::int32_t mask)
{
    if (record == nullptr)
        return false;
    return ((mask & 1) != 0 && record->original_user_bias(KSV3_RES_BIAS_STRONG) != 0.0) ||
           ((mask & 2) != 0 && record->original_user_bias(KSV3_RES_BIAS_WEAK) != 0.0);
}

// Calls visit for every parameter node on the links of the geometry.
template <class Visit> void for_each_parameter(const KSV3_basic_g_node& geometry, Visit visit)
{
    for (const KSV3_node_list* list : {geometry.h_list(), static_cast<const KSV3_node_list*>(geometry.pruned_h_list()),
                                       static_cast<const KSV3_node_list*>(geometry.dormant_h_list())})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it)
            if (KSV3_p_node* parameter = static_cast<KSV3_h_node*>(it.cur())->p_node(); parameter != nullptr)
                visit(*parameter);
}

} // namespace

bool KSV3_any_user_bias_set(const KSV3_basic_g_node& node, std::int32_t mask)
{
    if (biased(node.real_res_bias(), mask))
        return true;
    const KSV3_g_node* geometry = const_cast<KSV3_basic_g_node&>(node).dynamic_cast_gnode();
    if (geometry == nullptr)
        return false;
    for (std::int32_t c = KSV3_BIAS_COMPONENT_WHOLE; c <= KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2; ++c)
        if (biased(geometry->real_user_res_bias(static_cast<KSV3_bias_component>(c)), mask))
            return true;
    return false;
}

std::int32_t KSV3_list_partition_p_nodes(const KSV3_partition& partition, std::int32_t count, KSV3_p_node** nodes,
                                         void** pointers)
{
    std::int32_t found = 0;
    for_each_geometry(partition, [&](const KSV3_basic_g_node& geometry) {
        for_each_parameter(geometry, [&](KSV3_p_node& parameter) {
            if (parameter.application_pointer() != nullptr)
                KSV3_record_counted(found, count, nodes, pointers, &parameter, parameter.application_pointer());
        });
    });
    return found;
}

std::int32_t KSV3_list_partition_passive_g_nodes(const KSV3_partition& partition, std::int32_t count,
                                                 KSV3_basic_g_node** nodes, void** pointers)
{
    std::int32_t found = 0;
    for_each_geometry(partition, [&](KSV3_basic_g_node& node) {
        const KSV3_g_node* geometry = node.gnode();
        const KSV3_si_node* membership = geometry != nullptr ? geometry->si_node(true) : nullptr;
        if (membership != nullptr && membership->state() == KSV3_si_node::passive && host_node(node))
            KSV3_record_counted(found, count, nodes, pointers, &node, node.application_pointer());
    });
    return found;
}

std::int32_t KSV3_list_partition_biased_g_nodes(const KSV3_partition& partition, std::int32_t mask, std::int32_t count,
                                                KSV3_basic_g_node** nodes, void** pointers)
{
    std::int32_t found = 0;
    for_each_geometry(partition, [&](KSV3_basic_g_node& node) {
        if ((node.gnode() != nullptr || node.set_gnode() != nullptr) && host_node(node) &&
            KSV3_any_user_bias_set(node, mask))
            KSV3_record_counted(found, count, nodes, pointers, &node, node.application_pointer());
    });
    return found;
}

std::int32_t KSV3_list_partition_biased_p_nodes(const KSV3_partition& partition, std::int32_t mask, std::int32_t count,
                                                KSV3_p_node** nodes, void** pointers)
{
    std::int32_t found = 0;
    for_each_geometry(partition, [&](const KSV3_basic_g_node& geometry) {
        for_each_parameter(geometry, [&](KSV3_p_node& parameter) {
            if (!parameter.internal() && host_node(parameter) && KSV3_any_user_bias_set(parameter, mask))
                KSV3_record_counted(found, count, nodes, pointers, &parameter, parameter.application_pointer());
        });
    });
    return found;
}

std::int32_t KSV3_list_partition_biased_v_nodes(const KSV3_partition& partition, std::int32_t mask, std::int32_t count,
                                                KSV3_variable_g_node** nodes, void** pointers)
{
    std::int32_t found = 0;
    for_each_geometry(partition, [&](KSV3_basic_g_node& node) {
        KSV3_variable_g_node* variable = node.variable_gnode();
        if (variable != nullptr && host_node(node) && KSV3_any_user_bias_set(node, mask))
            KSV3_record_counted(found, count, nodes, pointers, variable, variable->frustum_pointer());
    });
    return found;
}
