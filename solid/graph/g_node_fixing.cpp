// Fixing of a geometry node: the kinds the host, dragging and the solver
// give it, and the questions asked of them. The set a node is an active
// member of lends it its kind when that kind is higher.

#include "solid/graph/g_node.h"

#include "solid/foundation/node_list.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/eff_node.h"
#include "solid/graph/g_node_search_data.h"
#include "solid/graph/udm_freedom.h"
#include "solid/preprocess/set_search.h"

#include <cstdlib>
#include <memory>

void KSV3_g_node::set_fixed_status(KSV3_fixed_type type)
{
    if (type == m_fixed_status)
        return;
    m_fixed_status = type;
    refresh_fixed_class_memberships();
    // The position the node is pinned at is taken when it becomes effectively fixed.
    if (type == KSV3_FT_EFFECTIVELY_FIXED)
        store_effectively_fixed_position();
}

void KSV3_g_node::fix()
{
    if (m_fixed_status == KSV3_FT_FREE)
        set_fixed_status(KSV3_FT_HOST_FIXED);
    else if (m_fixed_status == KSV3_FT_FREE_DRAGGED)
        set_fixed_status(KSV3_FT_FIXED_DRAGGED);
    m_geometry_dof = -std::abs(m_geometry_dof);
}

void KSV3_g_node::unfix()
{
    if (m_fixed_status == KSV3_FT_SPLINE_FIXED || m_fixed_status == KSV3_FT_HOST_FIXED)
        set_fixed_status(KSV3_FT_FREE);
    else if (m_fixed_status == KSV3_FT_FIXED_DRAGGED)
        set_fixed_status(KSV3_FT_FREE_DRAGGED);
    m_geometry_dof = std::abs(m_geometry_dof);
    just_unfixed();
}

bool KSV3_g_node::toggle_fix()
{
    // A pattern positioned from its reference node is never fixed by hand.
    if ((type() == KSV3_GT_LINEAR_PATTERN || type() == KSV3_GT_CIRCULAR_PATTERN) && pattern_ref_node() != nullptr)
        return false;
    if (KSV3_udm_freedom* freedom = udm_freedom())
        return freedom->toggle_fix();
    switch (m_fixed_status) {
    case KSV3_FT_SPLINE_FIXED:
    case KSV3_FT_FIXED_DRAGGED:
    case KSV3_FT_HOST_FIXED:
        unfix();
        if (!system())
            set_status(KSV3_NS_UNSET);
        return true;
    case KSV3_FT_FREE:
    case KSV3_FT_FREE_DRAGGED:
        fix();
        return true;
    default:
        return false;
    }
}

KSV3_fixed_type KSV3_g_node::fixed_type(bool own_only) const
{
    if (own_only || !active_in_set())
        return m_fixed_status;
    const KSV3_fixed_type set_type = set()->fixed_type(false);
    return set_type > m_fixed_status ? set_type : m_fixed_status;
}

KSV3_fixed_type KSV3_g_node::fixed_type_in_original_set(const KSV3_set_g_node* given) const
{
    const KSV3_set_g_node* against = given != nullptr ? given : original_set();
    if (against == nullptr)
        return m_fixed_status;
    const KSV3_fixed_type set_type = against->fixed_type(false);
    return set_type > m_fixed_status ? set_type : m_fixed_status;
}

bool KSV3_g_node::fixed_by_set() const
{
    return active_in_set() && set()->fixed();
}

bool KSV3_g_node::fixed_dragged() const
{
    const KSV3_fixed_type type = fixed_type(false);
    return type == KSV3_FT_FREE_DRAGGED || type == KSV3_FT_FIXED_DRAGGED;
}

bool KSV3_g_node::contains_fixed(bool not_dragged_only) const
{
    return not_dragged_only ? fixed_not_dragged() : fixed();
}

bool KSV3_g_node::simply_relatively_rigid(const KSV3_g_node& other) const
{
    if (fixed_not_dragged() && other.fixed_not_dragged())
        return true;
    return active_in_set() && other.active_in_set() && set() == other.set();
}

KSV3_node_list* KSV3_g_node::verify_eff_list()
{
    if (m_eff_list == nullptr)
        m_eff_list = std::make_unique<KSV3_node_list>("eff_list", -1);
    return m_eff_list.get();
}

bool KSV3_g_node::add_effectively_fixed_reason(KSV3_g_node* other)
{
    if (m_eff_list != nullptr)
        for (KSV3_node_iter it(m_eff_list.get()); it.cur() != nullptr; it.next()) {
            const auto* entry = static_cast<const KSV3_eff_node*>(it.cur());
            if (entry->partner() != nullptr && entry->partner()->node() == other)
                return false;
        }
    auto* mine = new KSV3_eff_node(this);
    auto* theirs = new KSV3_eff_node(other);
    KSV3_eff_node::pair(*mine, *theirs);
    mine->set_effectively_fixed_active();
    return true;
}

bool KSV3_g_node::add_effectively_fixed_reason(const Tarvo::ksv3::zq_stl::stack<KSV3_g_node*, 4>& others)
{
    bool added = false;
    for (KSV3_g_node* other : others) {
        if (other == nullptr)
            break;
        added = add_effectively_fixed_reason(other) || added;
    }
    return added;
}

namespace {

// Walks from start over its active bonds, its set and the set's members,
// looking for the one other fixed node.
void find_one_other_fixed(const KSV3_g_node& start, KSV3_find_one_fixed_data& data)
{
    // The walk marks nodes with its own flags only; start itself is not changed.
    auto& from = const_cast<KSV3_g_node&>(start);
    KSV3_set_search search(from.globals());
    search.search(&from, data);
}

} // namespace

bool KSV3_g_node::any_connected_fixed() const
{
    if (!fixed())
        return false;
    KSV3_find_one_fixed_data data(this);
    find_one_other_fixed(*this, data);
    return data.found();
}

bool KSV3_g_node::one_other_connected_fixed(KSV3_g_node*& out) const
{
    out = nullptr;
    if (!fixed())
        return false;
    KSV3_find_one_fixed_data data(this);
    find_one_other_fixed(*this, data);
    out = data.result();
    return out != nullptr;
}
