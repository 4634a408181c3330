#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/p_node.h"
#include "solid/solve/partition.h"

namespace {

// The end's parameter node, made as the solver's own when it has none.
KSV3_p_node* verify_p_node(KSV3_h_node* end)
{
    if (end->p_node() != nullptr)
        return end->p_node();
    KSV3_partition* partition = end->partition();
    auto* node = new KSV3_p_node(end->d_node()->globals(), nullptr, end,
                                 partition != nullptr ? partition->unknown_list() : end->owner(), true);
    node->initialise(3);
    return node;
}

} // namespace

KSV3_equal_size* KSV3_h_node::make_equal_p_node(KSV3_h_node* other, std::int32_t parameter)
{
    KSV3_p_node* mine = verify_p_node(this);
    return mine->make_equal(verify_p_node(other), parameter);
}

void KSV3_h_node::make_equal_p_node(KSV3_h_node* other)
{
    const KSV3_g_node* g = gnode();
    const std::int32_t n = g != nullptr && g->geometry() != nullptr ? g->geometry()->n_parameters(KSV3_ALIAS_WHOLE) : 0;
    if (n == 1 || n == 2)
        make_equal_p_node(other, 0);
    if (n == 2)
        make_equal_p_node(other, 1);
}
