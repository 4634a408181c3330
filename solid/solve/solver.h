#pragma once
// KSV3_solver: one solve of one partition. It owns nothing of the model:
// the partition keeps every list, status and counter between solves, and
// asks the solver factory for a fresh solver for each request. A solver
// registers itself in the partition's globals while it lives, so nodes reach
// the running solve, and drives the fixed sequence of stages: initialise,
// prepare and preprocess, resolve, compute, statuses and tidy-up. The abort
// controller is asked between stages; an aborted solve leaves the partition
// half-cocked and its unplaced nodes unresolved.

#include "solid/api/i_solver_globals.h"
#include "solid/geometry/g3_globals.h"
#include "solid/graph/depth_manager.h"
#include "solid/journal/interface_enums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KSV3_basic_g_node;
struct KSV3_compute_args;
class KSV3_g_node;
template <class Node> class KSV3_flagged;
class KSV3_g_node_list;
class KSV3_resolve_case;
class KSV3_resolve_node_heap;
class KSV3_resolve_node_list;
class KSV3_dimension_jiggler;
class KSV3_ksv3_globals;
class KSV3_partition;
class KSV3_solver_stage;
enum KSV3_at_status : std::int32_t;
enum KSV3_cached_spline_data : std::int32_t;

// The mode every stage reads from the partition-level globals.
enum KSV3_solving_mode : std::int32_t {
    KSV3_SOLVING_STANDARD = 0,
    KSV3_SOLVING_MINIMUM_MOVE = 1,
    KSV3_SOLVING_MAXIMUM_MOVE = 2,
    KSV3_SOLVING_RELAXATION = 3,
    KSV3_SOLVING_NO_PROPAGATION = 4
};

class KSV3_solver final : public KSV3_i_solver_globals {
public:
    KSV3_solver(KSV3_partition* partition, KSV3_ksv3_globals* globals);
    KSV3_solver(const KSV3_solver&) = delete;
    KSV3_solver& operator=(const KSV3_solver&) = delete;
    // Unregisters from the globals.
    ~KSV3_solver() override;

    // --- entries
    void evaluate(KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes);
    // Answers whether the re-evaluation was incremental.
    KSV3_solve_type re_evaluate(bool jiggle, KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes);
    // The solve type a re-evaluation would have, without solving.
    KSV3_solve_type next_re_evaluate_type(int count, KSV3_basic_g_node** nodes, KSV3_evaluate_mode mode);
    // outcomes, when given, gets one answer per node.
    KSV3_m_and_e_outcome move_and_evaluate(int count, KSV3_basic_g_node** nodes, KSV3_move_eval_mode mode,
                                           KSV3_m_and_e_outcome* outcomes);
    // For the assembly-constraint client; false when its numerics were aborted.
    bool vkt_evaluate(KSV3_evaluate_mode mode);
    bool vkt_resolve();
    void undo_evaluation(KSV3_undo_mode mode);
    // A diagnostic that shows the host a jiggled model; the text is not read.
    void wobble_model(const char* text);

    // --- solving modes
    static KSV3_solving_mode solving_mode_of(KSV3_drag_mode mode) noexcept;
    static KSV3_evaluate_mode evaluate_mode(KSV3_solving_mode mode) noexcept;
    static bool rigid_positioning_mode_of(KSV3_solving_mode mode) noexcept;
    KSV3_solving_mode solving_mode() const;
    KSV3_evaluate_mode evaluate_mode() const { return evaluate_mode(solving_mode()); }
    bool minimum_move() const { return solving_mode() == KSV3_SOLVING_MINIMUM_MOVE; }
    bool maximum_move() const { return solving_mode() == KSV3_SOLVING_MAXIMUM_MOVE; }
    bool relaxation_solving() const { return solving_mode() == KSV3_SOLVING_RELAXATION; }
    bool no_propagation_mode() const { return solving_mode() == KSV3_SOLVING_NO_PROPAGATION; }
    void set_solving_mode(KSV3_evaluate_mode mode);
    void set_solving_mode(KSV3_move_eval_mode mode);
    void set_solving_mode(KSV3_drag_mode mode);
    void set_solving_mode(KSV3_solving_mode mode);

