// How a geometry node ends and is tidied between solves: erasure with the
// dimensions on it, the end-of-solve clean-up, the check of its link list and
// the refresh of its geometry's cache.

#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/gi_node.h"
#include "solid/graph/h_node.h"
#include "solid/journal/call_back_enums.h"
#include "solid/resolve/not_changed_data.h"

namespace {

// Erases the dimension of each link of list until the list is empty.
void erase_dimensions_on(KSV3_node_list* list)
{
    while (list != nullptr && !list->empty())
        static_cast<KSV3_h_node*>(list->head())->d_node()->erase();
}

} // namespace

void KSV3_g_node::erase()
{
    if (m_gi_node != nullptr)
        m_gi_node->erase();
    // Pruned dimensions are restored into the graph first, then erased with
    // the others; a dimension whose restore leaves its link pruned is erased
    // where it is.
    while (KSV3_node_list* pruned = pruned_h_list()) {
        if (pruned->empty())
            break;
        KSV3_h_node* link = static_cast<KSV3_h_node*>(pruned->head());
        link->d_node()->restore();
        if (link->owner() == pruned)
            link->d_node()->erase();
    }
    erase_dimensions_on(h_list());
    erase_dimensions_on(dormant_h_list());
    // The host hears of geometry it added, not of copies or the solver's own.
    void* host = application_pointer();
    if (host != nullptr && !m_copy_data->created_in_partitioning() && !system() && !external_copy())
        if (KSV3_base_frustum* frustum = m_geometry->frustum())
            frustum->erased_node(KSV3_G_NODE, this, host);
    clean_up_eff_list();
    clean_up_snl_list();
    KSV3_basic_g_node::erase();
}

bool KSV3_g_node::clean_up()
{
    if (system()) {
        erase();
        return false;
    }
    // What one solve made goes: the split children, the effectively fixed
    // position, the reasons for it and the drag marks.
    remove_children();
    m_effectively_fixed_geometry.reset();
    clean_up_eff_list();
    m_being_dragged = false;
    m_pinned = false;
    return true;
}

void KSV3_g_node::clean_up_eff_list()
{
    if (m_eff_list != nullptr)
        m_eff_list->erase_list_members();
}

bool KSV3_g_node::check_h_list(bool allow_passive) const
{
    std::int32_t active = 0;
    bool redundant_seen = false;
    bool passive_seen = false;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        switch (static_cast<const KSV3_h_node*>(it.cur())->state()) {
        case KSV3_h_node::active:
            if (redundant_seen || passive_seen)
                return false;
            ++active;
            break;
        case KSV3_h_node::redundant:
            if (passive_seen)
                return false;
            redundant_seen = true;
            break;
        case KSV3_h_node::passive:
            passive_seen = true;
            break;
        default:
            return false;
        }
    }
    return active == n_active() && (allow_passive || !passive_seen);
}

void KSV3_g_node::restore_graph()
{
    set_status(KSV3_NS_UNDER_DEFINED);
}

void KSV3_g_node::not_changed(bool local)
{
    if (resolved() && status() != KSV3_NS_NOT_CONSISTENT)
        set_status(KSV3_NS_UNDER_DEFINED);
    KSV3_not_changed_data walker(globals(), local);
    all_connected(walker);
}

void KSV3_g_node::restore_subgraphs()
{
    for (KSV3_active_h_node_iter it(h_list()); it.cur() != nullptr; it.next())
        it->d_node()->restore_subgraph();
}

bool KSV3_g_node::update_cache(bool report_change, bool second)
{
    bool changed = false;
    if (KSV3_i_geom_data* cache = m_geometry ? m_geometry->cache() : nullptr)
        changed = cache->update_cache(report_change, second);
    if (KSV3_set_g_node* s = original_set(); s != nullptr && s != this)
        changed = s->update_cache(report_change, second) || changed;
    if (m_geometry != nullptr)
        set_geometry_type(m_geometry->type());
    return changed;
}
