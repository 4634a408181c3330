// Placement of a line from distance constraints: the direction is known and
// the line is moved across itself until it lies at the given distances from
// points, lines and planes. The companion _root members read which branch of
// solutions the current position lies on.

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

KSV3_vec_3d KSV3_ray_3d::trace(const KSV3_vec_3d& q) const
{
    const KSV3_vec_3d& d = m_dir.vec_3d();
    return q - d * dot(q - m_point, d);
}

int KSV3_ray_3d::from_one_point(KSV3_g3_globals* g, const KSV3_vec_3d& q, double x, const KSV3_dir_3d* hint,
                                KSV3_current_accuracy accuracy)
{
    const KSV3_vec_3d& d = m_dir.vec_3d();
    const KSV3_vec_3d foot = projected_vec(g, q);
    KSV3_vec_3d u;
    if (hint) {
        u = std::fabs(dot(hint->vec_3d(), d)) < g->resnor() ? hint->vec_3d() : -m_dir.orthogonal(g).vec_3d();
    } else {
        const KSV3_vec_3d away = foot - q;
        u = length(away) < g->resabs() ? -m_dir.orthogonal(g).vec_3d() : small_normal(away).vec_3d();
    }
    shift((q - foot) + x * u);
    accuracy.limit_level_to_4();
    return std::fabs(x) < g->resabs() ? 2 : 1;
}

int KSV3_ray_3d::from_one_ray(KSV3_g3_globals* g, const KSV3_ray_3d& l, double x, const KSV3_dir_3d* hint,
                              KSV3_current_accuracy accuracy)
{
    accuracy.limit_level_to_4();
    const KSV3_vec_3d n = cross(m_dir.vec_3d(), l.m_dir.vec_3d());
    const double m = length(n);
    KSV3_vec_3d u;
    if (m < g->resnor()) {
        accuracy.limit_level(m > KSV3_float_limit);
        if (std::fabs(x) < g->resabs()) {
            accuracy.limit_level(std::fabs(x) > g->linear_accuracy());
            m_point = KSV3_pos_3d(l.projected_vec(g, m_point));
            return 2;
        }
        if (hint && l.distance_to_vec(g, m_point) < g->resabs()) {
            u = hint->vec_3d();
        } else {
            u = l.orthogonal_vec(g, m_point).vec_3d();
            if (hint && dot(u, hint->vec_3d()) < -g->resnor())
                u = -u;
        }
    } else {
        u = hint ? hint->vec_3d() : n / m;
    }
    shift((x - dot(m_point - l.m_point, u)) * u);
    return 1;
}

int KSV3_ray_3d::sw_from_one_ray(KSV3_g3_globals* g, const KSV3_ray_3d& l, double x, const KSV3_dir_3d& u)
{
    if (m_dir.parallel(g, l.m_dir, KSV3_current_accuracy(), nullptr, 0.0))
        m_point = KSV3_pos_3d(l.projected_vec(g, m_point) + x * u.vec_3d());
    else
        shift((x - dot(m_point - l.m_point, u.vec_3d())) * u.vec_3d());
    return 1;
}

int KSV3_ray_3d::from_two_points_translation_only(KSV3_g3_globals* g, const KSV3_vec_3d& q1, const KSV3_vec_3d& q2,
                                                  double r1, double r2, const KSV3_root1& root,
                                                  KSV3_current_accuracy accuracy)
{
    const KSV3_vec_3d a1 = trace(q1);
    const KSV3_vec_3d a2 = trace(q2);
    accuracy.limit_level_to_4();
    const double resabs = g->resabs();
    const double x = g->linear_accuracy();
    const KSV3_vec_3d w = a1 - a2;
    const double e = length(w);
    const double f = std::fabs(r1);
    const double gg = std::fabs(r2);
    const double h = std::fabs(f - gg);
    if (e < resabs) {
        accuracy.limit_level(e > x);
        if (!(h < resabs))
            return -1;
        accuracy.limit_level(h > x);
        return from_one_point(g, a1, f, nullptr, accuracy);
    }
    if (f + gg < e - resabs || h > resabs + e)
        return -1;
    accuracy.limit_level((f + gg >= e - resabs && f + gg < e - x) || (h > e + x && h <= e + resabs));
    // The meeting points of the circles of radii f about a1 and g about a2.
    const double v = (f * f - gg * gg + e * e) / (2.0 * e * e);
    double k = 0.0;
    if (!(f + gg < e + resabs || h > e - resabs))
        k = std::sqrt((e - f + gg) * (e + f + gg) * (f + gg - e) * (e + f - gg)) / (2.0 * e * e);
    if (root.number() > 0)
        k = -k;
    m_point = KSV3_pos_3d(a1 + v * (a2 - a1) + k * cross(w, m_dir.vec_3d()));
    return 2;
}

