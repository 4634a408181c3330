#pragma once
// KSV3_superset_geom: the geometry of a super set. It keeps the member
// geometries whose transforms follow its own, as a small stack: most super
// sets have few members, so the first four live inside the object and a
// larger stack is allocated only when needed, doubling each time.

#include "solid/geometry/geometry.h"

#include <cstddef>
#include <memory>

class KSV3_superset_geom : public KSV3_geometry {
public:
    // A set geometry with no members.
    explicit KSV3_superset_geom(KSV3_g3_globals* globals);
    // The same on an internal set.
    KSV3_superset_geom(KSV3_g3_globals* globals, KSV3_internal_handle internal);

    bool a_superset() const override { return true; }

    // Each change of the super set's transform is passed on to its members,
    // in stack order: the same concatenation, or the change that a new
    // transform makes to the old one.
    void set_transform(const KSV3_transform_3d& t) override;
    void set_at_identity() override;
    void concatenate_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason) override;
    void concatenate_offset(double value, int index) override;
    void set_at_first() override;
    void apply_computation_undo() override;
    void concatenate_rigid(const KSV3_transform_3d& t) override;
    void set_drag_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason) override;

    // Pushes member unless it is already held.
    void add_member(KSV3_geometry* member);
    std::size_t member_count() const noexcept { return m_count; }
    // Index 0 is the member pushed last.
    KSV3_geometry* member(std::size_t index) const noexcept { return m_storage[m_capacity - m_count + index]; }
    bool members_inline() const noexcept { return m_storage == m_inline; }

private:
    void grow();
    // Every member concatenates change with reason 1.
    void move_members(const KSV3_transform_3d& change);

    static constexpr std::size_t inline_room = 4;
    KSV3_geometry* m_inline[inline_room] = {};
    std::unique_ptr<KSV3_geometry*[]> m_heap; // the storage once the inline room is left
    KSV3_geometry** m_storage = m_inline;     // members fill its upper end
    std::size_t m_count = 0;
    std::size_t m_capacity = inline_room;
};
