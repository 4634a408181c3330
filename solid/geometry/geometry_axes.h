#pragma once
// KSV3_geometry_axes: the reference frame (x and y axes normal to the axis
// direction) that circle, cone and torus caches keep. It is made when the
// geometry is first read, follows the geometry when its axis turns, and
// keeps the frame of the geometry's current position.

#include "solid/geometry/dir_3d.h"

class KSV3_geometry;

class KSV3_geometry_axes {
public:
    // NaN axes, to be initialised.
    explicit KSV3_geometry_axes(KSV3_geometry* geometry) noexcept : m_geometry(geometry) {}

    // x orthogonal to n, y = n x x; the transformed frame the same.
    void initialise_from_direction(const KSV3_dir_3d& n);
    // After the host data was read: the first time, a frame for the axis;
    // later, the last transformed frame turned onto the new axis.
    void update_cache();
    // Keeps the geometry's current frame as the transformed frame.
    void apply_transform();

    bool needs_initialising() const noexcept { return m_needs_initialising; }
    // The untransformed frame.
    const KSV3_dir_3d& x_axis() const noexcept { return m_x; }
    const KSV3_dir_3d& y_axis() const noexcept { return m_y; }

private:
    KSV3_geometry* m_geometry; // not owned
    bool m_needs_initialising = true;
    KSV3_dir_3d m_x;
    KSV3_dir_3d m_y;
    KSV3_dir_3d m_transformed_x;
    KSV3_dir_3d m_transformed_y;
    KSV3_dir_3d m_direction; // the axis the transformed frame was made for
};
