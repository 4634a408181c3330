#pragma once
// KSV3_bias_heap: the resolution biases of the geometry still waiting to be
// placed, one entry per biased node and level. The top entry has the
// highest level and, among equal levels, the smallest value.

#include <cstdint>
#include <vector>

class KSV3_basic_g_node;

struct KSV3_bias_entry {
    KSV3_basic_g_node* node; // not owned
    std::int32_t level;
    double value;
};

class KSV3_bias_heap {
public:
    bool empty() const noexcept { return m_entries.empty(); }
    std::size_t size() const noexcept { return m_entries.size(); }
    void add(const KSV3_bias_entry& entry);
    // The top entry; the heap must not be empty.
    const KSV3_bias_entry& top() const { return m_entries.front(); }
    void remove_top();
    void clear() noexcept { m_entries.clear(); }

private:
    std::vector<KSV3_bias_entry> m_entries; // a heap
};

// Adds the bias entries of node, not yet placed, to heap. Nodes carry no
// resolution bias entries until biased placement lands: none is added.
void KSV3_add_unresolved_bias_entries(KSV3_basic_g_node& node, KSV3_bias_heap& heap);
