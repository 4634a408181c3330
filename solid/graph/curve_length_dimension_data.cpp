#include "solid/graph/curve_length_dimension_data.h"

void KSV3_dimension_data::store_variable_value(double value) noexcept
{
    if (m_variable_values != nullptr)
        m_variable_values[variable_index()] = value;
}
