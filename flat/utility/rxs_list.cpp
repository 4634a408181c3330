#include "flat/utility/rxs_list.h"

// RXS_listnode

RXS_listnode::RXS_listnode(RXS_list* list, RXS_listnode* before) : m_owner(list)
{
    insert(before);
}

void RXS_listnode::erase()
{
    unlink();
    delete this;
}

void RXS_listnode::insert(RXS_listnode* before)
{
    if (before)
        link_before(before);
    else
        link_at_front();
}

void RXS_listnode::link_before(RXS_listnode* b)
{
    m_owner = b->m_owner;
    m_next = b;
    m_prev = b->m_prev;
    b->m_prev = this;
    m_prev->m_next = this;
}

void RXS_listnode::link_at_front()
{
    RXS_listnode* head = m_owner->m_head;
    if (head) {
        link_before(head);
    } else {
        m_next = this;
        m_prev = this;
    }
    m_owner->m_head = this;
}

void RXS_listnode::unlink()
{
    if (m_next == this) {
        m_owner->m_head = nullptr;
        return;
    }
    m_prev->m_next = m_next;
    m_next->m_prev = m_prev;
    if (m_owner->m_head == this)
        m_owner->m_head = m_next;
}

void RXS_listnode::move_to_head()
{
    unlink();
    link_at_front();
}

void RXS_listnode::move_to_tail()
{
    move_to_head();
    m_owner->m_head = m_owner->m_head->m_next;
}

void RXS_listnode::move_to_list(RXS_list* list, RXS_listnode* before)
{
    unlink();
    set_owner(list);
    insert(before);
}

bool RXS_listnode::is_head() const
{
    return m_owner->m_head == this;
}

bool RXS_listnode::is_tail() const
{
    return m_owner->tail() == this;
}

bool RXS_listnode::check() const
{
    return m_prev && m_next && m_owner && m_prev->m_next == this && m_next->m_prev == this &&
           m_prev->m_owner == m_owner && m_next->m_owner == m_owner;
}

// RXS_list

int RXS_list::count() const
{
    int n = 0;
    for (RXS_list_iter it(this); it.cur(); it.next())
        ++n;
    return n;
}

void RXS_list::move_to_list(RXS_list* target)
{
    if (target == this)
        return;
    while (m_head) {
        RXS_listnode* node = m_head;
        node->unlink();
        node->set_owner(target);
        if (target->m_head) {
            node->link_before(target->m_head);
        } else {
            node->link_at_front();
        }
    }
}

bool RXS_list::check() const
{
    for (RXS_list_iter it(this); it.cur(); it.next())
        if (!it->check() || it->owner() != this)
            return false;
    return true;
}

// RXS_list_iter

RXS_list_iter& RXS_list_iter::first()
{
    m_current = m_list->head();
    return *this;
}

RXS_list_iter& RXS_list_iter::next()
{
    if (m_current) {
        m_current = m_current->next();
        if (m_current == m_list->head())
            m_current = nullptr;
    }
    return *this;
}

bool RXS_list_iter::check() const
{
    return m_current ? m_current->owner() == m_list : m_list != nullptr;
}
