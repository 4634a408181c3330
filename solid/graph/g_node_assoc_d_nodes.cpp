// The dimension and constraint nodes attached to a geometry node.

#include "solid/foundation/node_list.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

std::int32_t KSV3_g_node::get_assoc_d_nodes(std::int32_t count, KSV3_d_node** d_nodes, void** host_pointers) const
{
    if (a_set())
        return 0;
    std::int32_t found = 0;
    for (KSV3_node_iter link(h_list()); link.cur() != nullptr; link.next()) {
        KSV3_d_node* d = static_cast<KSV3_h_node*>(link.cur())->d_node();
        if (d == nullptr)
            continue;
        if (found < count) {
            if (d_nodes != nullptr)
                d_nodes[found] = d;
            if (host_pointers != nullptr)
                host_pointers[found] = d->application_pointer();
        }
        ++found;
    }
    return found;
}
