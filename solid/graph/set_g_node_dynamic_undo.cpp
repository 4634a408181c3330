// Dynamic undo across a rigid set: the set and its members undo alike, so
// that one member undoing dynamically brings the whole set with it.

#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/node_list_compute_rules.h"
#include "solid/graph/v_node_list.h"

namespace {
bool uses_dynamic_undo(const KSV3_g_node& node)
{
    return node.geometry() != nullptr && node.geometry()->dynamic_undo();
}
} // namespace

void KSV3_set_g_node::rationalise_dynamic_undo()
{
    if (uses_dynamic_undo(*this))
        return;
    for (const KSV3_g_node* member : members())
        if (uses_dynamic_undo(*member)) {
            use_dynamic_undo();
            break;
        }
    if (!uses_dynamic_undo(*this))
        return;
    for (KSV3_g_node* member : members())
        member->use_dynamic_undo();
}

void KSV3_rationalise_dynamic_undo(KSV3_g_node_list* list)
{
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
        if (const KSV3_g_node* node = static_cast<KSV3_basic_g_node*>(it.cur())->gnode())
            if (KSV3_set_g_node* set = node->set())
                set->rationalise_dynamic_undo();
}
