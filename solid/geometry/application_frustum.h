#pragma once
// KSV3_application_frustum: the one object per dimension system through which
// the solver calls the host. It keeps copies of the host's three call-back
// tables, with the library's default behind every optional entry the host
// left empty, and offers each call-back as an operation that wraps the host
// call: it takes a call number, raises the journal's nesting for the
// duration, reports an entry the host never registered instead of calling
// it (the answer is then as if the host had written nothing into zeroed
// buffers), notes in the journal when a default answers, and sets
// KSV3_application_pointer around the host's function.

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/frustum_functions.h"
#include "solid/geometry/geometry_type.h"

class KSV3_dir_3d;

class KSV3_application_frustum : public KSV3_G3_GLOBALS_ACCESSOR, public KSV3_base_frustum {
public:
    // Optional entries hold their defaults (but equal_distance_new_value is
    // empty until the first registration); every other entry is empty.
    // application is the host's pointer for the dimension system and
    // dimension_system the public system handed to run_multiple_tasks.
    // The globals are the system's; geometry values are built with them.
    KSV3_application_frustum(KSV3_g3_globals* globals, void* application, void* dimension_system) noexcept;
    KSV3_application_frustum(const KSV3_application_frustum& other) noexcept;
    KSV3_application_frustum& operator=(const KSV3_application_frustum& other) noexcept;
    ~KSV3_application_frustum() override = default;

    // Registration and enquiry. Enquiry gives null for an optional entry that
    // holds its default, so it returns exactly what the host registered.
    void set_functions(const KSV3_frustum_functions* functions) noexcept;
    void enquire_functions(KSV3_frustum_functions* functions) const noexcept;
    void set_zrk_functions(const KSV3_zrk_frustum_functions* functions) noexcept;
    void enquire_zrk_functions(KSV3_zrk_frustum_functions* functions) const noexcept;
    void set_backdoor_functions(const KSV3_backdoor_frustum_functions* functions) noexcept;

    void* application() const noexcept { return m_application; }

    // Abort queries, tasks and messages.
    KSV3_abort_response abort_continue(void* application, KSV3_abort_code code) override;
    KSV3_abort_response abort_stop(void* application, KSV3_abort_code code) override;
    KSV3_abort_response abort_ksv(KSV3_abort_code code) override;
    KSV3_f_outcome run_multiple_tasks(int count, KSV3_int_task_manager* tasks) override;
    void integration_debug_message(void* application, KSV3_debug_message_type type, const char* text,
                                   const char* second_text) override;
    void debug_message(KSV3_debug_message_type type, const char* text, const char* second_text) override;

    // Geometry: points and directions the host answers are copied out, and
    // directions normalised.
    // The host's type of the geometry as the solver's type.
    KSV3_geometry_type g_identify(void* ag) override;
    void point_data(KSV3_vec_3d* point, void* ag) override;
    // Each value is built from the host's entries for its parts; circles,
    // cones, tori and ellipses get their default in-plane axes.
    void line_data(KSV3_ray_3d* line, void* ag) override;
    void circle_data(KSV3_cir_3d* circle, void* ag) override;
    void plane_data(KSV3_pla_3d* plane, void* ag) override;
    void cylinder_data(KSV3_cyl_3d* cylinder, void* ag) override;
    void sphere_data(KSV3_sph_3d* sphere, void* ag) override;
    void cone_data(KSV3_con_3d* cone, void* ag) override;
    // The torus type answered is not kept.
    void torus_data(KSV3_tor_3d* torus, void* ag) override;
    // The normal is the common normal of the host's two axes.
    void ellipse_data(KSV3_ell_3d* ellipse, void* ag) override;
    KSV3_g_rigidity ellipse_rigid(void* ag) override;
    void pattern_data(double* value, KSV3_ray_3d* line, void* ag) override;
    // The host's entries for the parts of the analytic values.
    void line_point(KSV3_vec_3d* point, void* ag);
    void line_direction(KSV3_dir_3d* direction, void* ag);
    void plane_point(KSV3_vec_3d* point, void* ag);
    void plane_normal(KSV3_dir_3d* normal, void* ag);
    void circle_center(KSV3_vec_3d* centre, void* ag);
    void circle_axis(KSV3_dir_3d* axis, void* ag);
    double circle_radius(void* ag);
    void cylinder_center(KSV3_vec_3d* point, void* ag);
    void cylinder_axis(KSV3_dir_3d* axis, void* ag);
    double cylinder_radius(void* ag);
    void sphere_center(KSV3_vec_3d* centre, void* ag);
    double sphere_radius(void* ag);
    KSV3_dof dof_of_set(void* ag) override;
    // The host's instance transform of a set; the buffer starts as the
    // identity and is read back whatever the answer. True when returned.
    bool transform_of_set(void* ag, KSV3_transform_3d* transform) override;

