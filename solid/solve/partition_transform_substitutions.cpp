// The partition's transform substitutions: while a geometry regenerates in
// the middle of a computation, the copies tied to it stand for their originals.

#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

#include <algorithm>

void KSV3_partition::add_transform_substitution(KSV3_g_node* node)
{
    m_transform_substitutions.push_back(node);
}

KSV3_g_node* KSV3_partition::find_transform_substitute(KSV3_g_node* node) const
{
    const auto found = std::find_if(m_transform_substitutions.rbegin(), m_transform_substitutions.rend(),
                                    [node](KSV3_g_node* entry) { return entry->copy_data().original() == node; });
    return found != m_transform_substitutions.rend() ? *found : node;
}
