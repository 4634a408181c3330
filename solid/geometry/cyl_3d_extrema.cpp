// Distance extrema of the cylinder value with a circle and with a torus:
// the axis line's stationary pairs with the circle (or the torus's spine)
// stepped out radially by the radii.

#include "solid/geometry/cyl_3d.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/extremum_pairs.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <initializer_list>

int KSV3_cyl_3d::extrema_cir(KSV3_g3_globals* g, KSV3_vec_3d* on_this, KSV3_vec_3d* on_circle, int* this_flags,
                             int* circle_flags, const KSV3_cir_3d& circle) const
{
    KSV3_vec_3d p[4];
    KSV3_vec_3d q[4];
    int fp[4] = {};
    int fq[4] = {};
    const int pairs = m_axis.extrema_cir(g, p, q, fp, fq, circle);
    // The axis line flags the circle point alone when it is the circle's
    // axis: every point of the circle is then equally far.
    if (pairs == 1 && fq[0] == 1) {
        on_this[0] = p[0] + m_radius * small_normal(q[0] - p[0]).vec_3d();
        on_circle[0] = q[0];
        this_flags[0] = circle_flags[0] = 1;
        return 1;
    }
    const KSV3_vec_3d& a = m_axis.dir()->vec_3d();
    int count = 0;
    for (int i = 0; i < pairs; ++i) {
        KSV3_vec_3d w = q[i] - p[i];
        if (length(w) < g->resabs()) {
            // The circle point lies on the axis: step out across the
            // circle's tangent there.
            const KSV3_vec_3d radial = (q[i] - circle.centre()) / circle.radius();
            w = cross(cross(radial, circle.direction().vec_3d()), a);
            if (length(w) < g->resnor()) {
                on_this[count] = p[i] + m_radius * radial;
                on_circle[count] = q[i];
                this_flags[count] = circle_flags[count] = 1;
                ++count;
                continue;
            }
        }
        const KSV3_vec_3d u = w / length(w);
        for (const double side : {1.0, -1.0}) {
            on_this[count] = p[i] + side * m_radius * u;
            on_circle[count] = q[i];
            this_flags[count] = circle_flags[count] = 0;
            ++count;
        }
    }
    order_by_distance(on_this, on_circle, this_flags, circle_flags, count);
    return count;
}

int KSV3_cyl_3d::extrema_tor(KSV3_g3_globals* g, KSV3_vec_3d* on_this, KSV3_vec_3d* on_torus, int* this_flags,
                             int* torus_flags, const KSV3_tor_3d& torus) const
{
    const KSV3_cir_3d& spine = torus.spine();
    KSV3_vec_3d p[4];
    KSV3_vec_3d q[4];
    int fp[4] = {};
    int fq[4] = {};
    const int pairs = m_axis.extrema_cir(g, p, q, fp, fq, spine);
    const double tube = torus.minor_radius();
    if (pairs == 1 && fq[0] == 1) {
        // Coaxial: the inner and the outer tube points, every angle alike.
        const KSV3_vec_3d u = (q[0] - spine.centre()) / spine.radius();
        const KSV3_vec_3d inner = q[0] - tube * u;
        const KSV3_vec_3d outer = q[0] + tube * u;
        const bool inner_first = spine.radius() > m_radius;
        on_this[0] = on_this[1] = p[0] + m_radius * u;
        on_torus[0] = inner_first ? inner : outer;
        on_torus[1] = inner_first ? outer : inner;
        for (int i = 0; i < 2; ++i)
            this_flags[i] = torus_flags[i] = 1;
        return 2;
    }
    const KSV3_dir_3d& a = *m_axis.dir();
    int count = 0;
    for (int i = 0; i < pairs; ++i) {
        KSV3_vec_3d w = p[i] - q[i];
        double d = length(w);
        if (d <= g->resabs()) {
            // The spine point lies on the axis.
            w = cross(a.vec_3d(), cross(q[i] - spine.centre(), spine.direction().vec_3d()));
            d = length(w);
        }
        if (d > g->resabs()) {
            const KSV3_dir_3d u = small_normal(w / d);
            count += two_radial_extrema(on_this + count, on_torus + count, p[i], q[i], m_radius, tube, u);
            for (int k = count - 4; k < count; ++k)
                this_flags[k] = torus_flags[k] = 0;
        } else {
            const KSV3_vec_3d across = orthogonal(g, a).vec_3d();
            on_this[count] = p[i] + m_radius * across;
            on_torus[count] = q[i] + tube * across;
            this_flags[count] = 1;
            torus_flags[count] = 0;
            ++count;
        }
    }
    order_by_distance(on_this, on_torus, this_flags, torus_flags, count);
    return count;
}
