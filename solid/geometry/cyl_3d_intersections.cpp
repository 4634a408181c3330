// Intersections of the cylinder value with planes, lines, spheres and a
// cylinder on a parallel axis. Results that hold only within the
// resolutions lower the accuracy level when the miss exceeds the linear
// accuracy.

#include "solid/geometry/cyl_3d.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/root1.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/vec_3d_unit.h"

#include <cmath>

int KSV3_cyl_3d::intersect_parallel_plane(KSV3_g3_globals* g, KSV3_cir_3d* circle, const KSV3_pla_3d& plane) const
{
    KSV3_vec_3d x;
    if (!m_axis.dir()->parallel(g, *plane.dir(), KSV3_current_accuracy(), nullptr, 0.0) ||
        plane.intersect_ray(g, &x, m_axis, KSV3_current_accuracy()) != 0)
        return -1;
    circle->set_centre(x);
    circle->set_direction(g, *m_axis.dir());
    circle->set_radius(m_radius);
    return 1;
}

int KSV3_cyl_3d::intersect_non_perp_plane(KSV3_g3_globals* g, KSV3_ell_3d* ellipse, const KSV3_pla_3d& plane) const
{
    const KSV3_dir_3d& a = *m_axis.dir();
    const KSV3_dir_3d& n = *plane.dir();
    KSV3_vec_3d x;
    if (a.perpendicular(g, n, KSV3_current_accuracy(), -1.0, nullptr) ||
        plane.intersect_ray(g, &x, m_axis, KSV3_current_accuracy()) != 0)
        return -1;
    // The section stretches along the shadow of the axis in the plane by
    // 1 / cos of the angle between axis and normal; across it stays r.
    const KSV3_vec_3d d = cross(a.vec_3d(), n.vec_3d());
    const KSV3_pla_3d section(x, n);
    if (length(d) < g->resnor()) {
        *ellipse = KSV3_ell_3d(g, section, a.orthogonal(g), m_radius, m_radius);
        return 1;
    }
    const KSV3_vec_3d shadow = KSV3_unit(cross(KSV3_unit(d), n.vec_3d()));
    const KSV3_dir_3d major(&shadow);
    *ellipse = KSV3_ell_3d(g, section, major, m_radius / std::fabs(dot(a.vec_3d(), n.vec_3d())), m_radius);
    return 1;
}

int KSV3_cyl_3d::intersect_perp_plane(KSV3_g3_globals* g, KSV3_ray_3d* line1, KSV3_ray_3d* line2,
                                      const KSV3_pla_3d& plane) const
{
    const KSV3_dir_3d& a = *m_axis.dir();
    if (!a.perpendicular(g, *plane.dir(), KSV3_current_accuracy(), -1.0, nullptr))
        return -1;
    const double distance = plane.distance_to_ray(g, m_axis);
    if (distance - m_radius > g->resabs())
        return -1;
    const KSV3_vec_3d foot = plane.projected_vec(g, m_axis.point());
    *line1 = KSV3_ray_3d(foot, a);
    if (std::fabs(m_radius - distance) < g->resabs()) {
        *line2 = *line1;
        return 1;
    }
    const double h = std::sqrt(m_radius * m_radius - distance * distance);
    const KSV3_vec_3d w = KSV3_unit(cross(plane.dir()->vec_3d(), a.vec_3d()));
    line1->set_point(KSV3_pos_3d(foot + w * h));
    *line2 = KSV3_ray_3d(foot - w * h, a);
    return 2;
}

int KSV3_cyl_3d::intersect_parallel_cylinder(KSV3_g3_globals* g, KSV3_ray_3d* line1, KSV3_ray_3d* line2,
                                             const KSV3_cyl_3d& other, const KSV3_vec_3d* hint) const
{
    const KSV3_dir_3d& a = *m_axis.dir();
    if (!a.parallel(g, *other.m_axis.dir(), KSV3_current_accuracy(), nullptr, 0.0))
        return -1;
    const double d = m_axis.distance_to_ray(g, other.m_axis);
    const double reach = m_radius + other.m_radius;
    if (d - reach > g->resabs())
        return -1;
    if (std::fabs(d - reach) < g->resabs()) {
        *line1 = KSV3_ray_3d(other.projected_vec(g, m_axis.point()), a);
        return 1;
    }
    // The common chord of the two sections, at v from this axis along the
    // line of centres. (d^2 + r^2 - rz^2) / 2d puts it on both cylinders for
    // any radii; it equals (r - rz + d) / 2 when the radii are equal or the
    // cylinders touch, and only then.
    const KSV3_vec_3d& p0 = m_axis.point();
    const KSV3_vec_3d u = KSV3_unit(other.m_axis.projected_vec(g, p0) - p0);
    const double v = (d * d + m_radius * m_radius - other.m_radius * other.m_radius) / (2.0 * d);
    const KSV3_vec_3d m = p0 + u * v;
    const KSV3_vec_3d w = KSV3_unit(cross(u, a.vec_3d()));
    const double h = std::sqrt(std::fmax(m_radius * m_radius - v * v, 0.0));
    const KSV3_ray_3d first(m + w * h, a);
    const KSV3_ray_3d second(m - w * h, a);
    if (hint) {
        const bool take_second = first.distance_to_vec(g, *hint) - second.distance_to_vec(g, *hint) > g->resabs();
        *line1 = take_second ? second : first;
        return 2;
    }
    *line1 = first;
    *line2 = second;
    return 2;
}

