#pragma once
// KSV3_sur_3d: the value of a surface evaluated parametrically, the base of
// the parametric, spline, spin, sweep, torus and cone surface values. It
// holds no shape: each kind evaluates through uv_evaluator (its solver
// geometry, or a closed form). On that evaluation this class builds the
// unit surface normal and the derivatives of the unit tangent frame that
// the turning-point searches need. KSV3_ssf_3d is the same value for a
// spline surface.

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/current_accuracy.h"

class KSV3_sur_3d : public KSV3_geo_3d {
public:
    // No solver geometry.
    KSV3_sur_3d() noexcept = default;
    explicit KSV3_sur_3d(KSV3_geometry* geometry) noexcept : m_geometry(geometry) {}
    KSV3_sur_3d(const KSV3_sur_3d& other) noexcept : KSV3_geo_3d(), m_geometry(other.m_geometry) {}
    KSV3_sur_3d& operator=(const KSV3_sur_3d& other) noexcept
    {
        m_geometry = other.m_geometry;
        return *this;
    }
    ~KSV3_sur_3d() override = default;

    // Destroys a value through its virtual destructor; nothing for null.
    static void erase(const KSV3_sur_3d* value) { delete value; }

    // 14, the parametric surface.
    KSV3_geometry_type type() const override;
    const KSV3_sur_3d* sur() const override { return this; }
    KSV3_geometry* geometry() const override { return m_geometry; }
    // tu × tv of the unit tangents at (u, v) (zero-length for parallel
    // tangents); false, writing nothing, when Pu or Pv has no length.
    bool surface_normal_uv_vector(KSV3_g3_globals* g, double u, double v, KSV3_vec_3d* normal) const override;
    // The unit common normal of the tangents; false when Pu or Pv has no
    // length (nothing written) or the tangents are parallel.
    bool surface_normal_uv(KSV3_g3_globals* g, double u, double v, KSV3_dir_3d* normal) const override;
    // A surface gives no near point of its own.
    bool near_point(KSV3_g3_globals*, KSV3_vec_3d*, KSV3_vec_3d*, const KSV3_geo_3d&, bool) const override
    {
        return false;
    }
    using KSV3_geo_3d::near_point;
    // The pair at which the distance to other is stationary, searched from
    // h1's (u, v) and h2's parameters; h3 receives this surface's (u, v), h4
    // the other geometry's parameters or point. A type without a search of
    // its own answers with the roles exchanged.
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* manager) const override;
    // The turning point on the surface's bounded edges: the iso-parameter
    // curves at each bounded end searched against other, the nearest pair
    // kept (nearer the start (u, v) among equals); info's status 10 on
    // success. False for a surface periodic in both parameters.
    bool boundary_turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                                KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info) const;

    // The unit tangents tu, tv and normal n at the set's (u, v) and sides,
    // each with its derivatives in u and in v; every output may be null.
    // False, writing nothing, when Pu or Pv has no length or the tangents are
    // parallel.
    virtual bool parasurf_derivatives(KSV3_g3_globals* g, const KSV3_parameters& parameters, KSV3_dir_3d* tu,
                                      KSV3_vec_3d* tu_u, KSV3_vec_3d* tu_v, KSV3_dir_3d* tv, KSV3_vec_3d* tv_u,
                                      KSV3_vec_3d* tv_v, KSV3_dir_3d* n, KSV3_vec_3d* n_u, KSV3_vec_3d* n_v) const;
    using KSV3_geo_3d::parasurf_derivatives;
    // Replaces the solver geometry.
    virtual void set_geometry(KSV3_geometry* geometry) { m_geometry = geometry; }
    // The parameter ranges and whether each wraps round: those of the solver
    // geometry; kinds with a closed form answer their own.
    virtual void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                           double* v_lower, double* v_upper) const;
    // The solver geometry's surface point and derivatives, in its current
    // position; any output may be null. Nothing is written without a geometry.
    void uv_evaluator(KSV3_g3_globals* g, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv,
                      KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side) const override;

    // Where the line meets the surface, by a Newton search in (u, v) from
    // (us, vs). intersect_ray puts the start back on failure; relax_ray
    // leaves whatever the search reached.
    bool intersect_ray(KSV3_g3_globals* g, const KSV3_ray_3d* line, double us, double vs, double* u, double* v,
                       KSV3_nr_info* info, KSV3_current_accuracy accuracy) const;
    bool relax_ray(KSV3_g3_globals* g, const KSV3_ray_3d* line, double us, double vs, double* u, double* v,
                   KSV3_nr_info* info, KSV3_current_accuracy accuracy) const;

private:
    // The unit tangents at (u, v) from above in both parameters, or false
    // when either derivative has no length.
    bool unit_tangents(KSV3_g3_globals* g, double u, double v, KSV3_dir_3d* tu, KSV3_dir_3d* tv) const;

    KSV3_geometry* m_geometry = nullptr; // not owned
};

class KSV3_ssf_3d : public KSV3_sur_3d {
public:
    KSV3_ssf_3d() noexcept = default;
    explicit KSV3_ssf_3d(KSV3_geometry* geometry) noexcept : KSV3_sur_3d(geometry) {}
    KSV3_ssf_3d(const KSV3_ssf_3d& other) noexcept : KSV3_sur_3d(other.geometry()) {}
    KSV3_ssf_3d& operator=(const KSV3_ssf_3d&) noexcept = default;

    // 15, the spline surface.
    KSV3_geometry_type type() const override;
    const KSV3_ssf_3d* ssf() const override { return this; }
};
