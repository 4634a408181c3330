#pragma once
// KSV3_gi_node: the graph-include entry of a geometry node on a list of
// preprocessing; it is activated and made passive like any active-passive
// entry, and the node keeps it until either is erased.

#include "solid/resolve/ap_node.h"

class KSV3_g_node;

class KSV3_gi_node_list : public KSV3_ap_node_list {
public:
    using KSV3_ap_node_list::KSV3_ap_node_list;
};

class KSV3_gi_node : public KSV3_ap_node {
public:
    // Joins list active and becomes the node's entry.
    KSV3_gi_node(KSV3_ksv3_globals* globals, KSV3_gi_node_list* list, KSV3_g_node* node);
    // The node no longer names this entry.
    void erase() override;
    KSV3_g_node* node() const noexcept { return m_node; }

private:
    KSV3_g_node* m_node; // not owned
};
