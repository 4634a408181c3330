#include "solid/geometry/superset_geom.h"

#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/transform_3d.h"

#include <algorithm>
#include <utility>

KSV3_superset_geom::KSV3_superset_geom(KSV3_g3_globals* globals) : KSV3_geometry(globals, nullptr, KSV3_GT_SET, nullptr)
{
}

KSV3_superset_geom::KSV3_superset_geom(KSV3_g3_globals* globals, KSV3_internal_handle internal)
    : KSV3_geometry(globals, nullptr, std::move(internal), KSV3_GT_SET, nullptr)
{
}

void KSV3_superset_geom::add_member(KSV3_geometry* member)
{
    KSV3_geometry** top = m_storage + (m_capacity - m_count);
    if (std::find(top, m_storage + m_capacity, member) != m_storage + m_capacity)
        return;
    if (m_count == m_capacity)
        grow();
    m_storage[m_capacity - m_count - 1] = member;
    ++m_count;
}

// Twice the room; the members keep their order at the upper end.
void KSV3_superset_geom::grow()
{
    const std::size_t capacity = 2 * m_capacity;
    auto storage = std::make_unique<KSV3_geometry*[]>(capacity);
    std::copy(m_storage, m_storage + m_capacity, storage.get() + (capacity - m_count));
    m_heap = std::move(storage);
    m_storage = m_heap.get();
    m_capacity = capacity;
}

void KSV3_superset_geom::move_members(const KSV3_transform_3d& change)
{
    for (std::size_t i = 0; i < m_count; ++i)
        member(i)->concatenate_transform(change, KSV3_REASON_CONCATENATED);
}

void KSV3_superset_geom::set_transform(const KSV3_transform_3d& t)
{
    const KSV3_transform_3d before = transform();
    KSV3_geometry::set_transform(t);
    move_members(t * before.inverse());
}

void KSV3_superset_geom::set_at_identity()
{
    const KSV3_transform_3d before = transform();
    KSV3_geometry::set_at_identity();
    move_members(before.inverse());
}

void KSV3_superset_geom::concatenate_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason)
{
    KSV3_geometry::concatenate_transform(t, reason);
    for (std::size_t i = 0; i < m_count; ++i)
        member(i)->concatenate_transform(t, reason);
}

void KSV3_superset_geom::concatenate_offset(double value, int index)
{
    KSV3_geometry::concatenate_offset(value, index);
    for (std::size_t i = 0; i < m_count; ++i)
        member(i)->concatenate_offset(value, index);
}

void KSV3_superset_geom::set_at_first()
{
    const KSV3_transform_3d before = transform();
    KSV3_geometry::set_at_first();
    move_members(transform() * before.inverse());
}

void KSV3_superset_geom::apply_computation_undo()
{
    const KSV3_transform_3d before = transform();
    KSV3_geometry::apply_computation_undo();
    move_members(transform() * before.inverse());
}

void KSV3_superset_geom::concatenate_rigid(const KSV3_transform_3d& t)
{
    KSV3_geometry::concatenate_rigid(t);
    for (std::size_t i = 0; i < m_count; ++i)
        member(i)->concatenate_rigid(t);
}

void KSV3_superset_geom::set_drag_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason)
{
    KSV3_geometry::set_drag_transform(t, reason);
    for (std::size_t i = 0; i < m_count; ++i)
        member(i)->set_drag_transform(t, reason);
}
