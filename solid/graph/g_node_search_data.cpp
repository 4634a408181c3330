#include "solid/graph/g_node_search_data.h"

#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

bool KSV3_find_one_fixed_data::accept_node(KSV3_basic_g_node& basic)
{
    KSV3_g_node* node = basic.gnode();
    if (node == nullptr || node->type() == KSV3_GT_SET || node->fixed_type(false) <= KSV3_FT_FREE_AFTER_DRAG ||
        node == m_start)
        return true;
    if (!m_found) {
        m_found = true;
        m_result = node;
        return true;
    }
    m_ambiguous = true;
    m_result = nullptr;
    return false;
}

bool KSV3_find_one_fixed_data::accept_bond(const KSV3_h_node& bond)
{
    return bond.state() == KSV3_h_node::active;
}

bool KSV3_same_centre_search_data::accept_bond(const KSV3_h_node& bond)
{
    const KSV3_d_node* d = bond.d_node();
    return bond.other() != nullptr && bond.other()->state() == KSV3_h_node::active && d != nullptr &&
           d->same_centre() && !d->a_bounded_dimension();
}

bool KSV3_identical_connected_data::accept_node(KSV3_basic_g_node& node)
{
    if (&node == m_target)
        m_found = true;
    return true;
}
