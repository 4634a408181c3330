// Walking the geometry nodes connected to a node, breadth first.

#include "solid/foundation/flagged.h"
#include "solid/graph/all_connected_data.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"

void KSV3_basic_g_node::breadth_first(KSV3_all_connected_data& visitor)
{
    if (visitor.second_visit(this))
        return;
    KSV3_flagged<KSV3_basic_g_node> level(globals());
    collect_connected_nodes(visitor, level);
    while (!level.empty() && !visitor.finished()) {
        KSV3_flagged<KSV3_basic_g_node> next(globals());
        KSV3_basic_g_node* node = nullptr;
        while (level.take(&node)) {
            if (visitor.finished())
                return;
            if (visitor.second_visit(node))
                continue;
            node->collect_connected_nodes(visitor, next);
            if (visitor.finished())
                return;
        }
        while (next.take(&node))
            level.add(node);
    }
}

void KSV3_basic_g_node::collect_connected_nodes(KSV3_all_connected_data& visitor,
                                                KSV3_flagged<KSV3_basic_g_node>& nodes)
{
    KSV3_node* link = m_h_list.head();
    for (std::int32_t i = 0; i < m_h_list.count(); ++i, link = link->next()) {
        auto* bond = static_cast<KSV3_h_node*>(link);
        KSV3_d_node* dimension = bond->d_node();
        KSV3_basic_g_node* partner = bond->other() != nullptr ? bond->other()->geometry_node() : nullptr;
        const bool looked_at = partner == nullptr || dimension->still_inside_set() == nullptr ||
                               dimension->renormalised() || dimension->a_variable() || visitor.follow_inside_sets();
        if (!looked_at || partner == nullptr)
            continue;
        if (visitor.follow_bond(bond))
            nodes.add(partner);
        KSV3_basic_g_node* third = dimension->third_bgnode();
        if (third != nullptr && visitor.follow_third_end(dimension))
            nodes.add(third);
    }
}
