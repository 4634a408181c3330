#pragma once
// KSV3_copy_geom_data: the data of a copy geometry. It owns no host data and
// hands every question to the data of its source geometry, so the copy always
// reports the source's current shape; operations that would change the data
// do nothing. Until it is pointed at a source it answers neutrally.

#include "solid/geometry/base_geom_data.h"

class KSV3_copy_geom_data : public KSV3_base_geom_data {
public:
    explicit KSV3_copy_geom_data(KSV3_geometry* copy) noexcept : KSV3_base_geom_data(copy, nullptr) {}

    // The data a copy of a copy reads is that of the first geometry.
    void set_original(KSV3_geometry* original) override;
    bool a_copy() const override;
    // The geometry that owns the source data.
    KSV3_geometry* original_geometry() const override;
    KSV3_geometry* owner_geometry() const override;
    const KSV3_transform_3d* frustum_instance_transform() const override;
    bool external_parametric_curve_evaluator(double t, int order, double* values,
                                             KSV3_discontinuity_side side) override;
    // The source evaluates with its jiggle flag set, whatever the caller asked.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side, bool jiggle) override;
    // A torus or cone copy evaluates its own value; other kinds the source.
    void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool flag1, bool flag2) override;
    bool curve_length_calc(double accuracy, double t0, double t1, double* length,
                           KSV3_curve_length_info* info) override;

    // Forwarded to the source data (or the neutral answer without one).
    KSV3_application_geometry* external() const override;
    void set_external_pointer(KSV3_application_geometry* host) override;
    KSV3_internal_handle internal() const override;
    bool an_internal() const override;
    void unlock_immutable_cache() override;
    void reset_internal_cache() override;
    void disable_cache() override;
    bool update_cache(bool report_change, bool second) override;
    bool update_rigid_cache(bool report_change) override;
    void apply_transform_internal() override;
    void apply_changed_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status) override;
    void apply_transform_to_axes() override;
    void set_globals_from_partition(KSV3_g3_globals* globals) override;
    void set_instance_transform(const KSV3_transform_3d& transform) override;
    void reset_instance_transform() override;
    bool instance_transform(KSV3_transform_3d* transform) const override;
    KSV3_vec_3d point_value() const override;
    KSV3_vec_3d line_base_point() const override;
    KSV3_dir_3d line_direction() const override;
    KSV3_vec_3d pattern_base_point() const override;
    KSV3_dir_3d pattern_direction() const override;
    KSV3_vec_3d circle_centre() const override;
    KSV3_dir_3d circle_axis() const override;
    KSV3_vec_3d plane_base_point() const override;
    KSV3_dir_3d plane_normal() const override;
    KSV3_vec_3d cylinder_centre() const override;
    KSV3_dir_3d cylinder_axis_dir() const override;
    KSV3_vec_3d sphere_centre() const override;
    KSV3_dir_3d sweep_direction() const override;
    KSV3_vec_3d spin_centre() const override;
    KSV3_dir_3d spin_direction() const override;
    KSV3_dir_3d pcurve_direction() const override;
    KSV3_vec_3d pcurve_plane_point() const override;
    KSV3_dir_3d para_surface_direction() const override;
    KSV3_g_rigidity rigid_status() const override;
    KSV3_dir_3d x_axis() const override;
    KSV3_dir_3d y_axis() const override;
    double cone_half_angle() const override;
    KSV3_vec_3d cone_centre() const override;
    KSV3_dir_3d cone_axis_dir() const override;
    double cone_radius() const override;
    KSV3_vec_3d torus_centre() const override;
    double torus_major_radius() const override;
    double torus_minor_radius() const override;
    KSV3_vec_3d ellipse_centre() const override;
    KSV3_dir_3d torus_axis_dir() const override;
    KSV3_dir_3d ellipse_axis() const override;
    double ellipse_major_radius() const override;
    double ellipse_minor_radius() const override;
    KSV3_dir_3d major_axis_dir() const override;
    KSV3_dir_3d minor_axis_dir() const override;
    double circle_radius() const override;
    double cylinder_radius() const override;
    double sphere_radius() const override;
    double spin_radius() const override;
    void initialise_pattern_value(double value) override;
    double initial_pattern_value() const override;
    bool initial_frustum_value() const override;
    double pattern_value() const override;
    void set_gref(bool on) override;
    bool gref() const override;
    void set_ray(const KSV3_ray_3d& ray) override;
    void set_initial_value_invalid() override;
    bool pattern_periodic() const override;
    int pattern_period() const override;
    void set_pattern_period(int period) override;
    void set_direction(const KSV3_dir_3d& direction) override;
    void set_generator(KSV3_geometry* generator) override;
    void set_spin_centre(const KSV3_vec_3d& centre) override;
    KSV3_transform_3d relative_transform() const override;
    bool set_full_dof() override;
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    void sweep_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                         KSV3_discontinuity_side side, bool flag1, bool flag2) override;
    KSV3_parametric_type sweep_limits(double* lower, double* upper) override;
    KSV3_vec_3d spin_special_point(bool flag) override;
    void set_spin_special_point(const KSV3_vec_3d& point) override;
    void spin_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                        KSV3_discontinuity_side side, bool flag) override;
    KSV3_parametric_type spin_limits(double* lower, double* upper) override;
    void parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, int index, double t,
                                KSV3_discontinuity_side side) override;
    void get_parametric_discontinuities() override;
    KSV3_discontinuity_data* discons() const override;
    KSV3_discontinuity_data* my_u_discons() const override;
    KSV3_discontinuity_data* my_v_discons() const override;
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override;
    void parasurface_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                                 KSV3_vec_3d* duv, KSV3_vec_3d* dvv, int u_index, int v_index, double u, double v,
                                 KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side) override;
    bool periodic() const override;
    bool rational() const override;
    int my_order() const override;
    int n_points() const override;
    int n_knots() const override;
    KSV3_vec_3d my_control_point(int index, bool flag) const override;
    double my_weight(int u_index, int v_index) const override;
    double my_weight(int index) const override;
    double my_knot(int index) const override;
    int knot_multiplicity(double knot) const override;
    void update_control_point(int index, const KSV3_vec_3d& point) override;
    void update_plane(const KSV3_pla_3d& plane) override;
    void update_knot_vector(const std::vector<double>& knots) override;
    std::vector<double> knot_vector() const override;
    void update_spline_geometry(bool periodic, bool rational, bool flag, int order, int count,
                                const std::vector<KSV3_vec_3d>& points, const std::vector<double>& weights,
                                const std::vector<double>& knots) override;
    void update_weight(int index, double weight) override;
    void transform_curve(const KSV3_matrix_3x4& matrix) override;
    void transform_curve() override;
    void set_para_type(KSV3_parametric_type type) override;
    bool parameters_scaled() const override;
    double parameter_scaling_factor() const override;
    KSV3_bs3_curve* my_curve() const override;
    void spline_discontinuities(int continuity, int* count, std::vector<double>* parameters) override;
    double basis_function_evaluator(int index, double t) override;
    void cache_data(const KSV3_cached_spline_data& data) override;
    void save_control_points(const KSV3_record_transform& record) override;
    void restore_control_points(const KSV3_record_transform& record) override;
    void undo_control_point(int index, bool flag) override;
    void undo_control_point_last_step(int index, bool flag) override;
    void undo_control_point_to_normal(int index) override;
    void undo_knot_vector(bool flag) override;
    void undo_knot_vector_last_step() override;
    void undo_knot_vector_to_normal() override;
    bool has_changed(bool flag) const override;
    bool control_points_differ_res(KSV3_at_status a, KSV3_at_status b, double tolerance) const override;
    bool knots_differ(KSV3_at_status a, KSV3_at_status b) const override;
    const KSV3_spline_curve* spline_curve() const override;
    bool u_periodic() const override;
    bool v_periodic() const override;
    bool surface_rational() const override;
    int my_u_order() const override;
    int my_v_order() const override;
    int n_ucp() const override;
    int n_vcp() const override;
    KSV3_vec_3d my_surface_control_point(int u_index, int v_index, bool flag) const override;
    double my_u_knot(int index) const override;
    double my_v_knot(int index) const override;
    double u_parameter_map_into_range(double u) const override;
    double v_parameter_map_into_range(double v) const override;
    KSV3_bs3_surface* my_surface() const override;
    void update_spline_surface_geometry(bool u_periodic, bool v_periodic, bool rational, int u_order, int v_order,
                                        int u_count, int v_count, const std::vector<KSV3_vec_3d>& points,
                                        const std::vector<double>& weights, const std::vector<double>& u_knots,
                                        const std::vector<double>& v_knots) override;
    void spline_surface_discontinuities(int u_continuity, int v_continuity, int* u_count, int* v_count,
                                        std::vector<double>* u_parameters, std::vector<double>* v_parameters) override;
    void update_spline_surface_cache() override;
    void transform_surface(const KSV3_matrix_3x4& matrix) override;

private:
    KSV3_i_geom_data* m_source = nullptr; // the source geometry's data; not owned
};
