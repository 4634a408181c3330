// Statuses a node is given without solving: the start status of a node
// between fixed geometry or inside one rigid set, and the ignore flag that
// takes such a node out of the solve.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/v_node.h"

bool KSV3_v_node::exciting() const
{
    return !ignore() && !a_variable() && !rigid() && hes_node() == nullptr;
}

bool KSV3_v_node::update_start_status(KSV3_node_status& s)
{
    // Only dimension nodes are given a start status here; relative-transform
    // nodes do not yet say whether their geometry is a set or rigid.
    const KSV3_d_node* d = const_cast<KSV3_v_node*>(this)->dnode();
    if (d == nullptr)
        return false;
    // Inside one rigid set, or between fixed ends: the status needs no solving.
    const auto rigid_status = [d, &s] {
        if (d->inside_set(false) != nullptr)
            s = KSV3_NS_BETWEEN_SET_MEMBERS;
        else if (d->between_fixed())
            s = KSV3_NS_BETWEEN_FIXED;
        else
            return false;
        return true;
    };
    if (d->user_info())
        return rigid_status();
    if (!ignorable(false) || !rigid_status())
        return false;
    return KSV3_raw_d_node_status(s) != output_status();
}

void KSV3_v_node::update_ignore_status(bool& changed)
{
    KSV3_d_node* d = dnode();
    const bool can_ignore = ignorable(false);
    if (can_ignore && !ignore()) {
        set_ignore(true);
        if (d != nullptr) {
            if (KSV3_h_node* a = d->end_a())
                a->initialise();
            if (KSV3_h_node* o = d->end_o())
                o->initialise();
            if (!d->user_info() && !d->pruned())
                d->prune(status());
        }
        changed = true;
    } else if (!can_ignore && ignore()) {
        set_ignore(false);
        if (d != nullptr)
            d->restore();
        changed = true;
    }
}

void KSV3_v_node::output_instant_status()
{
    bool changed = false;
    update_ignore_status(changed);
    KSV3_node_status s = KSV3_NS_UNSET;
    // Both questions are asked: the ignore flag is brought up to date first
    // and the start status is wanted whichever answered.
    const bool start_changed = update_start_status(s);
    if (!changed && !start_changed)
        return;
    if (globals()->user_settings()->solve_between_rigid_statuses())
        return;
    record_previous_output_status();
    set_inter_from_current();
    // A node taken back into the solve has no start status: it reads unset,
    // so the host hears unknown until the solve decides.
    set_status(s);
    set_output_status(ksv_status());
    apply_output_status(KSV3_UNDO_TO_PREVIOUS);
    record_previous_output_status();
    set_inter_from_current();
}
