// The nearest point of an ellipse to a point.

#include "kernel/geometry/res_calculation.h"

#include <cmath>
#include <numbers>

namespace {

// Newton steps on the angle stop below this change; a handful suffice from
// the seed, the cap only guards a point near the centre.
constexpr double angle_tolerance = 1e-15;
constexpr int most_steps = 50;

} // namespace

bool QV_res_calculation::coincident_point(const QV_ell3& ellipse, const QV_vec3& point, double* parameter) const
{
    // In the ellipse's plane: x along the major axis, y along the minor.
    const QV_vec3 offset = point - ellipse.centre;
    const double x = offset % ellipse.major_direction, y = offset % ellipse.minor_direction;
    const double a = ellipse.major_radius, b = ellipse.minor_radius;
    // Seeded where the point would lie on the ellipse, the angle moves to
    // where the distance's derivative along the ellipse vanishes:
    // g = (b^2 - a^2) sin cos + a x sin - b y cos.
    double angle = std::atan2(a * y, b * x);
    for (int step = 0; step < most_steps; ++step) {
        const double s = std::sin(angle), c = std::cos(angle);
        const double g = (b * b - a * a) * s * c + a * x * s - b * y * c;
        const double slope = (b * b - a * a) * (c * c - s * s) + a * x * c + b * y * s;
        if (slope <= 0.0)
            break; // not towards a minimum: keep the seed's neighbourhood
        const double change = g / slope;
        angle -= change;
        if (std::fabs(change) < angle_tolerance)
            break;
    }
    const double turn = 2.0 * std::numbers::pi;
    angle = std::fmod(angle, turn);
    if (angle < 0.0)
        angle += turn;
    *parameter = angle / ellipse.param_scale;
    return true;
}
