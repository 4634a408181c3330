// A dragged node let go during a drag, and a node sent back to wait among
// the unknowns. The node keeps no type-class tree nodes yet, so unfixing
// has none to drop.

#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"

#include <cstdlib>

void KSV3_g_node::unfix_for_dragging()
{
    if (fixed_type(true) != KSV3_FT_FREE_DRAGGED)
        return;
    set_fixed_status(KSV3_FT_FREE_AFTER_DRAG);
    m_geometry_dof = std::abs(m_geometry_dof);
}

bool KSV3_g_node::move_unresolved(KSV3_g_node_list* list)
{
    if (resolved())
        return false;
    move_to_list(list);
    return true;
}
