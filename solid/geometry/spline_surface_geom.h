#pragma once
// KSV3_spline_surface_geom: the cache of a spline surface geometry. Like the
// spline curve cache it reads nothing from the host: the solver owns the
// B-spline surface, defined through update_spline_surface_geometry, with its
// parameter ranges and the discontinuities at knots of full multiplicity.

#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/geom_cache.h"

#include <memory>

class KSV3_spline_surface_geom : public KSV3_geom_cache {
public:
    KSV3_spline_surface_geom(KSV3_geometry* geometry, KSV3_application_geometry* host);
    ~KSV3_spline_surface_geom() override;

    // Homogeneous control point (i, j) is points[i n_v + j] with weight
    // weights[i n_v + j]; each range runs from knot[degree] to
    // knot[count - degree - 1].
    void update_spline_surface_geometry(bool u_periodic, bool v_periodic, bool rational, int u_order, int v_order,
                                        int u_count, int v_count, const std::vector<KSV3_vec_3d>& points,
                                        const std::vector<double>& weights, const std::vector<double>& u_knots,
                                        const std::vector<double>& v_knots) override;
    void get_parametric_discontinuities() override;
    KSV3_discontinuity_data* my_u_discons() const override { return m_u_discontinuities.get(); }
    KSV3_discontinuity_data* my_v_discons() const override { return m_v_discontinuities.get(); }
    bool u_periodic() const override;
    bool v_periodic() const override;
    bool surface_rational() const override { return m_rational; }
    int my_u_order() const override;
    int my_v_order() const override;
    int n_ucp() const override;
    int n_vcp() const override;
    // Divided by its weight; zero for a weight not positive. The flag is not read.
    KSV3_vec_3d my_surface_control_point(int u_index, int v_index, bool flag) const override;
    using KSV3_base_geom_data::my_weight;
    double my_weight(int u_index, int v_index) const override;
    double my_u_knot(int index) const override;
    double my_v_knot(int index) const override;
    // Wrapped into a periodic range, clamped into a bounded one.
    double u_parameter_map_into_range(double u) const override;
    double v_parameter_map_into_range(double v) const override;
    KSV3_bs3_surface* my_surface() const override { return m_surface.get(); }
    // Knots of multiplicity at least degree - continuity + 1 in each direction.
    void spline_surface_discontinuities(int u_continuity, int v_continuity, int* u_count, int* v_count,
                                        std::vector<double>* u_parameters, std::vector<double>* v_parameters) override;
    // The control points themselves are moved: a second call moves them again.
    void transform_surface(const KSV3_matrix_3x4& matrix) override;
    // By the geometry's transform.
    void update_spline_surface_cache() override;
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override;
    // Untransformed, from below on a KSV3_DS_LOWER side and from above
    // otherwise; the flags are not read.
    void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool, bool) override;

private:
    KSV3_parametric_type m_u_type;
    KSV3_parametric_type m_v_type;
    bool m_rational = false;
    std::unique_ptr<KSV3_bs3_surface> m_surface;
    double m_u_lower = 0.0;
    double m_u_upper = 0.0;
    double m_v_lower = 0.0;
    double m_v_upper = 0.0;
    std::unique_ptr<KSV3_discontinuity_data> m_u_discontinuities;
    std::unique_ptr<KSV3_discontinuity_data> m_v_discontinuities;
};
