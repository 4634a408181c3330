#pragma once
// KSV3_resolve_node: one resolve case waiting on the resolve-node list of
// its level, and an entry of one resolve-node heap. The list owns its
// resolve nodes: erasing one takes it off the list, and the list erases
// those left when it goes. KSV3_resolve_node_heap orders waiting cases by a
// comparison (negative: the first comes out first); it owns nothing, and
// its delete operations erase the resolve nodes it removes.

#include "solid/foundation/node.h"
#include "solid/graph/v_node_list.h"
#include "solid/resolve/resolve_case.h"

#include <cstdint>
#include <vector>

class KSV3_partition;

class KSV3_resolve_node_list : public KSV3_partition_node_list {
public:
    using KSV3_partition_node_list::KSV3_partition_node_list;
    KSV3_resolve_node_list(const KSV3_resolve_node_list&) = delete;
    KSV3_resolve_node_list& operator=(const KSV3_resolve_node_list&) = delete;
    ~KSV3_resolve_node_list() { erase_list_members(); }
};

class KSV3_resolve_node final : public KSV3_node {
public:
    // Joins list, at its tail, waiting with a copy of c.
    KSV3_resolve_node(KSV3_partition* partition, KSV3_resolve_node_list* list, const KSV3_resolve_case& c);

    KSV3_partition* partition() const noexcept { return m_partition; }
    const KSV3_resolve_case& resolve_case() const noexcept { return m_case; }
    KSV3_resolve_node_list* list() const noexcept { return static_cast<KSV3_resolve_node_list*>(owner()); }

private:
    KSV3_partition* m_partition; // not owned
    KSV3_resolve_case m_case;
};

class KSV3_resolve_node_heap {
public:
    using comparison = std::int32_t (*)(const KSV3_resolve_node* a, const KSV3_resolve_node* b);

    explicit KSV3_resolve_node_heap(comparison compare) noexcept : m_compare(compare) {}
    KSV3_resolve_node_heap(const KSV3_resolve_node_heap&) = delete;
    KSV3_resolve_node_heap& operator=(const KSV3_resolve_node_heap&) = delete;
    // Erases the entries left.
    ~KSV3_resolve_node_heap() { delete_all(); }

    bool empty() const noexcept { return m_entries.empty(); }
    std::size_t size() const noexcept { return m_entries.size(); }
    void insert(KSV3_resolve_node* node);
    // The first entry out, removed; null when empty.
    KSV3_resolve_node* remove_top();
    // Restores the order after the comparison changed.
    void heapify();
    // Erases every entry.
    void delete_all();
    // The entries, in no particular order.
    const std::vector<KSV3_resolve_node*>& entries() const noexcept { return m_entries; }
    std::int32_t compare(const KSV3_resolve_node* a, const KSV3_resolve_node* b) const { return m_compare(a, b); }

private:
    comparison m_compare;
    std::vector<KSV3_resolve_node*> m_entries; // a heap; entries owned by their lists
};
