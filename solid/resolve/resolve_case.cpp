#include "solid/resolve/resolve_case.h"

#include "solid/graph/basic_g_node.h"
#include "solid/graph/v_node_list.h"

KSV3_resolve_level KSV3_resolve_case::adjust_rl_for_bias(bool, KSV3_resolve_level level) const noexcept
{
    return level;
}

void KSV3_resolve_case::complete_single_resolve(KSV3_basic_g_node* node) noexcept
{
    m_node = node;
    m_kind = 0;
    m_resolve_method = 0;
}

void KSV3_resolve_cases(KSV3_basic_g_node& node, std::vector<KSV3_resolve_case>& cases)
{
    if (node.fixed_not_dragged())
        cases.emplace_back(&node, KSV3_RESOLVE_LEVEL_0);
}

bool KSV3_resolve_by_case(const KSV3_resolve_case& c, KSV3_g_node_list* resolved, KSV3_g_node_list*,
                          KSV3_v_node_list*, std::int32_t* n_equations)
{
    KSV3_basic_g_node* node = c.node();
    if (node == nullptr || !node->fixed_not_dragged())
        return false;
    // Fixed geometry is placed where it stands, using no equation; the
    // resolved list keeps the order of placement.
    node->resolve(resolved);
    node->move_to_tail();
    if (n_equations != nullptr)
        *n_equations = 0;
    return true;
}
