#include "solid/foundation/node_list.h"

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/foundation/lehmer_random.h"
#include "solid/foundation/node.h"

#include <utility>
#include <vector>

KSV3_node_list::KSV3_node_list(const char*, std::int32_t) noexcept {}

std::int32_t KSV3_node_list::index(const KSV3_node* node) const
{
    std::int32_t position = 1;
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next(), ++position)
        if (it.cur() == node)
            return position;
    return 0;
}

void KSV3_node_list::move_to_list(KSV3_node_list* other)
{
    if (other == this)
        return;
    while (m_head != nullptr)
        m_head->move_to_list(other);
}

void KSV3_node_list::erase_list_members()
{
    while (m_head != nullptr)
        m_head->erase();
}

void KSV3_node_list::zero(KSV3_ksv_globals* globals)
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next())
        it->zero(globals);
}

void KSV3_node_list::shuffle(KSV3_ksv_globals* globals, bool swap_creation_numbers)
{
    if (m_head == nullptr || m_count < 2)
        return;
    std::int32_t* state = globals->ksv_globals()->random_state();
    std::vector<KSV3_node*> nodes;
    nodes.reserve(static_cast<std::size_t>(m_count));
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next())
        nodes.push_back(it.cur());
    const int n = static_cast<int>(nodes.size());
    for (int k = n; k >= 1; --k)
        std::swap(nodes[static_cast<std::size_t>(KSV3_random_index(state, k))], nodes[static_cast<std::size_t>(k - 1)]);
    for (KSV3_node* node : nodes)
        node->move_to_tail();
    if (!swap_creation_numbers)
        return;
    for (int k = n; k >= 1; --k) {
        KSV3_node* a = nodes[static_cast<std::size_t>(k - 1)];
        KSV3_node* b = nodes[static_cast<std::size_t>(KSV3_random_index(state, k))];
        const std::int32_t number = a->creation_number();
        a->set_creation_number(b->creation_number());
        b->set_creation_number(number);
    }
}

bool KSV3_node_list::check() const
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next())
        if (it->owner() != this || !it->check())
            return false;
    return true;
}

KSV3_node_iter::KSV3_node_iter(const KSV3_node_list* list) noexcept
    : m_list(list), m_current(list != nullptr ? list->head() : nullptr)
{
}

void KSV3_node_iter::next() noexcept
{
    if (m_current == nullptr)
        return;
    m_current = m_current->next();
    if (m_current == m_list->head())
        m_current = nullptr;
}

void KSV3_node_iter::first() noexcept
{
    m_current = m_list != nullptr ? m_list->head() : nullptr;
}

bool KSV3_node_iter::check() const noexcept
{
    return m_list != nullptr && (m_current == nullptr || m_current->owner() == m_list);
}
