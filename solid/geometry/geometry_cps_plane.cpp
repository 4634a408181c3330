// The plane of a spline curve's control points, and whether the curve lies
// in it.

#include "solid/geometry/geometry.h"

#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/spline_plane_status.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

namespace {

bool colinear_points(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_vec_3d& q, const KSV3_vec_3d& r)
{
    if (length(p - q) < g->resabs() || length(p - r) < g->resabs())
        return true;
    const KSV3_vec_3d a = normal(g, p - q).vec_3d();
    const KSV3_vec_3d b = normal(g, p - r).vec_3d();
    return length(cross(a, b)) < g->resnor();
}

} // namespace

KSV3_spline_plane_status KSV3_geometry::create_plane_from_cps(KSV3_pla_3d* plane, int* dimension, KSV3_vec_3d* point,
                                                              KSV3_ray_3d* line) const
{
    KSV3_g3_globals* g = m_globals;
    const int n = n_points();
    const KSV3_vec_3d p0 = my_control_point(0, true);
    // A second control point apart from the first: from the middle down,
    // then from the middle up.
    int j = -1;
    for (int i = n / 2; i >= 1 && j < 0; --i)
        if (!::coincident(my_control_point(i, true), g, p0, KSV3_current_accuracy(), nullptr))
            j = i;
    for (int i = n / 2 + 1; i < n && j < 0; ++i)
        if (!::coincident(my_control_point(i, true), g, p0, KSV3_current_accuracy(), nullptr))
            j = i;
    if (j < 0) {
        if (dimension != nullptr)
            *dimension = 0;
        if (point != nullptr)
            *point = p0;
        return KSV3_SPLINE_PLANE_POINT;
    }
    const KSV3_vec_3d q = my_control_point(j, true);
    for (int i = n - 1; i > j; --i) {
        const KSV3_vec_3d r = my_control_point(i, true);
        if (colinear_points(g, p0, q, r))
            continue;
        if (plane != nullptr)
            *plane = KSV3_pla_3d(p0, common_normal(g, normal(g, q - p0), normal(g, r - q)));
        if (dimension != nullptr)
            *dimension = 2;
        return KSV3_SPLINE_PLANE_FOUND;
    }
    if (dimension != nullptr)
        *dimension = 1;
    if (line != nullptr)
        *line = KSV3_ray_3d(p0, normal(g, p0 - q));
    return KSV3_SPLINE_PLANE_LINE;
}

bool KSV3_geometry::cps_are_coplanar(int* dimension, KSV3_vec_3d* point, KSV3_ray_3d* line, KSV3_pla_3d* plane) const
{
    KSV3_g3_globals* g = m_globals;
    KSV3_pla_3d found;
    switch (create_plane_from_cps(&found, dimension, point, line)) {
    case KSV3_SPLINE_PLANE_POINT:
    case KSV3_SPLINE_PLANE_LINE:
        return true;
    case KSV3_SPLINE_PLANE_FOUND:
        break;
    default:
        return false;
    }
    for (int i = 0; i < n_points(); ++i)
        if (!(found.distance_to_vec(g, my_control_point(i, true)) < g->resabs()))
            return false;
    const KSV3_dir_3d& n = *found.dir();
    const auto tangent_in_plane = [&](double t) {
        KSV3_vec_3d first;
        parametric_curve_evaluator(t, nullptr, &first, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
        return normal(g, first).perpendicular(g, n, KSV3_current_accuracy(), g->resnor(), nullptr);
    };
    const double t_accuracy = parametric_accuracy();
    for (int j = 1; j < n_knots(); ++j) {
        const double k0 = my_knot(j - 1);
        const double span = my_knot(j) - k0;
        if (span < t_accuracy)
            continue;
        for (int m = 0; m < 10; ++m)
            if (!tangent_in_plane(k0 + m * span / 10))
                return false;
    }
    if (!periodic()) {
        double lower = 0.0;
        double upper = 0.0;
        parametric_curve_limits(&lower, &upper);
        if (!tangent_in_plane(upper))
            return false;
    }
    if (plane != nullptr)
        *plane = found;
    return true;
}
