#pragma once
// The internal circles, ellipses, tori, cones and spin surfaces: each keeps
// one value placed on a frame (centre, axis and in-plane axes) and moves the
// frame rigidly; sizes take interference offsets.

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/spn_3d.h"
#include "solid/geometry/tor_3d.h"

class KSV3_internal_circle : public KSV3_internal_geometry {
public:
    explicit KSV3_internal_circle(KSV3_g3_globals* globals) noexcept : KSV3_internal_geometry(globals) {}
    KSV3_internal_circle(KSV3_g3_globals* globals, const KSV3_cir_3d& circle) noexcept
        : KSV3_internal_geometry(globals), m_circle(circle)
    {
    }
    KSV3_internal_circle(KSV3_g3_globals* globals, const KSV3_ray_3d& axis, double radius, const KSV3_dir_3d& x_axis,
                         const KSV3_dir_3d& y_axis)
        : KSV3_internal_geometry(globals), m_circle(globals, axis, radius, x_axis, y_axis)
    {
    }
    KSV3_internal_circle(KSV3_g3_globals* globals, const KSV3_vec_3d& centre, const KSV3_dir_3d& normal, double radius)
        : KSV3_internal_geometry(globals), m_circle(globals, centre, normal, radius)
    {
    }

    KSV3_geometry_type identify() const override { return KSV3_GT_CIRCLE; }
    void concatenate_transform(const KSV3_transform_3d* t) override;
    void concatenate_intf_offset(double offset, int) override { m_circle.set_radius(m_circle.radius() + offset); }
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_circle(*this); }
    // The circle's own evaluator; the side is not read.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side) override;

    const KSV3_cir_3d& circle() const noexcept { return m_circle; }
    const KSV3_vec_3d& circle_center() const noexcept { return m_circle.centre(); }
    const KSV3_dir_3d& circle_axis() const noexcept { return m_circle.direction(); }
    double circle_radius() const noexcept { return m_circle.radius(); }
    const KSV3_dir_3d& x_axis() const noexcept { return m_circle.x_axis(); }
    const KSV3_dir_3d& y_axis() const noexcept { return m_circle.y_axis(); }
    void set_centre(const KSV3_vec_3d& centre) { m_circle.set_centre(centre); }
    void set_axis(const KSV3_dir_3d& axis) { m_circle.set_direction(globals(), axis); }
    void set_radius(double radius) noexcept { m_circle.set_radius(radius); }
    // Computed once from a cone: its base circle, or with a coaxial torus
    // the circle where the cone touches it. 1 when computed, else 0.
    double construct(KSV3_geometry* g1, KSV3_geometry* g2);

private:
    KSV3_cir_3d m_circle;
};

class KSV3_internal_ellipse : public KSV3_internal_geometry {
public:
    KSV3_internal_ellipse(KSV3_g3_globals* globals, const KSV3_ell_3d& ellipse) noexcept
        : KSV3_internal_geometry(globals), m_ellipse(ellipse)
    {
    }
    // The ellipse about the plane's point and normal.
    KSV3_internal_ellipse(KSV3_g3_globals* globals, const KSV3_pla_3d& plane, const KSV3_dir_3d& major_axis,
                          double major_radius, double minor_radius)
        : KSV3_internal_geometry(globals), m_ellipse(globals, plane, major_axis, major_radius, minor_radius)
    {
    }

    KSV3_geometry_type identify() const override { return KSV3_GT_ELLIPSE; }
    void concatenate_transform(const KSV3_transform_3d* t) override;
    void concatenate_intf_offset(double offset, int which) override;
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_ellipse(*this); }
    // The ellipse's own evaluator; the side is not read.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side) override;

    const KSV3_ell_3d& ell() const noexcept { return m_ellipse; }
    KSV3_vec_3d centre() const { return m_ellipse.centre(); }
    KSV3_dir_3d axis() const { return m_ellipse.direction(); }
    KSV3_dir_3d major_axis() const { return m_ellipse.major_axis_dir(); }
    KSV3_dir_3d minor_axis() const { return m_ellipse.minor_axis_dir(); }
    double major_radius() const noexcept { return m_ellipse.major_radius(); }
    double minor_radius() const noexcept { return m_ellipse.minor_radius(); }
    KSV3_pla_3d plane() const { return m_ellipse.plane(); }

