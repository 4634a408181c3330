#include "kernel/api/tpx_casts.h"

#include "kernel/topology/primitive.h"
#include "kernel/topology/tpx_node.h"

TPX_NODE* cast_tpx_node(TPX_primitive* primitive)
{
    return primitive ? primitive->get_tpx_node_int() : nullptr;
}

TPX_primitive* TPX_cast_TPX_primitive(TPX_NODE* node)
{
    return node ? node->primitive : nullptr;
}

TPX_primitive* cast_TPX_primitive(TPX_NODE* node)
{
    return TPX_cast_TPX_primitive(node);
}
