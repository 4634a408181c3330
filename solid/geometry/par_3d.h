#pragma once
// KSV3_par_3d: the value of a curve given by one parameter (a host curve, a
// spline curve or an iso-parameter curve of a surface). It holds no shape of
// its own and evaluates through the solver geometry it is bound to; for
// planar curves it keeps the plane they lie in. KSV3_iso_par_3d is the curve
// of a surface along which one surface parameter is held fixed.
//
// KSV3_parametric_curve_function_ptrs is the record of call-backs with which
// an internal parametric curve is evaluated.

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/pla_3d.h"

class KSV3_cir_3d;
class KSV3_discontinuity_data;

class KSV3_par_3d : public KSV3_geo_3d {
public:
    // Not bound to a solver geometry; plane unset.
    KSV3_par_3d() noexcept = default;
    // Not bound; the plane record takes the plane's position and normal.
    explicit KSV3_par_3d(const KSV3_pla_3d& plane) noexcept;
    // Bound to geometry; planar kinds and cones set the plane record from it.
    explicit KSV3_par_3d(KSV3_geometry* geometry);
    // Takes the binding; the plane only where the bound kind keeps one.
    KSV3_par_3d(const KSV3_par_3d& other) noexcept;
    KSV3_par_3d& operator=(const KSV3_par_3d& other) noexcept;
    ~KSV3_par_3d() override = default;

    // Destroys a value through its virtual destructor; nothing for null.
    static void erase(const KSV3_par_3d* value) { delete value; }

    // How far a step from t goes before it meets a discontinuity; 2.0 for none.
    double parametric_step_factor(double t, double step, KSV3_discontinuity_side side, int* index) const override;
    // 9, the parametric curve.
    KSV3_geometry_type type() const override;
    // The plane's position, the plane and its normal, for kinds that lie in
    // one; null for points, spheres, surfaces and non-planar curves.
    const KSV3_pos_3d* vec() const override;
    const KSV3_pla_3d* pla() const override;
    const KSV3_par_3d* par() const override { return this; }
    KSV3_geometry* geometry() const override { return m_geometry; }
    const KSV3_dir_3d* dir() const override;
    // The turning point of the distance to other, by its kind: Newton
    // searches against points, lines, planes, circles, curves, cylinders and
    // spheres; other kinds answer with the roles swapped.
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* data) const override;
    // The closest approach to a line, circle or curve, written into the help
    // points; true for those kinds whatever the search found, false for others.
    bool minimum_approach(KSV3_g3_globals* g, KSV3_help_point* h_this, KSV3_help_point* h_other,
                          const KSV3_geo_3d& other, bool flag1, bool flag2) const override;
    // Forwarded to the curve's plane; false for a curve without one.
    bool near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geo_3d& other,
                    bool flag) const override;
    using KSV3_geo_3d::near_point;
    // Through the solver geometry, transforms applied; the value must be bound.
    void curve_evaluator(KSV3_g3_globals* g, double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                         KSV3_vec_3d* third, KSV3_discontinuity_side side) const override;
    // The limits the geometry data reports.
    KSV3_parametric_type parametric_limits(double* lower, double* upper) const override;
    // Machine epsilon times the largest of the range and its two ends.
    double parametric_accuracy() const override;
    // The first derivative at the help point's parameter.
    bool curve_tangent(KSV3_g3_globals* g, KSV3_vec_3d* tangent, KSV3_help_point* help) const override;

    // Binds the value to another solver geometry.
    virtual void set_geometry(KSV3_geometry* geometry) { m_geometry = geometry; }
    // Whether t lies on a discontinuity (index written); false for kinds
    // without discontinuity data.
    virtual bool discontinuity_at_parameter(double t, int* index) const;

    // Whether the curve is a straight segment: bounded, without
    // discontinuities, ends apart and ten samples on the line through the
    // lower end. Writes both end points; the line (from the upper end towards
    // the lower) when asked and straight.
    bool linear(KSV3_g3_globals* g, KSV3_ray_3d* line, KSV3_vec_3d* start, KSV3_vec_3d* end) const;
    // Whether the shorter way from t1 to t2 crosses the join of a periodic curve.
    bool straddles_join(double t1, double t2) const;

    // The signed arc length from t1 to t2 through the solver geometry.
    bool curve_length(double t1, double t2, double* length) const;
    // The parameter at arc length L from t0 (towards lower parameters when
    // reverse); whole periods of a periodic curve are added back. On failure
    // t0. t is written only when given.
    bool curve_length_point(KSV3_g3_globals* g, double t0, double length, bool reverse, KSV3_nr_info* info,
                            double* t) const;
    // Closest approaches from the help points' parameters, moving them to
    // where the connection is perpendicular to both; they keep their starts
    // when the first evaluation fails.
    bool intersect_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_help_point* help) const;
    bool intersect_cir(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_help_point* help) const;
    bool intersect_par(KSV3_g3_globals* g, const KSV3_geo_3d& other, KSV3_help_point* h_this,
                       KSV3_help_point* h_other) const;

