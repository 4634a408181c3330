// Status rules of graph nodes run by the solve driver after a compute.

#include "solid/graph/node_status_rules.h"

#include "solid/foundation/flagged.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/v_node_list.h"

// Least form: no node kind passifies bonds of its own for the status check
// yet; the renormalise pairs passify theirs when freed from their sub-graph.
void KSV3_passify_transient_bonds(KSV3_g_node_list* /*list*/) {}

void KSV3_activate_transient_bonds(KSV3_g_node_list* list)
{
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next()) {
        const KSV3_g_node* g = static_cast<KSV3_basic_g_node*>(it.cur())->gnode();
        if (g == nullptr)
            continue;
        for (KSV3_node_iter bond(g->h_list()); bond.cur() != nullptr; bond.next())
            static_cast<KSV3_h_node*>(bond.cur())->d_node()->activate_transient_bonds();
    }
}

// Least form: the rigid-to-fixed pass records no status of its own yet, so
// the solved statuses stand.
void KSV3_set_rigid_to_fixed(KSV3_g_node_list* /*list*/) {}

// Least form: the solved statuses from the jiggled comparison stand as set.
void KSV3_verify_solved_statuses(KSV3_g_node_list* /*list*/) {}

// Least form: internal geometry reports the status its internal status
// gives, like any other geometry.
void KSV3_set_output_statuses_of_internals(KSV3_g_node_list* /*list*/, bool /*flag*/) {}

void KSV3_post_process_statuses(KSV3_g_node_list* list, KSV3_flagged<KSV3_node>& marked)
{
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
        if (KSV3_g_node* g = static_cast<KSV3_basic_g_node*>(it.cur())->gnode())
            g->post_process_statuses(marked);
}

void KSV3_update_not_consistent(KSV3_g_node_list* list, bool flag)
{
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
        if (KSV3_g_node* g = static_cast<KSV3_basic_g_node*>(it.cur())->gnode())
            g->update_not_consistent(flag);
}

// Least form: no set records a symmetry break yet.
int KSV3_symmetry_break(const KSV3_set_g_node& /*set*/) { return 0; }

// Least form: sets are not yet gathered into super sets.
KSV3_set_g_node* KSV3_super_set(const KSV3_set_g_node& /*set*/) { return nullptr; }

// Least form: without super sets there are no mates.
std::vector<KSV3_set_g_node*> KSV3_super_set_mates(const KSV3_set_g_node& /*super_set*/) { return {}; }

bool KSV3_any_under_defined_mates(const KSV3_set_g_node& super_set)
{
    for (const KSV3_set_g_node* mate : KSV3_super_set_mates(super_set))
        if (mate->status() == KSV3_NS_UNDER_DEFINED)
            return true;
    return false;
}

void KSV3_compute_status_from_geometries(KSV3_set_g_node& set)
{
    const KSV3_node_status own = set.status();
    if (own != KSV3_NS_WELL_DEFINED && own != KSV3_NS_UNDER_DEFINED)
        return;
    bool any = false;
    bool under = false;
    for (const KSV3_g_node* member : set.members()) {
        if (!member->still_in_set())
            continue;
        const KSV3_node_status s = member->status();
        if (s != KSV3_NS_WELL_DEFINED && s != KSV3_NS_UNDER_DEFINED)
            return;
        any = true;
        under = under || s == KSV3_NS_UNDER_DEFINED;
    }
    if (any)
        set.set_status(under ? KSV3_NS_UNDER_DEFINED : KSV3_NS_WELL_DEFINED);
}

// Least form: the rigid-to-fixed pass records no member status yet.
void KSV3_compute_rigid_to_fix_from_geometries(KSV3_set_g_node& /*set*/) {}

void KSV3_propagate_member_overdef_status_onto_set(KSV3_set_g_node& set)
{
    for (const KSV3_g_node* member : set.members())
        if (member->still_in_set() && member->output_status() == KSV3_G_OVER_DEFINED) {
            set.set_output_status(KSV3_G_OVER_DEFINED);
            return;
        }
}
