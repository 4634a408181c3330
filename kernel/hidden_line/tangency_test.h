#pragma once
// Whether two curves touch at a common point in the view: each projected
// curve is replaced by its osculating line or circle in the view plane, and
// the two touch when the lines are parallel and coincide, the circle's
// centre lies at its radius from the line, or the centres lie at the sum or
// the difference of the radii, each within the tolerance.

#include "kernel/foundation/vec3.h"

class QV_resolution;

// A curve point projected into the view plane: position and first and
// second derivatives in its parameter.
struct QV_projected_point {
    QV_vec3 p;
    QV_vec3 d1;
    QV_vec3 d2;
};

// normal is the unit normal of the view plane; resolution gives resnor
// (parallel lines) and finfinity (a radius beyond it is a line).
bool QV_tangency_test(const QV_projected_point& first, const QV_projected_point& second, const QV_vec3& normal,
                      double tolerance, const QV_resolution& resolution);
