// A line turned into a common tangent of two circles in one plane, and the
// root choice that keeps a later placement on the same tangent.

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/root1.h"
#include "solid/geometry/root3.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/bond_data.h"

#include <cmath>

namespace {

// The alignment of b0's geometry to b1's when both share a direction class,
// else 0.
int class_alignment(const KSV3_bond_data* b0, const KSV3_bond_data* b1)
{
    if (b0 == nullptr || b1 == nullptr || b0->geom() == nullptr || b1->geom() == nullptr)
        return 0;
    const std::int32_t c0 = b0->geom()->direction_class(b0->to());
    if (c0 < 0 || c0 != b1->geom()->direction_class(b1->to()))
        return 0;
    return b0->geom()->relative_alignment(*b1->geom(), b0->to(), b1->to());
}

// The alignment a line-to-circle tangency asks for, 0 when none.
int line_alignment(const KSV3_bond_data* b)
{
    return b != nullptr && b->ta_line_from_circle() ? b->ta_sign() : 0;
}

// The radius signed so that the tangent runs as the bond's alignment asks.
double aligned_radius(double radius, const KSV3_bond_data* b, int l)
{
    if (l == 0 || b == nullptr || !b->ta_not_circle_from_circle())
        return radius;
    return -std::fabs(radius) * b->ta_sign() * l;
}

} // namespace

int KSV3_ray_3d::from_two_circles(KSV3_g3_globals* g, const KSV3_cir_3d& c1, const KSV3_cir_3d& c2,
                                  const KSV3_root3& root, KSV3_current_accuracy accuracy, const KSV3_bond_data* b0,
                                  const KSV3_bond_data* b1, const KSV3_bond_data* b2)
{
    KSV3_root1 r1, r2, r3;
    KSV3_root upper;
    KSV3_split_root(&upper, root, &r1);
    KSV3_split_root(&r3, upper, &r2);
    double g1 = r1.number() > 0 ? -c1.radius() : c1.radius();
    double h2 = r2.number() > 0 ? -c2.radius() : c2.radius();

    // Bonds that fix the tangent's alignment either agree with the chosen
    // sides, and the result is reversed, or re-sign the radii.
    const int l = class_alignment(b0, b1);
    const int t1 = line_alignment(b1);
    const int t2 = line_alignment(b2);
    const int k = (t1 != 0) + (t2 != 0);
    const int agreeing = (t1 != 0 && l * t1 * g1 > 0.0) + (t2 != 0 && l * t2 * h2 > 0.0);
    const bool reverse = k > 0 && k == agreeing;
    if (!reverse) {
        g1 = aligned_radius(g1, b1, l);
        h2 = aligned_radius(h2, b2, l);
    }

    const double resabs = g->resabs();
    const double lin = g->linear_accuracy();
    const KSV3_vec_3d& n1 = c1.direction().vec_3d();
    const KSV3_vec_3d w = c1.centre() - c2.centre();
    const double big_a = length(w);
    const double e = g1 - h2;
    if (big_a < resabs) {
        accuracy.limit_level(big_a > lin);
        if (std::fabs(e) > resabs)
            return -1;
        return from_one_circle(g, c1, r1, accuracy);
    }
    if (std::fabs(e) > resabs + big_a)
        return -1;
    accuracy.limit_level(std::fabs(e) > big_a + lin);
    double along = 0.0;
    if (std::fabs(e) < big_a - resabs)
        along = std::sqrt((big_a - e) * (big_a + e)) / big_a;
    else
        accuracy.limit_level(std::fabs(e) < big_a - lin);
    if (r3.number() > 0)
        along = -along;
    const KSV3_vec_3d unit_w = w / big_a;
    m_dir = small_normal((-e / big_a) * cross(unit_w, n1) + along * unit_w);
    const KSV3_vec_3d old = m_point;
    m_point = KSV3_pos_3d(c1.centre() - g1 * cross(m_dir.vec_3d(), n1));
    m_point = KSV3_pos_3d(projected_vec(g, old));
    if (reverse)
        m_dir = -m_dir;
    return 4;
}

KSV3_root3 KSV3_ray_3d::from_two_circles_root(KSV3_g3_globals* g, const KSV3_cir_3d& c1, const KSV3_cir_3d& c2) const
{
    const KSV3_vec_3d& d = m_dir.vec_3d();
    const KSV3_vec_3d& n1 = c1.direction().vec_3d();
    const double resabs = g->resabs();
    const KSV3_root1 f1(dot(cross(c1.centre() - m_point, d), n1) < -resabs ? 1 : 0);
    const KSV3_root1 f2(dot(cross(c2.centre() - m_point, d), n1) < -resabs ? 1 : 0);
    const KSV3_root1 f3(dot(c1.centre() - c2.centre(), d) < -resabs ? 1 : 0);
    KSV3_root high;
    KSV3_combine_roots(&high, f3, f2);
    KSV3_root joined;
    KSV3_combine_roots(&joined, high, f1);
    return KSV3_root3(joined);
}
