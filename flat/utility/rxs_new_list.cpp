#include "flat/utility/rxs_new_list.h"

#include <cstdint>

// RXS_new_listnode

void RXS_new_listnode::erase()
{
    if (m_owner)
        m_owner->unlink_node(this);
    delete this;
}

void* RXS_new_listnode::item_of(const RXS_new_listnode* node) const
{
    return m_owner ? m_owner->node_to_item(node) : nullptr;
}

void* RXS_new_listnode::next() const
{
    return item_of(m_next);
}

void* RXS_new_listnode::prev() const
{
    return item_of(m_prev);
}

bool RXS_new_listnode::is_head() const
{
    return m_owner && m_owner->m_head == this;
}

bool RXS_new_listnode::is_tail() const
{
    return m_owner && m_owner->m_tail == this;
}

void RXS_new_listnode::move_to_head()
{
    RXS_new_list* list = m_owner;
    list->unlink_node(this);
    if (list->m_head)
        list->link_before(this, list->m_head);
    else
        list->link_at_end(this);
}

void RXS_new_listnode::move_to_tail()
{
    m_owner->unlink_node(this);
    m_owner->link_at_end(this);
}

void RXS_new_listnode::move_to_list(RXS_new_list* list, RXS_new_listnode* before)
{
    const int old_offset = m_owner ? m_owner->m_offset : (list ? list->m_offset : 0);
    char* item = reinterpret_cast<char*>(this) - old_offset;
    void* before_item = before ? reinterpret_cast<char*>(before) - old_offset : nullptr;
    if (m_owner)
        m_owner->remove_node(this);
    if (list)
        list->insert(item, before_item);
}

void RXS_new_listnode::nullify_links()
{
    m_owner = nullptr;
    m_next = nullptr;
    m_prev = nullptr;
}

bool RXS_new_listnode::check() const
{
    if (!m_owner)
        return false;
    // The node of a null item sits at the address equal to the offset.
    const auto null_item_node =
        reinterpret_cast<const RXS_new_listnode*>(static_cast<std::intptr_t>(m_owner->m_offset));
    if (!m_owner->m_open && (!m_next || !m_prev || m_next == null_item_node || m_prev == null_item_node))
        return false;
    if (m_next && (m_next->m_prev != this || m_next->m_owner != m_owner))
        return false;
    return !m_prev || (m_prev->m_next == this && m_prev->m_owner == m_owner);
}

// RXS_new_list

RXS_new_list::RXS_new_list(int offset) : m_offset(offset) {}

RXS_new_list::~RXS_new_list()
{
    RXS_new_listnode* node = m_head;
    while (node) {
        RXS_new_listnode* next = following(node);
        node->nullify_links();
        node = next;
    }
}

RXS_new_listnode* RXS_new_list::item_to_node(const void* item) const
{
    if (!item)
        return nullptr;
    return reinterpret_cast<RXS_new_listnode*>(const_cast<char*>(static_cast<const char*>(item)) + m_offset);
}

void* RXS_new_list::node_to_item(const RXS_new_listnode* node) const
{
    if (!node)
        return nullptr;
    return const_cast<char*>(reinterpret_cast<const char*>(node)) - m_offset;
}

RXS_new_listnode* RXS_new_list::following(const RXS_new_listnode* node) const
{
    return node == m_tail ? nullptr : node->m_next;
}

int RXS_new_list::count() const
{
    int n = 0;
    for (const RXS_new_listnode* node = m_head; node; node = following(node))
        ++n;
    return n;
}

bool RXS_new_list::contains(const void* item) const
{
    return item && item_to_node(item)->m_owner == this;
}

void RXS_new_list::set_open(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    if (!m_head)
        return;
    if (open) {
        m_tail = m_head->m_prev;
        m_head->m_prev = nullptr;
        m_tail->m_next = nullptr;
    } else {
        m_head->m_prev = m_tail;
        m_tail->m_next = m_head;
    }
}

void RXS_new_list::link_at_end(RXS_new_listnode* node)
{
    node->m_owner = this;
    if (!m_head) {
        m_head = m_tail = node;
        node->m_next = node->m_prev = m_open ? nullptr : node;
        return;
    }
    node->m_prev = m_tail;
    m_tail->m_next = node;
    if (m_open) {
        node->m_next = nullptr;
    } else {
        node->m_next = m_head;
        m_head->m_prev = node;
    }
    m_tail = node;
}

void RXS_new_list::link_before(RXS_new_listnode* node, RXS_new_listnode* before)
{
    node->m_owner = this;
    node->m_next = before;
    node->m_prev = before->m_prev;
    before->m_prev = node;
    if (node->m_prev)
        node->m_prev->m_next = node;
    if (before == m_head)
        m_head = node;
}

