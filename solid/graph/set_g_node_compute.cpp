// Computing a member of a rigid set.

#include "solid/graph/g_node.h"

std::int32_t KSV3_set_g_node::compute_in_set(KSV3_g_node& /*member*/, bool /*keep_root*/)
{
    return 2;
}
