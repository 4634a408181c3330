#include "kernel/proximity/clap_nearpoint.h"

#include "kernel/geometry/transform3.h"

void TPX_clap_nearpoint::apply(const QV_transform3& transform)
{
    transform.apply(m_position.p());
}

void TPX_clap_nearpoint::apply_inverse(const QV_transform3& transform)
{
    transform.apply_inverse(m_position.p());
}
