#include "solid/resolve/connected_data_kinds.h"

#include "solid/graph/g_node.h"

void KSV3_not_consistent_data::visit(KSV3_g_node& node)
{
    node.set_not_consistent(m_code);
}

void KSV3_accuracy_data::visit(KSV3_g_node& node)
{
    // Weak support: grade 4, unless the node was computed to the finest grade.
    if (node.depth() >= m_depth && node.compute_accuracy() != 1)
        node.set_compute_accuracy(4);
}
