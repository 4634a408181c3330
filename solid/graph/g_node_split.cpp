// Split children of a geometry node: when the graph is cut at a geometry,
// the subgraph cut off gets a child node standing for the same geometry, and
// the parent keeps its children (newest first) until they are merged back.

#include "solid/geometry/geometry.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node.h"
#include "solid/preprocess/split_data.h"

KSV3_g_node* KSV3_g_node::child(std::int32_t index) const noexcept
{
    return m_split_data != nullptr ? m_split_data->child(index) : nullptr;
}

void KSV3_g_node::add_child(KSV3_g_node* child)
{
    if (m_split_data == nullptr)
        m_split_data = std::make_unique<KSV3_split_parent_data>(this);
    m_split_data->add_child(child);
}

// A child let go forgets its parent too, so that no child is left naming
// a parent that may be freed without telling it.
void KSV3_g_node::remove_child(KSV3_g_node* child)
{
    if (m_split_data == nullptr)
        return;
    for (std::int32_t i = 0; KSV3_g_node* c = m_split_data->child(i); ++i)
        if (c == child) {
            m_split_data->remove_child(child);
            child->set_parent(nullptr);
            return;
        }
}

void KSV3_g_node::remove_children()
{
    if (m_split_data == nullptr)
        return;
    for (std::int32_t i = 0; KSV3_g_node* c = m_split_data->child(i); ++i)
        c->set_parent(nullptr);
    m_split_data->remove_children();
}

KSV3_g_node* KSV3_g_node::parent() const
{
    return m_split_data != nullptr ? m_split_data->parent() : nullptr;
}

void KSV3_g_node::set_parent(KSV3_g_node* parent)
{
    if (m_split_data != nullptr)
        m_split_data->set_parent(parent);
}

bool KSV3_g_node::positioned() const
{
    return m_split_data != nullptr && m_split_data->positioned();
}

void KSV3_g_node::set_positioned()
{
    if (m_split_data != nullptr)
        m_split_data->set_positioned();
}

void KSV3_g_node::reset_positioned()
{
    if (m_split_data != nullptr)
        m_split_data->reset_positioned();
}

const KSV3_d_node* KSV3_g_node::parallel_bond() const noexcept
{
    return m_split_data != nullptr ? m_split_data->parallel_bond() : nullptr;
}

void KSV3_g_node::set_parallel_bond(const KSV3_d_node* bond) noexcept
{
    if (m_split_data != nullptr)
        m_split_data->set_parallel_bond(bond);
}

KSV3_g_node* KSV3_g_node::position_only_partner() const
{
    return m_split_data != nullptr ? m_split_data->position_only_partner() : nullptr;
}

bool KSV3_g_node::split_from_fixed() const
{
    const KSV3_g_node* from = parent();
    return from != nullptr && from != this && !fixed() && from->fixed();
}

void KSV3_g_node::init_split_g_node(KSV3_g_node& parent, bool position_only)
{
    m_split_data = std::make_unique<KSV3_split_child_data>(this);
    if (parent.m_split_data == nullptr)
        parent.m_split_data = std::make_unique<KSV3_split_parent_data>(&parent);
    m_split_data->initialise_from_parent(parent, position_only);
    initialise(3);
    m_copy_data = std::make_unique<KSV3_orig_copy_g_node_data>(this, parent.copy_data().original());
    initialise_graph_num(parent.graph_num(), true);
    const KSV3_geometry* from = parent.geometry();
    if (m_geometry == nullptr || from == nullptr)
        return;
    m_geometry->set_transform(from->transform());
    if (const double* offset = from->intf_offset(0))
        m_geometry->set_intf_offset(*offset, 0);
}
