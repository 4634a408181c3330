#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "solid/graph/g_node_transforms.h"

KSV3_transform_3d KSV3_set_g_node::automatic_applied_transform() const
{
    const KSV3_transform_3d full = geometry()->full_transform();
    if (const KSV3_move_transform* moving = move())
        return (moving->transform.inverse() * full).inverse();
    return full.inverse();
}
