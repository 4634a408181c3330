#include "solid/graph/int_dim_parts.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"

#include <numbers>

bool KSV3_int_dim_ta::tan_alignment_current() const
{
    return m_alignment == KSV3_TAN_ALIGNMENT_CURRENT;
}

KSV3_half_space KSV3_int_dim_h::cached_raw_half_space(KSV3_geometry*, bool first) const
{
    const KSV3_ihalf_space positive = first ? KSV3_IHALF_SPACE_FIRST_POSITIVE : KSV3_IHALF_SPACE_SECOND_POSITIVE;
    const KSV3_ihalf_space negative = first ? KSV3_IHALF_SPACE_FIRST_NEGATIVE : KSV3_IHALF_SPACE_SECOND_NEGATIVE;
    if (m_half_space == positive)
        return KSV3_HALF_SPACE_POSITIVE;
    if (m_half_space == negative)
        return KSV3_HALF_SPACE_NEGATIVE;
    return KSV3_HALF_SPACE_NOT_SPECIFIED;
}

bool KSV3_int_dim_r::dimension_rigid() const
{
    return m_rigidity == KSV3_DIMENSION_RIGID;
}

KSV3_int_dim_x::KSV3_int_dim_x(KSV3_g_node* axis) : KSV3_internal_dimension(axis->globals()), m_axis(axis) {}

KSV3_int_dim_cv::KSV3_int_dim_cv(KSV3_d_node* source, std::int32_t flag)
    : KSV3_internal_dimension(source->globals()), m_source(source), m_flag(flag)
{
}

double KSV3_int_dim_cv::value() const
{
    double v = 0.0;
    if (m_source == nullptr || !m_source->value(&v))
        return v;
    if (m_flag == -1 && m_source->an_angle())
        return KSV3_map_into_range(v + std::numbers::pi, -std::numbers::pi, std::numbers::pi);
    return v;
}

void KSV3_int_dim_cv::set_variable_value(double value)
{
    if (KSV3_dimension_data* data = m_source != nullptr ? m_source->dimension_data() : nullptr)
        data->set_variable_value(value);
}

KSV3_int_dim_cp::KSV3_int_dim_cp(KSV3_geometry* first, KSV3_geometry* second, int index) noexcept
    : KSV3_internal_dimension(first != nullptr ? first->globals() : nullptr), KSV3_int_dim_g(first, second),
      m_index(index)
{
}

dimension_type KSV3_int_dim_cp::type() const
{
    return SPLINE_CP_COI;
}

void KSV3_int_dim_bound::bounds(bool* has_lower, double* lower, bool* has_upper, double* upper) const
{
    if (has_lower != nullptr)
        *has_lower = m_has_lower;
    if (lower != nullptr)
        *lower = m_lower;
    if (has_upper != nullptr)
        *has_upper = m_has_upper;
    if (upper != nullptr)
        *upper = m_upper;
}