KSV3_root1 KSV3_ray_3d::from_two_points_translation_only_root(KSV3_g3_globals* g, const KSV3_vec_3d& q1,
                                                              const KSV3_vec_3d& q2) const
{
    return KSV3_root1(dot(cross(q1 - m_point, q2 - m_point), m_dir.vec_3d()) < -g->resabs() ? 1 : 0);
}

int KSV3_ray_3d::from_ray_and_plane(KSV3_g3_globals* g, const KSV3_ray_3d& l, const KSV3_pla_3d& plane, double x,
                                    double y, const KSV3_root1& root, KSV3_current_accuracy accuracy)
{
    const KSV3_vec_3d& d = m_dir.vec_3d();
    const KSV3_vec_3d& ld = l.m_dir.vec_3d();
    const KSV3_vec_3d& n = plane.dir()->vec_3d();
    KSV3_vec_3d c = cross(d, ld);
    const double m = length(c);
    const double o = root.number() > 0 ? -x : x;
    accuracy.limit_level_to_4();
    if (m < g->resnor()) {
        // The line lies on the cylinder of radius |o| about l: the circle
        // of that cylinder in the cross-section plane meets the plane moved
        // by y.
        accuracy.limit_level(m > g->linear_accuracy());
        m_point = KSV3_pos_3d(l.projected_vec(g, m_point) + o * cross(n, d));
        const KSV3_cir_3d section(g, KSV3_pla_3d(l.projected_vec(g, m_point), m_dir), std::fabs(o));
        const KSV3_pla_3d moved(plane.point() + y * n, *plane.dir());
        KSV3_vec_3d p = m_point;
        if (section.intersect_pla(g, &p, moved, accuracy) == -1)
            return -1;
        m_point = KSV3_pos_3d(p);
        return 2;
    }
    const double v = dot(ld, n);
    if (std::fabs(v) < g->resnor())
        return -1;
    c = c / m;
    const double f = dot(c, n);
    const double i = v > -g->resnor() ? -o : o;
    if (std::fabs(f) < g->resnor()) {
        accuracy.limit_level(f > g->linear_accuracy());
        shift((i - dot(m_point - l.m_point, c)) * c);
    } else {
        const double r = (dot(l.m_point - m_point, c) + i) / f;
        const double s = (dot(plane.point() - m_point, n) + y - r) / v;
        shift(r * n + s * ld);
    }
    return 2;
}

KSV3_root1 KSV3_ray_3d::from_ray_and_plane_root(KSV3_g3_globals* g, const KSV3_ray_3d& l,
                                                const KSV3_pla_3d& plane) const
{
    KSV3_vec_3d on_this, on_other;
    nearest_vec_to_ray(g, &on_this, &on_other, l, KSV3_current_accuracy());
    const KSV3_vec_3d across = cross(plane.dir()->vec_3d(), m_dir.vec_3d());
    return KSV3_root1(dot(across, on_this - on_other) < -g->resabs() ? 1 : 0);
}

