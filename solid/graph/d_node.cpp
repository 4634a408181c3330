#include "solid/graph/d_node.h"

#include "solid/api/graph_link_nodes.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/hx_node.h"
#include "solid/solve/partition.h"

KSV3_d_node::KSV3_d_node(KSV3_ksv3_globals* globals, KSV3_node_list* list) : KSV3_v_node(globals, list) {}

KSV3_d_node::KSV3_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                         KSV3_node_list* list, dimension_type type)
    : KSV3_v_node(globals, list), m_type(type)
{
    create_h_nodes(first, second);
    if (KSV3_partition* owner_partition = partition()) {
        owner_partition->bond_activated();
        m_bond_activity = 0;
    }
}

KSV3_d_node::~KSV3_d_node() = default;

void KSV3_d_node::create_h_nodes(KSV3_basic_g_node* first, KSV3_basic_g_node* second)
{
    m_end = new KSV3_h_node(this, first);
    auto* other = new KSV3_h_node(this, second);
    m_end->set_other(other);
    other->set_other(m_end);
}

void KSV3_d_node::count_out_bond()
{
    if (m_bond_activity != 0)
        return;
    m_bond_activity = 1;
    if (KSV3_partition* owner_partition = partition())
        owner_partition->bond_deactivated();
}

void KSV3_d_node::erase()
{
    // Its graph node reads the ends, so it goes first.
    if (m_graph_node != nullptr)
        m_graph_node->erase();
    count_out_bond();
    erase_h3_node();
    if (m_end != nullptr) {
        m_end->other()->erase();
        m_end->erase();
        m_end = nullptr;
    }
    KSV3_v_node::erase();
}

bool KSV3_d_node::a_provisional_bond() const noexcept
{
    return m_type == MIDPOINT || m_type == PATTERNED || m_type == SYMMETRIC || m_type == EQUAL_RELATIVE_TRANSFORM ||
           m_type == PROVISIONAL_62;
}

KSV3_h_node* KSV3_d_node::end_o() const noexcept
{
    return m_end != nullptr ? m_end->other() : nullptr;
}

KSV3_basic_g_node* KSV3_d_node::bgact() const noexcept
{
    return m_end != nullptr ? m_end->geometry_node() : nullptr;
}

KSV3_basic_g_node* KSV3_d_node::bgoth() const noexcept
{
    return m_end != nullptr ? m_end->other()->geometry_node() : nullptr;
}

KSV3_basic_g_node* KSV3_d_node::bgorig_a() const noexcept
{
    return m_end != nullptr ? m_end->original_geometry_node() : nullptr;
}

KSV3_basic_g_node* KSV3_d_node::bgorig_o() const noexcept
{
    return m_end != nullptr ? m_end->other()->original_geometry_node() : nullptr;
}

KSV3_h_node* KSV3_d_node::other_h(const KSV3_basic_g_node* geometry) const noexcept
{
    if (m_end == nullptr)
        return nullptr;
    if (m_end->original_geometry_node() == geometry)
        return m_end->other();
    if (m_end->other()->original_geometry_node() == geometry)
        return m_end;
    return nullptr;
}

bool KSV3_d_node::both(std::int32_t state) const noexcept
{
    return m_end != nullptr && m_end->state() == state && m_end->other()->state() == state;
}

bool KSV3_d_node::active_active() const noexcept
{
    return both(KSV3_h_node::active);
}

bool KSV3_d_node::active_redundant() const noexcept
{
    return both(KSV3_h_node::redundant);
}

bool KSV3_d_node::dormant() const noexcept
{
    return both(KSV3_h_node::dormant);
}

bool KSV3_d_node::double_passive() const noexcept
{
    return both(KSV3_h_node::passive);
}

void KSV3_d_node::activate()
{
    if (m_end == nullptr)
        return;
    m_end->activate();
    m_end->other()->activate();
}

void KSV3_d_node::create_h3_node(KSV3_basic_g_node* geometry)
{
    erase_h3_node();
    m_third = new KSV3_hx_node(this, geometry);
}

void KSV3_d_node::erase_h3_node()
{
    if (m_third == nullptr)
        return;
    m_third->erase();
    m_third = nullptr;
}

KSV3_basic_g_node* KSV3_d_node::third_node() const noexcept
{
    return m_third != nullptr ? m_third->geometry_node() : nullptr;
}
