#pragma once
// KSV3_rigid_freedoms: the freedoms a rigid body keeps given the geometry it
// carries: a fixed position, up to two fixed directions, the accumulated
// transform and how stable that amounts to. Two records compare by what the
// freedoms amount to, not by where they are.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/transform_3d.h"

#include <cstdint>

class KSV3_g3_globals;
class KSV3_geometry;

class KSV3_rigid_freedoms {
public:
    // What the freedoms amount to while nothing is fixed.
    static constexpr KSV3_geometry_type nothing_fixed = static_cast<KSV3_geometry_type>(28);

    // Fully free, keeping the tolerance.
    KSV3_rigid_freedoms(KSV3_g3_globals* globals, double tolerance) noexcept;
    KSV3_rigid_freedoms(const KSV3_rigid_freedoms&) noexcept = default;
    KSV3_rigid_freedoms(KSV3_rigid_freedoms&&) noexcept = default;
    KSV3_rigid_freedoms& operator=(const KSV3_rigid_freedoms&) noexcept = default;
    KSV3_rigid_freedoms& operator=(KSV3_rigid_freedoms&&) noexcept = default;
    virtual ~KSV3_rigid_freedoms() = default;

    // Back to fully free: origin, z direction twice, identity, stability 1.
    virtual void reset() noexcept;

    // Same effective geometry and the same number of further directions.
    bool operator==(const KSV3_rigid_freedoms& other) const noexcept
    {
        return m_effective_geometry == other.m_effective_geometry && m_extra_directions == other.m_extra_directions;
    }
    bool operator!=(const KSV3_rigid_freedoms& other) const noexcept { return !(*this == other); }

    KSV3_vec_3d pos() const noexcept { return m_pos; }
    KSV3_dir_3d dir() const noexcept { return m_dir; }
    KSV3_dir_3d dir2() const noexcept { return m_dir2; }
    const KSV3_transform_3d& transform() const noexcept { return m_transform; }
    KSV3_geometry_type effective_geometry() const noexcept { return m_effective_geometry; }
    std::int32_t extra_directions() const noexcept { return m_extra_directions; }
    bool singular_direction() const noexcept { return m_singular_direction; }
    double stability() const noexcept { return m_stability; }
    double tolerance() const noexcept { return m_tolerance; }
    bool frame_reversed() const noexcept { return m_frame_reversed; }
    void flip_frame() noexcept { m_frame_reversed = !m_frame_reversed; }
    // Takes geometry (as the kind given, 32 for its own) into the freedoms.
    // Least form: nothing is accumulated yet, so the stability stays as it
    // is and no distance is marked unstable.
    void add(const KSV3_geometry*, bool, KSV3_geometry_type) noexcept {}
    // Whether a direction between two added positions was less accurate
    // than resnor.
    bool distance_unstable() const noexcept { return m_distance_unstable; }

protected:
    KSV3_g3_globals* m_globals;
    KSV3_vec_3d m_pos;                       // the fixed position
    KSV3_dir_3d m_dir;                       // first fixed direction
    KSV3_dir_3d m_dir2;                      // second fixed direction
    KSV3_transform_3d m_transform;           // accumulated transform
    KSV3_geometry_type m_effective_geometry; // what the freedoms amount to
    std::int32_t m_extra_directions;         // fixed beyond the effective geometry's own
    bool m_singular_direction;
    double m_stability;
    double m_tolerance; // given at construction; reset keeps it
    bool m_frame_reversed;
    bool m_distance_unstable = false;
};
