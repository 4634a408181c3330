#include "solid/preprocess/set_search.h"

// A set and its members are one body: passing between them is no second
// way to a node.

#include "solid/graph/g_node.h"

bool KSV3_set_search::walk_neighbours(KSV3_g_node& node, const KSV3_h_node* arrival, KSV3_search_data& data)
{
    if (!KSV3_search::walk_neighbours(node, arrival, data))
        return false;
    if (KSV3_set_g_node* set = node.set_gnode()) {
        for (KSV3_g_node* member : set->members())
            if (!reach(member, nullptr, data, false))
                return false;
        return true;
    }
    return node.set() == nullptr || reach(node.set(), nullptr, data, false);
}
