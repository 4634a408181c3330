#pragma once
// KSV3_renormalise_d_node: one node of a linked ring (a pair, once linked)
// that carries a relation between two geometries across a split rigid set.
// Each node joins one copy of the two geometries and knows whether it is
// still in the solved sub-graph.

#include "solid/graph/d_node.h"

class KSV3_renormalise_d_node : public KSV3_d_node {
public:
    // Its own partner, in the sub-graph, without a companion.
    KSV3_renormalise_d_node(KSV3_ksv3_globals* globals, const KSV3_internal_dimension& internal,
                            KSV3_basic_g_node* first, KSV3_basic_g_node* second, KSV3_node_list* list);

    bool renormalised() const override { return true; }
    KSV3_renormalise_d_node* renormalise_d_node() override { return this; }
    KSV3_renormalise_d_node* renormalise_partner() const override { return m_partner; }
    // Joins other's ring: this node takes other's partner and becomes
    // other's partner, so linking a lone node to a lone node makes a pair.
    void link_to(KSV3_renormalise_d_node* other) noexcept;

    bool in_subgraph() const noexcept { return m_in_subgraph; }
    void free_subgraph() noexcept { m_in_subgraph = false; }
    // While exactly one of the pair is in the sub-graph, that one activates
    // both its end links; otherwise nothing happens.
    void restore_subgraph() override { activate_if_alone_in_subgraph(); }
    void activate_transient_bonds() override { activate_if_alone_in_subgraph(); }

    KSV3_basic_g_node* companion() const noexcept { return m_companion; }
    void set_companion(KSV3_basic_g_node* companion) noexcept { m_companion = companion; }

private:
    void activate_if_alone_in_subgraph();

    KSV3_renormalise_d_node* m_partner;       // next in the ring; not owned
    bool m_in_subgraph = true;                // still in the solved sub-graph
    KSV3_basic_g_node* m_companion = nullptr; // not owned
};
