#include "solid/numerical/subdiagram.h"

#include "solid/graph/g_node.h"

#include <algorithm>

KSV3_subdiagram::~KSV3_subdiagram() = default;

void KSV3_subdiagram::add_node(KSV3_g_node* node)
{
    m_nodes.push_back(node);
}

void KSV3_subdiagram::set_secondary_subdiagram(std::unique_ptr<KSV3_subdiagram> secondary) noexcept
{
    m_secondary = std::move(secondary);
}

void KSV3_subdiagram::regenerate_in_dependence_order(const KSV3_regen_state* state, const KSV3_g_node* start,
                                                     bool undoing)
{
    constexpr KSV3_undo_state undo_to_start = 1;
    auto from = start == nullptr ? m_nodes.begin() : std::find(m_nodes.begin(), m_nodes.end(), start);
    for (auto it = from; it != m_nodes.end(); ++it)
        (*it)->apply_shape_change(state != nullptr ? *state : 0, undoing ? undo_to_start : 0);
}

bool KSV3_subdiagram::covers(const KSV3_g_node& node) const
{
    if (node.active_in_set())
        return true;
    const KSV3_g_node* set = node.set();
    return std::any_of(m_nodes.begin(), m_nodes.end(),
                       [&](const KSV3_g_node* unknown) { return unknown == &node || (set != nullptr && unknown == set); });
}
