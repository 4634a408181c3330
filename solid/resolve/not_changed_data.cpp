#include "solid/resolve/not_changed_data.h"

#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

// Resolved here means the resolved status itself, not a later one.
bool just_resolved(const KSV3_g_node& node)
{
    return node.status() == KSV3_NS_RESOLVED;
}

// Resolved and fixed geometry keeps its status and is not walked through.
bool stops_walk(const KSV3_g_node& node)
{
    return just_resolved(node) || node.fixed_not_dragged();
}

} // namespace

KSV3_not_changed_data::KSV3_not_changed_data(KSV3_ksv3_globals* globals, bool local)
    : KSV3_all_connected_data(globals), m_globals(globals), m_local(local)
{
}

void KSV3_not_changed_data::visit(KSV3_g_node& node)
{
    if (stops_walk(node))
        return;
    node.set_not_changed();
    node.set_compute_accuracy_from_computation(-1);
}

bool KSV3_not_changed_data::follow_bond(const KSV3_h_node* link)
{
    const KSV3_g_node* here = link->gnode();
    if (here != nullptr && stops_walk(*here))
        return false;
    KSV3_g_node* far = link->other() != nullptr ? link->other()->gnode() : nullptr;
    if (far == nullptr || just_resolved(*far))
        return false;
    KSV3_d_node* d = link->d_node();
    d->set_not_changed();
    if (KSV3_set_g_node* set = d->inside_set(false))
        set->set_not_changed();
    return !m_local && passive_far_end_moved(*link, *far);
}

bool KSV3_not_changed_data::passive_far_end_moved(const KSV3_h_node& link, const KSV3_g_node& far) const
{
    if (link.other()->state() != KSV3_h_node::passive)
        return true;
    if (far.fixed() || far.geometry() == nullptr)
        return false;
    const KSV3_transform_3d transform = far.geometry()->transform();
    const bool turned = !transform.rot().am_i_identity_rotation(m_globals, false, KSV3_current_accuracy(), nullptr);
    if (link.d_node()->purely_angular())
        return turned;
    return turned ||
           !transform.am_i_identity_translation(m_globals, false, KSV3_current_accuracy(), nullptr);
}
