// The nodes a debug transmit writer collects from the graph, their
// numbering by list position and the partition filter.
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/foundation/node_flags.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/e_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/si_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/transmit_graph.h"
#include "solid/solve/partition.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int32_t variable_type = 24;

template <class Node> void sort_by_creation(Node** nodes, std::int32_t count)
{
    std::stable_sort(nodes, nodes + count,
                     [](const Node* a, const Node* b) { return a->creation_number() < b->creation_number(); });
}

// Each member of the list gets its 1-based position, or 0.
void number_list(KSV3_ksv_globals* globals, KSV3_node_list* list, bool numbered)
{
    if (list == nullptr)
        return;
    std::int32_t position = 0;
    for (KSV3_node_iter member(list); member.cur() != nullptr; member.next())
        member->set_int(globals, numbered ? ++position : 0);
}

std::int32_t partition_number_of(const KSV3_basic_g_node* node)
{
    const KSV3_partition* partition = node != nullptr ? node->partition() : nullptr;
    return partition != nullptr ? partition->tag() : 0;
}

} // namespace

void KSV3_debug_xmt::collect()
{
    delete_node_arrays();
    if (m_idim_sys != nullptr) {
        m_n_g_nodes = m_idim_sys->list_basic_g_nodes(0, nullptr, m_host_nodes_only, m_partition_number);
        m_g_nodes.reset(new KSV3_basic_g_node*[static_cast<std::size_t>(m_n_g_nodes)]);
        m_idim_sys->list_basic_g_nodes(m_n_g_nodes, m_g_nodes.get(), m_host_nodes_only, m_partition_number);
        sort_by_creation(m_g_nodes.get(), m_n_g_nodes);
        if (const KSV3_graph* graph = m_idim_sys->graph(); graph != nullptr) {
            m_n_d_nodes = graph->list_d_nodes(0, nullptr, nullptr, m_host_nodes_only);
            m_d_nodes.reset(new KSV3_d_node*[static_cast<std::size_t>(m_n_d_nodes)]);
            graph->list_d_nodes(m_n_d_nodes, m_d_nodes.get(), nullptr, m_host_nodes_only);
            sort_by_creation(m_d_nodes.get(), m_n_d_nodes);
        }
        list_e_and_r_nodes();
        sort_by_creation(m_e_nodes.get(), m_n_e_nodes);
        sort_by_creation(m_r_nodes.get(), m_n_r_nodes);
    }
    KSV3_reserve_ints(m_globals);
    set_node_ints_as_list_order(true);
    m_tag = 1;
}

void KSV3_debug_xmt::new_node_arrays(const Tarvo::ksv3::zq_stl::stack<KSV3_basic_g_node*, 4>& nodes)
{
    delete_node_arrays();
    m_n_g_nodes = static_cast<std::int32_t>(nodes.size());
    m_g_nodes.reset(new KSV3_basic_g_node*[static_cast<std::size_t>(m_n_g_nodes)]);
    // The stack indexes from its top: the first pushed is the last there.
    for (std::int32_t i = 0; i < m_n_g_nodes; ++i)
        m_g_nodes[i] = nodes[m_n_g_nodes - 1 - i];
    const KSV3_graph* graph = m_idim_sys != nullptr ? m_idim_sys->graph() : nullptr;
    if (graph == nullptr)
        return;
    m_n_d_nodes = graph->list_d_nodes(0, nullptr, nullptr, true);
    m_d_nodes.reset(new KSV3_d_node*[static_cast<std::size_t>(m_n_d_nodes)]);
    graph->list_d_nodes(m_n_d_nodes, m_d_nodes.get(), nullptr, true);
    list_e_and_r_nodes();
}

void KSV3_debug_xmt::list_e_and_r_nodes()
{
    const KSV3_graph* graph = m_idim_sys != nullptr ? m_idim_sys->graph() : nullptr;
    if (graph == nullptr)
        return;
    std::vector<KSV3_e_node*> equations;
    std::vector<KSV3_r_node*> radii;
    for (const KSV3_partition_share& share : graph->partitions()) {
        for (KSV3_node_iter it(share->equation_list()); it.cur() != nullptr; ++it)
            if (KSV3_e_node* e = static_cast<KSV3_v_node*>(it.cur())->enode())
                equations.push_back(e);
        for (KSV3_node_iter it(share->radius_list()); it.cur() != nullptr; ++it)
            if (KSV3_r_node* r = static_cast<KSV3_v_node*>(it.cur())->rnode())
                radii.push_back(r);
    }
    m_n_e_nodes = static_cast<std::int32_t>(equations.size());
    m_e_nodes.reset(new KSV3_e_node*[equations.size()]);
    std::copy(equations.begin(), equations.end(), m_e_nodes.get());
    m_n_r_nodes = static_cast<std::int32_t>(radii.size());
    m_r_nodes.reset(new KSV3_r_node*[radii.size()]);
    std::copy(radii.begin(), radii.end(), m_r_nodes.get());
}

