#include "solid/graph/node_list_compute_rules.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"

namespace {

template <class Visit> void each_geometry(KSV3_g_node_list* list, Visit visit)
{
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
        if (KSV3_g_node* g = static_cast<KSV3_basic_g_node*>(it.cur())->gnode(); g != nullptr && g->geometry() != nullptr)
            visit(*g);
}

} // namespace

// Least form: the compute accuracy of unresolved geometry stays as
// resolution left it.
void KSV3_set_accuracy_failure(KSV3_g_node_list* /*list*/) {}

// Least form: a pass's transforms are taken as computed.
void KSV3_verify_transforms(KSV3_g_node_list* /*list*/, bool /*status_compute*/) {}

// Least form: the jiggled pass writes its statuses into the jiggled copy of
// each node's statuses already.
void KSV3_record_jiggled_statuses(KSV3_g_node_list* /*list*/) {}

// Least form: sets are not yet gathered into super sets.
void KSV3_re_mate_super_sets(KSV3_g_node_list* /*list*/, int /*mode*/, bool /*jiggle*/) {}

void KSV3_apply_computation_undo(KSV3_g_node_list* list)
{
    each_geometry(list, [](KSV3_g_node& g) { g.geometry()->apply_computation_undo(); });
}

void KSV3_stack_internals_made_between(KSV3_g_node_list* list, std::vector<KSV3_g_node*>& stack,
                                       KSV3_internal_geometry_reason from, KSV3_internal_geometry_reason to)
{
    each_geometry(list, [&](KSV3_g_node& g) {
        if (!g.geometry()->an_internal())
            return;
        const KSV3_internal_handle internal = g.geometry()->internal();
        if (internal && internal->watermark() >= from && internal->watermark() <= to)
            stack.push_back(&g);
    });
}

// Least form: bounded dimensions keep no solved value of their own yet;
// the freeze reads their current value.
void KSV3_store_solved_value(KSV3_v_node_list* /*list*/) {}
