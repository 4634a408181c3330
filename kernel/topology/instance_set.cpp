#include "kernel/topology/instance_set.h"

#include "kernel/api/demand_unload.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/named_tables.h"
#include "kernel/foundation/transmit.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/set.h"

TPX_instance_set::TPX_instance_set(TPX_AG* ag, std::int32_t tag, TPX_set* set, const QV_transform3* transform,
                                   QV_world* world, TPX_primitive* parent)
    : TPX_primitive(ag, tag, world), m_set(set), m_parent(parent)
{
    replace_transform(transform);
}

TPX_instance_set::~TPX_instance_set()
{
    TPX_delete(m_unload_manager);
    TPX_delete(m_transform);
    TPX_delete(m_edge_counts);
    TPX_delete(m_contained);
    TPX_delete(m_containers);
    TPX_delete(m_interpenetration_edges);
}

bool TPX_instance_set::am_i_a_reference_set() const
{
    return static_cast<const TPX_instance_set*>(m_set) == this;
}

bool TPX_instance_set::am_i_instance_of_set(const TPX_set* set) const
{
    return m_set == set || (m_set && m_set->copy_set() == set);
}

void TPX_instance_set::set_transform(QV_transform3* transform)
{
    TPX_delete(m_transform);
    m_transform = transform;
}

void TPX_instance_set::cache_boxes(const QV_box2& view_box, const QV_interval& depth, const QV_tangent_range& range)
{
    view_box_for_update() = view_box;
    if (!view_box.is_valid())
        invalidate_view_box();
    if (depth.is_valid())
        set_depth_box(depth);
    else
        invalidate_depth_box();
    m_tangent_range = range;
    if (range.count() < 0)
        m_tangent_range.reset();
}

TPX_edge_counts* TPX_instance_set::provide_edge_counts()
{
    if (!m_edge_counts)
        m_edge_counts = TPX_new<TPX_edge_counts>();
    return m_edge_counts;
}

TPX_instance_set_ptr_table* TPX_instance_set::get_contained_sets()
{
    if (!m_contained)
        m_contained = TPX_new<TPX_instance_set_ptr_table>();
    return m_contained;
}

TPX_instance_set_ptr_table* TPX_instance_set::get_container_sets()
{
    if (!m_containers)
        m_containers = TPX_new<TPX_instance_set_ptr_table>();
    return m_containers;
}

void TPX_instance_set::ignored_geometry_xmit()
{
    if (m_ignored_geometry)
        m_ignored_geometry->xmit();
}

void TPX_instance_set::replace_transform(const QV_transform3* transform)
{
    TPX_delete(m_transform);
    m_transform = nullptr;
    if (!QV_transform3::is_identity(transform))
        m_transform = TPX_new<QV_transform3>(*transform);
}

TPX_Demand_unload_manager* TPX_instance_set::get_unload_manager()
{
    if (!m_unload_manager)
        m_unload_manager = TPX_new<TPX_Demand_unload_manager>(this);
    return m_unload_manager;
}

void TPX_instance_set::set_ignored_sets(int count, TPX_instance_set* const* sets)
{
    m_ignored_sets.clear();
    for (int i = 0; i < count; ++i)
        m_ignored_sets.push(sets[i]);
}

bool TPX_instance_set::is_ignored_set(const TPX_instance_set* other) const
{
    for (std::int32_t i = 0; i < m_ignored_sets.size(); ++i) {
        TPX_instance_set* set = nullptr;
        m_ignored_sets.examine(&set, i);
        if (set == other)
            return true;
    }
    return false;
}

void TPX_instance_set::set_ignored_faces(int count, TPX_instance_set* const* instances, TPX_face* const* faces)
{
    m_ignored_face_instances.clear();
    m_ignored_faces.clear();
    for (int i = 0; i < count; ++i) {
        m_ignored_face_instances.push(instances[i]);
        m_ignored_faces.push(faces[i]);
    }
}

bool TPX_instance_set::is_ignored_face(const TPX_instance_set* instance, const TPX_face* face) const
{
    for (std::int32_t i = 0; i < m_ignored_faces.size(); ++i) {
        TPX_instance_set* listed_instance = nullptr;
        TPX_face* listed_face = nullptr;
        m_ignored_face_instances.examine(&listed_instance, i);
        m_ignored_faces.examine(&listed_face, i);
        if (listed_instance == instance && listed_face == face)
            return true;
    }
    return false;
}