    // --- stages
    // Back to a clean start, unless this solve already initialised for flag.
    void initialise(bool flag);
    void initialise_graph();
    // The partition's geometry box and wild box from the waiting geometry,
    // and the linear accuracy from the model's size.
    void initialise_accuracies();
    // Splits the unresolved part of the graph; answers whether anything was split.
    bool split();
    // Decides between incremental and full resolution; answers whether the
    // partition is ready to resolve. flag: preprocess as well.
    bool prepare(bool flag);
    // prepare with preprocessing, announced as its own solve stage.
    bool do_prepare();
    void pre_process(bool a, bool b, bool sub_sets);
    // Prepares, preprocesses and resolves.
    void resolve();
    // The whole resolution: every node of the unknown list ends placed, in
    // order, on the resolved list, or on the unresolved list. drag: 0
    // outside drags, else what the drag steps pass on.
    void resolve_geometries(std::int32_t drag);
    // Moves every unknown node to a level: its level-0 case onto the level-0
    // list, other cases into the heaps, no case to the unresolved list.
    bool empty_unknown_list(bool bias, KSV3_resolve_node_heap* level_1, KSV3_resolve_node_heap* level_2,
                            KSV3_resolve_node_heap* undesirable, KSV3_resolve_node_heap* biased);
    // Places the list's nodes at level 0; whether any was placed.
    bool resolve_level_zero(KSV3_g_node_list* list);
    bool resolve_level_zero(KSV3_resolve_node_list* list);
    // Places the best waiting case of heap; whether a node was placed.
    bool resolve_level_n(KSV3_resolve_node_heap* heap, KSV3_resolve_node_list* list, bool flag);
    // Places the case's node, or sends it to the unresolved list.
    bool resolve_node(const KSV3_resolve_case* c);
    // Places at level 0 the nodes passive in their set.
    void resolve_passives();
    // Places at level 0 the sets whose super set is placed.
    void resolve_sets_in_supersets();
    // Frees a dragged node for re-resolution: a set sends its members not
    // yet placed back to the unknown list, and so do the geometry nodes
    // bonded to it; always true.
    bool unfix_node(KSV3_g_node* node);
    // Outside relaxation, the unresolved fixed sets send their members not
    // yet placed back to the unknown list.
    void update_unknown_after_unfix();
    // Every resolved node with a solving bias checks it.
    void check_solving_biases();
    void initialise_unresolved_bias();
    void clear_unresolved_bias_heap();
    void correct_order_of_level_n_heaps();
    // The nodes whose resolve waited for the drag's release wait again.
    void rigid_bd_might_be_resolvable();
    // Unresolved effectively fixed geometry goes back to identity.
    void reset_unresolved_eff_fix();
    // Places what level resolution left, by splitting and numerical
    // seeking, asking the host between cycles whether to stop; answers
    // whether any cycle made progress. Whatever is still not placed at the
    // end waits unresolved.
    bool resolve_more(bool final);
    // The levels and fixed-set splits alone, without numerics, until none
    // places a node; whether any did.
    bool incremental_resolve_more();
    // Places the fixed sets that only a level-1 case moves whole; whether any was placed.
    bool split_fixed_sets(KSV3_resolve_node_heap* level_1);
    // Solves one numerical subdiagram; answers whether one was solved.
    bool seek_numerical(std::int32_t bits, bool* bail, bool* ok);
    // No geometry waits to be placed: nothing unknown, and nothing unresolved
    // but ladder classes.
    bool all_nodes_resolved() const;
    // Computes, sets statuses and tidies up; answers whether the normal
    // computation placed every node (false when aborted). satisfied, when
    // given, tells whether every dimension was solved.
    bool compute(bool jiggle, bool* satisfied, int count, KSV3_basic_g_node** nodes, bool soft_references_processed);
    // The jiggled, jiggled-dimension and within-bounds passes, each ending
    // with the dependents regenerated from the normal solve.
    // Answers whether a jiggled pass ran or jiggle was asked.
    // result receives the answer of the local-solve pass, or of the normal
    // pass when no local solve ran.
    bool compute_passes(bool jiggle, std::int32_t* result);
    // Computes every node of the resolved list in order: 0 when every node
    // computed, 1 when one failed or was left with a wild transform.
    // all_computed, when given, tells whether nothing failed and nothing
    // is unresolved.
    std::int32_t compute_resolved(bool status_compute, bool* all_computed);
    std::int32_t compute_nodes(bool status_compute);
    // One node's computation; its answer (1 success) with the node's
    // status set from it.
    std::int32_t compute_node(KSV3_basic_g_node* node, bool normal, bool& all_succeeded, bool last_chance_allowed);
    // Numerical subdiagrams round a failed node, at most two; result
    // becomes 1 when one places it.
    void last_chance_compute(KSV3_basic_g_node* node, bool allowed, KSV3_compute_args& args, std::int32_t& result);
    // Readies the model for a pass: internal geometry relocated, the last
    // computation undone, and, for a jiggled pass, the model jiggled.
    void compute_pre_processed(bool jiggle);
    void apply_computation_undo();
    void relocate_internals_made_between(KSV3_internal_geometry_reason from, KSV3_internal_geometry_reason to);
    // In creation order, each node's internal geometry relocated by its
    // (or its set's) transform.
    void relocate_internal_geometry(std::vector<KSV3_g_node*>& stack);
    // Some bounded or inequality dimension is not rigid and none is.
    bool has_non_rigid_bounded_dims();
    // Readies the model for a compute pass: transforms needed, the abort
    // controller prepared for the pass, transform classes and the
    // types-table kind cleared, statuses back to resolved, dimensions reset,
    // and, when snapping, the positions before snapping imposed again.
    void reset_for_computation(bool jiggle_pass);
    // The bounded-dimension freeze for a pass: 0 the normal pass (never
    // frozen), 1 the jiggled pass (solved values stored; frozen unless the
    // within-bounds status is asked, when the user setting says so), 2 the
    // within-bounds pass (frozen).
    void setup_bounded_ds_for_compute(std::int32_t mode);
    // Marks the geometry still waiting on the unknown list unresolved, and
    // fixed geometry fixed.
    void compute_statuses();

