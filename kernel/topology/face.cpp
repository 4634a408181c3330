#include "kernel/topology/face.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/surface.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"

TPX_face::TPX_face(TPX_AG* ag, std::int32_t tag, QV_surface* surface, QV_world* world, TPX_primitive* parent)
    : TPX_primitive(ag, tag, world), m_surface(surface), m_parent(parent)
{
    surface->set_face(this);
    set_hierarchically_analytic(surface->analytic());
}

namespace {

// The arcs of a face leave their edges' chains and are freed with it, so no
// edge keeps an arc of a face that is gone.
template <class Arc> void release_arcs(QV_typed_stack<Arc>& arcs)
{
    Arc* arc = nullptr;
    while (arcs.pop(&arc)) {
        arc->unlink_from_edge();
        TPX_delete(arc);
    }
}

} // namespace

TPX_face::~TPX_face()
{
    release_arcs(m_fins);
    release_arcs(m_props);
    TPX_delete(m_surface);
    if (QV_world* world = get_world())
        world->remove_interpenetration_records_of_face(this);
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