void KSV3_debug_xmt::delete_node_arrays() noexcept
{
    m_g_nodes.reset();
    m_d_nodes.reset();
    m_e_nodes.reset();
    m_r_nodes.reset();
    m_n_g_nodes = 0;
    m_n_d_nodes = 0;
    m_n_e_nodes = 0;
    m_n_r_nodes = 0;
}

void KSV3_debug_xmt::set_node_ints_as_list_order(bool list_order)
{
    std::vector<KSV3_node*> nodes(m_g_nodes.get(), m_g_nodes.get() + m_n_g_nodes);
    KSV3_number_nodes_by_list_order(m_globals, nodes.data(), m_n_g_nodes, list_order);
    nodes.assign(m_d_nodes.get(), m_d_nodes.get() + m_n_d_nodes);
    KSV3_number_nodes_by_list_order(m_globals, nodes.data(), m_n_d_nodes, list_order);
    nodes.assign(m_e_nodes.get(), m_e_nodes.get() + m_n_e_nodes);
    KSV3_number_nodes_by_list_order(m_globals, nodes.data(), m_n_e_nodes, list_order);
    nodes.assign(m_r_nodes.get(), m_r_nodes.get() + m_n_r_nodes);
    KSV3_number_nodes_by_list_order(m_globals, nodes.data(), m_n_r_nodes, list_order);

    const bool numbered = list_order && m_graph != nullptr && m_graph->initialised();
    for (std::int32_t i = 0; i < m_n_g_nodes; ++i) {
        KSV3_basic_g_node* node = m_g_nodes[i];
        number_list(m_globals, node->h_list(), numbered);
        number_list(m_globals, node->pruned_h_list(), numbered);
        if (KSV3_variable_g_node* variable = node->variable_gnode())
            number_list(m_globals, variable->cf_list(), list_order);
        if (KSV3_set_g_node* set = node->set_gnode())
            number_set_instances(set, list_order);
    }
}

void KSV3_debug_xmt::number_set_instances(KSV3_set_g_node* set, bool list_order)
{
    // Once initialised the set's instance lists hold the members; before,
    // the k-th associated node's instance is numbered k.
    if (m_graph != nullptr && m_graph->initialised()) {
        number_list(m_globals, &set->si_list(), list_order);
        number_list(m_globals, &set->dormant_si_list(), list_order);
        return;
    }
    std::vector<KSV3_g_node*> nodes(static_cast<std::size_t>(set->get_assoc_g_nodes(0, nullptr, nullptr, false)));
    set->get_assoc_g_nodes(static_cast<std::int32_t>(nodes.size()), nodes.data(), nullptr, false);
    std::int32_t position = 0;
    for (const KSV3_g_node* node : nodes) {
        ++position;
        if (KSV3_si_node* instance = node->si_node(true))
            instance->set_int(m_globals, list_order ? position : 0);
    }
}

std::int32_t KSV3_debug_xmt::basic_g_node_list_pos(const KSV3_basic_g_node* node) const
{
    for (std::int32_t i = 0; i < m_n_g_nodes; ++i)
        if (m_g_nodes[i] == node)
            return i + 1;
    return 0;
}

std::int32_t KSV3_debug_xmt::var_g_node_list_pos(const KSV3_basic_g_node* node) const
{
    std::int32_t number = 0;
    for (std::int32_t i = 0; i < m_n_g_nodes; ++i) {
        if (m_g_nodes[i]->type() != variable_type)
            continue;
        ++number;
        if (m_g_nodes[i] == node)
            return number;
    }
    return 0;
}

bool KSV3_debug_xmt::wrong_partition(const KSV3_d_node* d) const
{
    if (m_partition_number == 0)
        return false;
    const KSV3_basic_g_node* const ends[] = {d->gact(), d->bgoth(), d->third_bgnode()};
    for (const KSV3_basic_g_node* end : ends)
        if (end != nullptr && partition_number_of(end) == m_partition_number)
            return false;
    return true;
}

bool KSV3_debug_xmt::wrong_partition(const KSV3_e_node* e) const
{
    if (m_partition_number == 0)
        return false;
    for (const KSV3_cf_node* term : e->terms()) {
        if (term == nullptr)
            break;
        if (partition_number_of(term->variable()) == m_partition_number)
            return false;
    }
    return true;
}

bool KSV3_debug_xmt::wrong_partition(const KSV3_r_node* r) const
{
    return m_partition_number != 0 && partition_number_of(r->measured_node()) != m_partition_number;
}

bool really_fixed(const KSV3_basic_g_node* node)
{
    if (node->preference_fixed())
        return false;
    if (node->fixed_type(true) == KSV3_FT_HOST_FIXED)
        return true;
    const KSV3_fixed_type type = node->fixed_type(false);
    return type == KSV3_FT_P_FIXED || type == KSV3_FT_SET_COPY_FIXED;
}
