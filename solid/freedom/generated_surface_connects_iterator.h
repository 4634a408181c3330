#pragma once
// KSV3_generated_surface_connects_iterator: the vertices a generated
// surface's edge connects: the surface's own, then its generator's.

#include "solid/graph/g_node_edge.h"

class KSV3_g_node;

class KSV3_generated_surface_connects_iterator : public KSV3_vertex_iterator {
public:
    explicit KSV3_generated_surface_connects_iterator(KSV3_g_node* surface);
    void first() override;
    void next() override;
    bool at_end() const override { return m_index >= m_count; }
    KSV3_basic_g_node*& cur() override { return m_nodes[m_index]; }

private:
    KSV3_g_node* m_surface; // not owned
    KSV3_basic_g_node* m_nodes[2] = {nullptr, nullptr};
    int m_count = 0;
    int m_index = 0;
};

using KSV3_generated_surface_edge = KSV3_g_node_edge<KSV3_g_node, KSV3_generated_surface_connects_iterator>;
