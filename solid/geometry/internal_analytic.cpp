#include "solid/geometry/internal_analytic.h"

#include "solid/geometry/transform_3d.h"
#include "solid/graph/droot.h"

#include <cmath>
#include <limits>

namespace {

constexpr double unset = std::numeric_limits<double>::quiet_NaN();

// The line or axis moved rigidly: point mapped, direction turned.
KSV3_ray_3d moved(const KSV3_ray_3d& line, const KSV3_transform_3d& t)
{
    KSV3_vec_3d point = line.point();
    t.apply(point);
    KSV3_dir_3d direction = *line.dir();
    t.apply_rotation(direction);
    return KSV3_ray_3d(point, direction);
}

} // namespace

void KSV3_internal_line::concatenate_transform(const KSV3_transform_3d* t)
{
    m_line = moved(m_line, *t);
}

KSV3_internal_plane::KSV3_internal_plane(const KSV3_internal_plane& other)
    : KSV3_internal_geometry(other),
      m_plane(other.m_plane),
      m_root(other.m_root ? std::make_unique<std::int32_t>(*other.m_root) : nullptr)
{
}

KSV3_internal_plane& KSV3_internal_plane::operator=(const KSV3_internal_plane& other)
{
    if (this == &other)
        return *this;
    KSV3_internal_geometry::operator=(other);
    m_plane = other.m_plane;
    m_root = other.m_root ? std::make_unique<std::int32_t>(*other.m_root) : nullptr;
    return *this;
}

void KSV3_internal_plane::concatenate_transform(const KSV3_transform_3d* t)
{
    const KSV3_ray_3d normal_line = moved(KSV3_ray_3d(m_plane.point(), *m_plane.dir()), *t);
    m_plane = KSV3_pla_3d(normal_line.point(), *normal_line.dir());
}

void KSV3_internal_plane::set_droot(const KSV3_droot& root, KSV3_geometry* first, KSV3_geometry* second)
{
    m_root = std::make_unique<std::int32_t>(root.word());
    set_construction(construction_kind(), first, construct_alias(0), second, construct_alias(1), nullptr,
                     construct_alias(2));
}

KSV3_internal_cylinder::KSV3_internal_cylinder(KSV3_g3_globals* globals) noexcept
    : KSV3_internal_geometry(globals), m_cylinder(KSV3_ray_3d(), unset)
{
}

KSV3_internal_cylinder::KSV3_internal_cylinder(KSV3_g3_globals* globals, const KSV3_vec_3d& base,
                                               const KSV3_dir_3d& axis, double radius) noexcept
    : KSV3_internal_geometry(globals), m_cylinder(KSV3_ray_3d(base, axis), std::fabs(radius))
{
}

void KSV3_internal_cylinder::concatenate_transform(const KSV3_transform_3d* t)
{
    m_cylinder.set_axis(moved(m_cylinder.axis(), *t));
}

void KSV3_internal_cylinder::set_base_point(const KSV3_vec_3d& base) noexcept
{
    m_cylinder.set_axis(KSV3_ray_3d(base, *m_cylinder.axis().dir()));
}

void KSV3_internal_cylinder::set_axis(const KSV3_dir_3d& axis)
{
    KSV3_ray_3d line = m_cylinder.axis();
    line.set_direction(globals(), axis);
    m_cylinder.set_axis(line);
}

void KSV3_internal_sphere::concatenate_transform(const KSV3_transform_3d* t)
{
    KSV3_vec_3d centre = m_sphere.centre();
    t->apply(centre);
    m_sphere = KSV3_sph_3d(centre, m_sphere.radius());
}

void KSV3_internal_sphere::concatenate_intf_offset(double offset, int)
{
    m_sphere = KSV3_sph_3d(m_sphere.centre(), m_sphere.radius() + offset);
}
