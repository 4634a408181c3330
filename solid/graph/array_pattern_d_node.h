#pragma once
// KSV3_array_pattern_d_node: a patterned constraint through an array of
// patterns; the dimension data holds one multiplier per pattern.

#include "solid/graph/d_node.h"

class KSV3_array_pattern_g_node;

class KSV3_array_pattern_d_node : public KSV3_d_node {
public:
    using KSV3_d_node::KSV3_d_node;

    KSV3_array_pattern_d_node* array_pattern_d_node() override { return this; }

    // The array the constraint patterns through; not owned, null until given.
    KSV3_array_pattern_g_node* pattern_node() const noexcept { return m_pattern; }
    void set_pattern_node(KSV3_array_pattern_g_node* pattern) noexcept { m_pattern = pattern; }

private:
    KSV3_array_pattern_g_node* m_pattern = nullptr;
};
