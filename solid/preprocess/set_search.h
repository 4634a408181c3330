#pragma once
// KSV3_set_search: the walk over every bond that also passes from a member
// of a rigid set to the set and on to all its members.

#include "solid/preprocess/search.h"

class KSV3_set_search : public KSV3_search {
public:
    using KSV3_search::KSV3_search;

protected:
    // The bonds of g when its visit expands it; then, whatever that visit
    // answered, g's set through the visiting step and, when expanded, each
    // member of the set in member order with no arrival bond.
    void search_from(KSV3_basic_g_node* g, const KSV3_h_node* arrival) override;
};
