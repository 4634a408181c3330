#pragma once
// The caches of the analytic kinds: each keeps one value of its kind as the
// host last described it (host frame, no transform), refills it from the
// host on update_cache and can say whether the host data changed. The
// geometry's accessors carry the values into the current position.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/geom_cache.h"
#include "solid/geometry/geometry_axes.h"
#include "solid/geometry/instance_transform.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/journal/call_back_enums.h"

#include <memory>

// The empty set of discontinuities of a closed curve or surface of
// revolution, periodic over a full turn.
std::unique_ptr<KSV3_discontinuity_data> no_discontinuities(KSV3_geometry* geometry);

class KSV3_point_geom : public KSV3_geom_cache {
public:
    using KSV3_geom_cache::KSV3_geom_cache;
    bool update_cache(bool report_change, bool second) override;
    // Stores again what the accessors answer: the value does not change.
    void apply_transform_internal() override;
    KSV3_vec_3d point_value() const override;

private:
    KSV3_vec_3d m_point;
};

class KSV3_line_geom : public KSV3_geom_cache {
public:
    using KSV3_geom_cache::KSV3_geom_cache;
    bool update_cache(bool report_change, bool second) override;
    void apply_transform_internal() override;
    KSV3_vec_3d line_base_point() const override;
    KSV3_dir_3d line_direction() const override;

private:
    KSV3_ray_3d m_line;
};

class KSV3_plane_geom : public KSV3_geom_cache {
public:
    using KSV3_geom_cache::KSV3_geom_cache;
    bool update_cache(bool report_change, bool second) override;
    KSV3_vec_3d plane_base_point() const override;
    KSV3_dir_3d plane_normal() const override;

private:
    KSV3_pla_3d m_plane;
};

class KSV3_circle_geom : public KSV3_geom_cache {
public:
    KSV3_circle_geom(KSV3_geometry* geometry, KSV3_application_geometry* host) noexcept
        : KSV3_geom_cache(geometry, host), m_axes(geometry)
    {
    }
    bool update_cache(bool report_change, bool second) override;
    void apply_transform_to_axes() override;
    KSV3_vec_3d circle_centre() const override;
    KSV3_dir_3d circle_axis() const override;
    double circle_radius() const override;
    KSV3_dir_3d x_axis() const override;
    KSV3_dir_3d y_axis() const override;
    // Periodic on [0, 2 pi).
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    bool periodic() const override;

private:
    KSV3_geometry_axes m_axes;
    KSV3_cir_3d m_circle;
};

class KSV3_cylinder_geom : public KSV3_geom_cache {
public:
    using KSV3_geom_cache::KSV3_geom_cache;
    bool update_cache(bool report_change, bool second) override;
    KSV3_vec_3d cylinder_centre() const override;
    KSV3_dir_3d cylinder_axis_dir() const override;
    double cylinder_radius() const override;
    // A frame normal to the axis, made from the axis by the orthogonal-
    // direction rule: x orthogonal to the axis, y = axis x x.
    KSV3_dir_3d x_axis() const override;
    KSV3_dir_3d y_axis() const override;

private:
    KSV3_cyl_3d m_cylinder;
};

class KSV3_sphere_geom : public KSV3_geom_cache {
public:
    using KSV3_geom_cache::KSV3_geom_cache;
    bool update_cache(bool report_change, bool second) override;
    KSV3_vec_3d sphere_centre() const override;
    double sphere_radius() const override;

private:
    KSV3_sph_3d m_sphere;
};

class KSV3_cone_geom : public KSV3_geom_cache {
public:
    KSV3_cone_geom(KSV3_geometry* geometry, KSV3_application_geometry* host)
        : KSV3_geom_cache(geometry, host), m_axes(geometry), m_discontinuities(no_discontinuities(geometry))
    {
    }
    bool update_cache(bool report_change, bool second) override;
    void apply_transform_to_axes() override;
    double cone_half_angle() const override;
    KSV3_vec_3d cone_centre() const override;
    KSV3_dir_3d cone_axis_dir() const override;
    double cone_radius() const override;
    KSV3_dir_3d x_axis() const override;
    KSV3_dir_3d y_axis() const override;
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    // The value's own surface, in the cache's frame, always evaluated away
    // from discontinuities whatever sides are asked; its own limits.
    void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool flag1, bool flag2) override;
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override;
    // Both parameters share the one empty set of discontinuities.
    KSV3_discontinuity_data* my_u_discons() const override;
    KSV3_discontinuity_data* my_v_discons() const override;

