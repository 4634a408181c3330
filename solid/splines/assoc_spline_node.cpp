#include "solid/splines/assoc_spline_node.h"

bool KSV3_assoc_spline_node_list::holds(const KSV3_spline_g_node_data* spline) const
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next())
        if (static_cast<const KSV3_assoc_spline_node*>(it.cur())->spline() == spline)
            return true;
    return false;
}
