#pragma once
// KSV3_search: a depth-first walk over geometry nodes through their links.
// Each node is offered once to the search data's visit, each link of a
// visited node to its follow; the walk stops when done says so.

#include "solid/foundation/zq_stl_stack.h"

class KSV3_flag;
class KSV3_g_node;
class KSV3_h_node;
class KSV3_ksv_globals;

// What a search does at each node and link.
class KSV3_search_data {
public:
    virtual ~KSV3_search_data() = default;
    // Whether the walk goes on from node.
    virtual bool visit(KSV3_g_node& node) = 0;
    // Whether the walk crosses link to the node at its other end.
    virtual bool follow(const KSV3_h_node& link) = 0;
    // Whether the walk stops.
    virtual bool done() const = 0;
};

class KSV3_search {
public:
    // Marks visited nodes with flag, clearing the marks when the walk ends.
    KSV3_search(KSV3_ksv_globals* globals, const KSV3_flag& flag) noexcept;
    virtual ~KSV3_search() = default;
    KSV3_search(const KSV3_search&) = delete;
    KSV3_search& operator=(const KSV3_search&) = delete;

    // Walks from start; whether no node was reached twice (across another
    // link than the one it was left by).
    bool search(KSV3_g_node& start, KSV3_search_data& data);

protected:
    // Offers node and walks on to what it reaches; false once done.
    bool walk(KSV3_g_node& node, const KSV3_h_node* arrival, KSV3_search_data& data);
    // Reaching node from where the walk stands: a new node is walked, one
    // met before counts as reached twice when through_link; false once done.
    bool reach(KSV3_g_node* node, const KSV3_h_node* arrival, KSV3_search_data& data, bool through_link);
    // Goes on from node to its neighbours; false once done.
    virtual bool walk_neighbours(KSV3_g_node& node, const KSV3_h_node* arrival, KSV3_search_data& data);

private:
    const KSV3_flag& m_flag;
    Tarvo::ksv3::zq_stl::stack<KSV3_g_node*, 4> m_marked;
    bool m_reached_twice = false;
};