private:
    KSV3_ell_3d m_ellipse;
};

class KSV3_internal_torus : public KSV3_internal_geometry {
public:
    // The minor radius is stored as its absolute value.
    KSV3_internal_torus(KSV3_g3_globals* globals, const KSV3_cir_3d& spine, double minor_radius) noexcept
        : KSV3_internal_geometry(globals), m_torus(spine, minor_radius)
    {
    }
    KSV3_internal_torus(KSV3_g3_globals* globals, const KSV3_tor_3d& torus) noexcept
        : KSV3_internal_geometry(globals), m_torus(torus)
    {
    }

    KSV3_geometry_type identify() const override { return KSV3_GT_TORUS; }
    void concatenate_transform(const KSV3_transform_3d* t) override;
    void concatenate_intf_offset(double offset, int which) override;
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_torus(*this); }

    const KSV3_tor_3d& tor_3d() const noexcept { return m_torus; }
    const KSV3_vec_3d& torus_centre() const noexcept { return m_torus.centre(); }
    const KSV3_dir_3d& torus_axis_dir() const noexcept { return m_torus.direction(); }
    double torus_major_radius() const noexcept { return m_torus.major_radius(); }
    double torus_minor_radius() const noexcept { return m_torus.minor_radius(); }
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv) const;
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) const;

private:
    KSV3_tor_3d m_torus;
};

class KSV3_internal_cone : public KSV3_internal_geometry {
public:
    // The half angle is atan2(sin_a, cos_a).
    KSV3_internal_cone(KSV3_g3_globals* globals, const KSV3_cir_3d& base, double sin_a, double cos_a) noexcept
        : KSV3_internal_geometry(globals), m_cone(base, sin_a, cos_a)
    {
    }
    KSV3_internal_cone(KSV3_g3_globals* globals, const KSV3_con_3d& cone) noexcept
        : KSV3_internal_geometry(globals), m_cone(cone)
    {
    }

    KSV3_geometry_type identify() const override { return KSV3_GT_CONE; }
    void concatenate_transform(const KSV3_transform_3d* t) override;
    // Widens the half angle; its sine and cosine follow.
    void concatenate_intf_offset(double offset, int) override { m_cone.set_half_angle(m_cone.half_angle() + offset); }
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_cone(*this); }

    const KSV3_con_3d& con_3d() const noexcept { return m_cone; }
    KSV3_vec_3d cone_apex() const;
    const KSV3_vec_3d& cone_centre() const noexcept { return m_cone.centre(); }
    const KSV3_dir_3d& cone_axis_dir() const noexcept { return m_cone.direction(); }
    double cone_radius() const noexcept { return m_cone.radius(); }
    double cone_half_angle() const noexcept { return m_cone.half_angle(); }
    double cone_sin_half_angle() const noexcept { return m_cone.sin_a(); }
    double cone_cos_half_angle() const noexcept { return m_cone.cos_a(); }
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv) const;
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) const;

private:
    KSV3_con_3d m_cone;
};

// A spin surface keeps only its frame: it is evaluated through its solver
// geometry, and it does not move with a transform.
class KSV3_internal_spin : public KSV3_internal_geometry {
public:
    explicit KSV3_internal_spin(KSV3_g3_globals* globals) noexcept : KSV3_internal_geometry(globals) {}
    KSV3_internal_spin(KSV3_g3_globals* globals, const KSV3_vec_3d& centre, const KSV3_dir_3d& axis);

    KSV3_geometry_type identify() const override { return KSV3_GT_SPIN_SURFACE; }
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_spin(*this); }

    KSV3_vec_3d spin_centre() const { return *m_spin.vec(); }
    KSV3_dir_3d spin_direction() const { return *m_spin.dir(); }

private:
    KSV3_spn_3d m_spin;
};