private:
    // The cone with the cache's reference frame.
    KSV3_con_3d framed() const;

    KSV3_con_3d m_cone;
    KSV3_geometry_axes m_axes;
    std::unique_ptr<KSV3_discontinuity_data> m_discontinuities;
};

// The torus is kept by its spine circle and its minor radius.
class KSV3_torus_geom : public KSV3_geom_cache {
public:
    KSV3_torus_geom(KSV3_geometry* geometry, KSV3_application_geometry* host)
        : KSV3_geom_cache(geometry, host), m_axes(geometry), m_discontinuities(no_discontinuities(geometry))
    {
    }
    bool update_cache(bool report_change, bool second) override;
    void apply_transform_to_axes() override;
    KSV3_vec_3d torus_centre() const override;
    double torus_major_radius() const override;
    double torus_minor_radius() const override;
    KSV3_dir_3d torus_axis_dir() const override;
    KSV3_dir_3d x_axis() const override;
    KSV3_dir_3d y_axis() const override;
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    // The value's own surface, in the cache's frame, always evaluated away
    // from discontinuities whatever sides are asked; its own limits.
    void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool flag1, bool flag2) override;
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override;
    // Both parameters share the one empty set of discontinuities.
    KSV3_discontinuity_data* my_u_discons() const override;
    KSV3_discontinuity_data* my_v_discons() const override;

private:
    // The torus with the cache's reference frame.
    KSV3_tor_3d framed() const;

    KSV3_cir_3d m_spine;
    double m_minor_radius = 0.0;
    KSV3_geometry_axes m_axes;
    std::unique_ptr<KSV3_discontinuity_data> m_discontinuities;
};

// The ellipse is kept with its plane's normal and both axes, and whether the
// host lets it change shape.
class KSV3_ellipse_geom : public KSV3_geom_cache {
public:
    KSV3_ellipse_geom(KSV3_geometry* geometry, KSV3_application_geometry* host)
        : KSV3_geom_cache(geometry, host), m_discontinuities(no_discontinuities(geometry))
    {
    }
    // Every change condition is evaluated and their union reported.
    bool update_cache(bool report_change, bool second) override;
    bool update_rigid_cache(bool report_change) override;
    KSV3_vec_3d ellipse_centre() const override;
    KSV3_dir_3d ellipse_axis() const override;
    double ellipse_major_radius() const override;
    double ellipse_minor_radius() const override;
    KSV3_dir_3d major_axis_dir() const override;
    KSV3_dir_3d minor_axis_dir() const override;
    // The ellipse's plane.
    KSV3_dir_3d pcurve_direction() const override;
    KSV3_vec_3d pcurve_plane_point() const override;
    KSV3_g_rigidity rigid_status() const override;
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    bool periodic() const override;
    KSV3_discontinuity_data* discons() const override;

private:
    KSV3_ell_3d m_ellipse;
    std::unique_ptr<KSV3_discontinuity_data> m_discontinuities;
    KSV3_g_rigidity m_rigidity = KSV3_GEOMETRY_RIGID;
};

// A set's cache keeps the host's transform of the set, when the host gives
// one, and whether the host lets the whole set move.
class KSV3_set_geom : public KSV3_geom_cache {
public:
    KSV3_set_geom(KSV3_geometry* geometry, KSV3_application_geometry* host, KSV3_g3_globals* globals) noexcept
        : KSV3_geom_cache(geometry, host), m_instance(globals)
    {
    }
    // Reads the host's transform of the set each time; whether the set has
    // all six freedoms only until the cache is made immutable.
    bool update_cache(bool report_change, bool second) override;
    void set_instance_transform(const KSV3_transform_3d& transform) override;
    void reset_instance_transform() override;
    bool instance_transform(KSV3_transform_3d* transform) const override;
    const KSV3_transform_3d* frustum_instance_transform() const override;
    bool set_full_dof() override;

private:
    bool m_full_dof = false;
    KSV3_instance_transform m_instance;
};
