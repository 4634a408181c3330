#pragma once
// KSV3_ray_3d: an infinite straight line, a point on it and a unit
// direction. The line is the set P + s d.

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/vec_3d_operations.h"

class KSV3_ray_3d {
public:
    // NaN point and direction.
    KSV3_ray_3d() noexcept = default;
    KSV3_ray_3d(const KSV3_vec_3d& point, const KSV3_dir_3d& direction) noexcept : m_point(point), m_dir(direction) {}

    const KSV3_vec_3d& point() const noexcept { return m_point; }
    const KSV3_dir_3d& dir() const noexcept { return m_dir; }

    // The foot of the perpendicular from q: P + d ((q - P) . d).
    KSV3_vec_3d projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const;
    // |d x (q - P)|.
    double distance_to_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const;
    // The unit direction across the line from the line towards q; any
    // direction across the line when q is within resabs of it.
    KSV3_dir_3d orthogonal_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const;

private:
    KSV3_vec_3d m_point;
    KSV3_dir_3d m_dir;
};
