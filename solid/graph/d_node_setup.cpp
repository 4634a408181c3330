// Giving a dimension node its dimension data and readying it after
// construction.

#include "solid/graph/d_node.h"
#include "solid/solve/partition.h"

void KSV3_d_node::make_dimension_data(void* host_dimension, dimension_type type, KSV3_base_frustum* frustum)
{
    auto* data = new KSV3_dimension_data(host_dimension, frustum);
    data->set_type(type);
    data->set_owner(this);
    set_dimension_data(KSV3_dimension_data_ptr(data));
    clear_attributes();
}

void KSV3_d_node::make_dimension_data(const KSV3_internal_dimension& internal)
{
    std::unique_ptr<KSV3_internal_dimension> own(internal.copy());
    set_dimension_data(KSV3_dimension_data_ptr(new KSV3_dimension_data(std::move(own))));
    clear_attributes();
}

void KSV3_d_node::clear_attributes() noexcept
{
    // The end alias codes share the word and stay.
    m_attributes &= 0xffff0000u;
}

void KSV3_d_node::just_constructed(bool /*update_classes*/)
{
    const KSV3_partition* owner = partition();
    if (owner != nullptr && owner->incremental_fopa()) {
        make_dormant();
        return;
    }
    if (snap())
        return;
    initialise();
}
