#include "kernel/diagnostics/simplify.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/bspline_surface.h"
#include "kernel/geometry/cvec.h"
#include "kernel/topology/simplification_data.h"

#include <array>
#include <cmath>

namespace {

// Samples along a curve and across a surface: enough to catch a bulge
// between the points a line, circle or plane was fitted through.
constexpr int curve_steps = 32;
constexpr int surface_steps = 8;

using curve_samples = std::array<QV_vec3, curve_steps + 1>;

bool sample_curve(const QV_curve& curve, double t0, double t1, curve_samples& out)
{
    for (int i = 0; i <= curve_steps; ++i) {
        QV_vec3 at[1];
        if (!curve.evaluate(t0 + (t1 - t0) * i / curve_steps, 0, at))
            return false;
        out[static_cast<std::size_t>(i)] = at[0];
    }
    return true;
}

// The straight line through the ends when every sample lies on it.
QV_curve* as_line(const QV_curve& curve, const curve_samples& samples, double tolerance)
{
    const QV_vec3& start = samples.front();
    QV_vec3 direction = samples.back() - start;
    if (direction.length() <= tolerance || !direction.normalise())
        return nullptr;
    for (const QV_vec3& p : samples) {
        const QV_vec3 offset = p - start;
        if ((offset - direction * (offset % direction)).length() >= tolerance)
            return nullptr;
    }
    return TPX_new<QV_line>(curve.get_world(), start, direction);
}

// The circle through the start and the samples at a third and two thirds of
// the range when every sample lies on it, turning as the curve runs.
QV_curve* as_circle(const QV_curve& curve, const curve_samples& samples, double tolerance)
{
    const QV_vec3& a = samples[0];
    const QV_vec3& b = samples[curve_steps / 3];
    const QV_vec3& c = samples[2 * curve_steps / 3];
    const QV_vec3 u = b - a, w = c - a;
    const QV_vec3 n = u * w;
    const double n2 = n % n;
    if (n2 < 1e-20 * (u % u) * (w % w))
        return nullptr; // the three points are in line
    const QV_vec3 centre = a + ((u % u) * (w * n) + (w % w) * (n * u)) * (1.0 / (2.0 * n2));
    const double radius = (a - centre).length();
    QV_vec3 axis = (b - a) * (c - b);
    if (!axis.normalise())
        return nullptr;
    for (const QV_vec3& p : samples) {
        const QV_vec3 offset = p - centre;
        if (std::fabs(offset % axis) >= tolerance || std::fabs(offset.length() - radius) >= tolerance)
            return nullptr;
    }
    return TPX_new<QV_circle>(curve.get_world(), centre, axis, QV_unit_vector(a - centre), radius);
}

} // namespace

bool TPX_simplify_curve(const QV_curve& curve, const QV_cvec& start, const QV_cvec& end, QV_curve** out,
                        TPX_simplification_data* data)
{
    *out = nullptr;
    const QV_geometry_type kind = curve.identify();
    if (kind != QV_GENCURVE && kind != QV_BSPLINE_CURVE)
        return false;
    const double t0 = start.t_is_set() ? start.t() : curve.start_t();
    const double t1 = end.t_is_set() ? end.t() : curve.end_t();
    curve_samples samples;
    if (!(t1 > t0) || !sample_curve(curve, t0, t1, samples))
        return false;
    const double tolerance = curve.get_res()->resabs();
    QV_curve* simpler = as_line(curve, samples, tolerance);
    if (!simpler)
        simpler = as_circle(curve, samples, tolerance);
    if (!simpler)
        return false;
    *data = TPX_simplification_data{kind, true, t0, t1};
    *out = simpler;
    return true;
}

bool TPX_simplify_surface(const QV_surface& surface, QV_surface** out, TPX_simplification_data* data)
{
    *out = nullptr;
    const QV_geometry_type kind = surface.identify();
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (kind == QV_BSPLINE_SURFACE) {
        if (!static_cast<const TPX_bspline_surface&>(surface).parameter_box(u0, u1, v0, v1))
            return false;
    } else if (kind != QV_GENSURFACE || !static_cast<const QV_gensurface&>(surface).parameter_box(u0, u1, v0, v1)) {
        return false;
    }
    QV_vec3 centre[3];
    if (!surface.evaluate(0.5 * (u0 + u1), 0.5 * (v0 + v1), 1, centre))
        return false;
    QV_vec3 normal = centre[1] * centre[2];
    if (!normal.normalise())
        return false;
    const double tolerance = surface.get_res()->resabs();
    for (int i = 0; i <= surface_steps; ++i)
        for (int j = 0; j <= surface_steps; ++j) {
            QV_vec3 at[1];
            if (!surface.evaluate(u0 + (u1 - u0) * i / surface_steps, v0 + (v1 - v0) * j / surface_steps, 0, at) ||
                std::fabs((at[0] - centre[0]) % normal) >= tolerance)
                return false;
        }
    *out = TPX_new<QV_plane>(surface.application_geometry(), surface.get_world(), centre[0], normal, !normal);
    if (!*out)
        return false;
    *data = TPX_simplification_data{kind, true, -999.0, -999.0};
    return true;
}
