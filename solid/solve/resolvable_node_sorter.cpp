#include "solid/solve/resolvable_node_sorter.h"

#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/g_node.h"
#include "solid/resolve/resolve_node.h"
#include "solid/solve/partition.h"

#include <cmath>

namespace {
constexpr std::int32_t set_type = 18;
constexpr std::int32_t relative_transform_type = 20;
constexpr std::int32_t spline_curve_type = 10;
constexpr std::int32_t ladder_class_type = 26;

// -1 when only a has the property (a first), 1 when only b has it.
std::int32_t first_with(bool a, bool b) noexcept
{
    return a == b ? 0 : (a ? -1 : 1);
}

bool leading(KSV3_basic_g_node& node)
{
    return node.variable_gnode() != nullptr || node.type() == set_type || node.type() == relative_transform_type;
}

// Left a fixed set it was in.
bool left_fixed_set(KSV3_basic_g_node& node)
{
    const KSV3_g_node* g = node.gnode();
    return g != nullptr && g->set() != nullptr && g->set()->fixed_type(false) > 2 && !g->still_in_set();
}

bool geometry_type(std::int32_t type) noexcept
{
    return (type >= 0 && type <= 10) || (type >= 12 && type <= 17) || type == 21 || type == 22;
}
} // namespace

void KSV3_resolvable_node_sorter::new_solving_mode()
{
    const bool depth_first = m_globals->ksv3_partition_globals()->solving_mode() == 1;
    m_use_depth = depth_first;
    m_use_s_index = !depth_first;
    m_s_index_before_depth = !depth_first;
}

std::int32_t KSV3_resolvable_node_sorter::level_n_sort_criterion(const KSV3_resolve_node* a,
                                                                 const KSV3_resolve_node* b)
{
    return b->partition()->sorter().sort_criterion(a, b);
}

std::int32_t KSV3_resolvable_node_sorter::bias_compare(const KSV3_resolve_case& a, const KSV3_resolve_case& b,
                                                       KSV3_res_bias_type type) const
{
    const double difference = a.bias(type) - b.bias(type);
    if (std::fabs(difference) < m_globals->resabs())
        return 0;
    return difference > 0.0 ? 1 : -1;
}

std::int32_t KSV3_resolvable_node_sorter::creation_order_compare(const KSV3_basic_g_node& a,
                                                                 const KSV3_basic_g_node& b)
{
    if (&a == &b)
        return 0;
    return a.creation_number() < b.creation_number() ? 1 : -1;
}

std::int32_t KSV3_resolvable_node_sorter::s_index_compare(const KSV3_s_index_data& a,
                                                          const KSV3_s_index_data& b) const
{
    const auto has_value = [](const KSV3_s_index_data& s) {
        return s.index_case() == KSV3_S_INDEX_CASE_4 || s.index_case() == KSV3_S_INDEX_CASE_5 ||
               s.index_case() == KSV3_S_INDEX_CASE_6;
    };
    if (!has_value(a) || !has_value(b) || std::fabs(a.value() - b.value()) < m_globals->resnor())
        return 0;
    return a.value() > b.value() ? 1 : -1;
}

std::int32_t KSV3_resolvable_node_sorter::depth_compare(const KSV3_resolve_case& a, const KSV3_resolve_case& b)
{
    const auto depth = [](const KSV3_resolve_case& c) {
        const std::int32_t effective = c.node()->depth();
        return c.tree_depth() >= 0 && c.tree_depth() < effective ? c.tree_depth() : effective;
    };
    const std::int32_t da = depth(a);
    const std::int32_t db = depth(b);
    if ((da == -1) != (db == -1))
        return da != -1 ? 1 : -1;
    if (da == db)
        return 0;
    return da < db ? 1 : -1;
}

std::int32_t KSV3_resolvable_node_sorter::depth_distance_compare(double a, double b) const
{
    if (std::fabs(a - b) < m_globals->resabs())
        return 0;
    return a < b ? 1 : -1;
}

std::int32_t KSV3_resolvable_node_sorter::sort_criterion(const KSV3_resolve_node* a, const KSV3_resolve_node* b) const
{
    const KSV3_resolve_case& ca = a->resolve_case();
    const KSV3_resolve_case& cb = b->resolve_case();
    KSV3_basic_g_node& na = *ca.node();
    KSV3_basic_g_node& nb = *cb.node();
    if (const std::int32_t r = bias_compare(ca, cb, KSV3_RES_BIAS_STRONG))
        return r;
    const bool lnk = m_globals->solving_for_lnk();
    if (m_partition->post_last_unfix()) {
        if (geometry_type(na.type()) && geometry_type(nb.type()))
            if (const std::int32_t r = first_with(left_fixed_set(nb), left_fixed_set(na)))
                return r;
    } else if (!lnk) {
        if (const std::int32_t r = first_with(leading(na), leading(nb)))
            return r;
    } else {
        if (const std::int32_t r = first_with(na.variable_gnode() != nullptr, nb.variable_gnode() != nullptr))
            return r;
        if (na.type() == set_type && nb.type() == set_type)
            if (const std::int32_t r = first_with(!na.fixed_not_dragged(), !nb.fixed_not_dragged()))
                return r;
    }
    if (&na == &nb && na.type() == spline_curve_type) {
        if (cb.tree_component() == 9 && (ca.tree_component() == 8 || ca.tree_component() == 9))
            return 1;
        if (cb.tree_component() == 8 && ca.tree_component() == 9)
            return -1;
    }
    const std::int32_t s = s_index_compare(cb.s_index(), ca.s_index());
    if (m_use_s_index && m_s_index_before_depth && s != 0)
        return s;
    if (m_use_depth) {
        if (const std::int32_t r = depth_compare(cb, ca))
            return r;
        const bool pa = na.depth() > 0;
        const bool pb = nb.depth() > 0;
        if (const std::int32_t r = first_with(pa, pb))
            return r;
        if (pa) {
            if (const std::int32_t r = depth_distance_compare(cb.depth_distance(), ca.depth_distance()))
                return r;
        } else if (s != 0) {
            return s;
        }
    }
    if (m_use_s_index && !m_s_index_before_depth && s != 0)
        return s;
    if (const std::int32_t r = bias_compare(ca, cb, KSV3_RES_BIAS_WEAK))
        return r;
    const auto pattern = [](std::int32_t type) { return type == 21 || type == 22; };
    if (const std::int32_t r = first_with(pattern(na.type()), pattern(nb.type())))
        return r;
    if (const std::int32_t r = first_with(na.type() == ladder_class_type, nb.type() == ladder_class_type))
        return r;
    if (lnk)
        if (const std::int32_t r = first_with(na.type() == set_type, nb.type() == set_type))
            return r;
    return creation_order_compare(nb, na);
}
