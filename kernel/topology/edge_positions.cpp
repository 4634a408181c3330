#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"

QV_vec3 TPX_edge::start_pvec() const
{
    QV_vec3 position = m_start.pvec();
    if (const QV_transform3* placement = my_transform(); !QV_transform3::is_identity(placement))
        placement->apply(position);
    return position;
}
