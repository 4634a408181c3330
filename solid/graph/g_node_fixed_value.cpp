// The value a rigid value node fixes on a geometry node's internal freedom.

#include "solid/foundation/node_list.h"
#include "solid/graph/g_node.h"
#include "solid/graph/hr_node.h"
#include "solid/graph/r_node.h"

bool KSV3_g_node::fixed_value_radius(double& value, dimension_type type) const
{
    // No value node shares its value through an equal-radius class yet, so
    // only a rigid node's own value fixes one.
    constexpr KSV3_node_status over_defined = static_cast<KSV3_node_status>(4);
    for (KSV3_node_iter it(hr_list()); it.cur() != nullptr; it.next()) {
        const KSV3_r_node* r = static_cast<const KSV3_hr_node*>(it.cur())->radius_node();
        if (r == nullptr || r->type() != type)
            continue;
        if (r->status() == over_defined)
            return false;
        if (r->rigid()) {
            value = r->value();
            return true;
        }
    }
    return false;
}
