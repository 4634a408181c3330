#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/internal_dimension.h"

KSV3_alignment KSV3_d_node::major_axes_alignment() const
{
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr || !data->has_major_axes_align())
        return KSV3_alignment{};
    return data->major_axes_alignment();
}

std::vector<int> KSV3_d_node::pattern_multiplier() const
{
    const KSV3_dimension_data* data = dimension_data();
    return data == nullptr ? std::vector<int>{} : data->multiplier_vec();
}

void KSV3_d_node::make_variable()
{
    if (KSV3_dimension_data* data = dimension_data())
        data->make_variable();
}

void KSV3_d_node::reset_for_compute()
{
    KSV3_v_node::reset_for_compute();
    if (type() == DEPENDENCE)
        return;
    // The host's dimension keeps its help points in its end records, which a
    // compute does not move: only an internal dimension has any to reset.
    if (const KSV3_dimension_data* data = dimension_data(); data != nullptr && data->internal() != nullptr)
        data->internal()->reset_help_points();
}

void KSV3_d_node::reset_all_transforms()
{
    if (const KSV3_dimension_data* data = dimension_data(); data != nullptr && data->internal() != nullptr)
        data->internal()->reset_all_transforms();
}