    // --- statuses after a compute
    // Internal statuses: failed dimensions and their ends, pruned bonds and,
    // with jiggled statuses, the solved, within-bounds and subdiagram ones.
    void set_statuses(bool jiggled);
    // Every geometry of a well-defined solved subdiagram (the jiggled copy
    // during a jiggled pass) is well defined, with the members of its set.
    void set_well_defined_from_subdiagram();
    // Under-defined geometry of a well-defined super set whose mates are
    // all defined, and of those mates, becomes well defined.
    void set_well_defined_from_supersets();
    // The output statuses the host reads, from the internal ones.
    void set_output_statuses(bool jiggled);
    // Every spline the host gave settles its own output status.
    void process_spline_statuses();
    // The unknown, resolved and unresolved geometry updates its
    // not-consistent statuses, with the solver marked as updating statuses.
    void update_not_consistent();
    // Pruned dimensions still inside a set, with a value that is no
    // variable, check whether they hold.
    void check_internal_to_super_set_bonds();
    // Informational dimensions are between fixed, between set members or not solved.
    void process_info_d_statuses();
    // Well-defined geometry connected to nothing that stays put is under defined.
    void hack_mark_underdefined();
    // Dimensions between rigid bodies: solved when rigid and satisfied, else
    // over defined together with their geometry that is not fixed.
    void calculate_between_rigid_statuses();
    void copy_normal_status_to_jiggled();
    void copy_jiggled_status_to_normal();
    // Output statuses, the satisfied check, between-rigid statuses and the
    // transform copy left for the host; answers whether the model is
    // satisfied. satisfied, when given, tells whether every dimension was solved.
    bool tidy_up(bool jiggled, bool* satisfied);
    // Whether every solved dimension, r node and equation holds, and no
    // spline failed its conditions; those that do not are reported not
    // consistent. all_solved, when given, tells whether every one was solved.
    bool post_solve_satisfied(bool* all_solved);
    // With the point-order setting on: whether every dimension's points,
    // and the points related to each curve, keep their order along it.
    bool post_solved_satisfied_point_order();
    bool point_order_from_set_on_curve_satisfied();
    // Whether the splines with curve-length conditions meet them; a failed
    // one is reported not consistent.
    bool post_solve_check_csc_splines();
    // Spline bookkeeping between compute passes: every spline keeps its
    // data for the kind of copy, goes back to its start, forgets that it
    // was updated.
    void cache_splines_data(KSV3_cached_spline_data kind);
    void reset_all_splines();
    void reset_splines_updated();
    // Every partition copy of a geometry ends where its source is.
    void merge_final_transforms();
    // Marks the partition half-cocked.
    void early_exit_cleanup();
    bool initialised(bool flag) const;

