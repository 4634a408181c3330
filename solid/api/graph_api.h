#pragma once
// KSV3_graph_api: the graph's face towards the dimension system. Public
// members forward to it; it checks each request, turns it into work on the
// graph and tells the interested parties. Its notification hooks do nothing
// here: a product that derives its own graph api follows the model through them.

#include "solid/journal/call_back_enums.h"
#include "solid/api/outcome.h"
#include "solid/journal/interface_enums.h"

#include <cstdint>
#include <memory>

class KSV3_base_frustum;
struct KSV3_piece_data;
class KSV3_dof_information;
class KSV3_i_dof_calculator;
class KSV3_basic_g_node;
class KSV3_d_node;
class KSV3_e_node;
class KSV3_p_node;
class KSV3_partition;
class KSV3_r_node;
class KSV3_variable_g_node;
struct KSV3_dim_end;
class KSV3_evaluate_strategy_factory;
class KSV3_g_node;
class KSV3_graph;
class KSV3_idimension_system;
class KSV3_interp_conditions_strategy;
enum KSV3_discontinuity_side : int;
struct KSV3_bs_data;
struct KSV3_bs_surface_data;
struct KSV_csc_bs_data;
struct KSV3_generated_surface_data;
class KSV3_lnk_callbacks;
class KSV3_set_g_node;
class KSV3_v_node;
class KSV3_vkt_callbacks;

class KSV3_graph_api {
public:
    KSV3_graph_api() noexcept = default;
    KSV3_graph_api(const KSV3_graph_api&) = delete;
    KSV3_graph_api& operator=(const KSV3_graph_api&) = delete;
    virtual ~KSV3_graph_api() = default;

    KSV3_graph* graph() const noexcept { return m_graph; }
    void set_graph(KSV3_graph* graph) noexcept { m_graph = graph; }
    KSV3_lnk_callbacks* lnk_callbacks() const;
    KSV3_vkt_callbacks* vkt_callbacks() const;

    // --- adding and erasing ----------------------------------------------------------
    // A node for the host's geometry, read through frustum (the system's own
    // when null); null for the kinds added otherwise (splines) or unknown.
    KSV3_basic_g_node* add_g(void* application, KSV3_base_frustum* frustum);
    KSV3_basic_g_node* add_application_g_node(std::int32_t type, void* application, KSV3_base_frustum* frustum);
    // Settles a node just added: its first reported status, and either the
    // model's initialisation or the node's placement in the evaluated model.
    void g_just_added(KSV3_basic_g_node* node);
    // Removes a geometry node; quick when nothing hangs on it.
    void erase(KSV3_basic_g_node* node);
    // A dimension or constraint of the host between two geometry nodes of
    // this graph; null when refused.
    KSV3_d_node* add_d(void* application, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                       KSV3_base_frustum* frustum);
    // A coincidence of the host's that only informs: a point, circle or
    // curve on a swept, spun or parametric surface, read through the host's
    // dimension points; never made dormant. Null when refused.
    KSV3_d_node* add_info_d(void* application, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                            KSV3_base_frustum* frustum);
    // Removes a dimension, equation or relative transform.
    void erase(KSV3_v_node* node);
    // Removes a parameter node; null does nothing.
    void erase(KSV3_p_node* node);

