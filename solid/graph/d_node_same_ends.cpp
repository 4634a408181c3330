// Questions about the bonds a dimension node shares its ends with.

#include "solid/foundation/node_list.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

bool KSV3_d_node::constrained_in_parallel(dimension_type type, KSV3_d_node** node) const
{
    KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (a == nullptr || o == nullptr)
        return false;
    for (KSV3_node_iter it(a->h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        const KSV3_h_node* far = link->other();
        if (far == nullptr || far->geometry_node() != o || link->d_node() == nullptr ||
            !link->d_node()->same_type(type))
            continue;
        if (node != nullptr)
            *node = link->d_node();
        return true;
    }
    return false;
}

bool KSV3_d_node::can_be_chain_distance() const
{
    if (!globals()->user_settings()->point_order_on_curve() || (m_type != DISTANCE && m_type != TANGENT))
        return false;
    auto chainable = [](const KSV3_h_node* end) {
        if (end == nullptr)
            return false;
        switch (end->calculate_applies_to().bits()) {
        case 32:  // point
        case 34:  // sphere
        case 65:  // line
        case 67:  // cylinder
        case 195: // circle
            return true;
        default:
            return false;
        }
    };
    return chainable(end_a()) && chainable(end_o());
}

bool KSV3_d_node::identical_dimension(const KSV3_dimension_data& data, const KSV3_g_node* g1,
                                      const KSV3_g_node* g2, const KSV3_g_node* /*g3*/) const
{
    const KSV3_g_node* a = gorig_a();
    const KSV3_g_node* o = gorig_o();
    const bool same_ends = (g1 == a && g2 == o) || (g1 == o && g2 == a);
    const KSV3_dimension_data* own = dimension_data();
    if (!same_ends || own == nullptr || g1 == nullptr || g2 == nullptr)
        return false;
    return own->identical_data(data, g1->geometry(), g2->geometry());
}

void KSV3_d_node::restore_reassigned()
{
    for (KSV3_h_node* end : {end_a(), end_o()}) {
        if (end != nullptr && end->moved() && end->original_geometry_node() != nullptr)
            end->reassign(end->original_geometry_node());
    }
}
