// The default answers of a plain geometry's node data: type matching,
// freedoms, the coincident plane and the output status.

#include "solid/foundation/zq_stl_stack.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_node.h"
#include "solid/graph/g_node_data.h"
#include "solid/graph/h_node.h"

#include <algorithm>

bool KSV3_g_node_data::matches_type() const
{
    switch (m_gnode->type()) {
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return false;
    default:
        return true;
    }
}

std::int32_t KSV3_g_node_data::degrees_of_freedom() const
{
    return std::max(m_gnode->geometry_dof(), 0);
}

KSV3_g_node* KSV3_g_node_data::coincident_plane() const
{
    if (m_gnode->type() == KSV3_GT_PLANE)
        return m_gnode;
    // The node's active bonds, taken from the top of the stack.
    KSV3_h_node_stack links;
    for (KSV3_active_h_node_iter it(m_gnode->h_list()); it.cur() != nullptr; it.next())
        links.push(it.cur());
    KSV3_h_node* link = nullptr;
    while (links.pop(&link)) {
        const KSV3_d_node* dimension = link->d_node();
        if (dimension->type() != COINCIDENT || dimension->minimum() || dimension->lnk_minimum())
            continue;
        KSV3_g_node* far = link->other() != nullptr ? link->other()->gnode() : nullptr;
        if (far != nullptr && far->type() == KSV3_GT_PLANE)
            return far;
    }
    return nullptr;
}

bool KSV3_g_node_data::planar() const
{
    return coincident_plane() != nullptr;
}

void KSV3_g_node_data::set_output_status(KSV3_g_node_status status)
{
    m_gnode->KSV3_basic_g_node::set_output_status(status);
}
