#pragma once
// RXS_new_list: an intrusive doubly linked list of items that embed an
// RXS_new_listnode at a byte offset given to the list. Each list has its own
// offset, so one item can belong to several lists through several embedded
// nodes. A list is closed (a ring: the tail's next is the head) or open
// (linear). It never allocates and never owns its items: only a node's erase
// and the callback of erase_all_items hand items over for deletion.

class RXS_new_list;

class RXS_new_listnode {
public:
    // Detached: owner and links null.
    RXS_new_listnode() = default;
    RXS_new_listnode(const RXS_new_listnode&) = default;
    RXS_new_listnode& operator=(const RXS_new_listnode&) = default;

    // Unlinks the node from its owner and deletes it.
    virtual void erase();

    // The neighbouring items, or null.
    void* next() const;
    void* prev() const;
    RXS_new_listnode* next_node() const { return m_next; }
    RXS_new_listnode* prev_node() const { return m_prev; }
    RXS_new_list* owner() const { return m_owner; }
    bool is_head() const;
    bool is_tail() const;
    void move_to_head();
    void move_to_tail();
    // Moves this node's item into list before the item holding `before` (a
    // node at the same offset as this one), or to its end; a null list
    // leaves the item detached.
    void move_to_list(RXS_new_list* list, RXS_new_listnode* before);
    bool check() const;

protected:
    // A node must be detached before it is destroyed.
    virtual ~RXS_new_listnode() = default;

private:
    friend class RXS_new_list;
    void nullify_links();
    void set_owner(RXS_new_list* list) { m_owner = list; }
    void* item_of(const RXS_new_listnode* node) const;

    RXS_new_list* m_owner = nullptr;
    RXS_new_listnode* m_next = nullptr;
    RXS_new_listnode* m_prev = nullptr;
};

class RXS_new_list {
public:
    explicit RXS_new_list(int offset);
    // Detaches every node; the items are not deleted.
    ~RXS_new_list();
    RXS_new_list(const RXS_new_list&) = delete;
    // Copies head, tail, offset and open flag as they are.
    RXS_new_list& operator=(const RXS_new_list& other) = default;

    void* head() const { return node_to_item(m_head); }
    void* tail() const { return node_to_item(m_tail); }
    // Where a walk by next arrives back at the start: the head of a closed
    // list; null for an open or empty list.
    void* stop() const { return m_open ? nullptr : head(); }
    bool empty() const { return m_head == nullptr; }
    int count() const;
    bool open() const { return m_open; }
    bool is_open() const { return m_open; }
    int offset() const { return m_offset; }
    bool contains(const void* item) const;
    // Converts between a ring and a line in place.
    void set_open(bool open);

    void append(void* item);
    // Before `before`, or appended when before is null.
    void insert(void* item, void* before);
    // After `after`, or at the front when after is null.
    void insert_after(void* item, void* after);
    // Unlinks item and clears its node.
    void remove(void* item);
    // Unlinks item; its node keeps its owner and links.
    void unlink(void* item);
    // On a closed list: item becomes the head.
    void rotate(void* item);
    void invert();
    // Moves every item, one by one from the head, to the front of target
    // (so in reverse order).
    void move_to_list(RXS_new_list* target);
    // Detaches every item and hands it to erase (which normally deletes it).
    void erase_all_items(void (*erase)(void* item));
    // Detaches every item, showing each to visit first when given.
    void unlink_all_items(void (*visit)(void* item));
    bool check() const;

private:
    friend class RXS_new_listnode;
    friend class RXS_new_list_iter;

    RXS_new_listnode* item_to_node(const void* item) const;
    void* node_to_item(const RXS_new_listnode* node) const;
    RXS_new_listnode* head_node() const { return m_head; }
    RXS_new_listnode* tail_node() const { return m_tail; }
    void unlink_node(RXS_new_listnode* node);
    void remove_node(RXS_new_listnode* node);
    void link_at_end(RXS_new_listnode* node);
    void link_before(RXS_new_listnode* node, RXS_new_listnode* before);
    void link_after(RXS_new_listnode* node, RXS_new_listnode* after);
    // The node after node in a walk, null at the end of the list.
    RXS_new_listnode* following(const RXS_new_listnode* node) const;

    RXS_new_listnode* m_head = nullptr;
    RXS_new_listnode* m_tail = nullptr;
    int m_offset;
    bool m_open = false;
};

// Walks a range of a list; derived iterators override the stepping.
class RXS_new_list_iter {
public:
    explicit RXS_new_list_iter(const RXS_new_list* list);
    // From `from` to `to` (the head and tail where null).
    RXS_new_list_iter(const RXS_new_list* list, void* from, void* to);
    RXS_new_list_iter(const RXS_new_list_iter&) = default;
    RXS_new_list_iter& operator=(const RXS_new_list_iter&) = default;
    virtual ~RXS_new_list_iter() = default;

    void set_range(void* from, void* to);
    RXS_new_list_iter& first()
    {
        first_v();
        return *this;
    }
    RXS_new_list_iter& last()
    {
        last_v();
        return *this;
    }
    RXS_new_list_iter& next()
    {
        next_v();
        return *this;
    }
    RXS_new_list_iter& prev()
    {
        prev_v();
        return *this;
    }
    RXS_new_list_iter& operator++() { return next(); }
    RXS_new_list_iter& operator--() { return prev(); }
    void* cur() const;
    operator void*() const { return cur(); }
    RXS_new_listnode* cur_node() const { return m_current; }
    bool check() const;

protected:
    virtual void first_v();
    virtual void last_v();
    virtual void next_v();
    virtual void prev_v();

private:
    const RXS_new_list* m_list;
    RXS_new_listnode* m_current = nullptr;
    RXS_new_listnode* m_start = nullptr;
    RXS_new_listnode* m_end = nullptr;
};
