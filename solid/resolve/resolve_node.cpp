#include "solid/resolve/resolve_node.h"

#include <algorithm>

KSV3_resolve_node::KSV3_resolve_node(KSV3_partition* partition, KSV3_resolve_node_list* list,
                                     const KSV3_resolve_case& c)
    : KSV3_node(list), m_partition(partition), m_case(c)
{
    move_to_tail();
}

namespace {
// std heaps put the greatest first: a comes after b when the comparison
// puts b first.
struct after {
    KSV3_resolve_node_heap::comparison compare;
    bool operator()(const KSV3_resolve_node* a, const KSV3_resolve_node* b) const { return compare(a, b) > 0; }
};
} // namespace

void KSV3_resolve_node_heap::insert(KSV3_resolve_node* node)
{
    m_entries.push_back(node);
    std::push_heap(m_entries.begin(), m_entries.end(), after{m_compare});
}

KSV3_resolve_node* KSV3_resolve_node_heap::remove_top()
{
    if (m_entries.empty())
        return nullptr;
    std::pop_heap(m_entries.begin(), m_entries.end(), after{m_compare});
    KSV3_resolve_node* top = m_entries.back();
    m_entries.pop_back();
    return top;
}

void KSV3_resolve_node_heap::heapify()
{
    std::make_heap(m_entries.begin(), m_entries.end(), after{m_compare});
}

void KSV3_resolve_node_heap::delete_all()
{
    for (KSV3_resolve_node* node : m_entries)
        node->erase();
    m_entries.clear();
}
