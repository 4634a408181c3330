#pragma once
// QV_list: an intrusive circular doubly linked list of objects derived from
// QV_listnode. The list does not own its nodes: nodes live in
// TPX_core_memory's heap (built with TPX_new) and erase frees them.

#include <cstdint>

class QV_listnode;

class QV_list {
public:
    QV_list() = default;
    virtual ~QV_list() = default; // leaves the nodes alone
    QV_list(const QV_list&) = delete;
    QV_list& operator=(const QV_list&) = delete;

    // Nodes from the head round to the head again; 0 when empty.
    std::int32_t count() const;
    QV_listnode* head() const { return m_head; }

private:
    friend class QV_listnode;
    QV_listnode* m_head = nullptr; // the first node, null when empty
};

class QV_listnode {
public:
    // Links the node into list: just before `before` (joining before's list)
    // or, with no before node, before the head as the new head.
    QV_listnode(QV_list* list, QV_listnode* before);
    virtual ~QV_listnode() = default;
    QV_listnode(const QV_listnode&) = delete;
    QV_listnode& operator=(const QV_listnode&) = delete;

    // Unlinks the node, destroys it and gives its block back.
    virtual void erase();
    // Takes the node out of its list; its own links are left as they were.
    void unlink();
    void move_to_list(QV_list* list, QV_listnode* before);
    // Makes the node the last of its own list.
    void move_to_tail();

    QV_list* list() const { return m_list; }
    QV_listnode* next() const { return m_next; }
    QV_listnode* previous() const { return m_previous; }

private:
    void link(QV_list* list, QV_listnode* before);

    QV_list* m_list = nullptr;         // the owning list
    QV_listnode* m_next = nullptr;     // the next node round the ring
    QV_listnode* m_previous = nullptr; // the previous node round the ring
};

// Walks a list from its head along next until the head comes round again.
class QV_list_iter {
public:
    explicit QV_list_iter(const QV_list* list) : m_list(list), m_current(list->head()) {}
    QV_listnode* current() const { return m_current; }
    QV_list_iter& operator++()
    {
        m_current = m_current->next() == m_list->head() ? nullptr : m_current->next();
        return *this;
    }

private:
    const QV_list* m_list;  // the list walked
    QV_listnode* m_current; // the current node, null at the end
};