    // --- adding dimensions about a reference, on parameters, bounded -------------------
    // A dimension between two geometries about a reference geometry: a mid
    // point (14), symmetric (50), planar angle (60), patterned (62) or equal
    // distanced (64) one; another kind makes no node. Null when refused.
    virtual KSV3_d_node* add_d(void* application, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                               KSV3_basic_g_node* reference, KSV3_base_frustum* frustum);
    // An equal parameter (17) or curve length (25) between two parameter nodes.
    KSV3_d_node* add_d(void* application, KSV3_p_node* first, KSV3_p_node* second);
    // A distance or angle the host bounds below, above or both; null
    // without a bound.
    KSV3_d_node* add_bounded_d(void* application, KSV3_basic_g_node* first, KSV3_basic_g_node* second);
    // A dimension on one geometry alone (a radius, a pattern value, an equal
    // dimension value); null when refused.
    KSV3_r_node* add_r(void* application, KSV3_basic_g_node* node, KSV3_base_frustum* frustum);
    // --- equations and variables -------------------------------------------------------
    // The host's equation of the type it reports; with a constant only a
    // linear equation or inequality. Null for another type.
    KSV3_e_node* add_e(void* application);
    KSV3_e_node* add_e(void* application, double constant);
    // A free variable, or the variable standing for the value of a dimension
    // or relative transform (the same one each time); null when refused.
    KSV3_variable_g_node* add_v(void* application);
    KSV3_variable_g_node* add_v(void* application, KSV3_v_node* node);
    // Puts the variable into the equation with the host's coefficient (or a
    // value, for linear equations and inequalities): 1. A variable already
    // in it is taken out instead: 0, as for a refusal.
    std::int32_t add_v_to_e(void* coefficient, KSV3_e_node* equation, KSV3_variable_g_node* variable);
    std::int32_t add_v_to_e(double coefficient, KSV3_e_node* equation, KSV3_variable_g_node* variable);

    // --- evaluating -------------------------------------------------------------------
    // Builds the strategies of the solving calls.
    KSV3_evaluate_strategy_factory evaluate_strategy_factory();
    // A full evaluation; the count nodes, when given, are soft references.
    void evaluate(KSV3_evaluate_mode mode, std::int32_t count, KSV3_basic_g_node** nodes);
    // A re-evaluation, incremental where possible; answers which it was.
    KSV3_solve_type re_evaluate(bool jiggle, KSV3_evaluate_mode mode, std::int32_t count, KSV3_basic_g_node** nodes);
    // Moves each node as the host asks (transforms[i], values[i], by
    // changes[i] when changes are given) and solves the model around the
    // moves; outcomes, when given, receive each node's outcome.
    KSV3_m_and_e_outcome move_and_evaluate(std::int32_t count, KSV3_basic_g_node** nodes,
                                           const double (*const* transforms)[4][4], const double* values,
                                           const KSV3_move_eval_change* changes, KSV3_move_eval_mode mode,
                                           KSV3_m_and_e_outcome* outcomes);
    KSV3_m_and_e_outcome move_and_evaluate(std::int32_t count, KSV3_basic_g_node** nodes,
                                           const double (*const* transforms)[4][4], const double* values,
                                           KSV3_move_eval_mode mode);
    // Takes the last evaluation back when allowed_to_undo agrees.
    void undo(KSV3_undo_mode mode);
    // Back to the unevaluated model in one partition.
    void reset();
    // What the last evaluation's resolution search answered (a KSV3_find_resolutions_return).
    std::int32_t find_resolutions_result() const;

    // --- rigid sets and the p3 mode -----------------------------------------------------
    // Moves a geometry into target, out of its set (null target), or from
    // one set to another; with the p3 mode on a null target is the world
    // set. False for null, for sets, relative transforms and patterns, or a
    // target that is not a set.
    bool move_to_set(KSV3_basic_g_node* node, KSV3_basic_g_node* target);
    // Collapses the partitions and switches the world set on or off.
    void set_p3_mode(bool on);

