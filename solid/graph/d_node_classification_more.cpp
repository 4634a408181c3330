// Further kinds a dimension node may be, and moving an end of a node onto
// another geometry node.

#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/internal_dimension.h"
#include "solid/graph/node_status.h"

namespace {

constexpr std::uint32_t distanced_bit = 128;

bool applies_to_distanced(const KSV3_h_node* bond)
{
    return bond != nullptr && (bond->calculate_applies_to().bits() & distanced_bit) != 0;
}

} // namespace

bool KSV3_d_node::coplanar() const
{
    return m_type == COPLANAR ||
           (m_type == INTERSECT && dimensioned_to(true) == KSV3_GT_LINE && dimensioned_to(false) == KSV3_GT_LINE);
}

bool KSV3_d_node::coincident_or_concentric() const
{
    return m_type == CONCENTRIC || m_type == COINCIDENT || m_type == COINCIDENT_AROUND_SPINE ||
           current_is_implied_coincident_around_spine();
}

bool KSV3_d_node::distanced() const
{
    if (!applies_to_distanced(m_end) || !applies_to_distanced(end_o()))
        return false;
    return identity() || (m_type == DISTANCE && rigid()) || (m_type == PARALLEL && inside_set(false) != nullptr);
}

bool KSV3_d_node::defines_relative_transform() const
{
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr)
        return false;
    if (const KSV3_internal_dimension* internal = data->internal())
        return internal->defines_relative_transform();
    const auto* cached = dynamic_cast<const KSV3_cached_dimension_data*>(data);
    return cached != nullptr && cached->defines_relative_transform();
}

bool KSV3_d_node::already_made_satisfied() const
{
    const auto* cached = dynamic_cast<const KSV3_cached_dimension_data*>(dimension_data());
    return cached != nullptr && cached->already_set_use_value();
}

KSV3_d_node* KSV3_d_node::relocate_bond_end(KSV3_g_node* from, KSV3_g_node* to)
{
    if (m_end == nullptr)
        return this;
    if (system(false)) {
        KSV3_h_node* bond = m_end->geometry_node() == from ? m_end
                            : end_o()->geometry_node() == from ? end_o()
                                                               : nullptr;
        if (bond != nullptr) {
            bond->reassign(to);
            bond->set_original_geometry_node(to);
        }
        return this;
    }
    KSV3_g_node* a = gact() == from ? to : gact();
    KSV3_g_node* o = goth() == from ? to : goth();
    KSV3_d_node* copy = duplicate(a, o);
    if (not_active())
        copy->make_redundant_without_ladder(0);
    copy_p_nodes(copy);
    if (!pruned())
        prune_without_ladder(KSV3_NS_RESOLVED);
    make_lnk_pruned_duplicate();
    return copy;
}
