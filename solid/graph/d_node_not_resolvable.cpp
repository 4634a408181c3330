#include "solid/graph/d_node.h"
#include "solid/numerical/overdefined.h"

void KSV3_d_node::set_not_resolvable(KSV3_g_component component)
{
    KSV3_d_node_overdefined(this, component).mark();
}