    // --- model jiggle: free geometry moved a little from its solution, each
    // node by the iterator's next factor, so that the jiggled pass can tell
    // well-defined from under-defined geometry. With flagged, only its nodes
    // are jiggled and counted. Answers the iterator's factor at the end.
    std::int32_t do_jiggle(std::int32_t mode, std::int32_t value, const KSV3_flagged<KSV3_basic_g_node>* flagged);

    // --- dimension jiggling: offsets of the dimensions' values for a
    // jiggled-dimension computation.
    // Whether some dimension, r node or equation can jiggle; *both_ways
    // tells whether some can jiggle to either side (a signed value, a value
    // above the resolution, or an equation).
    bool can_jiggle_dimensions(bool* both_ways);
    // Every dimension, pruned dimension, equation and r node takes the
    // jiggler's offset; whether any did.
    bool jiggle_dimensions(KSV3_dimension_jiggler* jiggler);
    // The offsets back to 0; pruned dimensions keep theirs until resolution
    // clears them.
    void unjiggle_dimensions();

    // --- stage notifier
    void started_solve(const std::string& name);
    // Updates the partition's abort statistics, then tells the notifier.
    void finished_solve();
    const KSV3_solver_stage& solver_stage() const noexcept { return *m_solver_stage; }

    // --- what nodes reach through the globals
    KSV3_i_current_solver_stage::stage stage() const override;
    KSV3_depth_manager* depth_manager() override { return &m_depth_manager; }
    void remove_depth(const KSV3_depth_stack& columns, std::int32_t row) override;
    void remove_depth(std::int32_t column, std::int32_t row) override;
    void remove_depth(const KSV3_basic_g_node& node) override;
    void add_depth(const KSV3_basic_g_node& node) override;
    bool make_sub_sets() const override { return m_make_sub_sets; }
    // Marks the stretch in which the solver updates the statuses.
    void start_updating_statuses() noexcept { m_updating_statuses = true; }
    void finish_updating_statuses() noexcept { m_updating_statuses = false; }
    bool updating_statuses() const noexcept { return m_updating_statuses; }

    bool doing_soft_references() const noexcept { return m_doing_soft_references; }
    bool graph_splitting_allowed() const noexcept { return m_graph_split_allowed; }
    void set_graph_split_allowed(bool on) noexcept { m_graph_split_allowed = on; }
    bool solving_for_dof() const noexcept { return m_solving_for_dof; }
    void set_as_solving_for_dof() noexcept { m_solving_for_dof = true; }
    bool depth_changed() const noexcept { return m_depth_changed; }
    // compute_result answers 2 for every argument: no per-node results are kept.
    static std::int32_t compute_result(std::int32_t) noexcept { return 2; }
    static bool model_is_configured() noexcept { return false; }

private:
    // Adds c to heap, for the level of list; stale entries go first.
    void add_to_level_heap(KSV3_resolve_node_heap* heap, KSV3_resolve_node_list* list, const KSV3_resolve_case& c);
    // Whether relaxation solving may take the case.
    bool relaxation_admits(const KSV3_resolve_case& c) const;
    // The resolve-more loop of the solver itself.
    bool ksv_resolve_more(bool final);
    // The analytic levels in order, stopping at the first that places a node.
    bool resolve_levels(bool final);
    // Sets the partition's status; a solver that sets a status is no longer initialised.
    void set_status(void (KSV3_partition::*mark)());
    bool aborted() const;
    // Numbers the soft-reference nodes by their place in the request.
    static void number_nodes(int count, KSV3_basic_g_node** nodes);
    // A pass's transform copy, remembering the one before, and the model
    // readied for the pass.
    void begin_pass(KSV3_at_status status, bool jiggle_pass);
    // Back to the copy of the normal solve; dependents regenerate from it.
    void end_pass(KSV3_at_status back);
    KSV3_m_and_e_outcome move_and_evaluate_common(int count, KSV3_basic_g_node** nodes, KSV3_move_eval_mode mode,
                                                  KSV3_m_and_e_outcome* outcomes);

    KSV3_partition* m_partition;  // not owned
    KSV3_ksv3_globals* m_globals; // not owned
    bool m_is_initialised = false;
    bool m_solving_for_dof = false;
    bool m_graph_split_allowed = true;
    bool m_doing_soft_references = false;
    bool m_biased_split_done = false;
    bool m_depth_changed = false;
    bool m_make_sub_sets = true;
    bool m_updating_statuses = false;
    KSV3_depth_manager m_depth_manager;
    std::unique_ptr<KSV3_solver_stage> m_solver_stage;
};
