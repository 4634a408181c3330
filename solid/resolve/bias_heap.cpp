#include "solid/resolve/bias_heap.h"

#include <algorithm>

namespace {
// Whether a goes below b in the heap.
bool below(const KSV3_bias_entry& a, const KSV3_bias_entry& b)
{
    if (a.level != b.level)
        return a.level < b.level;
    return a.value > b.value;
}
} // namespace

void KSV3_bias_heap::add(const KSV3_bias_entry& entry)
{
    m_entries.push_back(entry);
    std::push_heap(m_entries.begin(), m_entries.end(), below);
}

void KSV3_bias_heap::remove_top()
{
    std::pop_heap(m_entries.begin(), m_entries.end(), below);
    m_entries.pop_back();
}

void KSV3_add_unresolved_bias_entries(KSV3_basic_g_node&, KSV3_bias_heap&) {}
