// The bond-order and point-order tests that keep a placement's root on its
// branch, and the node's stored singularity index.

#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/index/bond_kind_rank.h"
#include "solid/index/s_index_data.h"

namespace {

// What the bond-order test reads of one bond.
struct bond_order_key {
    std::int32_t rank;
    std::int32_t alias;
    bool minimum;
    std::int32_t position;
};

bond_order_key order_key(const KSV3_h_node& bond)
{
    const KSV3_d_node* d = bond.d_node();
    const KSV3_h_node* far = bond.other();
    const KSV3_basic_g_node* far_node = far != nullptr ? far->geometry_node() : nullptr;
    const auto type = static_cast<std::int32_t>(d->effective_type());
    // A directional bond presents its far end by its direction.
    const std::int32_t alias = type == 1 ? 4 : static_cast<std::int32_t>(d->to_alias_type(far_node));
    const KSV3_basic_g_node* original = far != nullptr ? far->original_geometry_node() : nullptr;
    return {KSV3_bond_kind_rank(type), KSV3_bond_alias_order(alias), d->minimum(),
            original != nullptr ? original->list_position() : 0};
}

// +1: the second bond goes first; -1: the first stays first; 0: undecided.
std::int32_t compare_ranks(const bond_order_key& a, const bond_order_key& b)
{
    return a.rank < b.rank ? 1 : a.rank > b.rank ? -1 : 0;
}

std::int32_t compare_aliases(const bond_order_key& a, const bond_order_key& b)
{
    return a.alias < b.alias ? 1 : a.alias > b.alias ? -1 : 0;
}

std::int32_t compare_minimum(const bond_order_key& a, const bond_order_key& b)
{
    if (a.minimum)
        return b.minimum ? 0 : -1;
    return b.minimum ? 1 : 0;
}

} // namespace

bool KSV3_g_node::will_change_order(const KSV3_h_node& first, const KSV3_h_node& second) const
{
    const std::int32_t t = type();
    if (t == 2)
        return true;
    if (t == 11 || t == 18 || t == 19 || t == 20 || t > 22)
        return false;
    const bond_order_key a = order_key(first);
    const bond_order_key b = order_key(second);
    // Tori, cones and freeform surfaces look at the alias, then the minimum
    // flag, then the rank; everything else at the rank, the alias, the flag.
    using comparison = std::int32_t (*)(const bond_order_key&, const bond_order_key&);
    const bool alias_first = t == 7 || t == 8 || t == 14 || t == 15;
    const comparison revolution[3] = {compare_aliases, compare_minimum, compare_ranks};
    const comparison plain[3] = {compare_ranks, compare_aliases, compare_minimum};
    const comparison* steps = alias_first ? revolution : plain;
    for (std::int32_t i = 0; i < 3; ++i)
        if (const std::int32_t c = steps[i](a, b); c != 0)
            return c > 0;
    return a.position < b.position;
}

std::int32_t KSV3_g_node::point_order_on_curve_root(const KSV3_h_node& first, const KSV3_h_node& second) const
{
    if (!a_pcurve_or_ellipse() || m_geometry == nullptr)
        return 0;
    double t1 = 0.0;
    double t2 = 0.0;
    first.d_node()->get_help_parameter(&t1);
    second.d_node()->get_help_parameter(&t2);
    const std::int32_t o = m_geometry->straddles_join(t1, t2) ? -1 : 1;
    return t1 > t2 ? -o : o;
}

void KSV3_g_node::store_s_index_data(const KSV3_s_index_data& data)
{
    m_s_index_data = std::make_unique<KSV3_s_index_data>(data);
}

bool KSV3_g_node::s_index_is_singular() const
{
    return m_s_index_data != nullptr && m_s_index_data->singular(globals()->resnor());
}

bool KSV3_g_node::s_index_singular_but_computable() const noexcept
{
    return m_s_index_data != nullptr && m_s_index_data->singular_but_computable();
}

bool KSV3_g_node::update_s_index_value(double value) noexcept
{
    if (m_s_index_data == nullptr)
        return false;
    m_s_index_data->set_value(value);
    return true;
}
