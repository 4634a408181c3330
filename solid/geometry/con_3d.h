#pragma once
// KSV3_con_3d: the cone value. A reference circle (centre O, axis A, in-plane
// axes X and Y, radius r0) and a half angle alpha, with its sine and cosine
// cached. As a surface, S(u, v) = O - u cos_a A + (r0 - u sin_a) R(v) with
// R(v) = cos v X + sin v Y: u is the slant distance from the reference
// circle towards the apex, v the angle about the axis. The radius grows
// towards +A for a positive alpha; a cone with |alpha| below resnor is read
// as a cylinder and has no apex.
//
// Unless infinite cones are switched on in the graph globals, a cone ends at
// its apex: every operation that takes or yields u clamps it there.

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/cir_3d.h"

class KSV3_cyl_3d;
class KSV3_geometry;

class KSV3_con_3d : public KSV3_geo_3d {
public:
    // Default circle, angle unset.
    KSV3_con_3d() noexcept = default;
    KSV3_con_3d(const KSV3_con_3d&) noexcept = default;
    KSV3_con_3d& operator=(const KSV3_con_3d&) noexcept = default;
    ~KSV3_con_3d() override = default;
    // The pair is stored as given; alpha = atan2(sin_a, cos_a).
    KSV3_con_3d(const KSV3_cir_3d& circle, double sin_a, double cos_a) noexcept;
    // From a solver geometry, kept as the cone's geometry: its circle with
    // the geometry's own axes, or with the given ones, and its half angle.
    explicit KSV3_con_3d(KSV3_geometry* geometry);
    KSV3_con_3d(KSV3_geometry* geometry, const KSV3_dir_3d& x_axis, const KSV3_dir_3d& y_axis);

    const KSV3_cir_3d& circle() const noexcept { return m_circle; }
    const KSV3_pos_3d& centre() const noexcept { return m_circle.centre(); }
    const KSV3_dir_3d& direction() const noexcept { return m_circle.direction(); }
    double radius() const noexcept { return m_circle.radius(); }
    double half_angle() const noexcept { return m_alpha; }
    double sin_a() const noexcept { return m_sin_a; }
    double cos_a() const noexcept { return m_cos_a; }
    // Moves the reference circle's centre.
    void set_centre(const KSV3_vec_3d& centre) { m_circle.set_centre(centre); }
    // The half angle with its sine and cosine.
    void set_half_angle(double alpha) noexcept;

