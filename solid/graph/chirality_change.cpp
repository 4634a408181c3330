#include "solid/graph/chirality_change.h"

#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

// The constraints a bond takes from a line, circle or ellipse: a tangency
// to a directed geometry parallel to it takes one.
std::int32_t bond_count(const KSV3_g_node& node, const KSV3_h_node& bond)
{
    KSV3_d_node& dimension = *bond.d_node();
    const KSV3_g_node* far = bond.other() != nullptr ? bond.other()->gnode() : nullptr;
    const bool line_circle_or_ellipse = node.a_line() || node.a_circle_or_ellipse();
    if (line_circle_or_ellipse && dimension.tangent() && far != nullptr && far->directed() && node.parallel(*far))
        return 1;
    return dimension.n_constraints();
}

} // namespace

// Least form: the bonds must take at least as many constraints as the node
// has freedoms (two when every non-parallel bond is purely angular); the
// refusals of rigid triangles among the bonds, the coplanar count of a
// coincidence and the cached answer wait for the bond relations.
bool KSV3_allowed_chirality_change(const KSV3_g_node& node)
{
    std::int32_t sum = 0;
    bool all_angular = true;
    for (KSV3_active_h_node_iter it(node.h_list()); it.cur() != nullptr; it.next()) {
        const KSV3_h_node& bond = *it.cur();
        if (bond.d_node() == nullptr)
            continue;
        if (!bond.d_node()->parallel() && !bond.d_node()->purely_angular())
            all_angular = false;
        sum += bond_count(node, bond);
    }
    return sum >= (all_angular ? 2 : node.degrees_of_freedom());
}
