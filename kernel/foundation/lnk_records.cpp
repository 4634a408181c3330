#include "kernel/foundation/lnk_records.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/flag.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/stack.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"

#include <new>

const TPX_LNK_clap_data::Tolerance TPX_LNK_clap_data::Tolerance::not_tolerant{false, 0.0};

TPX_NODE* TPX_LNK_clap_data::tpx_node() const
{
    return m_prim_at_site ? m_prim_at_site->get_tpx_node_int() : nullptr;
}

TPX_face* TPX_LNK_clap_data::face() const
{
    return static_cast<TPX_face*>(m_support);
}

TPX_edge* TPX_LNK_clap_data::edge() const
{
    return static_cast<TPX_edge*>(m_support);
}

bool TPX_LNK_clap_data::am_i_a(int type) const
{
    if (m_site != TPX_VERTEX_SITE_INSIDE)
        return type == TPX_VERTEX;
    return m_support && m_support->am_i_a(type);
}

TPX_LNK_clap_builder& TPX_LNK_clap_builder::edge_support(TPX_edge* edge, TPX_instance_set* instance_set,
                                                         const QV_cvec& point)
{
    support(edge, instance_set);
    m_data.m_position.set_from(point);
    const double resabs = edge->get_res()->resabs();
    TPX_vertex_site site = TPX_VERTEX_SITE_INSIDE;
    // A closed edge has its ends in one place: a point there is inside.
    if (!edge->closed()) {
        if ((point.pvec() - edge->local_start_cvec().pvec()).length() < resabs)
            site = TPX_VERTEX_SITE_START;
        else if ((point.pvec() - edge->local_end_cvec().pvec()).length() < resabs)
            site = TPX_VERTEX_SITE_END;
    }
    return contact_site(site);
}

TPX_LNK_clap_builder& TPX_LNK_clap_builder::support(TPX_primitive* primitive, TPX_instance_set* instance_set)
{
    m_data.m_support = primitive;
    m_data.m_instance_set = instance_set;
    return *this;
}

TPX_LNK_clap_builder& TPX_LNK_clap_builder::contact_site(TPX_vertex_site site)
{
    m_data.m_site = site;
    return *this;
}

TPX_LNK_clap_builder& TPX_LNK_clap_builder::dimension(std::int32_t code)
{
    m_data.m_dimension = code;
    return *this;
}

TPX_LNK_clap_data TPX_LNK_clap_builder::build() const
{
    TPX_LNK_clap_data record = m_data;
    // A record without a support keeps the initial state.
    if (!record.m_support)
        return record;
    record.m_implied_site = record.m_site;
    record.m_free_point = record.m_implied_site == TPX_VERTEX_SITE_INSIDE;
    record.m_prim_at_site = record.m_support;
    const bool vertex = record.m_support && record.m_support->am_i_a(TPX_VERTEX);
    record.m_face_or_edge = vertex ? nullptr : record.m_support;
    record.m_tolerance = TPX_LNK_clap_data::Tolerance::not_tolerant;
    return record;
}

TPX_LNK_clap_builder& TPX_LNK_clap_builder::contact_point(const QV_vec_and_parameters& position)
{
    m_data.m_position = position;
    return *this;
}

TPX_LNK_clap_pair::TPX_LNK_clap_pair(const TPX_LNK_clap_data& first, const TPX_LNK_clap_data& second)
    : m_first(first), m_second(second)
{
}

void TPX_LNK_clap_pair::set_claps(const TPX_LNK_clap_data& first, const TPX_LNK_clap_data& second)
{
    m_first = first;
    m_second = second;
    m_points_set = true;
}

bool TPX_LNK_clap_pair::valid() const
{
    return m_first.m_support && m_first.m_instance_set && m_second.m_support && m_second.m_instance_set;
}

double TPX_LNK_clap_pair::distance() const
{
    return (m_first.p() - m_second.p()).length();
}

bool TPX_LNK_clap_pair::has_primitive(const TPX_primitive* primitive) const
{
    return m_first.m_prim_at_site == primitive || m_second.m_prim_at_site == primitive;
}

bool TPX_LNK_clap_pair::same_primitive(const TPX_LNK_clap_data& a, const TPX_LNK_clap_data& b)
{
    if (a.m_instance_set != b.m_instance_set)
        return false;
    if (!a.m_prim_at_site || !b.m_prim_at_site)
        return !a.m_prim_at_site && !b.m_prim_at_site;
    return a.m_prim_at_site->my_tpx_node() == b.m_prim_at_site->my_tpx_node();
}

bool TPX_LNK_clap_pair::same(const TPX_LNK_clap_pair& other) const
{
    return same_primitive(m_first, other.m_first) && same_primitive(m_second, other.m_second);
}

bool TPX_LNK_clap_pair::swapped(const TPX_LNK_clap_pair& other) const
{
    return same_primitive(m_first, other.m_second) && same_primitive(m_second, other.m_first);
}

void TPX_LNK_clap_pair::invalidate()
{
    m_first = m_second = TPX_LNK_clap_builder().build();
}

void TPX_LNK_collision_results::allocate(std::int32_t count)
{
    // One counted block, every element default-constructed before use.
    void* block = TPX_allocate_counted(static_cast<std::uint64_t>(count), sizeof(TPX_LNK_collision_item));
    if (!block)
        throw std::bad_alloc();
    m_items = static_cast<TPX_LNK_collision_item*>(block);
    for (std::int32_t i = 0; i < count; ++i)
        ::new (&m_items[i]) TPX_LNK_collision_item();
    m_count = count;
}

TPX_LNK_collision_results::TPX_LNK_collision_results(std::int32_t count, const TPX_primitive_stack& primitives,
                                                     const TPX_instance_set_stack& instance_sets,
                                                     const QV_vec_and_parameters_stack& positions)
{
    allocate(count);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t from_top = count - 1 - i;
        TPX_primitive* primitive = nullptr;
        TPX_instance_set* instance_set = nullptr;
        QV_vec_and_parameters* position = nullptr;
        primitives.examine(&primitive, from_top);
        instance_sets.examine(&instance_set, from_top);
        positions.examine(&position, from_top);
        m_items[i] = TPX_LNK_collision_item(primitive, instance_set, position ? *position : QV_vec_and_parameters());
    }
}

TPX_LNK_collision_results::TPX_LNK_collision_results(const TPX_LNK_collision_results* other)
{
    allocate(other->m_count);
    for (std::int32_t i = 0; i < m_count; ++i)
        m_items[i] = other->m_items[i];
}

std::int32_t TPX_LNK_collision_results::n_colliding_sets(QV_world* world) const
{
    TPX_traversal_flag counted(world);
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < m_count; ++i) {
        TPX_instance_set* set = m_items[i].instance_set;
        if (!set->flag(counted)) {
            set->set_flag(counted);
            ++count;
        }
    }
    for (std::int32_t i = 0; i < m_count; ++i)
        m_items[i].instance_set->reset_flag(counted);
    return count;
}

TPX_LNK_collision_results::~TPX_LNK_collision_results()
{
    TPX_free_counted(m_items); // the items hold nothing to release
}

TPX_set_pair_record::~TPX_set_pair_record()
{
    TPX_delete(m_first_iter);
    TPX_delete(m_second_iter);
}