int KSV3_ray_3d::from_ray_and_point(KSV3_g3_globals* g, const KSV3_ray_3d& l, const KSV3_vec_3d& q, double x, double a,
                                    const KSV3_root1& root, bool relax1, bool relax2, KSV3_current_accuracy accuracy)
{
    accuracy.limit_level_to_4();
    const KSV3_vec_3d& d = m_dir.vec_3d();
    const KSV3_vec_3d c = cross(d, l.m_dir.vec_3d());
    const double cl = length(c);
    if (cl < g->resnor()) {
        accuracy.limit_level(cl > KSV3_float_limit);
        return from_parallel_ray_and_point(g, l, q, x, a, root, relax1, relax2, accuracy);
    }
    const KSV3_vec_3d n = c / cl;
    const KSV3_vec_3d k = cross(d, n);
    const double big_a = dot(l.m_point - q, n) + x;
    int choice = root.number();
    if (a < 0.0) {
        choice = choice > 0 ? 0 : 1;
        a = std::fabs(a);
    }
    const double b = std::fabs(big_a);
    const double resabs = g->resabs();
    if (a < b - resabs) {
        // No position reaches q.
        if (relax1) {
            m_point = KSV3_pos_3d(big_a > x - resabs ? q + a * n : q - a * n);
        } else {
            KSV3_vec_3d crossing = m_point;
            KSV3_pla_3d(q, small_normal(k)).intersect_ray(g, &crossing, l, KSV3_current_accuracy());
            const KSV3_vec_3d foot = KSV3_ray_3d(crossing, m_dir).projected_vec(g, m_point);
            m_point = KSV3_pos_3d(dot(l.m_point - q, n) > resabs ? foot + x * k : foot - x * k);
        }
        return -1;
    }
    double t = 0.0;
    if (a > resabs + b) {
        t = std::sqrt(a * a - big_a * big_a);
    } else {
        const double lin = g->linear_accuracy();
        accuracy.limit_level(a > b + lin || a < b - lin);
    }
    if (choice > 0)
        t = -t;
    m_point = KSV3_pos_3d(q + big_a * n + t * k + d * dot(m_point - q, d));
    return 2;
}

int KSV3_ray_3d::from_parallel_ray_and_point(KSV3_g3_globals* g, const KSV3_ray_3d& l, const KSV3_vec_3d& q, double x,
                                             double a, const KSV3_root1& root, bool relax1, bool relax2,
                                             KSV3_current_accuracy accuracy)
{
    const double resabs = g->resabs();
    const double lin = g->linear_accuracy();
    const double m = std::fabs(x);
    const double o = std::fabs(a);
    const double from_l = l.distance_to_vec(g, q);
    // The unit vector from one place to another, any direction across l when
    // they (nearly) meet.
    auto unit_or_across = [&](const KSV3_vec_3d& v) {
        if (length(v) < resabs) {
            accuracy.limit_level(length(v) > lin);
            return l.m_dir.orthogonal(g).vec_3d();
        }
        return small_normal(v).vec_3d();
    };
    const KSV3_vec_3d& d = m_dir.vec_3d();
    if (m < resabs) {
        // The line must lie on l.
        accuracy.limit_level(m > lin);
        if (std::fabs(from_l - o) < resabs) {
            accuracy.limit_level(std::fabs(from_l - o) > lin);
            m_point = KSV3_pos_3d(l.projected_vec(g, m_point));
            return 2;
        }
        if (relax1) {
            const KSV3_vec_3d s = unit_or_across(vec_to_line(q, l.m_point, l.m_dir.vec_3d()));
            m_point = KSV3_pos_3d(q + d * dot(m_point - q, d) + a * s);
        }
        return -1;
    }
    if (o >= resabs) {
        // The circles of radius m about l's trace and o about q's trace.
        bool second = root.number() > 0;
        if (x < 0.0)
            second = !second;
        if (a < 0.0)
            second = !second;
        const KSV3_root1 choice(second ? 1 : 0);
        const KSV3_vec_3d l_trace = trace(l.m_point);
        const KSV3_cir_3d around_l(g, l_trace, m_dir, m);
        const KSV3_cir_3d around_q(g, trace(q), m_dir, o);
        KSV3_vec_3d p = m_point;
        const int meet = around_l.intersect_coplanar_cir(g, &p, around_q, &choice, accuracy);
        if (meet == -1)
            return -1;
        if (meet == 1)
            return from_one_point(g, l_trace, m, nullptr, accuracy);
        m_point = KSV3_pos_3d(p);
        return 2;
    }
    // The line must pass through q.
    accuracy.limit_level(o > lin);
    if (std::fabs(from_l - m) < resabs) {
        accuracy.limit_level(std::fabs(from_l - m) > lin);
        m_point = KSV3_pos_3d(q + d * dot(m_point - q, d));
        return 2;
    }
    if (relax2) {
        const KSV3_vec_3d s = unit_or_across(-vec_to_line(q, l.m_point, l.m_dir.vec_3d()));
        m_point = KSV3_pos_3d(l.projected_vec(g, m_point) + x * s);
    }
    return -1;
}

