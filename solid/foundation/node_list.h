#pragma once
// KSV3_node_list: an intrusive circular list of graph nodes. The nodes form
// one ring through their links; head is one node of the ring and the node
// before it is the tail. The list owns no memory of its own: its destructor
// leaves the nodes alone, erase_list_members deletes them.

#include <cstdint>

class KSV3_ksv_globals;
class KSV3_node;

class KSV3_node_list {
public:
    KSV3_node_list() noexcept = default;
    // The name and number are accepted for callers' readability and ignored.
    KSV3_node_list(const char* name, std::int32_t number) noexcept;
    KSV3_node_list(const KSV3_node_list&) noexcept = default;
    KSV3_node_list& operator=(const KSV3_node_list&) noexcept = default;
    ~KSV3_node_list() = default;

    // Called after a node leaves the list or is unlinked to be repositioned.
    virtual void node_removed(KSV3_node*) {}
    // Reorders the nodes at random from the graph's generator, optionally
    // exchanging creation numbers at random too.
    virtual void shuffle(KSV3_ksv_globals* globals, bool swap_creation_numbers);
    // Clears flag word 0 and the scratch integer of every node.
    virtual void zero(KSV3_ksv_globals* globals);

    KSV3_node* head() const noexcept { return m_head; }
    std::int32_t count() const noexcept { return m_count; }
    bool empty() const noexcept { return m_head == nullptr; }
    void inc_count() noexcept { ++m_count; }
    void dec_count() noexcept { --m_count; }
    // 1-based position of node from head; 0 when it is not in this list.
    std::int32_t index(const KSV3_node* node) const;
    // Moves every node to the front of other (they arrive in reverse order).
    void move_to_list(KSV3_node_list* other);
    // Erases, and so deletes, every node.
    void erase_list_members();
    // Whether every node of the ring is consistently linked into this list.
    bool check() const;

private:
    friend class KSV3_node;
    std::int32_t m_count = 0;    // nodes in the ring
    KSV3_node* m_head = nullptr; // first node; null when empty
};

// Walks a list once round from its head.
class KSV3_node_iter {
public:
    explicit KSV3_node_iter(const KSV3_node_list* list) noexcept;
    KSV3_node_iter(const KSV3_node_iter&) noexcept = default;
    KSV3_node_iter& operator=(const KSV3_node_iter&) noexcept = default;

    KSV3_node* cur() const noexcept { return m_current; }
    KSV3_node* operator->() const noexcept { return m_current; }
    operator KSV3_node*() const noexcept { return m_current; }
    // Moves on; the current node becomes null after one full turn.
    void next() noexcept;
    KSV3_node_iter& operator++() noexcept
    {
        next();
        return *this;
    }
    // Restarts at head.
    void first() noexcept;
    // Whether the list exists and the current node, if any, belongs to it.
    bool check() const noexcept;

private:
    const KSV3_node_list* m_list; // may be null
    KSV3_node* m_current;         // null at the end
};
