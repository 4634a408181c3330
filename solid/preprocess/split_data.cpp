#include "solid/preprocess/split_data.h"

#include "solid/graph/g_node.h"

#include <algorithm>

KSV3_g_node* KSV3_split_data::child(std::int32_t index) const noexcept
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_children.size())
        return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

void KSV3_split_data::add_child(KSV3_g_node* child)
{
    m_children.insert(m_children.begin(), child);
}

void KSV3_split_data::remove_child(const KSV3_g_node* child)
{
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end())
        m_children.erase(it);
}

void KSV3_split_data::initialise_from_parent(KSV3_g_node&, bool) {}

void KSV3_split_child_data::initialise_from_parent(KSV3_g_node& parent, bool position_only)
{
    m_parent = &parent;
    m_partner = parent.position_only_partner();
    if (position_only && m_partner == nullptr)
        m_partner = &parent;
    m_positioned = false;
}
