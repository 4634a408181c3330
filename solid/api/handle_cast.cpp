#include "solid/api/handle_cast.h"

#include "solid/graph/g_node.h"

KSV3_basic_g_node* KSV3_geometry_node_of(g_node* handle)
{
    KSV3_basic_g_node* node = KSV3_basic_of(handle);
    if (node == nullptr)
        return nullptr;
    if (KSV3_g_node* geometry = node->gnode())
        return geometry;
    return node->set_gnode();
}
