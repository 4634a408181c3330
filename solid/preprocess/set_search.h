#pragma once
// KSV3_set_search: the depth-first walk through links that also passes from
// a member of a set to its set and from a set to all its members.

#include "solid/graph/search.h"

class KSV3_set_search : public KSV3_search {
public:
    using KSV3_search::KSV3_search;

protected:
    bool walk_neighbours(KSV3_g_node& node, const KSV3_h_node* arrival, KSV3_search_data& data) override;
};