    // Type 8.
    KSV3_geometry_type type() const override;
    // Null for a cone not made from a solver geometry.
    KSV3_geometry* geometry() const override { return m_geometry; }
    const KSV3_geo_3d* centre_geo() const override { return m_circle.ray(); }
    const KSV3_geo_3d* rigid_geo() const override { return &m_circle; }
    const KSV3_pos_3d* vec() const override { return m_circle.vec(); }
    const KSV3_ray_3d* ray() const override { return m_circle.ray(); }
    const KSV3_cir_3d* cir() const override { return &m_circle; }
    const KSV3_pla_3d* pla() const override { return m_circle.pla(); }
    const KSV3_con_3d* con() const override { return this; }
    const double* if1() const override { return &m_alpha; }
    void set_x_axis(const KSV3_dir_3d& x_axis) override { m_circle.set_x_axis(x_axis); }
    void set_y_axis(const KSV3_dir_3d& y_axis) override { m_circle.set_y_axis(y_axis); }
    // A cone is never a plane.
    bool coincident(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const override;
    // r(u) N(v); zero at the apex.
    bool surface_normal_uv_vector(KSV3_g3_globals* g, double u, double v, KSV3_vec_3d* normal) const override;
    // N(v) = cos_a R(v) - sin_a A, for any u.
    bool surface_normal_uv(KSV3_g3_globals* g, double u, double v, KSV3_dir_3d* direction) const override;
    const KSV3_dir_3d* dir() const override { return m_circle.dir(); }
    void set_direction(KSV3_g3_globals* g, const KSV3_dir_3d& axis) override { m_circle.set_direction(g, axis); }
    // The nearest point of a_better_cone.
    KSV3_vec_3d projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& p) const override;
    // Cone near and turning points are not answered by the value itself.
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* data) const override;
    bool near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geo_3d& other,
                    bool flag) const override;
    using KSV3_geo_3d::near_point;
    // The cone as a spin surface: its profile is the generator through
    // O + r0 p, p = orthogonal(A), running towards the apex with parameter
    // t (distance from the axis r0 - t sin_a). Any output may be null; the
    // side is not read.
    void spin_surface_evaluator(KSV3_g3_globals* g, double t, KSV3_vec_3d* p, KSV3_vec_3d* f1, KSV3_vec_3d* f2,
                                KSV3_discontinuity_side side) const;
    // S and its derivatives at (u, v), u clamped first; any output may be null.
    void uv_evaluator(KSV3_g3_globals* g, double u, double v, KSV3_vec_3d* s, KSV3_vec_3d* su, KSV3_vec_3d* sv,
                      KSV3_vec_3d* suu, KSV3_vec_3d* suv, KSV3_vec_3d* svv, KSV3_discontinuity_side side_u,
                      KSV3_discontinuity_side side_v) const override;

    bool a_cylinder(KSV3_g3_globals* g) const;
    bool a_plane(KSV3_g3_globals* g) const;
    // The reference circle, moved along the axis by shift (size / 1000 when
    // null) when it is within 10 resabs of the apex.
    KSV3_cir_3d a_circle_on_cone(KSV3_g3_globals* g, const double* shift) const;
    KSV3_con_3d a_better_cone(KSV3_g3_globals* g) const;
    KSV3_vec_3d apex(KSV3_g3_globals* g) const;
    bool on_apex(KSV3_g3_globals* g, const KSV3_vec_3d& p) const;
    // The axis point where the radius is r.
    KSV3_vec_3d point_from_radius(KSV3_g3_globals* g, double r) const;
    double radius_from_u(KSV3_g3_globals* g, double u) const;
    void uv_limits(KSV3_g3_globals* g, KSV3_parametric_type* u_type, double* u_low, double* u_high,
                   KSV3_parametric_type* v_type, double* v_low, double* v_high) const;
    // The generator at v, from the reference circle towards the apex.
    KSV3_ray_3d parameter_line(KSV3_g3_globals* g, double v) const;
    KSV3_ray_3d parameter_line(KSV3_g3_globals* g, const KSV3_vec_3d& p) const;
    // The generator at the help point's v, with the help point's globals.
    KSV3_ray_3d parameter_line(const KSV3_help_point& help) const;
    double u_parameter(const KSV3_vec_3d& p, const KSV3_ray_3d& generator) const;
    // The angle of d about the axis, in [0, 2 pi).
    double angle_of_dir(const KSV3_vec_3d& d) const;
    void nearest_vec_on_parameter_line(KSV3_g3_globals* g, const KSV3_ray_3d& generator, KSV3_vec_3d* on_line,
                                       KSV3_vec_3d* on_other, const KSV3_ray_3d& other) const;
    // False for a point on the axis, or beyond the apex of a finite cone.
    bool parameters_of_point(KSV3_g3_globals* g, const KSV3_vec_3d& p, double* u, double* v) const;
    // The two generators whose tangent planes contain the line's direction.
    bool v_parameters_of_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line, double* va, double* vb) const;
    double v_parameter_of_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line, double hint) const;
    double v_parameter_of_ray_on_surface(KSV3_g3_globals* g, const KSV3_ray_3d& line) const;
    // NaN for kinds of value without a direction about the axis.
    double v_parameter_of_geo(KSV3_g3_globals* g, const KSV3_geo_3d& geo, double hint) const;
    // Unit u and v directions and the normal at v, each with its u and v
    // derivatives; any output may be null.
    bool parasurf_derivatives(KSV3_g3_globals* g, double v, KSV3_dir_3d* su, KSV3_vec_3d* su_u, KSV3_vec_3d* su_v,
                              KSV3_dir_3d* sv, KSV3_vec_3d* sv_u, KSV3_vec_3d* sv_v, KSV3_dir_3d* n, KSV3_vec_3d* n_u,
                              KSV3_vec_3d* n_v) const;
    // Derivatives of S, N and Su by alpha; any output may be null.
    void angle_derivatives(double u, double v, KSV3_vec_3d* ds, KSV3_vec_3d* dn, KSV3_vec_3d* dsu) const;
    // The nearest point; with infinite cones the hint direction picks the
    // generator it is parallel to.
    KSV3_vec_3d projected_vector(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_dir_3d* hint) const;
    KSV3_con_3d mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const;

    // Satisfaction tests: with a residual every condition is measured, without
    // one the first failure decides.
    // The other cone is the same surface.
    bool coincident(KSV3_g3_globals* g, const KSV3_con_3d& other, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // The circle lies on the cone.
    bool coincident(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // The line is a generator.
    bool coincident(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // The point lies on the cone's generator lines (either side of the apex).
    bool coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // Rigid symmetry with another cone: its mirror image has a parallel axis
    // and its reference circle where this cone has that radius (two
    // cylinders: equal radii on one axis); the half angles are not compared.
    bool rigidly_symmetric(KSV3_g3_globals* g, const KSV3_con_3d& other, const KSV3_pla_3d& plane,
                           KSV3_residual* residual) const;
    // The same against the cone made from the geometry.
    bool rigidly_symmetric(KSV3_g3_globals* g, KSV3_geometry* other, const KSV3_pla_3d& plane,
                           KSV3_residual* residual) const;
    // other coincides with this cone's mirror image.
    bool symmetric(KSV3_g3_globals* g, const KSV3_con_3d& other, const KSV3_pla_3d& plane,
                   KSV3_residual* residual) const;
    bool symmetric(KSV3_g3_globals* g, KSV3_geometry* other, const KSV3_pla_3d& plane,
                   KSV3_residual* residual) const;
    // The section by a plane across the axis; false beyond the apex of a
    // finite cone (the circle then has the negative radius).
    bool intersect_parallel_pla(KSV3_g3_globals* g, KSV3_cir_3d* circle, const KSV3_pla_3d& plane,
                                KSV3_current_accuracy accuracy) const;
    // The section by a cylinder on the cone's axis (not checked).
    bool intersect_concentric_cyl(KSV3_g3_globals* g, KSV3_cir_3d* circle, const KSV3_cyl_3d& cylinder,
                                  const KSV3_vec_3d& hint) const;

private:
    bool infinite(KSV3_g3_globals* g) const;
    // The slant distance at which u is clamped: the apex, at most the model size.
    double u_clamp_limit(KSV3_g3_globals* g) const;
    double clamped_u(KSV3_g3_globals* g, double u) const;
    KSV3_vec_3d radial(double v) const;     // R(v)
    KSV3_vec_3d tangential(double v) const; // T(v)
    // The generator at the angle of p and the one opposite, whichever is
    // nearer to p; writes its angle and the foot of p on it.
    KSV3_ray_3d nearer_generator(KSV3_g3_globals* g, const KSV3_vec_3d& p, double* v, KSV3_vec_3d* foot,
                                 double* other_v, KSV3_vec_3d* other_foot) const;

    KSV3_geometry* m_geometry = nullptr; // not owned
    KSV3_cir_3d m_circle;                // O, A, X, Y, r0
    double m_sin_a = 0.0;
    double m_cos_a = 1.0;
    double m_alpha = 0.0;
};
