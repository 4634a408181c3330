#pragma once
// KSV3_array_pattern_g_node: a geometry node that ties pattern nodes
// together into an array; it has no shape of its own.

#include "solid/graph/g_node.h"

#include <vector>

class KSV3_array_pattern_g_node : public KSV3_g_node {
public:
    using KSV3_g_node::KSV3_g_node;

    KSV3_array_pattern_g_node* array_pattern_gnode() override { return this; }

    // The pattern nodes of the array, in order; not owned.
    const std::vector<KSV3_g_node*>& patterns() const noexcept { return m_patterns; }
    void add_pattern(KSV3_g_node* pattern) { m_patterns.push_back(pattern); }

private:
    std::vector<KSV3_g_node*> m_patterns;
};
