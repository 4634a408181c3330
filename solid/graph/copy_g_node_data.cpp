#include "solid/graph/copy_g_node_data.h"

#include "solid/api/ksv3_globals.h"
#include "solid/api/partition_implementation.h"
#include "solid/graph/g_node.h"

std::int32_t KSV3_i_copy_g_node_data::own_partition_index() const
{
    // The first partition shares the system's partition globals; every
    // other one has its own, tagged with its index.
    const KSV3_ksv3_globals& globals = *m_node->globals();
    return globals.shares_partition_implementation() ? 0 : globals.partition_implementation()->tag();
}

KSV3_set_g_node* KSV3_not_copy_g_node_data::original_application_set()
{
    return node()->original_set();
}

KSV3_g_node* KSV3_not_copy_g_node_data::copy_in_partition(std::int32_t index)
{
    if (index == own_partition_index())
        return node();
    if (index >= 0 && static_cast<std::size_t>(index) < m_table.size())
        return m_table[static_cast<std::size_t>(index)];
    return nullptr;
}

void KSV3_not_copy_g_node_data::set_copy_in_partition(KSV3_g_node* copy, std::int32_t index)
{
    if (index < 0)
        return;
    const bool fresh = m_table.empty();
    m_table.resize(static_cast<std::size_t>(index) + 1, nullptr);
    if (fresh)
        m_table[0] = node();
    m_table[static_cast<std::size_t>(index)] = copy;
}

namespace {

// Shared by every record that stands for an original.
KSV3_g_node* derived_copy_in_partition(KSV3_i_copy_g_node_data& data, std::int32_t index, std::int32_t own)
{
    if (index == own)
        return data.node();
    return index == 0 ? data.original_application_gnode() : nullptr;
}

} // namespace

KSV3_g_node* KSV3_orig_copy_g_node_data::copy_in_partition(std::int32_t index)
{
    return derived_copy_in_partition(*this, index, own_partition_index());
}

KSV3_g_node* KSV3_ss_copy_g_node_data::copy_in_partition(std::int32_t index)
{
    return derived_copy_in_partition(*this, index, own_partition_index());
}

KSV3_g_node* KSV3_partition_copy_g_node_data::original_application_gnode()
{
    return original_node()->gnode();
}

KSV3_set_g_node* KSV3_partition_copy_g_node_data::original_application_set()
{
    KSV3_g_node* host_node = original_node()->gnode();
    return host_node != nullptr ? host_node->copy_data().original_application_set() : nullptr;
}
