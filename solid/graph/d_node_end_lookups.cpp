// Which geometry node carries each end's help point, walks from the ends,
// and the ends' joint state.

#include "solid/graph/all_connected_data.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

// The help point stays on the original node unless the current one stands
// for the same geometry.
KSV3_g_node* help_point_node(KSV3_g_node* current, KSV3_g_node* original)
{
    if (current == original || current == nullptr || original == nullptr)
        return current;
    KSV3_g_node* current_original = current->copy_data().original();
    if (original->copy_data().original() == current_original)
        return current;
    if (current_original != nullptr && current_original->same_centre_coincident(*original))
        return current;
    return original;
}

// A node the solver made for itself rather than one the host gave.
bool system_node(KSV3_basic_g_node* node)
{
    if (node == nullptr)
        return false;
    const KSV3_g_node* g = node->gnode();
    return g != nullptr ? g->system() : node->system(true);
}

} // namespace

KSV3_g_node* KSV3_d_node::gact_hp() const
{
    return help_point_node(gact(), gorig_a());
}

KSV3_g_node* KSV3_d_node::goth_hp() const
{
    return help_point_node(goth(), gorig_o());
}

void KSV3_d_node::all_connected(KSV3_all_connected_data& record) const
{
    if (KSV3_g_node* a = gact())
        a->all_connected(record);
    if (KSV3_g_node* o = goth())
        o->all_connected(record);
}

bool KSV3_d_node::all_ends_external() const
{
    if (m_end == nullptr || system_node(bgorig_a()))
        return false;
    if (dependence())
        return true;
    return bgorig_o() != nullptr && !system_node(bgorig_o());
}

bool KSV3_d_node::effectively_active() const
{
    const KSV3_h_node* a = end_a();
    const KSV3_h_node* o = end_o();
    if (a == nullptr || o == nullptr)
        return false;
    if (a->state() == KSV3_h_node::active && o->state() == KSV3_h_node::active)
        return true;
    if (a->state() == KSV3_h_node::passive || o->state() == KSV3_h_node::passive)
        return false;
    return info() || still_inside_set() != nullptr || between_fixed();
}
