#include "solid/graph/h_node.h"

#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/p_node.h"

KSV3_h_node::KSV3_h_node(KSV3_d_node* dimension, KSV3_basic_g_node* geometry)
    : KSV3_node(geometry->h_list(), geometry->h_list()->head()), m_dimension(dimension), m_geometry(geometry),
      m_original(geometry), m_before_reassign(geometry), m_original_application(geometry)
{
    place_after_active(geometry->h_list());
}

void KSV3_h_node::erase()
{
    if (m_other != nullptr && m_other->m_other == this)
        m_other->m_other = nullptr;
    m_eff_fixed_od_result_cache.reset();
    KSV3_node::erase();
}

KSV3_h_node::~KSV3_h_node()
{
    if (m_p_node != nullptr)
        m_p_node->detach_h_node();
}

KSV3_g_node* KSV3_h_node::gnode() const noexcept
{
    return m_geometry->gnode();
}

void KSV3_h_node::reassign(KSV3_basic_g_node* geometry)
{
    m_before_reassign = m_geometry;
    m_geometry = geometry;
    place_by_state();
}

KSV3_partition* KSV3_h_node::partition() const
{
    return m_dimension->partition();
}

KSV3_set_g_node* KSV3_h_node::inside_set() const
{
    const KSV3_g_node* g = gnode();
    return g != nullptr ? g->set() : nullptr;
}

void KSV3_h_node::activate()
{
    if (m_state != redundant && m_state != passive)
        return;
    m_state = active;
    place_by_state();
}

void KSV3_h_node::passify()
{
    if (m_state != active && m_state != redundant)
        return;
    m_state = passive;
    place_by_state();
}

void KSV3_h_node::make_redundant()
{
    if (m_state != active)
        return;
    m_state = redundant;
    place_by_state();
}

void KSV3_h_node::remove_from_graph()
{
    if (m_state == removed)
        return;
    m_state = removed;
    place_by_state();
}

void KSV3_h_node::restore_to_graph()
{
    if (m_state != removed)
        return;
    m_state = active;
    place_by_state();
}

void KSV3_h_node::make_dormant()
{
    m_state = dormant;
    place_by_state();
}

void KSV3_h_node::make_non_dormant()
{
    if (m_state != dormant)
        return;
    m_state = active;
    place_by_state();
}

void KSV3_h_node::set_effective_fixed_active() noexcept
{
    m_effective_fixed = ef_active;
    if (m_other != nullptr)
        m_other->m_effective_fixed = ef_passive;
}

void KSV3_h_node::set_effective_fixed_redundant() noexcept
{
    m_effective_fixed = ef_redundant;
    if (m_other != nullptr)
        m_other->m_effective_fixed = ef_redundant;
}

bool KSV3_h_node::effective_fixed_active_passive() const noexcept
{
    return m_effective_fixed == ef_active && m_other != nullptr && m_other->m_effective_fixed == ef_passive;
}

void KSV3_h_node::place_by_state()
{
    switch (m_state) {
    case active:
    case redundant:
        place_after_active(m_geometry->h_list());
        break;
    case passive:
        place_at_tail(m_geometry->h_list());
        break;
    case removed:
        place_at_tail(m_geometry->verify_pruned_h_list());
        break;
    case dormant:
        place_at_tail(m_geometry->verify_dormant_h_list());
        break;
    }
}

void KSV3_h_node::place_after_active(KSV3_node_list* list)
{
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        if (link != this && link->m_state != active) {
            place_before(list, link);
            return;
        }
    }
    place_at_tail(list);
}

void KSV3_h_node::place_at_tail(KSV3_node_list* list)
{
    if (owner() == list && next() == list->head() && list->head() != this)
        return;
    if (owner() == list && list->count() == 1)
        return;
    if (owner() != list) {
        move_to_list(list, list->empty() ? nullptr : list->head());
        return;
    }
    remove_node();
    insert(list->head());
}

void KSV3_h_node::place_before(KSV3_node_list* list, KSV3_node* position)
{
    if (owner() == list && next() == position && list->head() != position)
        return;
    if (owner() != list) {
        move_to_list(list, list->head() == position ? nullptr : position);
        return;
    }
    remove_node();
    insert(list->head() == position ? nullptr : position);
}

void KSV3_active_h_node_iter::first() noexcept
{
    m_current = nullptr;
    if (m_list == nullptr || m_list->empty())
        return;
    auto* head = static_cast<KSV3_h_node*>(m_list->head());
    if (head->state() == KSV3_h_node::active)
        m_current = head;
}

void KSV3_active_h_node_iter::next() noexcept
{
    if (m_current == nullptr)
        return;
    auto* successor = static_cast<KSV3_h_node*>(m_current->next());
    m_current = successor == m_list->head() || successor->state() != KSV3_h_node::active ? nullptr : successor;
}

bool KSV3_active_h_node_iter::check() const noexcept
{
    return m_list != nullptr &&
           (m_current == nullptr || (m_current->state() == KSV3_h_node::active && m_current->owner() == m_list));
}
