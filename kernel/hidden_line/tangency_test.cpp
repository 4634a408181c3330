#include "kernel/hidden_line/tangency_test.h"

#include "kernel/foundation/resolution.h"

#include <cmath>

namespace {

// The osculating circle (or line) of a projected curve point.
struct osculating {
    bool line;
    QV_vec3 centre; // a circle's centre, or a point of the line
    QV_vec3 along;  // a line's unit direction
    double radius;
};

osculating osculate(const QV_projected_point& point, const QV_vec3& normal, const QV_resolution& resolution)
{
    const double speed_sq = point.d1.sq();
    const QV_vec3 left = QV_unit_cross(normal, point.d1);
    const double curvature = speed_sq > 0.0 ? (point.d2 % left) / speed_sq : 0.0;
    if (std::fabs(curvature) * resolution.infinity() < 1.0)
        return {true, point.p, QV_unit_vector(point.d1), 0.0};
    return {false, point.p + left * (1.0 / curvature), QV_vec3(), 1.0 / std::fabs(curvature)};
}

double distance_from_line(const osculating& line, const QV_vec3& point)
{
    const QV_vec3 g = point - line.centre;
    return (g - line.along * (g % line.along)).length();
}

} // namespace

bool QV_tangency_test(const QV_projected_point& first, const QV_projected_point& second, const QV_vec3& normal,
                      double tolerance, const QV_resolution& resolution)
{
    const osculating a = osculate(first, normal, resolution);
    const osculating b = osculate(second, normal, resolution);
    if (a.line && b.line)
        return (a.along * b.along).length() <= resolution.resnor() && distance_from_line(a, b.centre) < tolerance;
    if (a.line || b.line) {
        const osculating& line = a.line ? a : b;
        const osculating& circle = a.line ? b : a;
        return std::fabs(distance_from_line(line, circle.centre) - circle.radius) < tolerance;
    }
    const double centres = (a.centre - b.centre).length();
    return std::fabs(centres - (a.radius + b.radius)) < tolerance ||
           std::fabs(centres - std::fabs(a.radius - b.radius)) < tolerance;
}
