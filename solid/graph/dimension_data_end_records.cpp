// The records a dimension keeps for its two ends.

#include "solid/geometry/dd_help_point.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/internal_dimension.h"

KSV3_dimension_data::KSV3_dimension_data(void* host_dimension, KSV3_base_frustum* frustum,
                                         bool equal_dimension) noexcept
    : m_external(host_dimension), m_frustum(frustum), m_flags(equal_dimension ? equal_dimension_flag : 0u)
{
}

KSV3_dimension_data::KSV3_dimension_data(std::unique_ptr<KSV3_internal_dimension> internal,
                                         bool equal_dimension) noexcept
    : m_internal(std::move(internal)), m_flags(equal_dimension ? equal_dimension_flag : 0u)
{
}

KSV3_dimension_data::~KSV3_dimension_data() = default;

void KSV3_dimension_data::set_end(bool first, std::unique_ptr<KSV3_dim_end> end) noexcept
{
    m_ends[first ? 0 : 1] = std::move(end);
}

std::int32_t KSV3_dimension_data::xmit_cc(bool first) const noexcept
{
    const KSV3_dim_end* record = end(first);
    return record != nullptr ? static_cast<std::int32_t>(record->component) : -1;
}

KSV3_help_points KSV3_dimension_data::application_dimension_point(bool first) const noexcept
{
    const KSV3_dim_end* record = end(first);
    return record != nullptr && record->host_point ? record->point_status : KSV3_DIM_TO_CENTRE;
}

KSV3_vec_3d KSV3_dimension_data::help_vector(bool first) const
{
    if (end(first) == nullptr && m_internal != nullptr)
        return m_internal->help_point_available(first) ? m_internal->help_vector(first) : KSV3_vec_3d(0, 0, 0);
    return help_point_available(first) ? end(first)->help_point->vector() : KSV3_vec_3d(0, 0, 0);
}

bool KSV3_dimension_data::enquire_help_point(bool first, KSV3_help_point& point) const
{
    if (end(first) == nullptr && m_internal != nullptr)
        return m_internal->enquire_help_point(first, point);
    if (help_point_available(first))
        point.set_value(*end(first)->help_point);
    return false;
}

bool KSV3_dimension_data::hp_unmapped(bool first) const noexcept
{
    if (end(first) == nullptr && m_internal != nullptr) {
        const KSV3_dd_help_point* record = m_internal->enquire_help_point(first);
        return record != nullptr && record->curve_length_refs() > 0;
    }
    return help_point_available(first) && end(first)->help_point->unmapped();
}
