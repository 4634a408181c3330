// Distance extrema of a line and a circle: the pairs (a point of the line,
// a point of the circle) at which the distance between the two is
// stationary. The circle's axis, lines along the axis direction, lines
// crossing the axis and lines parallel to the circle's plane have closed
// forms; in general the half-angle tangents of the circle points are the
// roots of a quartic.

#include "solid/geometry/ray_3d.h"

#include "solid/foundation/polynomial_roots.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/extremum_pairs.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

int KSV3_ray_3d::extrema_cir(KSV3_g3_globals* g, KSV3_vec_3d* on_line, KSV3_vec_3d* on_circle, int* line_flags,
                             int* circle_flags, const KSV3_cir_3d& circle) const
{
    const double lin = g->linear_accuracy();
    const KSV3_vec_3d o = circle.centre();
    const double r = circle.radius();
    const KSV3_vec_3d f = projected_vec(g, o);
    KSV3_vec_3d n = circle.direction().vec_3d();
    KSV3_vec_3d d = m_dir.vec_3d();
    if (dot(f - o, n) < -lin)
        n = -n;
    if (dot(d, n) < 0.0)
        d = -d;
    int count = 0;
    auto add = [&](const KSV3_vec_3d& p, const KSV3_vec_3d& q) {
        on_line[count] = p;
        on_circle[count] = q;
        line_flags[count] = 0;
        circle_flags[count] = 0;
        ++count;
    };
    const KSV3_vec_3d x = cross(n, d);
    const double b = length(x);
    if (b < KSV3_float_limit) {
        // Along the axis direction.
        const KSV3_vec_3d w = f - o;
        const double size = length(w);
        if (size < lin) {
            // The circle's axis: every circle point is as far.
            add(f, o + r * orthogonal(g, circle.direction()).vec_3d());
            circle_flags[0] = 1;
            return 1;
        }
        KSV3_vec_3d e = w / size;
        if (std::fabs(dot(n, e)) > KSV3_float_limit)
            e = small_normal(e - n * dot(n, e)).vec_3d();
        add(f, o + r * e);
        add(f, o - r * e);
        return 2;
    }
    const KSV3_vec_3d y = cross(x, n);
    const KSV3_vec_3d w = cross(cross(n, f - o), n);
    const double l = length(cross(n, f - o));
    if (distance_to_ray(g, circle.axis()) < g->resabs()) {
        // Crossing the axis: the circle points in the plane of the line and
        // the axis, and a pair where the line's shadow lies farthest.
        const KSV3_vec_3d yu = y / length(y);
        add(f - r * b * d, o - r * yu);
        add(f + r * b * d, o + r * yu);
        const double j = l / (b * b);
        if (j <= r - lin) {
            const double k = std::sqrt(r * r - j * j) / b;
            const KSV3_vec_3d p = f + (l / b) * d;
            add(p, o + (j / b) * y + k * x);
            add(p, o + (j / b) * y - k * x);
        }
        return count;
    }
    if (std::fabs(dot(d, n)) < KSV3_float_limit) {
        // Parallel to the circle's plane: the crossings of its shadow, then
        // the points nearest and farthest from it.
        const double gap = l / b;
        if (r - gap > g->resabs()) {
            const double half = std::sqrt((r + gap) * (r - gap));
            add(f + half * d, o + w / b + (half / b) * y);
            add(f - half * d, o + w / b - (half / b) * y);
        }
        add(f, o + r * w / l);
        add(f, o - r * w / l);
        return count;
    }
    const double h = dot(x, o - f) / b;
    const double dd = dot(y, o - f) / b;
    const double yd = dot(y, d) / b;
    const double e = r * yd * yd;
    double a3 = 0.0;
    double a1 = 0.0;
    if (std::fabs(h) > lin) {
        a3 = 2.0 * (e + dd) / h;
        a1 = 2.0 * (dd - e) / h;
    }
    double roots[4];
    const int n_roots = KSV3_solve_quartic(roots, a3, 0.0, a1, -1.0);
    for (int i = 0; i < n_roots; ++i) {
        const double t = roots[i];
        const KSV3_vec_3d v = 2.0 * t * x + (1.0 - t * t) * y;
        const KSV3_vec_3d q = o + r * v / length(v);
        add(projected_vec(g, q), q);
    }
    order_by_distance(on_line, on_circle, line_flags, circle_flags, count);
    return count;
}

int KSV3_ray_3d::extrema_tor(KSV3_g3_globals* g, KSV3_vec_3d* on_line, KSV3_vec_3d* on_torus, int* line_flags,
                             int* torus_flags, const KSV3_tor_3d& torus) const
{
    return torus.extrema_ray(g, on_torus, on_line, torus_flags, line_flags, *this);
}
