#include "solid/api/partition_lists.h"

#include "solid/foundation/node_list.h"
#include "solid/graph/e_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/solve/partition.h"

#include <initializer_list>

namespace {

template <class Node>
void record(std::int32_t& found, std::int32_t count, Node** nodes, void** pointers, Node* node, void* pointer)
{
    if (found < count) {
        if (nodes != nullptr)
            nodes[found] = node;
        if (pointers != nullptr)
            pointers[found] = pointer;
    }
    ++found;
}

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
                record(found, count, nodes, pointers, node, v->frustum_pointer());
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
                record(found, count, nodes, pointers, variable, variable->frustum_pointer());
        }
    return found;
}
