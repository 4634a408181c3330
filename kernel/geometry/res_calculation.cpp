#include "kernel/geometry/res_calculation.h"

#include "kernel/foundation/resolution.h"
#include "kernel/foundation/xbox3.h"
#include "kernel/geometry/transform3.h"

#include <algorithm>
#include <cmath>

namespace {

// The eight corners of a box; equal ones where the box is flat.
void corners_of(const QV_box3& box, QV_vec3 (&corners)[8])
{
    for (int c = 0; c < 8; ++c)
        corners[c] =
            QV_vec3(c & 1 ? box.max.x : box.min.x, c & 2 ? box.max.y : box.min.y, c & 4 ? box.max.z : box.min.z);
}

} // namespace

int QV_res_calculation::box_corners(const QV_xbox3& box, QV_vec3* corners) const
{
    QV_vec3 all[8];
    corners_of(box.box(), all);
    int count = 0;
    for (const QV_vec3& c : all) {
        if (std::find(corners, corners + count, c) != corners + count)
            continue;
        QV_vec3 p = c;
        corners[count++] = p;
    }
    if (box.transform())
        for (int i = 0; i < count; ++i)
            box.transform()->apply(corners[i]);
    return count;
}

QV_box3 QV_res_calculation::aligned_box(const QV_xbox3& box) const
{
    if (box.transform_is_identity() || !box.box().is_valid())
        return box.box();
    QV_vec3 corners[8];
    const int n = box_corners(box, corners);
    QV_box3 aligned;
    for (int i = 0; i < n; ++i)
        aligned.extend_box(corners[i]);
    return aligned;
}

void QV_res_calculation::distance_extrema(double& min, double& max, const QV_xbox3& box, const QV_vec3& point) const
{
    // In the box's own frame the box is axis-aligned and distances are kept.
    QV_vec3 p = point;
    if (box.transform())
        box.transform()->apply_inverse(p);
    const QV_box3& b = box.box();
    const double lows[3] = {b.min.x, b.min.y, b.min.z};
    const double highs[3] = {b.max.x, b.max.y, b.max.z};
    const double at[3] = {p.x, p.y, p.z};
    double near_sq = 0.0, far_sq = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double below = lows[i] - at[i];
        const double above = at[i] - highs[i];
        const double outside = std::max({below, above, 0.0});
        near_sq += outside * outside;
        const double farthest = std::max(std::fabs(at[i] - lows[i]), std::fabs(at[i] - highs[i]));
        far_sq += farthest * farthest;
    }
    min = std::sqrt(near_sq);
    max = std::sqrt(far_sq);
}

bool QV_res_calculation::intersect(const QV_box3& box, const QV_vec3& position) const
{
    const double r = m_resolution->resabs();
    return position.x > box.min.x - r && position.x < box.max.x + r && position.y > box.min.y - r &&
           position.y < box.max.y + r && position.z > box.min.z - r && position.z < box.max.z + r;
}

bool QV_res_calculation::intersect_pla(const QV_box3& box, const QV_pla3& plane) const
{
    // The plane meets the box when the corners' signed distances are not all
    // beyond resabs on the same side.
    QV_vec3 corners[8];
    corners_of(box, corners);
    double lowest = signed_distance_to_vec(plane, corners[0]);
    double highest = lowest;
    for (int c = 1; c < 8; ++c) {
        const double d = signed_distance_to_vec(plane, corners[c]);
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    const double r = m_resolution->resabs();
    return lowest < r && highest > -r;
}

double QV_res_calculation::distance_to_vec(const QV_pla3& plane, const QV_vec3& point)
{
    return std::fabs(signed_distance_to_vec(plane, point));
}

double QV_res_calculation::signed_distance_to_vec(const QV_pla3& plane, const QV_vec3& point)
{
    return (point - plane.point) % plane.normal;
}

double QV_res_calculation::distance_to_vec(const QV_ray3& axis, const QV_vec3& point)
{
    return ((point - axis.point) * axis.direction).length();
}

double QV_res_calculation::parameter(const QV_ray3& ray, const QV_vec3& point)
{
    return (point - ray.point) % ray.direction;
}

int QV_res_calculation::singularities(const QV_tor3& torus, QV_vec3* points) const
{
    switch (torus.type()) {
    case QV_tor3::apple:
    case QV_tor3::lemon: {
        const double h =
            std::sqrt(torus.minor_radius() * torus.minor_radius() - torus.major_radius() * torus.major_radius());
        points[0] = torus.centre() + h * torus.axis();
        points[1] = torus.centre() - h * torus.axis();
        return 2;
    }
    case QV_tor3::horn:
        points[0] = torus.centre();
        return 1;
    case QV_tor3::ring:
        break;
    }
    return 0;
}
