#pragma once
// KSV3_dimension_system: the object a host creates to obtain one 3D
// constraint-solving system. It holds nothing but its implementation; every
// public member takes the same road: a timing scope named after the member,
// a journal record with the next call number, the journal's nesting count
// raised under its lock, the call line, the forward, the result line.

#include "solid/api/node_handles.h"
#include "solid/api/outcome.h"
#include "solid/foundation/task.h"
#include "solid/foundation/user_options.h"
#include "solid/journal/interface_enums.h"

#include <cstdint>

class KSV3_implementation;
enum KSV3_g_node_status : int;
enum KSV3_d_node_status : int;
struct KSV3_file;
struct KSV3_piece_data;
struct KSV3_frustum_functions;
struct KSV3_version_info;
struct KSV3_bs_data;
struct KSV3_bs_surface_data;
struct KSV3_generated_surface_data;
enum KSV3_discontinuity_side : int;

class KSV3_dimension_system {
public:
    // linear_resolution and size give resabs and resnor = linear / size; a
    // pair that is not valid gives the defaults 1e-8 and 1000. A null
    // application pointer stands for this system's own address.
    KSV3_dimension_system(void* application, double linear_resolution, double size);
    KSV3_dimension_system(const KSV3_dimension_system&) = delete;
    KSV3_dimension_system& operator=(const KSV3_dimension_system&) = delete;
    // Journals the deletion, frees the graph and everything else, and closes
    // this system's journal.
    virtual ~KSV3_dimension_system();

    KSV3_implementation& implementation() const noexcept { return *m_implementation; }

    // --- configuration -----------------------------------------------------------
    KSV3_set_option_return set_option(std::int32_t key, std::int32_t value);
    // Applies an older option code.
    void set_option(KSV3_option option);
    KSV3_set_option_return option_state(std::int32_t key, std::int32_t* value);
    KSV3_set_option_return option_default(std::int32_t key, std::int32_t* value);
    void set_resolution(double linear_resolution, double size);
    void get_resolution(double* linear_resolution, double* size);
    // Opens (options with KSV3_JOU_OPT_ON) or ends this system's journal; 1 when a journal is open.
    int journal_by_name(const char* name, std::uint32_t options, std::int32_t level);
    // The same on a sink of the host's; a null record or file counts as options 0.
    int journal_by_ptr(const KSV3_file* file, std::uint32_t options, std::int32_t level);
    // Opens the named journal; when one is open already, answers 0 and closes it.
    int journal(const char* name);
    // Writes the model into the named debug transmit file with samples per
    // parametric segment; 1 when written, 0 when the file cannot be opened.
    int debug_xmit(const char* name, int samples);
    // INVALID_PARAMETERS for a mode outside KSV3_data_checking_mode, keeping the old one.
    KSV3_outcome set_application_data_checking(std::int32_t mode);
    int get_version(KSV3_version_info* version);
    int register_frustum_functions(const KSV3_frustum_functions* functions);
    void enquire_frustum_functions(KSV3_frustum_functions* functions);
    // Non-zero keeps every free geometry in one fixed world set; 0 ends it.
    void set_p3_mode(int on);

    // --- evaluating -------------------------------------------------------------------
    // Solves the model and reports the new statuses to the host.
    void evaluate(KSV3_evaluate_mode mode);
    // The same, with count geometries as soft references.
    void evaluate(int count, g_node** nodes, KSV3_evaluate_mode mode);
    // Solves incrementally where the model allows; answers which it did. A
    // non-zero flag jiggles the geometry.
    KSV3_solve_type re_evaluate(int flag, KSV3_evaluate_mode mode);
    KSV3_solve_type re_evaluate(int count, g_node** nodes, int flag, KSV3_evaluate_mode mode);
    // Moves each of the count geometries by its transform (transforms[i],
    // may be null) and radius-like value, then solves the model around them.
    KSV3_m_and_e_outcome move_and_evaluate(int count, g_node** nodes, double (**transforms)[4][4], double* values,
                                           KSV3_move_eval_mode mode);
    // The same with what each node changes (transform, radius, major or minor
    // radius, half angle); outcomes, when given, receive each node's outcome.
    KSV3_m_and_e_outcome move_and_evaluate(int count, g_node** nodes, double (**transforms)[4][4], double* values,
                                           KSV3_move_eval_change* changes, KSV3_move_eval_mode mode,
                                           KSV3_m_and_e_outcome* outcomes);
    // The re-evaluation of older hosts: 1 when it was incremental.
    int old_re_evaluate(int flag);
    // Takes back the last evaluation (to previous) or every one since the
    // model changed (to initial) and reports the statuses again.
    void undo_evaluation(KSV3_undo_mode mode);
    // Back to the unevaluated model.
    void reset();
    // Moves the geometry into set, out of its set (null; in p3 mode back to
    // the world set), or between sets: 1 when it is where it was sent.
    int move_to_set(g_node* node, g_node* set);

