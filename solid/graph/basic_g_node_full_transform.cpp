// Whether a drag needs a node's full transform.

#include "solid/graph/basic_g_node.h"

bool KSV3_basic_g_node::require_full_transform() const
{
    // Least form: the test starts from the partition's drag data, which no
    // partition keeps yet, so no drag asks for a full transform.
    return false;
}
