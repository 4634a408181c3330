// Why a geometry node could not be placed consistently: the geometry the
// host gave cannot exist, or its supports do not hold it; the code spreads
// to everything connected to the node.

#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/resolve/connected_data_kinds.h"
#include "solid/solve/partition.h"

namespace {

bool impossible(const KSV3_g_node* node)
{
    return node != nullptr && node->geometry() != nullptr && node->geometry()->impossible_user_geometry();
}

} // namespace

KSV3_node_status KSV3_g_node::rigid_supports(const KSV3_h_node_stack& links, bool flag) const
{
    const KSV3_partition* p = partition();
    if (p != nullptr && p->do_jiggled_compute() && !flag)
        return KSV3_NS_NOT_CONSISTENT_BOUND;
    const bool dragging = p != nullptr && p->dragging();
    KSV3_node_status answer = KSV3_NS_NOT_CONSISTENT_DIMENSIONS;
    for (std::int32_t i = 0; i < links.size(); ++i)
        for (std::int32_t j = i + 1; j < links.size(); ++j) {
            if (!dragging && compute_accuracy(KSV3_AT_STATUS_3) == 5)
                return KSV3_NS_NOT_CONSISTENT_OTHER;
            const std::int32_t rigid = rigid_triangle(*links[i], *links[j]);
            if (rigid == 0)
                return KSV3_NS_NOT_CONSISTENT_OTHER;
            if (rigid == -1)
                answer = KSV3_NS_NOT_CONSISTENT_UNKNOWN;
        }
    return answer;
}

void KSV3_g_node::not_consistent(bool flag)
{
    KSV3_h_node_stack links;
    bool any_impossible = impossible(this);
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        links.push(link);
        if (link->other() != nullptr)
            any_impossible = any_impossible || impossible(link->other()->gnode());
    }
    const KSV3_node_status code = any_impossible ? KSV3_NS_NOT_CONSISTENT_OTHER : rigid_supports(links, flag);
    set_not_consistent(code);
    if (links.empty())
        return;
    KSV3_not_consistent_data walker(globals(), code);
    all_connected(walker);
}

void KSV3_g_node::update_not_consistent(bool flag)
{
    if (status() == KSV3_NS_NOT_CONSISTENT_BOUND)
        not_consistent(flag);
}
