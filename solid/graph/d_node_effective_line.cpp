// Whether a concentricity between a circle and a line or cylinder holds the
// circle as it would a line: nothing else can tilt the circle about the line.

#include "solid/foundation/node_list.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

#include <algorithm>

namespace {

// Every dimension bonded to node answers true to test.
template <class test> bool every_bond(const KSV3_g_node& node, test t)
{
    for (KSV3_node_iter it(node.h_list()); it.cur() != nullptr; it.next())
        if (!t(static_cast<const KSV3_h_node*>(it.cur())->d_node()))
            return false;
    return true;
}

} // namespace

bool KSV3_d_node::circle_is_effective_line() const
{
    if (!concentric())
        return false;
    KSV3_g_node* a = gorig_a();
    KSV3_g_node* o = gorig_o();
    if (a == nullptr || o == nullptr)
        return false;
    const KSV3_g_node* circle = a->a_circle() ? a : o;
    const KSV3_g_node* other = circle == a ? o : a;
    if (!circle->a_circle() || !(other->a_line() || other->a_cylinder()))
        return false;
    const bool all_to_centre = every_bond(
        *circle, [circle](const KSV3_d_node* d) { return d->to_alias_type(circle) == KSV3_ALIAS_CENTRE; });
    if (!all_to_centre)
        return false;
    KSV3_set_g_node* set = circle->set();
    if (set == nullptr)
        return false;
    return std::all_of(set->members().begin(), set->members().end(), [&](const KSV3_g_node* member) {
        if (member == circle)
            return true;
        const bool all_inside =
            every_bond(*member, [set](const KSV3_d_node* d) { return d->inside_set(false) == set; });
        return all_inside || ((member->a_line() || member->a_cylinder()) && member->parallel(*circle)) ||
               (member->a_plane() && member->perpendicular(*circle));
    });
}