    // --- model analysis ---------------------------------------------------------------
    // What the next re-evaluation with these soft references would be.
    KSV3_solve_type next_re_evaluate_type(std::int32_t count, KSV3_basic_g_node** nodes, KSV3_evaluate_mode mode);
    // The geometry's under-defined bits as the host sees them; 0 for null.
    std::int32_t underdefined_status(KSV3_basic_g_node* node) const;
    // How far the dimension is over-defined; 0 for null.
    std::int32_t overdefined_status(KSV3_v_node* node) const;
    // Whether a dimension of the host's could be added between the two geometries.
    KSV3_check_result check(void* dimension, KSV3_basic_g_node* first, KSV3_basic_g_node* second);
    KSV3_consbal_status constraint_balance(std::int32_t* freedoms, std::int32_t* difference, std::int32_t* rigid) const;
    // Not rigid for a null node; not evaluated until the node's partition
    // completed its rigid-to-fixed computation; unknown for a node not computed.
    KSV3_rigidity_info rigidity_status(KSV3_basic_g_node* node) const;
    // Not evaluated on a raw or initialised graph; else whether any partition
    // found over-defined regions, their number into count (when given).
    KSV3_overdefined_regions_return overdefined_regions(std::int32_t* count) const;
    // The number of pieces of the region at the index (0 beyond the last);
    // its type and first pieces, at most max, into the outputs given.
    std::int32_t get_overdefined_region(std::int32_t index, KSV3_overdefined_region_type* type, std::int32_t max,
                                        KSV3_piece_data* pieces) const;
    // As get_overdefined_region for a region handle; 0 for a handle that is no region of this graph.
    std::int32_t get_pieces(const void* region, std::int32_t max, KSV3_piece_data* pieces) const;
    // The freedoms left to a rigid set: counts (rotational, instantaneous
    // rotational, translational, instantaneous translational) into counts,
    // six statuses and the three doubles each (two axis positions and
    // directions, two translation directions) into statuses and values.
    KSV3_dof_result_status underdefined_dof(KSV3_basic_g_node* node, std::int32_t counts[4], KSV3_dof_status statuses[6],
                                            double values[6][3]);
    // Has the node's partition's calculator fill the information.
    virtual KSV3_dof_result_status calculate_dof(KSV3_basic_g_node* node, KSV3_dof_information& info);

