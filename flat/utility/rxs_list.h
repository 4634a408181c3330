#pragma once
// RXS_list: a circular intrusive list of objects derived from RXS_listnode.
// The list records only its first node; nodes link themselves in when they
// are built, and are deleted only through their own erase (or as derived
// objects once unlinked). Nothing here allocates or owns.

class RXS_list;

class RXS_listnode {
public:
    // Links the node just before `before` (in before's list), or, without
    // before, at the front of list as its new head.
    RXS_listnode(RXS_list* list, RXS_listnode* before);
    RXS_listnode(const RXS_listnode&) = delete;
    RXS_listnode& operator=(const RXS_listnode&) = delete;

    // Unlinks the node and deletes it.
    virtual void erase();

    // Links this detached node as the constructor does.
    void insert(RXS_listnode* before);
    // Takes the node out of its ring; its own owner and links stay.
    void unlink();
    void move_to_head();
    void move_to_tail();
    void move_to_list(RXS_list* list, RXS_listnode* before);

    RXS_listnode* next() const { return m_next; }
    RXS_listnode* prev() const { return m_prev; }
    RXS_list* owner() const { return m_owner; }
    bool is_head() const;
    bool is_tail() const;
    // The links and owner agree with the neighbours'.
    bool check() const;

protected:
    // A node must be unlinked before it is destroyed.
    virtual ~RXS_listnode() = default;

private:
    void set_owner(RXS_list* list) { m_owner = list; }
    // Links before b, in b's list; the head does not change.
    void link_before(RXS_listnode* b);
    // Links at the front of the owner list as its head.
    void link_at_front();

    RXS_list* m_owner;
    RXS_listnode* m_next = nullptr;
    RXS_listnode* m_prev = nullptr;

    friend class RXS_list;
};

class RXS_list {
public:
    RXS_list() = default;
    // Nodes still linked keep pointing at the list.
    ~RXS_list() = default;
    RXS_list(const RXS_list&) = delete;
    RXS_list& operator=(const RXS_list&) = delete;

    RXS_listnode* head() const { return m_head; }
    RXS_listnode* tail() const { return m_head ? m_head->prev() : nullptr; }
    bool empty() const { return m_head == nullptr; }
    int count() const;
    // Moves every node, in order, to the end of target.
    void move_to_list(RXS_list* target);
    bool check() const;

private:
    friend class RXS_listnode;
    RXS_listnode* m_head = nullptr;
};

// Walks one lap of a list from its head.
class RXS_list_iter {
public:
    explicit RXS_list_iter(const RXS_list* list) : m_list(list), m_current(list->head()) {}

    RXS_list_iter& first();
    // The next node, or null after the last.
    RXS_list_iter& next();
    RXS_list_iter& operator++() { return next(); }
    RXS_listnode* cur() const { return m_current; }
    RXS_listnode* operator->() const { return m_current; }
    operator RXS_listnode*() const { return m_current; }
    bool check() const;

private:
    const RXS_list* m_list;
    RXS_listnode* m_current;
};
