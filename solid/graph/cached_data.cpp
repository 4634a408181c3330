#include "solid/graph/cached_data.h"

#include "solid/graph/d_node.h"
#include "solid/graph/v_node.h"
#include "solid/preprocess/ref_v_node.h"
#include "solid/preprocess/ref_node_lists.h"

namespace {

// Geometry types with a list of their own, in slot order; the three slots
// after them hold the equal-value, variable and parameter lists.
constexpr std::int32_t geometry_types[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 20, 21, 22, 25, 26, 28, 29, 31};
constexpr int equal_value_slot = 27;
constexpr int variable_slot = 28;
constexpr int parameter_slot = 29;

// Dimension types with a container of their own, in slot order; 129 and
// 130 share the last slot.
constexpr std::int32_t dimension_types[] = {0,   1,   2,   4,   5,   6,   7,   12,  14,  15,  16,  17,  19,
                                            20,  21,  22,  25,  50,  52,  53,  57,  59,  61,  62,  64,  100,
                                            101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113,
                                            114, 115, 118, 119, 120, 121, 122, 123, 124, 125, 127, 131, 132};
constexpr int shared_angular_slot = 52;

std::int32_t count_of(const KSV3_node_list* list)
{
    return list != nullptr ? list->count() : 0;
}

} // namespace

KSV3_cached_data::KSV3_cached_data(KSV3_ksv3_globals* globals, KSV3_partition* owner) noexcept
    : m_globals(globals), m_owner(owner)
{
}

KSV3_cached_data::~KSV3_cached_data() = default;

int KSV3_cached_data::geometry_slot(std::int32_t geometry_type) noexcept
{
    for (int slot = 0; slot < static_cast<int>(std::size(geometry_types)); ++slot)
        if (geometry_types[slot] == geometry_type)
            return slot;
    return -1;
}

int KSV3_cached_data::dimension_slot(dimension_type type) noexcept
{
    if (type == 129 || type == 130)
        return shared_angular_slot;
    for (int slot = 0; slot < static_cast<int>(std::size(dimension_types)); ++slot)
        if (dimension_types[slot] == type)
            return slot;
    return -1;
}

KSV3_ref_bg_node_list* KSV3_cached_data::verify(std::unique_ptr<KSV3_ref_bg_node_list>& slot)
{
    if (!slot)
        slot = std::make_unique<KSV3_ref_bg_node_list>(this);
    return slot.get();
}

KSV3_ref_v_node_list* KSV3_cached_data::verify(std::unique_ptr<KSV3_ref_v_node_container>& slot)
{
    if (!slot)
        slot = std::make_unique<KSV3_ref_v_node_container>(this);
    return slot->verify_list();
}

KSV3_ref_bg_node_list* KSV3_cached_data::g_node_ref_list(std::int32_t geometry_type)
{
    const int slot = geometry_slot(geometry_type);
    if (slot < 0)
        return nullptr;
    const bool made = m_geometry_lists[slot] == nullptr;
    KSV3_ref_bg_node_list* list = verify(m_geometry_lists[slot]);
    if (made)
        m_recorded.push_back(list);
    return list;
}

KSV3_ref_bg_node_list* KSV3_cached_data::named_list(std::int32_t geometry_type)
{
    return verify(m_geometry_lists[geometry_slot(geometry_type)]);
}

KSV3_ref_v_node_list* KSV3_cached_data::d_node_ref_list(dimension_type type)
{
    const int slot = dimension_slot(type);
    if (slot < 0)
        return nullptr;
    const bool made = m_dimension_containers[slot] == nullptr;
    KSV3_ref_v_node_list* list = verify(m_dimension_containers[slot]);
    if (made)
        m_recorded.push_back(list);
    return list;
}

int KSV3_cached_data::bounded_kind(KSV3_v_node* node)
{
    KSV3_d_node* dimension = node->dnode();
    if (dimension == nullptr || !(node->a_bounded_dimension() || node->inequality_d_node() != nullptr))
        return 0;
    return node->rigid() ? 1 : -1;
}

void KSV3_cached_data::add(KSV3_v_node* node)
{
    const int kind = bounded_kind(node);
    if (kind > 0)
        ++m_rigid_bounded;
    else if (kind < 0)
        ++m_non_rigid_bounded;
}

void KSV3_cached_data::remove(KSV3_v_node* node)
{
    const int kind = bounded_kind(node);
    if (kind > 0)
        --m_rigid_bounded;
    else if (kind < 0)
        --m_non_rigid_bounded;
}

void KSV3_cached_data::cache_list_orders()
{
    for (KSV3_node_list* list : m_recorded)
        KSV3_cache_order(list);
}

void KSV3_cached_data::restore_cached_list_orders()
{
    for (KSV3_node_list* list : m_recorded)
        KSV3_reorder_by_cached_order(list);
}

KSV3_ref_v_node_list* KSV3_cached_data::equation_ref_list()
{
    return verify(m_equations);
}

KSV3_ref_v_node_list* KSV3_cached_data::inequality_ref_list()
{
    return verify(m_inequalities);
}

KSV3_ref_v_node_list* KSV3_cached_data::r_node_ref_list()
{
    return verify(m_radii);
}

KSV3_ref_bg_node_list* KSV3_cached_data::equal_value_node_ref_list()
{
    return verify(m_geometry_lists[equal_value_slot]);
}

KSV3_ref_bg_node_list* KSV3_cached_data::variable_g_node_ref_list()
{
    return verify(m_geometry_lists[variable_slot]);
}

KSV3_ref_bg_node_list* KSV3_cached_data::p_node_ref_list()
{
    return verify(m_geometry_lists[parameter_slot]);
}

std::int32_t KSV3_cached_data::number_of_g_nodes(std::int32_t geometry_type)
{
    return count_of(g_node_ref_list(geometry_type));
}

std::int32_t KSV3_cached_data::number_of_d_nodes(dimension_type type)
{
    return count_of(d_node_ref_list(type));
}

std::int32_t KSV3_cached_data::number_of_equations()
{
    return count_of(equation_ref_list());
}

std::int32_t KSV3_cached_data::number_of_inequalities()
{
    return count_of(inequality_ref_list());
}

std::int32_t KSV3_cached_data::number_of_r_nodes()
{
    return count_of(r_node_ref_list());
}

std::int32_t KSV3_cached_data::number_of_p_nodes()
{
    return count_of(p_node_ref_list());
}

std::int32_t KSV3_cached_data::number_of_variable_g_nodes()
{
    return count_of(variable_g_node_ref_list());
}

bool KSV3_cached_data::any_surfaces()
{
    for (std::int32_t type : {4, 5, 6, 8, 7, 12, 13, 14, 15})
        if (any_g_nodes_exist(type))
            return true;
    return false;
}

bool KSV3_cached_data::any_non_rigid_dimensions() const
{
    for (const dimension_type type : {DISTANCE, ANGLE, static_cast<dimension_type>(129)}) {
        const KSV3_ref_v_node_container* container = m_dimension_containers[dimension_slot(type)].get();
        const KSV3_ref_v_node_list* list = container != nullptr ? container->list() : nullptr;
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            const auto* entry = static_cast<const KSV3_ref_v_node*>(it.cur());
            if (entry->passive())
                break;
            KSV3_d_node* dimension = entry->v_node()->dnode();
            if (dimension != nullptr && !dimension->fixed_value(nullptr))
                return true;
        }
    }
    return false;
}
