// How a dimension node leaves the graph for a while, copies another's
// attributes and reports to the host.

#include "solid/geometry/base_frustum.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"

void KSV3_d_node::hide()
{
    if (m_end == nullptr)
        return;
    m_end->remove_from_graph();
    m_end->other()->remove_from_graph();
}

void KSV3_d_node::free_subgraph()
{
    count_out_bond();
}

void KSV3_d_node::copy_attributes(const KSV3_d_node& other) noexcept
{
    m_attributes = other.m_attributes;
    m_type = other.m_type;
}

void KSV3_d_node::apply_output_status(KSV3_undo_mode mode)
{
    if (!system(true))
        KSV3_v_node::apply_output_status(mode);
}

void KSV3_d_node::apply_satisfied_status(KSV3_satisfied_status status)
{
    const KSV3_dimension_data* data = dimension_data();
    if (data != nullptr && data->frustum() != nullptr && data->external() != nullptr)
        data->frustum()->d_satisfied_status(status, data->external());
}
