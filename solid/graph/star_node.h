#pragma once
// KSV3_star_node: the node through which a patterned constraint ties its two
// geometry nodes to a pattern; it records the geometry node at each end.

#include "solid/graph/basic_g_node.h"

class KSV3_g_node;

class KSV3_star_node : public KSV3_basic_g_node {
public:
    static constexpr std::int32_t star_type = 29;

    KSV3_star_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, KSV3_g_node* gact, KSV3_g_node* goth);

    // The geometry nodes at the constraint's first and second end.
    KSV3_g_node* gact_node() const noexcept { return m_gact; }
    KSV3_g_node* goth_node() const noexcept { return m_goth; }

private:
    KSV3_g_node* m_gact; // not owned
    KSV3_g_node* m_goth; // not owned
};
