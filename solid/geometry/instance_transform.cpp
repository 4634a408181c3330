#include "solid/geometry/instance_transform.h"

KSV3_instance_transform::KSV3_instance_transform(const KSV3_instance_transform& other)
    : KSV3_G3_GLOBALS_ACCESSOR(other),
      m_host(other.m_host ? std::make_unique<KSV3_transform_3d>(*other.m_host) : nullptr), m_current(other.m_current)
{
}

KSV3_instance_transform& KSV3_instance_transform::operator=(const KSV3_instance_transform& other)
{
    if (this != &other) {
        KSV3_G3_GLOBALS_ACCESSOR::operator=(other);
        m_host = other.m_host ? std::make_unique<KSV3_transform_3d>(*other.m_host) : nullptr;
        m_current = other.m_current;
    }
    return *this;
}

void KSV3_instance_transform::set_frustum_transform(const KSV3_transform_3d* transform)
{
    if (!transform) {
        m_host.reset();
        return;
    }
    if (!m_host)
        m_host = std::make_unique<KSV3_transform_3d>();
    *m_host = *transform;
    m_current = *transform;
}

void KSV3_instance_transform::set_transform(const KSV3_transform_3d& transform) noexcept
{
    if (m_host)
        m_current = transform;
}

void KSV3_instance_transform::reset_transform() noexcept
{
    if (m_host)
        m_current = *m_host;
}

bool KSV3_instance_transform::instance_transform(KSV3_transform_3d* transform) const noexcept
{
    if (!m_host)
        return false;
    *transform = m_current;
    return true;
}