    // Freeform geometry. Evaluator outputs may be null: the host then gets
    // null for that output.
    KSV3_parametric_type sweep_limits(double* lower, double* upper, void* ag);
    KSV3_parametric_type spin_limits(double* lower, double* upper, void* ag) override;
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper, void* ag);
    void sweep_direction(KSV3_dir_3d* direction, void* ag);
    void spin_axis(KSV3_vec_3d* point, KSV3_dir_3d* direction, void* ag);
    void sweep_evaluator(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag, double t) override;
    void spin_evaluator(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag, double t) override;
    void parametric_curve_evaluator(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag,
                                    double t) override;
    int sweep_n_discons(void* ag) override;
    int parametric_curve_n_discons(void* ag) override;
    // values holds count parameters, the count the host answered before.
    void sweep_discon_values(double* values, void* ag, int count) override;
    void parametric_curve_discon_values(void* ag, double* values, int count) override;
    void sweep_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag, int discontinuity,
                           double t, KSV3_discontinuity_side side) override;
    void parametric_curve_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag,
                                      int discontinuity, double t, KSV3_discontinuity_side side) override;
    // For a planar answer and a caller's plane, its root point and normal
    // are set from the host's buffers.
    KSV3_pcurve_type parametric_curve_planar(void* ag, KSV3_vec_3d* plane_point, KSV3_dir_3d* plane_normal);
    void parametric_curve_data(KSV3_parametric_type* type, double* lower, double* upper, KSV3_pcurve_type* planarity,
                               KSV3_pla_3d* plane, void* ag) override;
    void sweep_data(KSV3_parametric_type* type, double* lower, double* upper, KSV3_dir_3d* direction,
                    void* ag) override;
    void spin_data(KSV3_parametric_type* type, double* lower, double* upper, KSV3_vec_3d* axis_point,
                   KSV3_dir_3d* axis_direction, void* ag) override;
    void para_surface_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                             KSV3_parametric_type* v_type, double* v_lower, double* v_upper, void* ag) override;
    // The derivatives d_u, d_v, d_uu, d_uv, d_vv may each be null.
    void para_surface_evaluator(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                                KSV3_vec_3d* duv, KSV3_vec_3d* dvv, void* ag, double u, double v) override;
    void para_surface_n_discons(void* ag, int* u_count, int* v_count) override;
    void para_surface_discon_values(double* u_values, double* v_values, void* ag, int u_count, int v_count) override;
    void para_surface_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                                  KSV3_vec_3d* duv, KSV3_vec_3d* dvv, void* ag, int u_discontinuity,
                                  int v_discontinuity, double u, double v, KSV3_discontinuity_side u_side,
                                  KSV3_discontinuity_side v_side) override;

    // Changes reported to the host.
    // The solved transform of a geometry, as a 4 by 4 matrix row by row.
    void transform(const KSV3_transform_3d& transform, void* ag) override;
    void parametric_regenerate(void* ag) override;
    void set_radius(double value, void* ag) override;
    void set_minor_radius(double value, void* ag) override;
    void set_half_angle(double value, void* ag) override;
    void spline_changed(void* ag) override;
    void spline_status(void* ag) override;
    void spline_update(void* ag, unsigned mask) override;

    // Dimensions.
    KSV3_d_type dimension_type(void* ad) override;
    double dimension_value(void* ad) override;
    // Flags cross as ints; a null flag pointer passes null to the host.
    // The last flag is the caller's own and is not passed on.
    void dimension_bounds(void* ad, bool* lower_set, double* lower, bool* upper_set, double* upper,
                          bool) override;
    KSV3_g_node* angle_axis(void* ad) override;
    KSV3_alignment dimension_align(void* ad) override;
    KSV3_alignment dimension_align_ellipse_major_axes(void* ad) override;
    KSV3_tan_alignment tangent_alignment(void* ad) override;
    KSV3_half_space dimension_half_space(void* ad, void* ag) override;
    KSV3_surface_orientation dimension_surface_orientation(void* ad) override;
    KSV3_dimension_to dimension_to_component(void* ad, void* ag) override;
    KSV3_d_rigidity dimension_rigid(void* ad) override;
    // Answer 1 sets the direction (normalised) and clears the node; answer 2
    // sets the node; any other answer changes neither.
    KSV3_directed_type directed_distance(void* ad, KSV3_dir_3d* direction, KSV3_g_node** node) override;
    KSV3_d_type equal_radius_type(void* ad, void* ag) override;
    KSV3_ellipse_parameter ellipse_dimension_parameter(void* ad, void* ag, double* parameter) override;
    void pattern_multipliers(void* ad, int count, double* multipliers) override;
    // The point is copied out only for the answer KSV3_DIM_TO_HELP_POINT.
    KSV3_help_points dimension_point(KSV3_vec_3d* point, void* ad, void* ag) override;
    void dimension_point_update(const KSV3_vec_3d& point, void* ad, void* ag) override;
    double dimension_parameter(void* ad, void* ag) override;
    void dimension_parameter_update(double parameter, void* ad, void* ag) override;
    void dimension_parameters(double* u, double* v, void* ad, void* ag) override;
    void dimension_parameters_update(double u, double v, void* ad, void* ag) override;
    void pattern_new_value(double value, void* ag) override;

    // Equations and variables.
    ::equation_type equation_type(void* ae) override;
    double equation_constant_value(void* ae) override;
    double equation_coefficient_value(void* ae, void* av, void* term) override;
    KSV3_equation_status equation_derivative_value(void* ae, void* av, void* term, double* derivative) override;
    KSV3_equation_status equation_residual(void* ae, double* residual) override;
    double variable_start_value(void* av) override;
    void variable_new_value(double value, void* av) override;
    KSV3_variable_angle_return variable_angle_value(void* av, double* value) override;

    // Statuses; none reaches the host while the partition rolls back.
    void g_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* ag) override;
    void d_status(KSV3_d_node_status old_status, KSV3_d_node_status new_status, void* ad) override;
    void e_status(KSV3_d_node_status old_status, KSV3_d_node_status new_status, void* ae) override;
    void v_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* av) override;
    void p_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* ap) override;
    void d_satisfied_status(KSV3_satisfied_status status, void* ad) override;
    void e_satisfied_status(KSV3_satisfied_status status, void* ae) override;
    void r_satisfied_status(KSV3_satisfied_status status, void* ad) override;
    void new_underdefined_status(int old_status, int new_status, void* ag) override;
    void erased_node(KSV3_node_type type, void* node, void* application) override;

    // The extended table.
    // The host's transform of a relative transform geometry; the identity
    // when the host has none.
    void relative_transform_transform(KSV3_transform_3d* transform, void* ag) override;
    int pattern_multiplier(void* ad, void* first_ag, void* second_ag) override;
    int relative_transform_defining(void* ad) override;
    int pattern_start_value(double* value, void* ag) override;
    void zrk_pattern_new_value(double value, void* ag) override;
    double equal_distance_start_value(void* ag) override;
    void equal_distance_new_value(double value, void* ag) override;
    KSV3_half_space dimension_planar_half_space(void* ad, void* first_ag, void* second_ag, void* third_ag) override;

    // The backdoor table.
    const char* dynamic_debug_file_name() override;
    int make_dormant_during_add(KSV3_node_type type, void* application) override;
    int make_dormant_in_set(void* application) override;

