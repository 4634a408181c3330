#pragma once
// KSV3_ref_v_node: a vertex node's entry in its partition cache's reference
// list (the list the node names as its my_ref_node_list). Active entries
// stand before passive ones, so walks over the active ones stop at the
// first passive entry.

#include "solid/foundation/node.h"

class KSV3_cached_data;
class KSV3_v_node;

class KSV3_ref_v_node : public KSV3_node {
public:
    // At the head of node's reference list, counted into that list's cache;
    // node must name a reference list.
    explicit KSV3_ref_v_node(KSV3_v_node* node);

    KSV3_v_node* v_node() const noexcept { return m_node; }
    // 0 active, 2 passive.
    bool passive() const noexcept { return m_state == passive_state; }
    // Passive at the tail of the list; active back at its head.
    void passify();
    void activate();
    // Counted out of the cache, then unlinked and deleted.
    void erase() override;

private:
    static constexpr int active_state = 0;
    static constexpr int passive_state = 2;
    KSV3_cached_data* cache() const;

    KSV3_v_node* m_node; // not owned
    int m_state = active_state;
};