KSV3_root1 KSV3_ray_3d::from_ray_and_point_root(KSV3_g3_globals* g, const KSV3_ray_3d& l, const KSV3_vec_3d& q) const
{
    if (m_dir.parallel(g, l.m_dir, KSV3_current_accuracy(), nullptr, 0.0)) {
        // The branch of the cross-section circles' meeting points.
        const KSV3_cir_3d around_l(g, l.projected_vec(g, m_point), m_dir, 1.0);
        const KSV3_cir_3d around_q(g, trace(q), m_dir, 1.0);
        return around_l.intersect_coplanar_cir_root(g, m_point, around_q);
    }
    const KSV3_vec_3d& d = m_dir.vec_3d();
    return KSV3_root1(dot(cross(d, cross(d, l.m_dir.vec_3d())), m_point - q) < -g->resabs() ? 1 : 0);
}

int KSV3_ray_3d::from_two_rays(KSV3_g3_globals* g, const KSV3_ray_3d& l1, const KSV3_ray_3d& l2, double x1, double x2,
                               const KSV3_root1* root, KSV3_current_accuracy accuracy)
{
    const KSV3_vec_3d& d = m_dir.vec_3d();
    KSV3_vec_3d c1 = cross(d, l1.m_dir.vec_3d());
    KSV3_vec_3d c2 = cross(d, l2.m_dir.vec_3d());
    const double b1 = length(c1);
    const double b2 = length(c2);
    if (b1 < g->resnor() && b2 < g->resnor()) {
        accuracy.limit_level(b1 > KSV3_float_limit || b2 > KSV3_float_limit);
        return from_two_parallel_rays(g, l1, l2, x1, x2, root, accuracy);
    }
    if (b1 < g->resnor()) {
        accuracy.limit_level(b1 > KSV3_float_limit);
        return from_parallel_and_crossing_ray(g, l1, l2, std::fabs(x1), x2 * (c2 / b2), root, accuracy);
    }
    if (b2 < g->resnor()) {
        accuracy.limit_level(b2 > KSV3_float_limit);
        return from_parallel_and_crossing_ray(g, l2, l1, std::fabs(x2), x1 * (c1 / b1), root, accuracy);
    }
    c1 = c1 / b1;
    c2 = c2 / b2;
    const double j = dot(c2, l1.m_dir.vec_3d());
    if (std::fabs(j) < g->resnor()) {
        accuracy.limit_level(j > KSV3_float_limit);
        from_one_ray(g, l1, x1, nullptr, accuracy);
        const KSV3_dir_3d n = l2.canonical_direction(g, *this);
        return std::fabs(dot(m_point - l2.m_point, n.vec_3d()) - x2) <= g->resabs() ? 1 : -1;
    }
    const double k = dot(c1, l2.m_dir.vec_3d());
    const double x = (dot(l2.m_point - m_point, c2) + x2) / j;
    const double y = (dot(l1.m_point - m_point, c1) + x1) / k;
    const double z = -(dot(l1.m_dir.vec_3d(), d) * x + dot(l2.m_dir.vec_3d(), d) * y);
    shift(x * l1.m_dir.vec_3d() + y * l2.m_dir.vec_3d() + z * d);
    return 2;
}

int KSV3_ray_3d::from_parallel_and_crossing_ray(KSV3_g3_globals* g, const KSV3_ray_3d& parallel,
                                                const KSV3_ray_3d& crossing, double radius, const KSV3_vec_3d& shift,
                                                const KSV3_root1* root, KSV3_current_accuracy accuracy)
{
    // The circle of the parallel line's constraint in the cross-section plane
    // meets the plane that holds every line at its distance from the other.
    const KSV3_cir_3d section(g, trace(parallel.m_point), parallel.m_dir, radius);
    const KSV3_pla_3d offset(crossing.m_point + shift, common_normal(g, parallel.m_dir, crossing.m_dir));
    // A circle lying in that plane keeps the nearest of its points.
    KSV3_vec_3d first = section.projected_vec(g, m_point);
    KSV3_vec_3d second = first;
    const int meet = section.intersect_pla(g, &first, &second, offset, accuracy);
    if (meet == -1) {
        m_point = KSV3_pos_3d(first);
        return -1;
    }
    m_point = KSV3_pos_3d(meet == 0 || (root && root->number() < 1) ? first : second);
    return 2;
}

