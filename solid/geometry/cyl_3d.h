#pragma once
// KSV3_cyl_3d: the cylinder value, an axis line (position P0, unit direction
// A) and a radius r. It is the value cylinder placement builds; its
// turning point is defined beside it in its own source file.

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/ray_3d.h"

class KSV3_cir_3d;
class KSV3_ell_3d;
class KSV3_geometry;
class KSV3_root1;
class KSV3_sph_3d;
class KSV3_tor_3d;

class KSV3_cyl_3d : public KSV3_geo_3d {
public:
    // NaN axis, radius unset.
    KSV3_cyl_3d() noexcept = default;
    KSV3_cyl_3d(const KSV3_cyl_3d&) noexcept = default;
    KSV3_cyl_3d& operator=(const KSV3_cyl_3d&) noexcept = default;
    ~KSV3_cyl_3d() override = default;
    // Radius |r|.
    KSV3_cyl_3d(const KSV3_ray_3d& axis, double r) noexcept;
    // Through the circle, about its axis.
    explicit KSV3_cyl_3d(const KSV3_cir_3d& circle) noexcept;
    // The geometry's value, direction and radius.
    explicit KSV3_cyl_3d(const KSV3_geometry* geometry);
    // The same with the axis moved by offset and, when reversed, turned over.
    KSV3_cyl_3d(const KSV3_geometry* geometry, bool reversed, const KSV3_vec_3d& offset);

    const KSV3_ray_3d& axis() const noexcept { return m_axis; }
    double radius() const noexcept { return m_radius; }
    void set_axis(const KSV3_ray_3d& axis) noexcept { m_axis = axis; }
    void set_radius(double r) noexcept { m_radius = r; }

