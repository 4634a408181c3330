#include "solid/foundation/node.h"

#include "solid/foundation/node_list.h"

KSV3_node::KSV3_node(KSV3_node_list* list, KSV3_node* position)
{
    link(list, position);
}

KSV3_node& KSV3_node::operator=(const KSV3_node& other) noexcept
{
    m_list = other.m_list;
    m_next = other.m_next;
    m_prev = other.m_prev;
    m_flags = other.m_flags;
    m_int = other.m_int;
    m_list_position = other.m_list_position;
    return *this;
}

void KSV3_node::unlink() noexcept
{
    if (m_next == this) {
        m_list->m_head = nullptr;
        return;
    }
    m_prev->m_next = m_next;
    m_next->m_prev = m_prev;
    if (m_list->m_head == this)
        m_list->m_head = m_next;
}

void KSV3_node::link_before(KSV3_node* position) noexcept
{
    m_list = position->m_list;
    m_next = position;
    m_prev = position->m_prev;
    m_prev->m_next = this;
    position->m_prev = this;
}

void KSV3_node::link_as_head(KSV3_node_list* list) noexcept
{
    if (list->m_head == nullptr) {
        m_list = list;
        m_next = this;
        m_prev = this;
    } else {
        link_before(list->m_head);
    }
    list->m_head = this;
}

void KSV3_node::link(KSV3_node_list* list, KSV3_node* position) noexcept
{
    if (position != nullptr)
        link_before(position);
    else
        link_as_head(list);
    m_list->inc_count();
}

void KSV3_node::do_move_to_list(KSV3_node_list* list, KSV3_node* position)
{
    if (list == m_list && position == nullptr)
        return;
    KSV3_node_list* old = m_list;
    old->dec_count();
    unlink();
    old->node_removed(this);
    link(list, position);
}

void KSV3_node::insert_after(KSV3_node* node)
{
    link_before(node->m_next);
    m_list->inc_count();
}

void KSV3_node::erase()
{
    remove_node();
    delete this;
}

void KSV3_node::insert(KSV3_node* position)
{
    link(m_list, position);
}

void KSV3_node::remove_node()
{
    m_list->dec_count();
    unlink();
    m_list->node_removed(this);
}

void KSV3_node::move_to_head()
{
    KSV3_node_list* list = m_list;
    remove_node();
    link(list, nullptr);
}

void KSV3_node::move_to_tail()
{
    move_to_head();
    // The ring is unchanged; advancing head leaves this node last.
    m_list->m_head = m_next;
}

std::int32_t KSV3_node::list_index() const
{
    return m_list->index(this);
}

void KSV3_node::zero(KSV3_ksv_globals*) noexcept
{
    m_flags.reset_default_flags();
    m_int = 0;
}

bool KSV3_node::check() const noexcept
{
    return m_list != nullptr && m_next != nullptr && m_prev != nullptr && m_prev->m_next == this &&
           m_next->m_prev == this && m_next->m_list == m_prev->m_list;
}
