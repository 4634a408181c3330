#pragma once
// KSV3_internal_geom_data: the data of a geometry the solver made itself. It
// answers from the internal geometry it shares, and may also carry the host's
// pointer of the geometry the internal one stands for, and a source geometry
// when it was made as a copy.

#include "solid/geometry/base_geom_data.h"

class KSV3_internal_geom_data : public KSV3_base_geom_data {
public:
    KSV3_internal_geom_data(KSV3_geometry* geometry, KSV3_application_geometry* host, KSV3_internal_handle internal);

    KSV3_internal_handle internal() const override { return m_internal; }
    bool an_internal() const override { return true; }
    // Binds the data to the geometry it was copied from.
    void set_original(KSV3_geometry* original) override { m_original = original; }
    // The source geometry when bound, else the owner.
    KSV3_geometry* original_geometry() const override;
    // The position of an internal point.
    KSV3_vec_3d point_value() const override;

    // The stored values of the internal kinds, read directly; a kind that
    // does not hold the value asked gives the base answer.
    bool a_copy() const override { return false; }
    // The host has no object of the internal geometry to tell, even when a
    // host pointer is carried.
    void apply_changed_status(KSV3_g_node_status, KSV3_g_node_status) override {}
    void set_globals_from_partition(KSV3_g3_globals* globals) override;
    KSV3_vec_3d line_base_point() const override;
    KSV3_dir_3d line_direction() const override;
    KSV3_vec_3d plane_base_point() const override;
    KSV3_dir_3d plane_normal() const override;
    KSV3_vec_3d circle_centre() const override;
    KSV3_dir_3d circle_axis() const override;
    double circle_radius() const override;
    KSV3_vec_3d ellipse_centre() const override;
    KSV3_dir_3d ellipse_axis() const override;
    KSV3_dir_3d major_axis_dir() const override;
    KSV3_dir_3d minor_axis_dir() const override;
    double ellipse_major_radius() const override;
    double ellipse_minor_radius() const override;
    KSV3_vec_3d cylinder_centre() const override;
    KSV3_dir_3d cylinder_axis_dir() const override;
    double cylinder_radius() const override;
    KSV3_vec_3d sphere_centre() const override;
    double sphere_radius() const override;
    KSV3_vec_3d cone_centre() const override;
    KSV3_dir_3d cone_axis_dir() const override;
    double cone_radius() const override;
    double cone_half_angle() const override;
    KSV3_vec_3d torus_centre() const override;
    KSV3_dir_3d torus_axis_dir() const override;
    double torus_major_radius() const override;
    double torus_minor_radius() const override;
    KSV3_vec_3d spin_centre() const override;
    KSV3_dir_3d spin_direction() const override;
    // 1.0 for every internal spin.
    double spin_radius() const override { return 1.0; }
    KSV3_dir_3d para_surface_direction() const override;
    KSV3_dir_3d sweep_direction() const override;
    KSV3_g_rigidity rigid_status() const override;
    // A circle's in-plane axes, or those of a torus's or cone's circle;
    // the x and y directions for other kinds.
    KSV3_dir_3d x_axis() const override;
    KSV3_dir_3d y_axis() const override;
    KSV3_vec_3d pattern_base_point() const override;
    KSV3_dir_3d pattern_direction() const override;
    double initial_pattern_value() const override;
    double pattern_value() const override { return initial_pattern_value(); }
    bool gref() const override;
    void set_gref(bool on) override;
    KSV3_transform_3d relative_transform() const override;
    KSV3_discontinuity_data* discons() const override;
    KSV3_discontinuity_data* my_u_discons() const override;
    KSV3_discontinuity_data* my_v_discons() const override;
    KSV3_parametric_type sweep_limits(double* lower, double* upper) override;
    // Circles, ellipses and tori: periodic on [0, 2 pi); parametric and
    // spline curves, sweeps and spins their own.
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override;
    // A set's own instance transform; any other kind answers that of the
    // rigid set its original geometry belongs to, false in none.
    bool instance_transform(KSV3_transform_3d* transform) const override;
    // A set's host transform; null for other kinds.
    const KSV3_transform_3d* frustum_instance_transform() const override;
    // Sets only; other kinds ignore them.
    void set_instance_transform(const KSV3_transform_3d& transform) override;
    void reset_instance_transform() override;
    // An internal spline curve measures its spline data knot span by knot
    // span; other kinds integrate their speed as the base does.
    bool curve_length_calc(double accuracy, double t0, double t1, double* length,
                           KSV3_curve_length_info* info) override;
    // The spline data of an internal spline curve; the base's neutral
    // answers for other kinds.
    const KSV3_spline_curve* spline_curve() const override;
    KSV3_bs3_curve* my_curve() const override;
    bool periodic() const override;
    bool rational() const override;
    int my_order() const override;
    int n_points() const override;
    int n_knots() const override;
    KSV3_vec_3d my_control_point(int index, bool flag) const override;
    using KSV3_base_geom_data::my_weight;
    double my_weight(int index) const override;
    double my_knot(int index) const override;
    // Knots within the geometry's parametric accuracy of knot.
    int knot_multiplicity(double knot) const override;
    std::vector<double> knot_vector() const override;
    void update_control_point(int index, const KSV3_vec_3d& point) override;
    void update_knot_vector(const std::vector<double>& knots) override;
    void update_spline_geometry(bool periodic, bool rational, bool flag, int order, int count,
                                const std::vector<KSV3_vec_3d>& points, const std::vector<double>& weights,
                                const std::vector<double>& knots) override;
    void update_weight(int index, double weight) override;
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
    // The plane as seen in the geometry's current position.
    void update_plane(const KSV3_pla_3d& plane) override;
    void transform_curve(const KSV3_matrix_3x4& matrix) override;
    // By the geometry's transform.
    void transform_curve() override;
    // Against the geometry's transform.
    bool has_changed(bool flag) const override;
    bool control_points_differ_res(KSV3_at_status a, KSV3_at_status b, double tolerance) const override;
    // The point and derivatives 1..order of an internal spline curve's
    // B-spline, three doubles each; false for other kinds.
    bool external_parametric_curve_evaluator(double t, int order, double* values,
                                             KSV3_discontinuity_side side) override;
    // Circles and ellipses by their values, a torus by its spine circle; other
    // kinds through their own evaluator, untransformed, the third derivative
    // by differences.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side, bool jiggle) override;
    void sweep_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                         KSV3_discontinuity_side side, bool flag1, bool flag2) override;
    // A parametric surface through its cached evaluation, sides not read;
    // other kinds as the base.
    void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool flag1, bool flag2) override;
    // The plane of a planar internal parametric curve or of an internal
    // spline curve; the x direction (the NaN point) for other kinds.
    KSV3_dir_3d pcurve_direction() const override;
    KSV3_vec_3d pcurve_plane_point() const override;

private:
    // The spline data of an internal spline curve, null for other kinds.
    KSV3_spline_curve* own_spline() const;

    KSV3_internal_handle m_internal;
    KSV3_geometry* m_original = nullptr; // not owned
};