    // --- model analysis ------------------------------------------------------------
    // What a re-evaluation with these soft references would be, without solving.
    KSV3_solve_type next_re_evaluate_type(int count, g_node** nodes, KSV3_evaluate_mode mode);
    // The geometry's under-defined bits; 0 for null.
    int underdefined_status(g_node* node);
    // How far the dimension is over-defined; 0 for null.
    int overdefined_status(d_node* node);
    // Whether the host's dimension could be added between the two geometries.
    KSV3_check_result check(void* dimension, g_node* first, g_node* second);
    // Freedoms, freedoms less constraints, and the rigid constraint balance.
    KSV3_consbal_status constraint_balance(int* freedoms, int* difference, int* rigid);
    // Whether the geometry moves with the fixed geometry.
    KSV3_rigidity_info rigidity_status(g_node* node);
    // Whether the last evaluation found over-defined regions; their number into count.
    KSV3_overdefined_regions_return overdefined_regions(int* count);
    // The region's number of pieces; its type and first pieces, at most max.
    int get_overdefined_region(int index, KSV3_overdefined_region_type* type, int max, KSV3_piece_data* pieces);
    int get_pieces(void* region, int max, KSV3_piece_data* pieces);
    // The freedoms left to a rigid set: four counts, then six statuses each with three doubles.
    KSV3_dof_result_status underdefined_dof(g_node* node, int* rot, int* inst_rot, int* trans, int* inst_trans,
                                            KSV3_dof_status* s1, double* v1, KSV3_dof_status* s2, double* v2,
                                            KSV3_dof_status* s3, double* v3, KSV3_dof_status* s4, double* v4,
                                            KSV3_dof_status* s5, double* v5, KSV3_dof_status* s6, double* v6);

    // The geometry's solved transform, written into transform, and its size
    // changes into the values given; bits: 1 moved, 2 and 4 first and second
    // size changed, 8 a cone's angle changed, 16 a pattern value changed.
    int transform(g_node* node, double transform[4][4], double* first, double* second);

    // --- accuracy ----------------------------------------------------------------------
    // Whether every dimension holds at the linear resolution and model size
    // given; with flag 0 dimensions between rigid geometry are not checked.
    // Each dimension found unsatisfied, unsupported or unchecked is told so.
    KSV3_satisfied_status model_satisfied(int flag, double linear_resolution, double model_size);

    // The accuracy warnings of the last solve (all, or those touching set):
    // count receives how many there are, the first max go into the arrays given.
    KSV3_accuracy_warning_return list_accuracy_warnings(int max, g_node* set, int* count, g_node** first_nodes,
                                                        void** first_pointers, KSV3_dimension_to* first_to,
                                                        g_node** second_nodes, void** second_pointers,
                                                        KSV3_dimension_to* second_to,
                                                        KSV3_rigid_accuracy_warning* kinds, double* values);

    // The sets of the accuracy warnings, each once per partition.
    KSV3_accuracy_warning_return list_inaccurate_sets(int max, int* count, g_node** sets, void** pointers);

    // --- identify, patterns and measured values -------------------------------------
    // The host type of the node: INVALID_PARAMETERS and a point for null
    // and for internal kinds without a host type.
    KSV3_outcome identify(g_node* node, KSV3_g_type* type);
    // A linear or circular pattern's current value; 0 otherwise.
    double pattern_value(g_node* node);
    // The transform the pattern applies for count multipliers, written into
    // transform; 1 when it is not the identity.
    int pattern_transform(g_node* node, int count, double* multipliers, double transform[4][4]);
    // What the dimension measures now, written when measured.
    KSV3_measured_status measured_value(d_node* node, double* value);

