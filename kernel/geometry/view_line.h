#pragma once
// The view line of a 3D line: its projection into a view, tested against 2D
// view boxes. In a spherical view it is the union of the boxes of its two
// half-lines; otherwise a 2D line.

#include "kernel/foundation/vec2.h"
#include "kernel/geometry/box2.h"

class QV_view;
struct QV_ray3;

class QV_view_line {
public:
    QV_view_line(const QV_view& view, const QV_ray3& ray);

    // Whether the projected line passes through the box; a line that cannot
    // be projected (it runs along the line of sight) is tested as its point.
    bool meets(const QV_box2& box) const;

private:
    bool m_spherical;
    bool m_projected; // the 2D line exists
    QV_ray2 m_line;
    QV_box2 m_boxes; // spherical, or the point's box when not projected
};
