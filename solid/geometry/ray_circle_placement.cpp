// Placement of a line against circles: the line is turned into a circle's
// plane to touch it, or moved (direction kept) to pass at an offset from a
// circle's centre, or turned to pass at given offsets from the centres of
// two circles in one plane.

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

namespace {

// Unit N x d, or orthogonal(N) when the line runs along the axis (lowering
// the level when that is so only within the resolutions).
KSV3_vec_3d across_axis(KSV3_g3_globals* g, const KSV3_cir_3d& circle, const KSV3_dir_3d& d,
                        KSV3_current_accuracy accuracy)
{
    const KSV3_vec_3d n = cross(circle.direction().vec_3d(), d.vec_3d());
    const double size = length(n);
    if (size < g->resnor()) {
        accuracy.limit_level(size > g->linear_accuracy());
        return orthogonal(g, circle.direction()).vec_3d();
    }
    return n / size;
}

} // namespace

int KSV3_ray_3d::from_one_circle(KSV3_g3_globals* g, const KSV3_cir_3d& circle, const KSV3_root1& root,
                                 KSV3_current_accuracy accuracy)
{
    const double s = root.number() > 0 ? -circle.radius() : circle.radius();
    const KSV3_vec_3d n = across_axis(g, circle, m_dir, accuracy);
    const KSV3_vec_3d old = m_point;
    m_point = KSV3_pos_3d(circle.centre() + s * n);
    m_dir = small_normal(cross(n, circle.direction().vec_3d()));
    m_point = KSV3_pos_3d(projected_vec(g, old));
    return 3;
}

KSV3_root1 KSV3_ray_3d::from_one_circle_root(KSV3_g3_globals* g, const KSV3_cir_3d& circle) const
{
    const KSV3_vec_3d foot = projected_vec(g, circle.centre());
    const KSV3_vec_3d n = cross(circle.direction().vec_3d(), m_dir.vec_3d());
    return KSV3_root1(dot(n, foot - circle.centre()) < g->resnor() ? 1 : 0);
}

int KSV3_ray_3d::from_one_circle_ulr(KSV3_g3_globals* g, const KSV3_cir_3d& circle, double x, const KSV3_dir_3d* hint,
                                     KSV3_current_accuracy accuracy)
{
    const KSV3_vec_3d n = hint ? hint->vec_3d() : across_axis(g, circle, m_dir, accuracy);
    const KSV3_vec_3d old = m_point;
    m_point = KSV3_pos_3d(circle.centre() + x * n);
    m_point = KSV3_pos_3d(projected_vec(g, old));
    return 3;
}

int KSV3_ray_3d::from_two_circles_ulr(KSV3_g3_globals* g, const KSV3_cir_3d& c1, double x1, const KSV3_dir_3d* hint1,
                                      const KSV3_cir_3d& c2, double x2, const KSV3_dir_3d*, const KSV3_root1& root,
                                      KSV3_current_accuracy accuracy)
{
    const double resabs = g->resabs();
    const double lin = g->linear_accuracy();
    const KSV3_vec_3d& n1 = c1.direction().vec_3d();
    const KSV3_vec_3d w = c1.centre() - c2.centre();
    const double big_d = length(w);
    // The second offset measured against the first circle's normal.
    const double b = dot(c2.direction().vec_3d(), n1) < 0.0 ? -x2 : x2;
    const double e = x1 - b;
    if (big_d < resabs) {
        accuracy.limit_level(big_d > lin);
        if (std::fabs(e) <= resabs)
            return from_one_circle_ulr(g, c1, x1, hint1, accuracy);
        return -1;
    }
    if (std::fabs(e) > resabs + big_d)
        return -1;
    accuracy.limit_level(std::fabs(e) > big_d + lin);
    double along = 0.0;
    if (std::fabs(e) < big_d - resabs)
        along = std::sqrt((big_d - e) * (big_d + e)) / big_d;
    else
        accuracy.limit_level(std::fabs(e) < big_d - lin);
    if (root.number() & 1)
        along = -along;
    const KSV3_vec_3d unit_w = w / big_d;
    m_dir = small_normal((-e / big_d) * cross(n1, unit_w) + along * unit_w);
    const KSV3_vec_3d old = m_point;
    m_point = KSV3_pos_3d(c1.centre() + x1 * cross(m_dir.vec_3d(), n1));
    m_point = KSV3_pos_3d(projected_vec(g, old));
    return 4;
}