    // --- help points and parameter nodes ----------------------------------------------------
    // Where the dimension touches the geometry: its help parameter (0.0 off
    // a curve), its two help parameters (written on a surface only), its
    // help point (NaN where it has none).
    double help_parameter(g_node* node, d_node* dimension);
    void help_parameters(g_node* node, d_node* dimension, double* u, double* v);
    void help_point(g_node* node, d_node* dimension, double point[3]);
    // The host's parameter node on the dimension's end at the geometry;
    // null when the geometry is no end of the dimension.
    p_node* parameter_node(void* application, g_node* node, d_node* dimension);

    // --- tasks ----------------------------------------------------------------------------
    // Runs the task of the index from a batch the solver handed the host
    // (from any host thread); INVALID for no batch or an index out of range.
    KSV3_task_outcome run_single_task(void* tasks, int index);

    // --- model ------------------------------------------------------------------------
    // A node for the host's geometry; null for a kind not added this way.
    g_node* add_g(void* application);
    // A dimension or constraint of the host between two geometries; null when refused.
    d_node* add_d(void* application, g_node* first, g_node* second);
    // An information coincidence between a point, circle or curve and a
    // swept, spun or parametric surface; null when refused.
    d_node* add_info_d(void* application, g_node* first, g_node* second);
    // Removes the node; null is ignored.
    void erase(g_node* node);
    void erase(d_node* node);
    // Erases every node; the system stays.
    void erase_all();

    // --- annotating and steering ---------------------------------------------------------
    // The node's label: at most 255 characters, cut at the first control
    // character; a longer text keeps 252 and "..."; null or "" removes it.
    void set_label(g_node* node, const char* text);
    void set_label(d_node* node, const char* text);
    void set_label(e_node* node, const char* text);
    void set_label(p_node* node, const char* text);
    void set_label(r_node* node, const char* text);
    void set_label(v_node* node, const char* text);
    // The host's geometry is known by another pointer from now on; null is ignored.
    void change_pointer(g_node* node, void* application);
    // Which kinds of user bias the solver applies (1 strong, 2 weak); a
    // changed mask initialises the model.
    KSV3_outcome use_bias(std::int32_t mask);
    // Clears every user bias of the kinds in mask (1 strong, 2 weak) on the
    // geometry and variables of the model and initialises it; always succeeds.
    KSV3_outcome remove_all_bias(std::int32_t mask);

    // Fixes a free geometry or frees one the host fixed; the model is
    // evaluated afresh next time. Null is ignored.
    void fix(g_node* node);
    void fix(p_node* node);
    // The number of chiralities of the geometry and the current one; the
    // change form steps to the next chirality for the next evaluation.
    KSV3_chirality_status enquire_chirality(g_node* node, std::int32_t* count, std::int32_t* current);
    KSV3_chirality_status change_chirality(g_node* node, std::int32_t* count, std::int32_t* current);

    // --- enquiries ----------------------------------------------------------------------
    // The host's geometries: at most count written into each array that is
    // not null; the answer is how many there are.
    int list_g_nodes(int count, g_node** nodes, void** pointers);
    // The status the host sees; KSV3_G_UNKNOWN for null.
    KSV3_g_node_status status(g_node* node);
    void* application_pointer(g_node* node);
    int list_d_nodes(int count, d_node** nodes, void** pointers);
    KSV3_d_node_status status(d_node* node);
    // Whether the dimension holds at the linear resolution and model size
    // given, measured on the geometry as it is now; KSV3_SS_NOT_CHECKED for null.
    KSV3_satisfied_status satisfied(d_node* node, double linear_resolution, double size);
    // The same for an equation on the variables' values and for a radius on
    // its geometry.
    KSV3_satisfied_status satisfied(e_node* node, double linear_resolution, double size);
    KSV3_satisfied_status satisfied(r_node* node, double linear_resolution, double size);
    void* application_pointer(d_node* node);
    // The dimension's geometries, counted as list_g_nodes counts.
    int get_g_of_d(d_node* node, int count, g_node** nodes, void** pointers);
    // The host dimensions on a geometry, and the geometries they join it to.
    int get_d_of_g(g_node* node, int count, d_node** nodes, void** pointers);
    int get_g_of_g(g_node* node, int count, g_node** nodes, void** pointers);
    // The host set of a geometry: 1 with the set written where asked, else 0.
    int get_s_of_g(g_node* node, g_node** set, void** pointer);