    // --- enquiries ---------------------------------------------------------------------
    std::int32_t list_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const;
    std::int32_t list_d_nodes(std::int32_t count, KSV3_d_node** nodes, void** pointers) const;
    // The node's reported status as the status version lets the host see it.
    KSV3_g_node_status status(const KSV3_basic_g_node* node) const;
    KSV3_d_node_status status(const KSV3_v_node* node) const;
    void* application_pointer(const KSV3_basic_g_node* node) const;
    void* application_pointer(const KSV3_v_node* node) const;
    // The host dimensions that end on the geometry (not on a set).
    std::int32_t get_d_of_g(KSV3_basic_g_node* node, std::int32_t count, KSV3_d_node** nodes, void** pointers) const;
    // The geometries sharing a host dimension with it, each once.
    std::int32_t get_g_of_g(KSV3_basic_g_node* node, std::int32_t count, KSV3_basic_g_node** nodes,
                            void** pointers) const;
    // The host set the geometry lies in: 1 and the set written where asked,
    // else 0 (both outputs are cleared first).
    std::int32_t get_s_of_g(KSV3_basic_g_node* node, KSV3_basic_g_node** set, void** pointer) const;
    // The dimension's geometries: its two ends, then its third node.
    std::int32_t get_g_of_d(KSV3_d_node* node, std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const;

    // --- equations, radii, variables and parameters --------------------------------------------
    std::int32_t list_e_nodes(std::int32_t count, KSV3_e_node** nodes, void** pointers) const;
    std::int32_t list_r_nodes(std::int32_t count, KSV3_r_node** nodes, void** pointers) const;
    std::int32_t list_v_nodes(std::int32_t count, KSV3_variable_g_node** nodes, void** pointers) const;
    // A parameter node's output status as it is, unconverted; unknown for null.
    KSV3_g_node_status status(const KSV3_p_node* node) const;
    void* application_pointer(const KSV3_p_node* node) const;
    // The variable's value, read with the solved transforms; 0 for null.
    double value(const KSV3_variable_g_node* node) const;
    // The equation's variables, the one added last first.
    std::int32_t get_v_of_e(KSV3_e_node* node, std::int32_t count, KSV3_variable_g_node** nodes,
                            void** pointers) const;
    // The equations that hold the variable.
    std::int32_t get_e_of_v(KSV3_variable_g_node* node, std::int32_t count, KSV3_e_node** nodes,
                            void** pointers) const;
    std::int32_t list_p_nodes(std::int32_t count, KSV3_p_node** nodes, void** pointers) const;
    std::int32_t list_passive_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const;
    // The host's nodes with a user bias of a kind in mask (1 strong, 2 weak).
    std::int32_t list_biased_g_nodes(std::int32_t mask, std::int32_t count, KSV3_basic_g_node** nodes,
                                     void** pointers) const;
    std::int32_t list_biased_p_nodes(std::int32_t mask, std::int32_t count, KSV3_p_node** nodes, void** pointers) const;
    std::int32_t list_biased_v_nodes(std::int32_t mask, std::int32_t count, KSV3_variable_g_node** nodes,
                                     void** pointers) const;
    // The dimension the parameter node was made on, then the other
    // dimensions with the node as a parameter end.
    std::int32_t get_d_of_p(KSV3_p_node* node, std::int32_t count, KSV3_d_node** nodes, void** pointers) const;
    // The host's parameter nodes of the dimension's two ends, first end first.
    std::int32_t get_p_of_d(KSV3_d_node* node, std::int32_t count, KSV3_p_node** nodes, void** pointers) const;
    // The parameter nodes with a host pointer on the geometry's links.
    std::int32_t get_p_of_g(KSV3_basic_g_node* node, std::int32_t count, KSV3_p_node** nodes, void** pointers) const;
    // The host's relative transforms (active and dormant) of the geometry.
    std::int32_t get_r_of_g(KSV3_basic_g_node* node, std::int32_t count, KSV3_r_node** nodes, void** pointers) const;
    // Single enquiries: 1 with the node and its host pointer written where
    // asked, 0 when there is none.
    std::int32_t get_d_of_v(KSV3_variable_g_node* node, KSV3_d_node** dimension, void** pointer) const;
    std::int32_t get_r_of_v(KSV3_variable_g_node* node, KSV3_r_node** transform, void** pointer) const;
    // The variable a dimension or relative transform drives.
    std::int32_t get_v_of_d(KSV3_v_node* node, KSV3_variable_g_node** variable, void** pointer) const;
    std::int32_t get_g_of_p(KSV3_p_node* node, KSV3_basic_g_node** geometry, void** pointer) const;
    std::int32_t get_g_of_r(KSV3_r_node* node, KSV3_basic_g_node** geometry, void** pointer) const;

    // --- solved transforms ---------------------------------------------------------------
    // The geometry's transform since the model was last initialised, written
    // into transform, and its internal-freedom changes into the values given
    // (0 first). The answer's bits: 1 moved, 2 and 4 the first and second
    // size changed, 8 a cone's angle changed, 16 a pattern value changed.
    std::int32_t transform(KSV3_basic_g_node* node, double transform[4][4], double* first, double* second) const;

    // --- accuracy -----------------------------------------------------------------------
    // Whether the host's geometry satisfies every dimension at the linear
    // resolution and model size given (both back as they were on return);
    // dimensions between rigid geometry are left untested unless check_rigid.
    // The dimensions found are told their satisfied status.
    KSV3_satisfied_status model_satisfied(bool check_rigid, double linear_resolution, double model_size);
    // The resolutions (linear, model size) at which the model would count as
    // satisfied, searched with the strategy of a standard evaluate; FAILED
    // also when a resolution search it ran failed.
    KSV3_satisfied_resolutions_return satisfied_resolutions(double* linear, double* size);

    // The accuracy warnings of the last solve, of every partition or, with a
    // set, those of its partition that touch it; counted as the lists are,
    // the first max written into each array given.
    KSV3_accuracy_warning_return list_accuracy_warnings(std::int32_t max, KSV3_basic_g_node* set, std::int32_t* count,
                                                        KSV3_basic_g_node** first_nodes, void** first_pointers,
                                                        KSV3_dimension_to* first_to, KSV3_basic_g_node** second_nodes,
                                                        void** second_pointers, KSV3_dimension_to* second_to,
                                                        KSV3_rigid_accuracy_warning* kinds, double* values) const;

    // The sets the accuracy warnings of the last solve lie in, each once per
    // partition (geometry in no set as one null set); counted likewise.
    KSV3_accuracy_warning_return list_inaccurate_sets(std::int32_t max, std::int32_t* count,
                                                      KSV3_basic_g_node** sets, void** pointers) const;

    // --- identify and pattern values ----------------------------------------------------
    // The host type of the node; INVALID_PARAMETERS (and a point) for null
    // and for internal kinds without a host type.
    KSV3_outcome identify(const KSV3_basic_g_node* node, KSV3_g_type* type) const;
    // A linear or circular pattern's current value; 0 for anything else.
    double pattern_value(const KSV3_basic_g_node* node) const;
    // The transform a pattern applies for the multipliers: 1 when it is not the identity.
    std::int32_t pattern_transform(const KSV3_basic_g_node* node, std::int32_t count, const double* multipliers,
                                   double transform[4][4]) const;
    // The length a dimension measures now.
    KSV3_measured_status measured_value(const KSV3_v_node* node, double* value) const;

    // --- help points and parameter nodes ----------------------------------------------------
    // Where a dimension touches a geometry: the help parameter on a curve
    // (0.0 unless the geometry has one application parameter), the two on a
    // surface (written only for two), the help point (NaN where none exists).
    // Cached host help data is answered as it is; otherwise the ends' caches
    // are refreshed and the dimension data computes.
    double help_parameter(KSV3_g_node* node, KSV3_d_node* dimension);
    void help_parameters(KSV3_g_node* node, KSV3_d_node* dimension, double* u, double* v);
    void help_point(KSV3_g_node* node, KSV3_d_node* dimension, double point[3]);
    // The parameter node of the host on the dimension's end at the geometry
    // (an existing one, or made); null when the geometry is no end of it.
    KSV3_p_node* parameter_node(void* application, KSV3_g_node* node, KSV3_d_node* dimension);

    // --- fixing ---------------------------------------------------------------------------
    // Fixes a free geometry or frees a host-fixed one, initialising the
    // model; the host hears the new status at once. Null: nothing.
    void fix(KSV3_basic_g_node* node);
    // Toggles a parameter node's fixed state (held at its present value
    // while fixed), initialising the model; the host hears its status at
    // once. Null: nothing.
    void fix(KSV3_p_node* node);

    // --- chirality ------------------------------------------------------------------------
    // The number of chiralities of a geometry (the combinations of its root's
    // free choices) and the current one, 1-based; with change on, the root
    // steps to the next one, used by the next evaluation. Both outputs are 0
    // until the model is computed or undone.
    KSV3_chirality_status chirality(KSV3_g_node* node, std::int32_t* count, std::int32_t* current, bool change);

    // --- biases ---------------------------------------------------------------------------
    // A strong or weak user bias on one component of a geometry (a set's on
    // the whole set); false for no geometry, another kind or a component the
    // geometry lacks. The model is initialised when it is taken.
    bool add_bias(KSV3_basic_g_node* node, KSV3_bias kind, double value, KSV3_bias_component component);
    // The same on a parameter or variable node: a kind that is none adds
    // nothing; the model is initialised and the answer is true in every case.
    bool add_bias(KSV3_basic_g_node* node, KSV3_bias kind, double value);
    // Initialises the graph and clears the user biases of the kinds in mask
    // (1 strong, 2 weak) on every node of every partition's unknown list.
    void remove_all_solving_biases(std::int32_t mask);
    // The non-zero user biases of a geometry, weak before strong, each kind
    // over components 0 to 5; the first count go into the arrays given (any
    // may be null). Answers how many there are: 0 for no geometry.
    std::int32_t enquire_biases(KSV3_basic_g_node* node, std::int32_t count, KSV3_bias* kinds, double* values,
                                KSV3_bias_component* components) const;
    // The same over the single bias record of a parameter or variable node.
    std::int32_t enquire_biases(KSV3_basic_g_node* node, std::int32_t count, KSV3_bias* kinds, double* values) const;
    // One user bias of a geometry's component: value is 0.0 unless held;
    // true when it is held and not zero.
    bool enquire_bias(KSV3_basic_g_node* node, KSV3_bias kind, KSV3_bias_component component, double* value) const;
    // The same on a parameter or variable node.
    bool enquire_bias(KSV3_basic_g_node* node, KSV3_bias kind, double* value) const;

    // --- labels ---------------------------------------------------------------------------
    // The node keeps a copy of text; null or empty removes its label. Null node: nothing.
    void set_label(KSV3_basic_g_node* node, const char* text) const;
    void set_label(KSV3_v_node* node, const char* text) const;

    // --- spline curves and surfaces ------------------------------------------------------
    // A spline curve node made from the record (the host's geometry when
    // application is given, else a curve of the solver's own); null, with
    // status written when asked, when the record is refused. An extended
    // record comes only with its strategy; without one the curve gets the
    // plain interpolating solver.
    KSV3_basic_g_node* add_spline_g(void* application, KSV3_bs_data* data, KSV3_bs_status* status,
                                    KSV_csc_bs_data* extended, KSV3_interp_conditions_strategy* strategy);
    KSV3_basic_g_node* add_spline_surface_g(void* application, KSV3_bs_surface_data* data, KSV3_bs_status* status);
    // The asked fields of the curve or surface as it is now.
    KSV3_bs_status enquire_spline(KSV3_basic_g_node* node, KSV3_bs_data* data, KSV_csc_bs_data* extended);
    KSV3_bs_status enquire_spline_surface(KSV3_basic_g_node* node, KSV3_bs_surface_data* data);
    // Replaces the given fields once the update has passed its checks.
    KSV3_bs_status update_spline(KSV3_basic_g_node* node, KSV3_bs_data* data, KSV_csc_bs_data* extended);
    KSV3_bs_status update_spline_surface(KSV3_basic_g_node* node, KSV3_bs_surface_data* data);
    // Point and n derivatives at t, three values each.
    KSV3_bs_status spline_evaluator(KSV3_basic_g_node* node, double t, int n, KSV3_discontinuity_side side,
                                    double* out);
    // The parameters where the curve is discontinuous at the level (1 to degree - 1).
    KSV3_bs_status spline_discontinuities(KSV3_basic_g_node* node, int level, int* count, double* parameters);
    KSV3_bs_status spline_parameter_limits(KSV3_basic_g_node* node, double* low, double* high);
    // Point, then for n >= 1 the u and v derivatives, then for n = 2 the
    // uu, uv and vv ones, three values each, in the current position.
    KSV3_bs_status spline_surface_evaluator(KSV3_basic_g_node* node, double u, double v, int n,
                                            KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side,
                                            double* out);
    KSV3_bs_status spline_surface_discontinuities(KSV3_basic_g_node* node, int u_level, int v_level, int* u_count,
                                                  int* v_count, double* u_parameters, double* v_parameters);
    KSV3_bs_status spline_surface_parameter_limits(KSV3_basic_g_node* node, double* u_low, double* u_high,
                                                   double* v_low, double* v_high);
    // The curve or surface moved by the matrix (rows of four).
    KSV3_bs_status transform_spline(KSV3_basic_g_node* node, const double (*matrix)[4]);

    // --- sweep and spin spline surfaces ---------------------------------------------------
    // A surface generated from a rigid spline curve (made from the record's
    // curve record, or an existing curve node); null when a check fails, the
    // status bits (0 for success) written when asked.
    KSV3_basic_g_node* add_generated_surface_g(void* application, KSV3_generated_surface_data* data,
                                               std::uint32_t* status);
    std::uint32_t enquire_generated_surface(KSV3_basic_g_node* node, KSV3_generated_surface_data* data);
    // Every given field that passes is applied; the answer is the union of the failures' bits.
    std::uint32_t update_generated_surface(KSV3_basic_g_node* node, KSV3_generated_surface_data* data);
    // P, then for n >= 1 Pu and Pv, then for n >= 2 Puu, Puv and Pvv.
    std::uint32_t generated_surface_evaluator(KSV3_basic_g_node* node, double u, double v, int n,
                                              KSV3_discontinuity_side side, double* out);
    std::uint32_t generated_surface_discontinuities(KSV3_basic_g_node* node, int level, int* count,
                                                    double* parameters);
    // The generator's parameter range (the u range).
    std::uint32_t generated_surface_parameter_limits(KSV3_basic_g_node* node, double* low, double* high);

    // --- notification hooks -----------------------------------------------------------
    virtual void freedom_added(KSV3_basic_g_node*) {}
    virtual void constraint_added(KSV3_set_g_node*) {}
    virtual void constraint_added(KSV3_v_node*, bool /*dormant*/) {}
    virtual void internal_dependence_constraint_added(KSV3_d_node*) {}
    virtual void connect_freedom(KSV3_p_node*, KSV3_d_node*) {}
    virtual void connect_freedom(KSV3_variable_g_node*, KSV3_v_node*) {}
    virtual void disconnect_freedom(KSV3_p_node*, KSV3_d_node*) {}
    virtual void disconnect_freedom(KSV3_variable_g_node*, KSV3_v_node*) {}
    virtual void remove_from_set(KSV3_g_node*, KSV3_set_g_node*) {}
    virtual void add_to_set(KSV3_g_node*, KSV3_set_g_node*) {}
    virtual bool will_make_dormant_in_set(KSV3_g_node*, KSV3_set_g_node*) { return false; }
    virtual bool allowed_to_undo() { return true; }

protected:
    // A new calculator for the node's partition; the caller keeps it.
    std::unique_ptr<KSV3_i_dof_calculator> create_dof_calculator(KSV3_basic_g_node* node) const;

private:
    KSV3_idimension_system& idim_sys() const;
    // Erases a rigid set, its members left in the model in no set.
    void erase_set(KSV3_set_g_node& set);
    KSV3_base_frustum* system_frustum() const;
    // The type checks of a two-geometry dimension of the host's, read through
    // frustum; kind receives the kind they checked. With ends, they receive
    // the records of the dimension's two ends as the checks resolved them.
    bool pair_check(void* application, KSV3_basic_g_node& first, KSV3_basic_g_node& second,
                    KSV3_base_frustum* frustum, std::int32_t& kind,
                    std::unique_ptr<KSV3_dim_end> (*ends)[2] = nullptr) const;
    // A host dimension of kind between first and second, added to the single
    // working partition after telling the linking and vkt call-backs.
    KSV3_d_node* new_host_d(void* application, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                            std::int32_t kind, KSV3_base_frustum* frustum);
    // Settles a newly added spline node: its output status, then a fixed node
    // in a resolved partition only asks for a recount; otherwise the
    // dimension system starts again.
    void spline_added(KSV3_g_node& node, KSV3_partition& working);
    // The road shared by both forms of add_v and both of add_v_to_e.
    KSV3_variable_g_node* add_v_core(void* application, KSV3_v_node* node);
    std::int32_t add_v_to_e_core(double coefficient, bool host_coefficient, KSV3_e_node* equation,
                                 KSV3_variable_g_node* variable);
    // A new equation on the working list, settled as every added one is.
    KSV3_e_node* equation_added(KSV3_e_node* node);
    // Whether the host wants the node dormant; the hook hears of it either way.
    bool dormant_during_add(KSV3_v_node* node, KSV3_node_type type, void* application, KSV3_base_frustum* frustum);

    KSV3_graph* m_graph = nullptr; // not owned
};

// The status the host sees under the status version: version 0 (240) folds
// the four not-consistent statuses into one.
KSV3_g_node_status KSV3_host_g_status(KSV3_g_node_status status, std::int32_t status_version);
// The same for dimensions, equations and relative transforms: version 0 also
// folds the not-consistent statuses, versions 0 and 1 report the four
// statuses from between-set-members to not-solved as not changed.
KSV3_d_node_status KSV3_host_d_status(KSV3_d_node_status status, std::int32_t status_version);
