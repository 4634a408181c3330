#pragma once
// KSV3_spline_curve_geom: the cache of a spline curve geometry. It reads
// nothing from the host: the solver owns the spline's definition, held in
// one embedded KSV3_spline_curve to which every operation is forwarded, with
// the owner geometry where the spline needs it.

#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/spline_curve.h"

class KSV3_spline_curve_geom : public KSV3_base_geom_data {
public:
    KSV3_spline_curve_geom(KSV3_geometry* geometry, KSV3_application_geometry* host);

    // The length along the spline, knot span by knot span.
    bool curve_length_calc(double accuracy, double t0, double t1, double* length,
                           KSV3_curve_length_info* info) override;
    void set_globals_from_partition(KSV3_g3_globals* globals) override;
    // With the transform optimisations off, the point (not the derivatives)
    // is moved back by the set instance transform the geometry is seen in.
    bool external_parametric_curve_evaluator(double t, int order, double* values,
                                             KSV3_discontinuity_side side) override;
    // The jiggle flag is not read.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side, bool jiggle) override;
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    // The spline's evaluation on the side; the index is not read.
    void parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, int index, double t,
                                KSV3_discontinuity_side side) override;
    void get_parametric_discontinuities() override;
    KSV3_discontinuity_data* discons() const override { return m_spline.discontinuities(); }
    bool periodic() const override;
    bool rational() const override { return m_spline.rational(); }
    int my_order() const override { return m_spline.my_order(); }
    int n_points() const override { return m_spline.n_points(); }
    int n_knots() const override { return m_spline.n_knots(); }
    KSV3_vec_3d my_control_point(int index, bool) const override { return m_spline.my_control_point(index); }
    using KSV3_base_geom_data::my_weight;
    double my_weight(int index) const override { return m_spline.my_weight(index); }
    double my_knot(int index) const override { return m_spline.my_knot(index); }
    // Knots within the geometry's parametric accuracy of knot.
    int knot_multiplicity(double knot) const override;
    void update_control_point(int index, const KSV3_vec_3d& point) override;
    void update_knot_vector(const std::vector<double>& knots) override;
    std::vector<double> knot_vector() const override { return m_spline.knot_vector(); }
    void update_spline_geometry(bool periodic, bool rational, bool flag, int order, int count,
                                const std::vector<KSV3_vec_3d>& points, const std::vector<double>& weights,
                                const std::vector<double>& knots) override;
    void update_weight(int index, double weight) override;
    void set_para_type(KSV3_parametric_type type) override { m_spline.set_para_type(type); }
    bool parameters_scaled() const override { return m_spline.parameters_scaled(); }
    double parameter_scaling_factor() const override { return m_spline.scaling_factor(); }
    KSV3_bs3_curve* my_curve() const override { return m_spline.curve(); }
    void spline_discontinuities(int continuity, int* count, std::vector<double>* parameters) override;
    double basis_function_evaluator(int index, double t) override;
    // The control points and knots into the copy of that kind; a kind out
    // of range does nothing.
    void cache_data(const KSV3_cached_spline_data& data) override;
    void save_control_points(const KSV3_record_transform& record) override;
    void restore_control_points(const KSV3_record_transform& record) override;
    void undo_control_point(int index, bool swap) override;
    void undo_control_point_last_step(int index, bool swap) override;
    void undo_control_point_to_normal(int index) override;
    void undo_knot_vector(bool swap) override;
    void undo_knot_vector_last_step() override;
    void undo_knot_vector_to_normal() override;
    bool knots_differ(KSV3_at_status a, KSV3_at_status b) const override;
    // The spline's plane.
    KSV3_dir_3d pcurve_direction() const override;
    KSV3_vec_3d pcurve_plane_point() const override;
    // The plane as seen in the geometry's current position.
    void update_plane(const KSV3_pla_3d& plane) override;
    void transform_curve(const KSV3_matrix_3x4& matrix) override;
    // By the geometry's transform.
    void transform_curve() override;
    // Against the geometry's transform.
    bool has_changed(bool flag) const override;
    bool control_points_differ_res(KSV3_at_status a, KSV3_at_status b, double tolerance) const override;
    const KSV3_spline_curve* spline_curve() const override { return &m_spline; }

private:
    KSV3_spline_curve m_spline;
};
