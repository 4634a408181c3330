#pragma once
// KSV3_pla_3d: an infinite plane, a point on it and a unit normal.

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/vec_3d_operations.h"

class KSV3_pla_3d {
public:
    // NaN point and normal.
    KSV3_pla_3d() noexcept = default;
    KSV3_pla_3d(const KSV3_vec_3d& point, const KSV3_dir_3d& normal) noexcept : m_point(point), m_dir(normal) {}

    const KSV3_vec_3d& point() const noexcept { return m_point; }
    const KSV3_dir_3d& dir() const noexcept { return m_dir; }

    // The foot of the perpendicular from q: q + n ((P - q) . n).
    KSV3_vec_3d projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const;
    // |(q - P) . n|.
    double distance_to_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const;

private:
    KSV3_vec_3d m_point;
    KSV3_dir_3d m_dir;
};
