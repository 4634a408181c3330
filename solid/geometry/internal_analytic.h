#pragma once
// The internal lines, planes, cylinders and spheres: each keeps one value of
// the geometry value family and moves it rigidly or by an interference
// offset.

#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"

#include <memory>

class KSV3_droot;
class KSV3_geo_data;

class KSV3_internal_line : public KSV3_internal_geometry {
public:
    // NaN point and direction.
    explicit KSV3_internal_line(KSV3_g3_globals* globals) noexcept : KSV3_internal_geometry(globals) {}
    KSV3_internal_line(KSV3_g3_globals* globals, const KSV3_ray_3d& line) noexcept
        : KSV3_internal_geometry(globals), m_line(line)
    {
    }
    KSV3_internal_line(KSV3_g3_globals* globals, const KSV3_vec_3d& point, const KSV3_dir_3d& direction) noexcept
        : KSV3_internal_geometry(globals), m_line(point, direction)
    {
    }

    KSV3_geometry_type identify() const override { return KSV3_GT_LINE; }
    void concatenate_transform(const KSV3_transform_3d* t) override;
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_line(*this); }

    const KSV3_ray_3d& ray() const noexcept { return m_line; }
    const KSV3_vec_3d& line_point() const noexcept { return m_line.point(); }
    const KSV3_dir_3d& line_direction() const noexcept { return *m_line.dir(); }
    void set_point(const KSV3_vec_3d& point) noexcept { m_line.set_point(KSV3_pos_3d(point)); }
    void set_direction(const KSV3_dir_3d& direction) { m_line.set_direction(globals(), direction); }
    // The line the construct geometries give, by the kind of construction.
    KSV3_internal_geometry_compute set_location(double* quality, const KSV3_transform_3d* transform) override;
    // Follows g1 and g2 seen under a1 and a2 (kind 0); answers the quality.
    double construct(KSV3_geometry* g1, KSV3_alias_type a1, KSV3_geometry* g2, KSV3_alias_type a2);
    double construct(KSV3_geometry* g1, KSV3_geometry* g2, KSV3_geometry* g3, std::int32_t kind);
    // Follows the far geometries of up to two coincident or parallel bonds.
    double construct(KSV3_geo_data& data);

private:
    KSV3_ray_3d m_line;
};

class KSV3_internal_plane : public KSV3_internal_geometry {
public:
    // NaN base point and normal, no root record.
    explicit KSV3_internal_plane(KSV3_g3_globals* globals) noexcept : KSV3_internal_geometry(globals) {}
    KSV3_internal_plane(KSV3_g3_globals* globals, const KSV3_pla_3d& plane) noexcept
        : KSV3_internal_geometry(globals), m_plane(plane)
    {
    }
    KSV3_internal_plane(KSV3_g3_globals* globals, const KSV3_vec_3d& point, const KSV3_dir_3d& normal) noexcept
        : KSV3_internal_geometry(globals), m_plane(point, normal)
    {
    }
    // The copy has a root record of its own with the same root number.
    KSV3_internal_plane(const KSV3_internal_plane& other);
    KSV3_internal_plane& operator=(const KSV3_internal_plane& other);
    ~KSV3_internal_plane() override = default;

    KSV3_geometry_type identify() const override { return KSV3_GT_PLANE; }
    void concatenate_transform(const KSV3_transform_3d* t) override;
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_plane(*this); }

    const KSV3_pla_3d& plane() const noexcept { return m_plane; }
    const KSV3_vec_3d& plane_point() const noexcept { return m_plane.point(); }
    const KSV3_dir_3d& plane_normal() const noexcept { return *m_plane.dir(); }
    void set_base_point(const KSV3_vec_3d& point) noexcept { m_plane = KSV3_pla_3d(point, *m_plane.dir()); }
    void set_normal(const KSV3_dir_3d& normal) { m_plane.set_direction(globals(), normal); }
    // Places the plane by the root from now on: keeps its number and makes
    // first and second the construct geometries.
    void set_droot(const KSV3_droot& root, KSV3_geometry* first, KSV3_geometry* second);
    // The plane the construct geometries give, by the kind of construction.
    KSV3_internal_geometry_compute set_location(double* quality, const KSV3_transform_3d* transform) override;
    double construct(KSV3_geometry* g1, KSV3_geometry* g2, KSV3_geometry* g3, std::int32_t kind);
    // Follows the far geometries of up to three coincident, parallel or
    // symmetry bonds; flip reverses the first plane of a symmetry plane.
    double construct(KSV3_geo_data& data, bool flip);
    // The root number the plane is placed by; null without one.
    const std::int32_t* droot_number() const noexcept { return m_root.get(); }

private:
    KSV3_pla_3d m_plane;
    std::unique_ptr<std::int32_t> m_root; // the root number, when placed by one
};

class KSV3_internal_cylinder : public KSV3_internal_geometry {
public:
    // NaN base point, axis and radius.
    explicit KSV3_internal_cylinder(KSV3_g3_globals* globals) noexcept;
    // The radius is stored as its absolute value.
    KSV3_internal_cylinder(KSV3_g3_globals* globals, const KSV3_vec_3d& base, const KSV3_dir_3d& axis,
                           double radius) noexcept;

    KSV3_geometry_type identify() const override { return KSV3_GT_CYLINDER; }
    void concatenate_transform(const KSV3_transform_3d* t) override;
    void concatenate_intf_offset(double offset, int) override { m_cylinder.set_radius(m_cylinder.radius() + offset); }
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_cylinder(*this); }

    const KSV3_cyl_3d& cylinder() const noexcept { return m_cylinder; }
    const KSV3_vec_3d& cylinder_center() const noexcept { return m_cylinder.axis().point(); }
    const KSV3_dir_3d& cylinder_axis() const noexcept { return *m_cylinder.axis().dir(); }
    double cylinder_radius() const noexcept { return m_cylinder.radius(); }
    void set_base_point(const KSV3_vec_3d& base) noexcept;
    void set_axis(const KSV3_dir_3d& axis);
    void set_radius(double radius) noexcept { m_cylinder.set_radius(radius); }

private:
    KSV3_cyl_3d m_cylinder;
};

class KSV3_internal_sphere : public KSV3_internal_geometry {
public:
    // The radius is stored as its absolute value.
    KSV3_internal_sphere(KSV3_g3_globals* globals, const KSV3_vec_3d& centre, double radius) noexcept
        : KSV3_internal_geometry(globals), m_sphere(centre, radius)
    {
    }

    KSV3_geometry_type identify() const override { return KSV3_GT_SPHERE; }
    void concatenate_transform(const KSV3_transform_3d* t) override;
    void concatenate_intf_offset(double offset, int) override;
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_sphere(*this); }

    const KSV3_sph_3d& sphere() const noexcept { return m_sphere; }
    const KSV3_vec_3d& sphere_center() const noexcept { return m_sphere.centre(); }
    double sphere_radius() const noexcept { return m_sphere.radius(); }
    void set_centre(const KSV3_vec_3d& centre) noexcept { m_sphere = KSV3_sph_3d(centre, m_sphere.radius()); }
    void set_radius(double radius) noexcept { m_sphere = KSV3_sph_3d(m_sphere.centre(), radius); }

private:
    KSV3_sph_3d m_sphere;
};
