#pragma once
// KSV3_all_connected_data: the visitor of a walk over the geometry nodes
// connected to a start node. It remembers which nodes it has visited and
// decides, link by link, which to follow; the searches derive from it and
// say when they are finished.

#include "solid/foundation/flagged.h"

class KSV3_basic_g_node;
class KSV3_d_node;
class KSV3_h_node;
class KSV3_ksv_globals;

class KSV3_all_connected_data {
public:
    explicit KSV3_all_connected_data(KSV3_ksv_globals* globals) : m_visited(globals) {}
    KSV3_all_connected_data(const KSV3_all_connected_data&) = delete;
    KSV3_all_connected_data& operator=(const KSV3_all_connected_data&) = delete;
    virtual ~KSV3_all_connected_data() = default;

    // True when node was visited before; otherwise it is now.
    bool second_visit(KSV3_basic_g_node* node) { return !m_visited.add(node); }
    bool visited(const KSV3_basic_g_node* node) const { return m_visited.contains(node); }

    // Follow a bond to the geometry node at its far end: yes.
    virtual bool follow_bond(const KSV3_h_node*) { return true; }
    // Follow bonds between members of one rigid set as well: no.
    virtual bool follow_inside_sets() { return false; }
    // Follow a three-ended dimension to its third geometry: no.
    virtual bool follow_third_end(const KSV3_d_node*) { return false; }
    // The search has what it wants: not in the base.
    virtual bool finished() { return false; }

private:
    KSV3_flagged<KSV3_basic_g_node> m_visited;
};
