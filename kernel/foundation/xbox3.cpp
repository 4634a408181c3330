#include "kernel/foundation/xbox3.h"

#include "kernel/geometry/transform3.h"

bool QV_xbox3::transform_is_identity() const
{
    return QV_transform3::is_identity(m_transform);
}

bool QV_xbox3::transform_is_reflection() const
{
    return m_transform && m_transform->is_reflection();
}
