#include "kernel/foundation/list.h"

#include "kernel/foundation/core_memory.h"

std::int32_t QV_list::count() const
{
    if (!m_head)
        return 0;
    std::int32_t n = 0;
    const QV_listnode* node = m_head;
    do {
        ++n;
        node = node->next();
    } while (node != m_head);
    return n;
}

QV_listnode::QV_listnode(QV_list* list, QV_listnode* before)
{
    link(list, before);
}

void QV_listnode::link(QV_list* list, QV_listnode* before)
{
    if (before) {
        m_list = before->m_list;
    } else {
        m_list = list;
        before = list->m_head;
        list->m_head = this;
    }
    if (!before) {
        m_next = m_previous = this;
        return;
    }
    m_next = before;
    m_previous = before->m_previous;
    m_previous->m_next = this;
    before->m_previous = this;
}

void QV_listnode::unlink()
{
    if (m_next == this) {
        m_list->m_head = nullptr;
        return;
    }
    m_previous->m_next = m_next;
    m_next->m_previous = m_previous;
    if (m_list->m_head == this)
        m_list->m_head = m_next;
}

void QV_listnode::erase()
{
    unlink();
    this->~QV_listnode();
    TPX_core_memory::singleton().deallocate(this);
}

void QV_listnode::move_to_list(QV_list* list, QV_listnode* before)
{
    unlink();
    link(list, before);
}

void QV_listnode::move_to_tail()
{
    unlink();
    link(m_list, nullptr);
    m_list->m_head = m_next;
}