    // --- spline curves and surfaces ------------------------------------------------------
    // A spline curve or surface node made from the record: the host's
    // geometry when application is given, else one the solver keeps; null
    // when the record is refused. status, when given, receives the record
    // check's answer, then that of solving the curve's conditions.
    g_node* add_spline_g(void* application, KSV3_bs_data* data, KSV3_bs_status* status);
    g_node* add_spline_surface_g(void* application, KSV3_bs_surface_data* data, KSV3_bs_status* status);
    // The asked fields as the spline is now; the caller's arrays receive them.
    KSV3_bs_status enquire_spline(g_node* node, KSV3_bs_data* data);
    KSV3_bs_status enquire_spline_surface(g_node* node, KSV3_bs_surface_data* data);
    // Replaces the given fields once the update passes its checks.
    KSV3_bs_status update_spline(g_node* node, KSV3_bs_data* data);
    KSV3_bs_status update_spline_surface(g_node* node, KSV3_bs_surface_data* data);
    // Point and n derivatives at t into out, three values each.
    KSV3_bs_status spline_evaluator(g_node* node, double t, int n, KSV3_discontinuity_side side, double* out);
    // The parameters where the curve is discontinuous at level (1 to degree - 1).
    KSV3_bs_status spline_discontinuities(g_node* node, int level, int* count, double* parameters);
    KSV3_bs_status spline_parameter_limits(g_node* node, double* low, double* high);
    // Point, u and v derivatives (n >= 1), then uu, uv, vv (n = 2), three values each.
    KSV3_bs_status spline_surface_evaluator(g_node* node, double u, double v, int n, KSV3_discontinuity_side u_side,
                                            KSV3_discontinuity_side v_side, double* out);
    KSV3_bs_status spline_surface_discontinuities(g_node* node, int u_level, int v_level, int* u_count, int* v_count,
                                                  double* u_parameters, double* v_parameters);
    KSV3_bs_status spline_surface_parameter_limits(g_node* node, double* u_low, double* u_high, double* v_low,
                                                   double* v_high);
    // Moves a spline curve or surface by the matrix.
    KSV3_bs_status transform_spline(g_node* node, double matrix[4][4]);

    // --- sweep and spin spline surfaces ---------------------------------------------------
    // A surface generated from a rigid spline curve; null when refused. The
    // status (KSV3_GS_STATUS_ bits, 0 for success) is written when asked.
    g_node* add_generated_surface_g(void* application, KSV3_generated_surface_data* data, unsigned* status);
    unsigned enquire_generated_surface(g_node* node, KSV3_generated_surface_data* data);
    unsigned update_generated_surface(g_node* node, KSV3_generated_surface_data* data);
    // Position, first and second derivatives (at most) into out.
    unsigned generated_surface_evaluator(g_node* node, double u, double v, int n, KSV3_discontinuity_side side,
                                         double* out);
    unsigned generated_surface_discontinuities(g_node* node, int level, int* count, double* parameters);
    unsigned generated_surface_parameter_limits(g_node* node, double* low, double* high);

