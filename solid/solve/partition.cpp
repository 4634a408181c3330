#include "solid/solve/partition.h"

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/abort_controller.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/solve/graph_splitter.h"

#include <algorithm>

KSV3_partition::KSV3_partition(KSV3_ksv3_globals* globals) noexcept
    : m_globals(globals), m_dimension_list("dimension_list", this), m_info_dimension_list("info_dimension_list", this),
      m_dormant_d_list("dormant_d_list", this), m_unknown_list("unknown_list", this),
      m_dormant_list("dormant_list", this)
{
}

KSV3_partition::KSV3_partition(KSV3_ksv3_master_globals& master, KSV3_graph* graph, bool share, std::int32_t number)
    : m_own_globals(std::make_unique<KSV3_ksv3_globals>(master, share, number)), m_globals(m_own_globals.get()),
      m_graph(graph), m_graph_number(number), m_dimension_list("dimension_list", this),
      m_info_dimension_list("info_dimension_list", this), m_dormant_d_list("dormant_d_list", this),
      m_unknown_list("unknown_list", this), m_dormant_list("dormant_list", this)
{
}

KSV3_partition::~KSV3_partition()
{
    m_dimension_list.erase_list_members();
    m_info_dimension_list.erase_list_members();
    m_dormant_d_list.erase_list_members();
    m_unknown_list.erase_list_members();
    m_dormant_list.erase_list_members();
}

void KSV3_partition::found_overdefined()
{
    m_overdefined_found = true;
    if (m_abort_controller != nullptr)
        m_abort_controller->overdefined_any_user_query();
}

void KSV3_partition::initialise(bool force)
{
    if (initialised() && !force)
        return;
    for (KSV3_node_list* list :
         {static_cast<KSV3_node_list*>(&m_unknown_list), static_cast<KSV3_node_list*>(&m_dormant_list)})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it)
            static_cast<KSV3_basic_g_node*>(it.cur())->initialise(1);
    m_status = KSV3_PARTITION_INITIALISED;
}

std::int32_t KSV3_partition::n_vertices() const noexcept
{
    return m_unknown_list.count() + m_dormant_list.count() + m_dimension_list.count();
}

void KSV3_partition::consume(KSV3_partition& other)
{
    other.m_dimension_list.move_to_list(&m_dimension_list);
    other.m_unknown_list.move_to_list(&m_unknown_list);
    other.m_dormant_list.move_to_list(&m_dormant_list);
    m_active_bonds += other.m_active_bonds;
    other.m_active_bonds = 0;
}

void KSV3_partition::consume(const KSV3_proto_graph& component)
{
    for (KSV3_basic_g_node* node : component.geometry)
        node->move_to_list(node->dormant() ? &m_dormant_list : &m_unknown_list);
    for (KSV3_d_node* dimension : component.dimensions) {
        KSV3_partition* source = dimension->partition();
        dimension->move_to_list(&m_dimension_list);
        // A counted bond is counted where it now lies.
        if (dimension->bond_activity() == 0 && source != nullptr && source != this) {
            source->bond_deactivated();
            bond_activated();
        }
    }
}

void KSV3_partition::erase_all()
{
    m_dimension_list.erase_list_members();
    m_unknown_list.erase_list_members();
    m_dormant_list.erase_list_members();
    m_active_bonds = 0;
    m_status = KSV3_PARTITION_RAW;
}

std::int32_t KSV3_partition::list_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const
{
    std::int32_t found = 0;
    for (const KSV3_node_list* list :
         {static_cast<const KSV3_node_list*>(&m_unknown_list), static_cast<const KSV3_node_list*>(&m_dormant_list)})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
            void* application = node->application_pointer();
            if (application == nullptr)
                continue;
            if (found < count) {
                if (nodes != nullptr)
                    nodes[found] = node;
                if (pointers != nullptr)
                    pointers[found] = application;
            }
            ++found;
        }
    return found;
}

std::int32_t KSV3_partition::list_d_nodes(std::int32_t count, KSV3_d_node** nodes, void** pointers,
                                          bool host_only) const
{
    std::int32_t found = 0;
    for (KSV3_node_iter it(&m_dimension_list); it.cur() != nullptr; ++it) {
        auto* node = static_cast<KSV3_v_node*>(it.cur())->dnode();
        if (node == nullptr || (host_only && node->frustum_pointer() == nullptr))
            continue;
        if (found < count) {
            if (nodes != nullptr)
                nodes[found] = node;
            if (pointers != nullptr)
                pointers[found] = node->frustum_pointer();
        }
        ++found;
    }
    return found;
}

void KSV3_partition::shuffle_lists(bool swap_creation_numbers)
{
    m_unknown_list.shuffle(m_globals, swap_creation_numbers);
    m_dormant_list.shuffle(m_globals, swap_creation_numbers);
    m_dimension_list.shuffle(m_globals, swap_creation_numbers);
}

std::int32_t KSV3_partition::worst_status() const
{
    std::int32_t worst = KSV3_D_SOLVED;
    for (KSV3_node_iter it(&m_dimension_list); it.cur() != nullptr; ++it)
        worst = std::min<std::int32_t>(worst, static_cast<KSV3_v_node*>(it.cur())->output_status());
    return worst;
}