int KSV3_ray_3d::from_two_parallel_rays(KSV3_g3_globals* g, const KSV3_ray_3d& l1, const KSV3_ray_3d& l2, double x1,
                                        double x2, const KSV3_root1* root, KSV3_current_accuracy accuracy)
{
    const double j = std::fabs(x1);
    const double h = std::fabs(x2);
    const double resabs = g->resabs();
    const KSV3_vec_3d t1 = trace(l1.m_point);
    const KSV3_vec_3d t2 = trace(l2.m_point);
    // The line on one of the lines, the other's trace at its distance.
    auto on_line = [&](const KSV3_ray_3d& l, const KSV3_vec_3d& trace_on, const KSV3_vec_3d& centre, double radius) {
        if (!(length(vec_to_circle(trace_on, g, centre, m_dir.vec_3d(), radius)) < resabs))
            return -1;
        m_point = KSV3_pos_3d(l.projected_vec(g, m_point));
        return 2;
    };
    if (j < resabs) {
        accuracy.limit_level(j > g->linear_accuracy());
        return on_line(l1, t1, t2, h);
    }
    if (h < resabs) {
        accuracy.limit_level(h > g->linear_accuracy());
        return on_line(l2, t2, t1, j);
    }
    // The circles of radius j about t1 and h about t2.
    const KSV3_cir_3d around_1(g, t1, l1.m_dir, j);
    const KSV3_cir_3d around_2(g, t2, l2.m_dir, h);
    KSV3_root1 choice;
    if (root) {
        bool second = root->number() > 0;
        if (x1 < 0.0)
            second = !second;
        if (x2 < 0.0)
            second = !second;
        choice = KSV3_root1(second ? 1 : 0);
    }
    KSV3_vec_3d p = m_point;
    const int meet = around_1.intersect_coplanar_cir(g, &p, around_2, root ? &choice : nullptr, accuracy);
    if (meet == -1)
        return -1;
    if (meet == 1)
        return from_one_point(g, t1, j, nullptr, accuracy);
    m_point = KSV3_pos_3d(p);
    return 2;
}

KSV3_root1 KSV3_ray_3d::from_two_rays_root(KSV3_g3_globals* g, const KSV3_ray_3d& l1, bool flag1, const KSV3_ray_3d& l2,
                                           bool flag2) const
{
    if (!flag1 && !flag2)
        return KSV3_root1(0);
    if (flag1 && flag2) {
        // The branch of the cross-section circles about the two traces.
        const KSV3_cir_3d around_1(g, trace(l1.m_point), l1.m_dir, 0.0);
        const KSV3_cir_3d around_2(g, trace(l2.m_point), l2.m_dir, 0.0);
        return around_1.intersect_coplanar_cir_root(g, m_point, around_2);
    }
    KSV3_vec_3d x, y;
    if (!l1.nearest_vec_to_ray(g, &x, &y, l2, KSV3_current_accuracy()))
        return KSV3_root1(0);
    const KSV3_vec_3d& d1 = l1.m_dir.vec_3d();
    const KSV3_vec_3d& d2 = l2.m_dir.vec_3d();
    const double h = dot(d1, d2);
    const double value = flag1 ? dot(d2 - h * d1, m_point - x) : dot(d1 - h * d2, m_point - y);
    return KSV3_root1(value > g->resabs() ? 1 : 0);
}

KSV3_root1 KSV3_ray_3d::from_two_circles_root_ulr(KSV3_g3_globals* g, const KSV3_ray_3d& l1,
                                                  const KSV3_ray_3d& l2) const
{
    return KSV3_root1(dot(l1.m_point - l2.m_point, m_dir.vec_3d()) < -g->resabs() ? 1 : 0);
}
