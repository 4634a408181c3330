#include "kernel/topology/face.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/surface.h"
#include "kernel/topology/set.h"

TPX_face::TPX_face(TPX_AG* ag, std::int32_t tag, QV_surface* surface, QV_world* world, TPX_primitive* parent)
    : TPX_primitive(ag, tag, world), m_surface(surface), m_parent(parent)
{
    surface->set_face(this);
    set_hierarchically_analytic(surface->analytic());
}

TPX_face::~TPX_face()
{
    TPX_delete(m_surface);
}

QV_geometry* TPX_face::geometry() const
{
    return m_surface;
}

TPX_instance_set* TPX_face::owning_set() const
{
    return m_set;
}

QV_transform3* TPX_face::my_transform() const
{
    return m_set ? m_set->my_transform() : nullptr;
}

QV_transform3* TPX_face::frustum_transform() const
{
    return m_set ? m_set->frustum_transform() : nullptr;
}

void TPX_face::set_field(int shift, int width, int value)
{
    const std::uint32_t mask = ((1u << width) - 1) << shift;
    m_attribs = (m_attribs & ~mask) | ((static_cast<std::uint32_t>(value) << shift) & mask);
}
