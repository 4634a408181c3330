#include "kernel/topology/vertex.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/point.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/set.h"

TPX_edge* TPX_attachment::edge() const
{
    return static_cast<TPX_edge*>(m_primitive);
}

TPX_vertex::TPX_vertex(TPX_AG* ag, std::int32_t tag, const QV_vec3& position, TPX_primitive* parent,
                       TPX_vertex_site site, QV_world* world, TPX_primitive* source)
    : TPX_primitive(ag, tag, world), m_point(TPX_new<QV_point>(world, position)), m_attachment(parent, site),
      m_source(source)
{
    if (m_point)
        m_point->set_vertex(this);
}

TPX_vertex::~TPX_vertex()
{
    TPX_delete(m_point);
}

QV_geometry* TPX_vertex::geometry() const
{
    return m_point;
}

const QV_vec3& TPX_vertex::pvec() const
{
    return m_point->local_pvec();
}

void TPX_vertex::set_pvec(const QV_vec3& position)
{
    m_point->set_pvec(position);
}

TPX_instance_set* TPX_vertex::owning_set() const
{
    return m_set;
}

QV_transform3* TPX_vertex::my_transform() const
{
    return m_set ? m_set->my_transform() : nullptr;
}

QV_transform3* TPX_vertex::frustum_transform() const
{
    return m_set ? m_set->frustum_transform() : nullptr;
}
