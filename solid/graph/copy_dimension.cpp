#include "solid/graph/copy_dimension.h"

#include "solid/api/ksv3_globals.h"
#include "solid/graph/dimension_data.h"

KSV3_copy_dimension::KSV3_copy_dimension(const KSV3_dimension_data_ptr& data, KSV3_geometry* first,
                                         KSV3_geometry* second)
    : KSV3_internal_dimension(data.get() != nullptr ? data->globals() : nullptr), m_data(data), m_first(first),
      m_second(second)
{
}

KSV3_copy_dimension::~KSV3_copy_dimension() = default;

dimension_type KSV3_copy_dimension::type() const
{
    return m_data.get() != nullptr ? m_data->type() : DISTANCE;
}

double KSV3_copy_dimension::value() const
{
    double v = 0.0;
    if (m_data.get() != nullptr)
        m_data->value(&v);
    return v;
}

bool KSV3_copy_dimension::dimension_rigid() const
{
    return m_data.get() != nullptr && m_data->a_rigid_dimension();
}