    // --- equations, radii, variables and parameters ------------------------------------------
    // Counted as list_g_nodes counts.
    int list_e_nodes(int count, e_node** nodes, void** pointers);
    int list_r_nodes(int count, r_node** nodes, void** pointers);
    int list_v_nodes(int count, v_node** nodes, void** pointers);
    // Statuses as the status version lets the host see them (a parameter's
    // as it is); unknown for null.
    KSV3_d_node_status status(e_node* node);
    KSV3_d_node_status status(r_node* node);
    KSV3_g_node_status status(v_node* node);
    KSV3_g_node_status status(p_node* node);
    void* application_pointer(e_node* node);
    void* application_pointer(r_node* node);
    void* application_pointer(v_node* node);
    void* application_pointer(p_node* node);
    // The variable's current value; 0 for null.
    double value(v_node* node);
    // The equation's variables (the one added last first) and the equations holding a variable.
    int get_v_of_e(e_node* node, int count, v_node** nodes, void** pointers);
    int get_e_of_v(v_node* node, int count, e_node** nodes, void** pointers);
    int list_p_nodes(int count, p_node** nodes, void** pointers);
    int list_passive_g_nodes(int count, g_node** nodes, void** pointers);
    // The host's nodes with a user bias of a kind in mask (1 strong, 2 weak).
    int list_biased_g_nodes(int mask, int count, g_node** nodes, void** pointers);
    int list_biased_p_nodes(int mask, int count, p_node** nodes, void** pointers);
    int list_biased_v_nodes(int mask, int count, v_node** nodes, void** pointers);
    // Counted associations of parameters, dimensions, geometries and relative transforms.
    int get_d_of_p(p_node* node, int count, d_node** nodes, void** pointers);
    int get_p_of_d(d_node* node, int count, p_node** nodes, void** pointers);
    int get_p_of_g(g_node* node, int count, p_node** nodes, void** pointers);
    int get_r_of_g(g_node* node, int count, r_node** nodes, void** pointers);
    // Single associations: 1 with the node and its host pointer written where asked, else 0.
    int get_d_of_v(v_node* node, d_node** dimension, void** pointer);
    int get_r_of_v(v_node* node, r_node** transform, void** pointer);
    int get_v_of_d(d_node* node, v_node** variable, void** pointer);
    int get_v_of_r(r_node* node, v_node** variable, void** pointer);
    int get_g_of_p(p_node* node, g_node** geometry, void** pointer);
    int get_g_of_r(r_node* node, g_node** geometry, void** pointer);
    // A strong or weak user bias: on one component of a geometry (invalid
    // parameters when refused), or on a parameter or variable node.
    KSV3_outcome add_bias(g_node* node, KSV3_bias kind, double value, KSV3_bias_component component);
    KSV3_outcome add_bias(p_node* node, KSV3_bias kind, double value);
    KSV3_outcome add_bias(v_node* node, KSV3_bias kind, double value);
    // The node's non-zero user biases, weak before strong (a geometry's by
    // component); the first count go into the arrays given. Answers how many.
    int enquire_biases(g_node* node, int count, KSV3_bias* kinds, double* values, KSV3_bias_component* components);
    int enquire_biases(p_node* node, int count, KSV3_bias* kinds, double* values);
    int enquire_biases(v_node* node, int count, KSV3_bias* kinds, double* values);

    // --- more kinds of node ------------------------------------------------------------
    // A dimension between two geometries about a third (mid point, mirror
    // plane, axis or pattern); null when refused.
    d_node* add_d(void* application, g_node* first, g_node* second, g_node* reference);
    // An equal parameter or curve length between two parameter nodes.
    d_node* add_d(void* application, p_node* first, p_node* second);
    // A distance or angle the host bounds; null without a bound or when refused.
    d_node* add_bounded_d(void* application, g_node* first, g_node* second);
    // A dimension on one geometry alone; null when refused.
    r_node* add_r(void* application, g_node* node);
    // The host's equation (a linear one or inequality may carry its constant).
    e_node* add_e(void* application);
    e_node* add_e(void* application, double constant);
    // A free variable, or the one standing for the value of a dimension or
    // relative transform; null when refused.
    v_node* add_v(void* application);
    v_node* add_v(void* application, d_node* node);
    v_node* add_v(void* application, r_node* node);
    // The variable joins the equation with the host's coefficient, or a
    // value: 1. A variable already in the equation leaves it: 0.
    int add_v_to_e(void* coefficient, e_node* equation, v_node* variable);
    int add_v_to_e(double coefficient, e_node* equation, v_node* variable);
    // Removes the node and what belongs to it; null is ignored.
    void erase(e_node* node);
    void erase(r_node* node);
    void erase(v_node* node);
    void erase(p_node* node);

private:
    KSV3_implementation* m_implementation; // owned
};
