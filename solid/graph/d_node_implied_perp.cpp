// Whether the perpendicularity a node implies is borne out by the bonds
// around its ends.

#include "solid/foundation/zq_stl_stack.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

#include <algorithm>

bool KSV3_d_node::check_implied_perp() const
{
    if (!implies_perpendicular())
        return true;
    KSV3_g_node* a = gact();
    KSV3_g_node* o = goth();
    if (a == nullptr || o == nullptr || !a->perpendicular(*o))
        return false;
    KSV3_h_node_stack from_a;
    KSV3_h_node_stack from_o;
    const bool a_found = implied_perpendicular_search(from_a, a) != nullptr;
    const bool o_found = implied_perpendicular_search(from_o, o) != nullptr;
    if (a_found || o_found)
        return true;
    // One perpendicular bond joining the two direction groups.
    const auto perpendicular = [](const KSV3_h_node* link) { return link->d_node()->type() == PERPENDICULAR; };
    return std::any_of(from_a.begin(), from_a.end(), [&](const KSV3_h_node* link_a) {
        return perpendicular(link_a) && std::any_of(from_o.begin(), from_o.end(), [&](const KSV3_h_node* link_o) {
                   return perpendicular(link_o) && link_o->other() == link_a;
               });
    });
}