    // Type 5.
    KSV3_geometry_type type() const override;
    const KSV3_geo_3d* centre_geo() const override { return &m_axis; }
    const KSV3_geo_3d* rigid_geo() const override { return &m_axis; }
    const KSV3_pos_3d* vec() const override { return &m_axis.point(); }
    const KSV3_ray_3d* ray() const override { return &m_axis; }
    const KSV3_cyl_3d* cyl() const override { return this; }
    const double* if1() const override { return &m_radius; }
    // A cylinder is never a plane.
    bool coincident(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const override;
    // The radial vector of the help point from its foot on the axis.
    bool surface_normal_vector(KSV3_g3_globals* g, KSV3_help_point* help, KSV3_vec_3d* normal) const override;
    const KSV3_dir_3d* dir() const override { return m_axis.dir(); }
    void set_direction(KSV3_g3_globals* g, const KSV3_dir_3d& direction) override
    {
        m_axis.set_direction(g, direction);
    }
    // The foot on the axis moved r outwards; orthogonal(A) from a point on the axis.
    KSV3_vec_3d projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& p) const override;
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* data) const override;
    // A near pair with points, lines, planes and cylinders; other kinds
    // answer with the roles swapped.
    bool near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geo_3d& other,
                    bool flag) const override;
    using KSV3_geo_3d::near_point;
    bool curve_tangent(KSV3_g3_globals* g, KSV3_vec_3d* tangent, KSV3_help_point* help) const override;

    // Equal radii within resabs and coincident axes.
    bool coincident(KSV3_g3_globals* g, const KSV3_cyl_3d& other, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    bool coincident(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // The line is one of the rulings; the point lies on the surface.
    bool coincident(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    bool coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    bool symmetric(KSV3_g3_globals* g, const KSV3_cyl_3d& other, const KSV3_pla_3d& plane,
                   KSV3_residual* residual) const;
    // The same against the cylinder made from the geometry.
    bool symmetric(KSV3_g3_globals* g, const KSV3_geometry* other, const KSV3_pla_3d& plane,
                   KSV3_residual* residual) const;
    KSV3_cyl_3d mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const;

    // Intersections: -1 when there is none of the kind asked for.
    // A plane across the axis: 1 with the circle.
    int intersect_parallel_plane(KSV3_g3_globals* g, KSV3_cir_3d* circle, const KSV3_pla_3d& plane) const;
    // A plane neither along nor across the axis: 1 with the ellipse, its
    // minor radius r and its major axis along the axis's shadow in the plane.
    int intersect_non_perp_plane(KSV3_g3_globals* g, KSV3_ell_3d* ellipse, const KSV3_pla_3d& plane) const;
    // A plane along the axis: 1 touching along one line (written to both), 2 two lines.
    int intersect_perp_plane(KSV3_g3_globals* g, KSV3_ray_3d* line1, KSV3_ray_3d* line2,
                             const KSV3_pla_3d& plane) const;
    // A cylinder with a parallel axis: 1 touching along line1, 2 two lines,
    // or with a hint only the line nearer it in line1.
    int intersect_parallel_cylinder(KSV3_g3_globals* g, KSV3_ray_3d* line1, KSV3_ray_3d* line2,
                                    const KSV3_cyl_3d& other, const KSV3_vec_3d* hint) const;
    // A sphere centred on the axis: 1 with the circle, on the root's side.
    int intersect_concentric_sphere(KSV3_g3_globals* g, KSV3_cir_3d* circle, const KSV3_sph_3d& sphere,
                                    const KSV3_root1* root, KSV3_current_accuracy accuracy) const;
    // -1 the nearest cylinder point, 0 a meeting point (chosen by the root or
    // the incoming point), 1 the line lies on the cylinder. Strict takes
    // near-tangency within resabs as a crossing.
    int intersect_ray(KSV3_g3_globals* g, KSV3_vec_3d* point, const KSV3_ray_3d& line, const KSV3_root1* root,
                      KSV3_current_accuracy accuracy, bool strict) const;
    // -1 none, 0 the touching point, 1 a point of the intersection curve
    // near the incoming point.
    int intersect_sphere(KSV3_g3_globals* g, KSV3_vec_3d* point, const KSV3_sph_3d& sphere, const KSV3_root1* root,
                         KSV3_current_accuracy accuracy) const;

    // Stationary-distance pairs with a circle (room for 8) and with a torus
    // (room for 16), ordered by distance: on_this[i] on the cylinder, a flag
    // of 1 where a point only represents a whole curve of equal partners.
    int extrema_cir(KSV3_g3_globals* g, KSV3_vec_3d* on_this, KSV3_vec_3d* on_circle, int* this_flags,
                    int* circle_flags, const KSV3_cir_3d& circle) const;
    int extrema_tor(KSV3_g3_globals* g, KSV3_vec_3d* on_this, KSV3_vec_3d* on_torus, int* this_flags, int* torus_flags,
                    const KSV3_tor_3d& torus) const;

private:
    // The near pairs against a line, a plane and another cylinder.
    bool near_line(KSV3_g3_globals* g, KSV3_vec_3d* p, KSV3_vec_3d* q, const KSV3_ray_3d& line) const;
    void near_plane(KSV3_g3_globals* g, KSV3_vec_3d* p, KSV3_vec_3d* q, const KSV3_pla_3d& plane) const;
    bool near_cylinder(KSV3_g3_globals* g, KSV3_vec_3d* p, KSV3_vec_3d* q, const KSV3_cyl_3d& other) const;
    // The turning pairs against a line, a plane and another cylinder.
    void turning_line(KSV3_g3_globals* g, const KSV3_vec_3d& start, const KSV3_ray_3d& line, bool flag,
                      KSV3_vec_3d* on_this, KSV3_vec_3d* on_other) const;
    bool turning_plane(KSV3_g3_globals* g, const KSV3_vec_3d& start, KSV3_help_point* other_start,
                       const KSV3_pla_3d& plane, KSV3_vec_3d* on_this, KSV3_vec_3d* on_other) const;
    void turning_cylinder(KSV3_g3_globals* g, const KSV3_vec_3d& start, const KSV3_vec_3d& other_start,
                          const KSV3_cyl_3d& other, bool flag, KSV3_vec_3d* on_this, KSV3_vec_3d* on_other) const;

    KSV3_ray_3d m_axis;    // P0 and A
    double m_radius = 0.0; // r
};