int KSV3_cyl_3d::intersect_concentric_sphere(KSV3_g3_globals* g, KSV3_cir_3d* circle, const KSV3_sph_3d& sphere,
                                             const KSV3_root1* root, KSV3_current_accuracy accuracy) const
{
    accuracy.cap_level();
    const double big = sphere.radius();
    if (big < m_radius - g->resabs())
        return -1;
    *circle = KSV3_cir_3d(g, sphere.centre(), *m_axis.dir(), m_radius);
    if (big > m_radius + g->resabs()) {
        double e = std::sqrt(big * big - m_radius * m_radius);
        if (root && !(root->number() > 0))
            e = -e;
        circle->set_centre(sphere.centre() + m_axis.dir()->vec_3d() * e);
    }
    accuracy.limit_level(std::fabs(big - m_radius) > g->linear_accuracy());
    return 1;
}

int KSV3_cyl_3d::intersect_ray(KSV3_g3_globals* g, KSV3_vec_3d* point, const KSV3_ray_3d& line, const KSV3_root1* root,
                               KSV3_current_accuracy accuracy, bool strict) const
{
    const double resabs = g->resabs();
    const double lin = g->linear_accuracy();
    accuracy.cap_level();
    KSV3_vec_3d f1;
    KSV3_vec_3d f2;
    if (!m_axis.nearest_vec_to_ray(g, &f1, &f2, line, accuracy)) {
        // Along the axis: on the cylinder or apart.
        const KSV3_vec_3d q = line.projected_vec(g, *point);
        *point = projected_vec(g, q);
        const double miss = length(q - *point);
        if (miss > resabs)
            return -1;
        accuracy.limit_level(miss > lin);
        return 1;
    }
    const double d = length(f1 - f2);
    if (d > m_radius + resabs) {
        *point = f1 + KSV3_unit(f2 - f1) * m_radius;
        return -1;
    }
    if (d > m_radius - lin) {
        *point = f2;
        return 0;
    }
    if (!strict && d > m_radius - resabs) {
        accuracy.limit_level(d < m_radius - lin || d > m_radius + lin);
        *point = f2;
        return 0;
    }
    const KSV3_vec_3d& direction = line.dir()->vec_3d();
    const double h = std::sqrt(m_radius * m_radius - d * d) / length(cross(direction, m_axis.dir()->vec_3d()));
    const bool plus = root ? root->number() > 0 : dot(*point - f2, direction) > resabs;
    *point = plus ? f2 + direction * h : f2 - direction * h;
    return 0;
}

int KSV3_cyl_3d::intersect_sphere(KSV3_g3_globals* g, KSV3_vec_3d* point, const KSV3_sph_3d& sphere,
                                  const KSV3_root1* root, KSV3_current_accuracy accuracy) const
{
    const double resabs = g->resabs();
    const double lin = g->linear_accuracy();
    const double r = m_radius;
    const double big = sphere.radius();
    const KSV3_vec_3d& e = sphere.centre();
    const KSV3_vec_3d q = m_axis.projected_vec(g, e);
    const KSV3_vec_3d w = e - q;
    const double h = length(w);
    if (h > r + big + resabs)
        return -1;
    if (h > r + big - resabs) {
        accuracy.limit_level(h < r + big - lin || h > r + big + lin);
        if (h < resabs) {
            accuracy.limit_level(h > lin);
            *point = q;
        } else {
            *point = q + w * (r / h);
        }
        return 0;
    }
    if (r - big > -resabs) {
        accuracy.limit_level(r - big < -lin);
        if (h < (r - big) - resabs)
            return -1;
        if (h < (r - big) + resabs) {
            accuracy.limit_level(h < (r - big) - lin || h > (r - big) + lin);
            if (h >= resabs) {
                *point = q + w * (r / h);
                return 0;
            }
            // Centred on the axis: the sphere touches along a whole circle;
            // keep the incoming point's direction.
            accuracy.limit_level(h > lin);
            const KSV3_vec_3d& a = m_axis.dir()->vec_3d();
            const KSV3_vec_3d across = (*point - q) - a * dot(*point - q, a);
            if (m_axis.coincident(g, *point, KSV3_current_accuracy(), nullptr))
                *point = q + orthogonal(g, *m_axis.dir()).vec_3d() * r;
            else
                *point = q + KSV3_unit(across) * r;
            return 1;
        }
    }
    // A curve of intersection: the generator through the incoming point.
    const KSV3_vec_3d incoming = *point;
    *point = projected_vec(g, incoming);
    const KSV3_ray_3d generator(*point, *m_axis.dir());
    if (sphere.intersect_ray(g, point, generator, root, accuracy) != -1)
        return 1;
    // The generator misses the sphere: meet the sphere's section in the
    // plane across the axis through the incoming point.
    const KSV3_pla_3d section(m_axis.projected_vec(g, incoming), *m_axis.dir());
    const KSV3_cir_3d own(g, section, r);
    const KSV3_vec_3d e_foot = section.projected_vec(g, e);
    const double s = big * big - length_squared(e - e_foot);
    if (s < -resabs)
        return -1;
    double b = 0.0;
    if (s < 0.0)
        accuracy.limit_level();
    else
        b = std::sqrt(s);
    const KSV3_cir_3d other(g, e_foot, *m_axis.dir(), b);
    if (section.intersect_ray(g, point, generator, accuracy) == -1)
        return -1;
    if (own.intersect_coplanar_cir(g, point, other, nullptr, accuracy) == -1)
        return -1;
    return 1;
}