void RXS_new_list::link_after(RXS_new_listnode* node, RXS_new_listnode* after)
{
    node->m_owner = this;
    node->m_prev = after;
    node->m_next = after->m_next;
    after->m_next = node;
    if (node->m_next)
        node->m_next->m_prev = node;
    if (after == m_tail)
        m_tail = node;
}

void RXS_new_list::append(void* item)
{
    link_at_end(item_to_node(item));
}

void RXS_new_list::insert(void* item, void* before)
{
    if (before)
        link_before(item_to_node(item), item_to_node(before));
    else
        append(item);
}

void RXS_new_list::insert_after(void* item, void* after)
{
    if (after)
        link_after(item_to_node(item), item_to_node(after));
    else if (m_head)
        link_before(item_to_node(item), m_head);
    else
        append(item);
}

void RXS_new_list::unlink_node(RXS_new_listnode* node)
{
    if (node->m_next == node || (node == m_head && node == m_tail)) {
        m_head = m_tail = nullptr;
        return;
    }
    if (node->m_prev)
        node->m_prev->m_next = node->m_next;
    if (node->m_next)
        node->m_next->m_prev = node->m_prev;
    if (node == m_head)
        m_head = node->m_next;
    if (node == m_tail)
        m_tail = node->m_prev;
}

void RXS_new_list::remove_node(RXS_new_listnode* node)
{
    unlink_node(node);
    node->nullify_links();
}

void RXS_new_list::remove(void* item)
{
    remove_node(item_to_node(item));
}

void RXS_new_list::unlink(void* item)
{
    unlink_node(item_to_node(item));
}

void RXS_new_list::rotate(void* item)
{
    if (m_open || !contains(item))
        return;
    m_head = item_to_node(item);
    m_tail = m_head->m_prev;
}

void RXS_new_list::invert()
{
    RXS_new_list reversed(m_offset);
    reversed.m_open = m_open;
    while (m_head) {
        RXS_new_listnode* node = m_head;
        unlink_node(node);
        reversed.link_at_end(node);
    }
    while (reversed.m_head) {
        RXS_new_listnode* node = reversed.m_head;
        reversed.unlink_node(node);
        if (m_head)
            link_before(node, m_head);
        else
            link_at_end(node);
    }
}

void RXS_new_list::move_to_list(RXS_new_list* target)
{
    if (target == this)
        return;
    while (m_head) {
        void* item = head();
        remove_node(m_head);
        target->insert(item, target->head());
    }
}

void RXS_new_list::erase_all_items(void (*erase)(void* item))
{
    if (!m_head || !erase)
        return;
    while (m_head) {
        RXS_new_listnode* node = m_head;
        unlink_node(node);
        node->m_owner = nullptr;
        erase(node_to_item(node));
    }
}

void RXS_new_list::unlink_all_items(void (*visit)(void* item))
{
    while (m_head) {
        RXS_new_listnode* node = m_head;
        unlink_node(node);
        if (visit)
            visit(node_to_item(node));
        node->nullify_links();
    }
}

bool RXS_new_list::check() const
{
    for (const RXS_new_listnode* node = m_head; node; node = following(node))
        if (!node->check() || node->m_owner != this)
            return false;
    return true;
}

// RXS_new_list_iter

RXS_new_list_iter::RXS_new_list_iter(const RXS_new_list* list) : RXS_new_list_iter(list, nullptr, nullptr) {}

RXS_new_list_iter::RXS_new_list_iter(const RXS_new_list* list, void* from, void* to) : m_list(list)
{
    set_range(from, to);
}

void RXS_new_list_iter::set_range(void* from, void* to)
{
    if (!m_list || m_list->empty()) {
        m_start = m_end = nullptr;
        return;
    }
    m_start = from ? m_list->item_to_node(from) : m_list->head_node();
    m_end = to ? m_list->item_to_node(to) : m_list->tail_node();
}

void* RXS_new_list_iter::cur() const
{
    return m_list ? m_list->node_to_item(m_current) : nullptr;
}

bool RXS_new_list_iter::check() const
{
    return !(m_current && m_list && m_current->owner() != m_list);
}

void RXS_new_list_iter::first_v()
{
    m_current = m_start;
}

void RXS_new_list_iter::last_v()
{
    m_current = m_end;
}

void RXS_new_list_iter::next_v()
{
    if (m_current)
        m_current = m_current == m_end ? nullptr : m_current->next_node();
}

void RXS_new_list_iter::prev_v()
{
    if (m_current)
        m_current = m_current == m_start ? nullptr : m_current->prev_node();
}
