#include "kernel/foundation/geometry_base.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/vec3.h"

namespace {

// The direct base of each kind; -1 for the root.
constexpr int base_of[] = {
    -1, // 0 geometry
    0,  // 1 point
    0,  // 2 curve
    2,  // 3 line
    2,  // 4 circle
    2,  // 5 track
    5,  // 6 ellipse
    5,  // 7 helix
    5,  // 8 torsil
    5,  // 9 gensil
    9,  // 10 rbsil
    5,  // 11 application B-spline curve
    5,  // 12 polyline
    5,  // 13 surfcurve
    13, // 14 uvspline
    13, // 15 uvisopar
    5,  // 16 gencurve
    13, // 17 uvgencurve
    13, // 18 generic surfcurve
    0,  // 19 surface
    19, // 20 plane
    19, // 21 cylinder
    19, // 22 sphere
    19, // 23 cone
    19, // 24 torus
    19, // 25 netsurface
    29, // 26 rolling-ball surface (a generic surface)
    28, // 27 application B-spline surface
    19, // 28 freeform surface
    28, // 29 gensurface
};

} // namespace

bool QV_geometry_kind_is_a(QV_geometry_type kind, QV_geometry_type asked)
{
    for (int k = kind; k >= 0; k = base_of[k])
        if (k == asked)
            return true;
    return false;
}

QV_resolution* QV_geometry::get_res() const
{
    return m_world->res;
}

bool QV_geometry::analytic() const
{
    const QV_geometry_type kind = identify();
    return kind == QV_POINT || kind == QV_LINE || kind == QV_CIRCLE || (kind >= QV_PLANE && kind <= QV_TORUS);
}

QV_geometry_type QV_geometry::extremal_type(double* out) const
{
    *out = 0.0;
    return identify();
}

bool QV_geometry::distance_gradient_tensor(QV_vec3* out_point, QV_vec3* gradient, double (*tensor)[3],
                                           const QV_vec3& point) const
{
    if (out_point)
        *out_point = point;
    if (gradient)
        *gradient = QV_vec3();
    if (tensor)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                tensor[i][j] = 0.0;
    return false;
}
