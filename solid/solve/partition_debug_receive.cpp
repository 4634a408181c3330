#include "solid/api/ksv3_globals.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/node_flags.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/si_node.h"
#include "solid/solve/partition.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<KSV3_node*> nodes_of(const KSV3_node_list& list)
{
    std::vector<KSV3_node*> nodes;
    for (KSV3_node_iter it(&list); it.cur() != nullptr; it.next())
        nodes.push_back(it.cur());
    return nodes;
}

// Orders a list by its nodes' ordering indices: indexed nodes first, in
// ascending index (the first node met keeps a shared index), the others
// after them in their previous order; every index is cleared. A list
// without indices is reversed.
void order_by_index(KSV3_node_list* list, KSV3_ksv_globals* globals)
{
    if (list == nullptr)
        return;
    const std::vector<KSV3_node*> nodes = nodes_of(*list);
    std::int32_t largest = 0;
    for (const KSV3_node* node : nodes)
        largest = std::max(largest, node->int_value(globals));
    if (largest == 0) {
        for (KSV3_node* node : nodes)
            node->move_to_head();
        return;
    }
    std::vector<KSV3_node*> slots(static_cast<std::size_t>(largest) + 1, nullptr);
    for (KSV3_node* node : nodes) {
        const std::int32_t index = node->int_value(globals);
        if (index > 0 && slots[static_cast<std::size_t>(index)] == nullptr)
            slots[static_cast<std::size_t>(index)] = node;
        node->set_int(globals, 0);
    }
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot)
        if (*slot != nullptr)
            (*slot)->move_to_head();
}

// Older versions mirror the range of creation numbers that the indexed
// nodes span.
void set_creation_numbers_from_100(const KSV3_node_list& unknown, KSV3_ksv_globals* globals)
{
    std::int32_t low = 0;
    std::int32_t high = 0;
    const std::vector<KSV3_node*> nodes = nodes_of(unknown);
    for (const KSV3_node* node : nodes)
        if (node->int_value(globals) != 0) {
            const std::int32_t c = node->creation_number();
            low = low == 0 ? c : std::min(low, c);
            high = std::max(high, c);
        }
    for (KSV3_node* node : nodes) {
        const std::int32_t c = node->creation_number();
        if (c >= low && c <= high)
            node->set_creation_number(high + low - c);
    }
}

// Later versions lift the indexed nodes' creation numbers above every
// other node's, and the system's counter above them.
void set_creation_numbers_from_171(const KSV3_node_list& unknown, KSV3_ksv_globals* globals)
{
    bool any = false;
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::int32_t top = 0;
    const std::vector<KSV3_node*> nodes = nodes_of(unknown);
    for (const KSV3_node* node : nodes) {
        const std::int32_t c = node->creation_number();
        if (node->int_value(globals) == 0) {
            top = std::max(top, c);
        } else {
            low = any ? std::min(low, c) : c;
            high = any ? std::max(high, c) : c;
            any = true;
        }
    }
    const std::int32_t shift = top - low + 1;
    if (any && shift > 0) {
        for (KSV3_node* node : nodes)
            if (node->int_value(globals) != 0)
                node->set_creation_number(node->creation_number() + shift);
        high += shift;
    }
    KSV3_ksv_partition_globals& counter = *globals->ksv_partition_globals();
    while (counter.last_creation_number() < high)
        counter.next_creation_number();
}

// A geometry node's own lists: its links, pruned links and, for a set,
// its members' instances.
void order_node_lists(KSV3_basic_g_node& node, KSV3_ksv_globals* globals)
{
    order_by_index(node.h_list(), globals);
    order_by_index(node.pruned_h_list(), globals);
    if (KSV3_set_g_node* set = node.set_gnode()) {
        order_by_index(&set->si_list(), globals);
        order_by_index(&set->dormant_si_list(), globals);
    }
}

void clear_int(KSV3_node* node, KSV3_ksv_globals* globals)
{
    if (node != nullptr)
        node->reset_int(globals);
}

} // namespace

void KSV3_partition::process_debug_receive(std::int32_t version, bool)
{
    KSV3_ksv_globals* globals = m_globals;
    KSV3_reserve_ints(globals);
    if (version > 170)
        set_creation_numbers_from_171(m_unknown_list, globals);
    else
        set_creation_numbers_from_100(m_unknown_list, globals);
    if (version > 138) {
        for (KSV3_g_node_list* list : {&m_unknown_list, &m_dormant_list}) {
            order_by_index(list, globals);
            for (KSV3_node* node : nodes_of(*list))
                order_node_lists(*static_cast<KSV3_basic_g_node*>(node), globals);
        }
        for (KSV3_v_node_list* list :
             {&m_dimension_list, &m_dormant_d_list, &m_radius_list, &m_dormant_r_list, &m_equation_list,
              &m_dormant_e_list})
            order_by_index(list, globals);
    } else if (version < 132) {
        // Reversed without looking at the indices.
        for (KSV3_node_list* list : std::initializer_list<KSV3_node_list*>{&m_unknown_list, &m_dimension_list,
                                                                           &m_radius_list})
            for (KSV3_node* node : nodes_of(*list))
                node->move_to_head();
    } else {
        for (KSV3_node_list* list : std::initializer_list<KSV3_node_list*>{&m_unknown_list, &m_dimension_list,
                                                                           &m_radius_list})
            order_by_index(list, globals);
        for (KSV3_node* node : nodes_of(m_unknown_list))
            order_by_index(static_cast<KSV3_basic_g_node*>(node)->h_list(), globals);
        for (KSV3_node* node : nodes_of(m_dimension_list))
            if (KSV3_d_node* d = static_cast<KSV3_v_node*>(node)->dnode())
                for (KSV3_h_node* end : {d->end_a(), d->end_o()})
                    if (end != nullptr && end->int_value(globals) == -1)
                        end->set_int(globals, 0);
    }
    KSV3_release_ints(globals);
    KSV3_release_flags(globals);
    // Every ordering index goes back to 0, reserved while it is cleared.
    KSV3_reserve_ints(globals);
    for (KSV3_g_node_list* list : {&m_unknown_list, &m_dormant_list, &m_resolved_list, &m_unresolved_list})
        for (KSV3_node* node : nodes_of(*list)) {
            node->reset_int(globals);
            if (KSV3_g_node* geometry = static_cast<KSV3_basic_g_node*>(node)->gnode())
                clear_int(geometry->si_node(false), globals);
        }
    for (KSV3_v_node_list* list : {&m_dimension_list, &m_dormant_d_list})
        for (KSV3_node* node : nodes_of(*list)) {
            node->reset_int(globals);
            if (KSV3_d_node* d = static_cast<KSV3_v_node*>(node)->dnode()) {
                clear_int(d->end_a(), globals);
                clear_int(d->end_o(), globals);
            }
        }
    for (KSV3_v_node_list* list : {&m_radius_list, &m_dormant_r_list, &m_equation_list, &m_dormant_e_list})
        for (KSV3_node* node : nodes_of(*list))
            node->reset_int(globals);
    KSV3_release_ints(globals);
}
