// The geometry node's star list and graph-include entry, made on demand, and
// the queries that walk the dependences and stars on its links.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/gi_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/star_node.h"

KSV3_node_list* KSV3_g_node::verify_snl_list()
{
    if (m_snl_list == nullptr)
        m_snl_list = std::make_unique<KSV3_node_list>("snl_list", -1);
    return m_snl_list.get();
}

void KSV3_g_node::clean_up_snl_list()
{
    if (m_snl_list != nullptr)
        m_snl_list->erase_list_members();
}

KSV3_gi_node* KSV3_g_node::verify_gi_node(KSV3_gi_node_list* list)
{
    if (m_gi_node == nullptr)
        new KSV3_gi_node(globals(), list, this); // the list owns it; it names itself to the node
    return m_gi_node;
}

bool KSV3_g_node::is_dependee() const
{
    // The driven geometry is a dependence's first end; the second is the dependee.
    for (KSV3_active_h_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const KSV3_d_node* d = it->d_node();
        if (d->dependence() && d->goth() == this)
            return true;
    }
    return false;
}

bool KSV3_g_node::is_dependent_on(const KSV3_basic_g_node* node, bool equivalents) const
{
    // Equivalents are not told apart yet: with or without the flag only
    // the geometry itself at the far end counts.
    static_cast<void>(equivalents);
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        if (!link->d_node()->dependence() || link->other() == nullptr)
            continue;
        if (link->other()->geometry_node() == node)
            return true;
    }
    return false;
}

KSV3_g_node* KSV3_g_node::invariant_space() const
{
    if (type() != KSV3_GT_RELATIVE_TRANSFORM || !fixed_not_dragged())
        return nullptr;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        if (link->state() == KSV3_h_node::passive)
            break;
        const KSV3_star_node* star = link->d_node()->star_node();
        if (star == nullptr)
            continue;
        KSV3_g_node* acting = star->gact_node();
        if (acting != nullptr && acting->fixed_not_dragged() && acting->type() == KSV3_GT_LINE &&
            acting == star->goth_node())
            return acting;
    }
    return nullptr;
}