private:
    enum class note { if_default, never };
    class call_scope;

    // The common wrapper: report an empty entry (answering a value-initialised
    // result without calling anything), note a default, call the host with
    // the application pointer set.
    template <class R, class F, class... A>
    R call(const char* name, F entry, bool defaulted, A... args);
    // The same under a call number and the journal's nesting.
    template <class R, class F, class... A>
    R wrap(const char* name, F entry, bool defaulted, A... args);
    // Which results a wrapper withholds: updates only in rollback, other
    // statuses also while assembly output is blocked, node statuses also
    // while solving for the assembly manager.
    enum class filter { rollback, status, node_status };
    bool filtered(filter kind) const noexcept;
    bool rolling_back() const noexcept;
    // "Unregistered Frustum function" through integration_debug_message.
    void report_unregistered(const char* name);
    void write_default_note() const;

    void* m_application;                              // the dimension system's host pointer
    KSV3_frustum_functions m_functions;               // main table as stored
    KSV3_zrk_frustum_functions m_zrk_functions;       // extended table; 5 and 6 unused (shared)
    KSV3_backdoor_frustum_functions m_backdoor;       // entries 1 to 3 used
    void* m_dimension_system;                         // handed to run_multiple_tasks
    bool m_continue_default_noted = false;            // abort_continue noted once
};