protected:
    // The turning point with a circle, moved to the circle's antipode of the
    // found point where that lies nearer the start and also turns.
    bool circle_turning_point(KSV3_g3_globals* g, double t0, const KSV3_cir_3d& circle, KSV3_help_point* h2,
                              KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info) const;
    // The discontinuity data that limit this curve's steps, null when none.
    virtual const KSV3_discontinuity_data* step_discontinuities() const;

private:
    // Whether the plane record shows through vec, pla and dir.
    bool plane_visible() const noexcept;

    KSV3_geometry* m_geometry = nullptr; // not owned; null when unbound
    KSV3_pla_3d m_plane;
};

class KSV3_iso_par_3d : public KSV3_par_3d {
public:
    // On the surface's solver geometry with the fixed parameter; along_u
    // chooses which surface parameter runs along the curve.
    KSV3_iso_par_3d(KSV3_geometry* surface, const KSV3_1_parameter& fixed, bool along_u);

    // 11, the iso-parameter curve.
    KSV3_geometry_type type() const override;
    // The surface point and its derivatives in the running parameter; the
    // third derivative by differences.
    void curve_evaluator(KSV3_g3_globals* g, double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                         KSV3_vec_3d* third, KSV3_discontinuity_side side) const override;
    // The surface's limits in the running parameter.
    KSV3_parametric_type parametric_limits(double* lower, double* upper) const override;
    // From surface parameters: the search runs along the curve from the
    // running one and answers surface parameters; otherwise the curve's own.
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* data) const override;

    // Moves the fixed parameter.
    void set_iso_parameter(double value, KSV3_discontinuity_side side);
    bool along_u() const noexcept { return m_along_u != 0; }
    const KSV3_1_parameter& fixed_parameter() const noexcept { return m_fixed; }

protected:
    // The surface's discontinuities in the running parameter.
    const KSV3_discontinuity_data* step_discontinuities() const override;

private:
    int m_along_u;
    KSV3_1_parameter m_fixed;
};

// The call-backs of an internal parametric curve; every call gets the client
// data back as its first argument.
struct KSV3_parametric_curve_function_ptrs {
    using limits_fn = KSV3_parametric_type (*)(void* client, double* lower, double* upper);
    using evaluator_fn = void (*)(void* client, double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                  KSV3_discontinuity_side side);
    using planar_fn = bool (*)(void* client, KSV3_pla_3d* plane, int flag);
    using discontinuity_count_fn = int (*)(void* client);
    using discontinuity_values_fn = void (*)(void* client, double* values, int count);

    void* client_data = nullptr;
    limits_fn limits = nullptr;
    evaluator_fn evaluator = nullptr;
    planar_fn planar = nullptr;
    discontinuity_count_fn discontinuity_count = nullptr;
    discontinuity_values_fn discontinuity_values = nullptr;
};
