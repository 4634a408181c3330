#pragma once
// KSV3_internal_geometry: the base of geometry the solver makes itself (a
// construction line, a mirror image, a set's own frame). It answers its
// geometry type, remembers the partition's watermark when it was made and
// the geometries it may be located from; solver geometries hold it through a
// shared handle (KSV3_internal_handle).

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_type.h"

#include <cstdint>

class KSV3_discontinuity_data;
class KSV3_geometry;
class KSV3_set_g_node;
class KSV3_transform_3d;
enum KSV3_g_rigidity : int;

// What set_location achieved: 0 nothing computed, 1 located, 2 degenerate.
using KSV3_internal_geometry_compute = std::int32_t;

class KSV3_internal_geometry : public KSV3_G3_GLOBALS_ACCESSOR {
public:
    // Every field at its default; the watermark is the partition's current one.
    explicit KSV3_internal_geometry(KSV3_g3_globals* globals) noexcept;
    // Copies every field; the construct geometries stay shared.
    KSV3_internal_geometry(const KSV3_internal_geometry&) noexcept = default;
    KSV3_internal_geometry& operator=(const KSV3_internal_geometry&) noexcept = default;
    virtual ~KSV3_internal_geometry() = default;

    virtual KSV3_geometry_type identify() const { return KSV3_GT_POINT; }
    // Recomputes the value from the construct geometries; the quality is set
    // to 0 first. Without a construction nothing is computed.
    virtual KSV3_internal_geometry_compute set_location(double* quality, const KSV3_transform_3d* transform);
    // Moves the stored value rigidly.
    virtual void concatenate_transform(const KSV3_transform_3d*) {}
    // Adds an interference offset to size which (0 or 1) of the stored value.
    virtual void concatenate_intf_offset(double, int) {}
    virtual void set_globals_from_partition(KSV3_g3_globals* globals) noexcept;
    // A new object of the same kind with the same data; null where the kind
    // cannot be copied.
    virtual KSV3_internal_geometry* copy() const = 0;
    virtual void overwrite_cache(KSV3_vec_3d) {}
    virtual KSV3_discontinuity_data* discons(KSV3_geometry*) { return nullptr; }
    virtual KSV3_discontinuity_data* u_discons(KSV3_geometry*) { return nullptr; }
    virtual KSV3_discontinuity_data* v_discons(KSV3_geometry*) { return nullptr; }
    virtual void parametric_curve_evaluator(double, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                                            KSV3_discontinuity_side)
    {
    }
    virtual void sweep_evaluator(double, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                                 KSV3_discontinuity_side)
    {
    }

    KSV3_geometry* construct_geometry1() const noexcept { return m_construct_geometry[0]; }
    KSV3_geometry* construct_geometry2() const noexcept { return m_construct_geometry[1]; }
    KSV3_geometry* construct_geometry3() const noexcept { return m_construct_geometry[2]; }
    // The alias under which construct geometry index (0 to 2) is seen.
    KSV3_alias_type construct_alias(int index) const noexcept { return m_construct_alias[index]; }
    bool construct_in_instance_position() const noexcept { return m_construct_in_instance_position; }
    std::int32_t construction_kind() const noexcept { return m_construction_kind; }
    // Records the geometries the location follows, their aliases, the kind of
    // construction and the partition's current in-instance-position flag.
    void set_construction(std::int32_t kind, KSV3_geometry* g1, KSV3_alias_type a1, KSV3_geometry* g2 = nullptr,
                          KSV3_alias_type a2 = KSV3_ALIAS_CENTRE, KSV3_geometry* g3 = nullptr,
                          KSV3_alias_type a3 = KSV3_ALIAS_CENTRE) noexcept;

    KSV3_internal_geometry_reason watermark() const noexcept { return m_watermark; }
    bool persistent() const noexcept { return (m_flags & PERSISTENT) != 0; }
    void set_persistent() noexcept { m_flags |= PERSISTENT; }
    void reset_persistent() noexcept { m_flags &= ~PERSISTENT; }
    bool never_passive() const noexcept { return (m_flags & NEVER_PASSIVE) != 0; }
    void set_never_passive() noexcept { m_flags |= NEVER_PASSIVE; }
    void reset_never_passive() noexcept { m_flags &= ~NEVER_PASSIVE; }
    KSV3_g_rigidity rigid_status() const noexcept { return m_rigid_status; }
    void set_rigid_status(KSV3_g_rigidity status) noexcept { m_rigid_status = status; }
    // Moves the value by the transform the set applied automatically, back
    // to where it stands without the set's evaluation.
    void undo_set_transform(const KSV3_set_g_node* set);

private:
    static constexpr std::uint32_t PERSISTENT = 1u;
    static constexpr std::uint32_t NEVER_PASSIVE = 2u;

    std::uint32_t m_flags = 0;
    KSV3_internal_geometry_reason m_watermark;
    KSV3_geometry* m_construct_geometry[3] = {nullptr, nullptr, nullptr}; // not owned
    KSV3_alias_type m_construct_alias[3] = {KSV3_ALIAS_CENTRE, KSV3_ALIAS_CENTRE, KSV3_ALIAS_CENTRE};
    bool m_construct_in_instance_position = true;
    std::int32_t m_construction_kind = 0;
    KSV3_g_rigidity m_rigid_status = static_cast<KSV3_g_rigidity>(0); // not rigid
};
