#pragma once
// KSV3_partition: one independently solved part of a 3D constraint graph.
// Every node of the part sits on one of the partition's named lists; the
// partition keeps, from one solve to the next, the status of the last
// evaluation, the evaluation type and state bits, the counters the solve
// fills, the abort statistics and the wild box. It never solves: each
// request gets a fresh KSV3_solver from the solver factory and forwards to it.

#include "solid/foundation/abort_call_handler.h"
#include "solid/foundation/vkt_information.h"
#include "solid/foundation/wild_box.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/graph/constraint_balance.h"
#include "solid/graph/v_node_list.h"
#include "solid/journal/interface_enums.h"
#include "solid/graph/delayed_resolve.h"
#include "solid/resolve/bias_heap.h"
#include "solid/resolve/resolve_node.h"
#include "solid/solve/resolvable_node_sorter.h"
#include "solid/solve/signatures.h"
#include "solid/solve/solver_stage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class KSV3_abort_controller_factory;
class KSV3_cached_data;
class KSV3_checksum_data;
class KSV3_basic_g_node;
class KSV3_csc_spline_freedoms;
class KSV3_d_node;
class KSV3_event_timer;
class KSV3_g_node;
class KSV3_geometry_box;
class KSV3_graph;
struct KSV3_proto_graph;
class KSV3_i_current_solver_stage;
class KSV3_i_idimsys_abort_controller;
class KSV3_i_solver_factory;
class KSV3_ksv3_globals;
class KSV3_ksv3_master_globals;
class KSV3_od_region_list;
class KSV3_i_dof_calculator;
class KSV3_perpendicular_table;
class KSV3_residual;
class KSV3_solver;
class KSV3_v_node;

// Status of a partition's last evaluation.
enum KSV3_ds_status : std::int32_t {
    KSV3_DS_RAW = 0,
    KSV3_DS_HALF_COCKED = 1,
    KSV3_DS_INITIALISED = 2,
    KSV3_DS_PREPARED = 3,
    KSV3_DS_PRE_PROCESSED = 4,
    KSV3_DS_RESOLVED = 5,
    KSV3_DS_COMPUTED = 6,
    KSV3_DS_DRAG_COMPUTED = 7,
    KSV3_DS_UNDONE = 8,
    KSV3_DS_DRAG_UNDONE = 9,
    KSV3_DS_AT_PREVIOUS = 10
};

// Kind of the partition's current evaluation; 2 is never set.
enum KSV3_eval_type : std::int32_t {
    KSV3_EVAL_FULL = 0,
    KSV3_EVAL_PREPARING = 1,
    KSV3_EVAL_PARTIAL = 3,
    KSV3_EVAL_FULL_DRAG = 4,
    KSV3_EVAL_DRAG = 5,
    KSV3_EVAL_MOVE_AND_EVALUATE = 6
};

// How far the host's caches were refreshed; stored and answered as given.
using KSV3_cache_update_status = std::int32_t;
using KSV3_v_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_v_node*, 4>;

class KSV3_partition : public KSV3_i_vkt_information {
public:
    // Entries of the solve signature written after resolution.
    static constexpr std::size_t n_solve_signature = 20;
    using solve_signature_record = std::array<std::int32_t, n_solve_signature>;

    // Bits of the evaluation state.
    static constexpr std::uint32_t in_preprocessing_bit = 1u << 0;
    static constexpr std::uint32_t graphs_numbered_bit = 1u << 1;
    static constexpr std::uint32_t parallels_tidied_bit = 1u << 2;
    static constexpr std::uint32_t parallels_moved_bit = 1u << 3;
    static constexpr std::uint32_t same_centres_tidied_bit = 1u << 4;
    static constexpr std::uint32_t same_centres_moved_bit = 1u << 5;
    static constexpr std::uint32_t identicals_tidied_bit = 1u << 6;
    static constexpr std::uint32_t identicals_moved_bit = 1u << 7;
    static constexpr std::uint32_t ladder_replicated_bit = 1u << 8;
    static constexpr std::uint32_t implied_angles_added_bit = 1u << 9;
    static constexpr std::uint32_t alignments_set_bit = 1u << 10;
    static constexpr std::uint32_t type_classes_set_bit = 1u << 11;
    static constexpr std::uint32_t in_resolving_bit = 1u << 12;
    static constexpr std::uint32_t incremental_bit = 1u << 13;
    static constexpr std::uint32_t done_pre_resolve_bit = 1u << 14;
    static constexpr std::uint32_t parallels_added_to_same_centre_bit = 1u << 15;
    static constexpr std::uint32_t in_foa_bit = 1u << 16;
    static constexpr std::uint32_t in_fopa_bit = 1u << 17;
    static constexpr std::uint32_t planar_angle_stars_created_bit = 1u << 18;

    // On globals someone else owns; tag numbers it among its graph's
    // partitions. The partition starts initialised.
    explicit KSV3_partition(KSV3_ksv3_globals* globals, std::int32_t tag = -1);
    // A raw partition of graph with globals of its own: sharing the master's
    // partition-level globals (share) or a copy of them, tagged tag.
    KSV3_partition(KSV3_ksv3_master_globals& master, KSV3_graph* graph, bool share, std::int32_t tag);
    KSV3_partition(const KSV3_partition&) = delete;
    KSV3_partition& operator=(const KSV3_partition&) = delete;
    // Erases the nodes of its lists, dimensions before geometry.
    virtual ~KSV3_partition();

    KSV3_ksv3_globals* globals() const noexcept { return m_globals; }

    // --- solving for the assembly constraint component, as the globals answer
    KSV3_i_abort_frustum* vkt_ksv_abort_frustum() override;
    bool solving_for_vkt() const override;
    bool solving_for_vkt_classic() const override;
    // Stored in the partition-level globals.
    void set_vkt_abort_numerics(bool on) override;
    std::int32_t tag() const noexcept { return m_tag; }
    // The graph the partition belongs to; null outside a graph.
    KSV3_graph* graph() const noexcept { return m_graph; }

    // Brings the partition back to initialised with every node on its home
    // list and every geometry node in its start-of-solve state; without
    // force, an initialised partition is left alone.
    void initialise(bool force);
    // Readies every node for a solve; called by the solver before preparation.
    void initialise_graph();

    // --- status of the last evaluation
    KSV3_ds_status status() const noexcept { return m_status; }
    bool raw() const noexcept { return m_status == KSV3_DS_RAW; }
    bool half_cocked() const noexcept { return m_status == KSV3_DS_HALF_COCKED; }
    bool initialised() const noexcept { return m_status == KSV3_DS_INITIALISED; }
    bool prepared() const noexcept { return m_status == KSV3_DS_PREPARED; }
    bool pre_processed() const noexcept { return m_status == KSV3_DS_PRE_PROCESSED; }
    bool resolved() const noexcept { return m_status == KSV3_DS_RESOLVED; }
    bool computed() const noexcept { return m_status == KSV3_DS_COMPUTED; }
    bool drag_computed() const noexcept { return m_status == KSV3_DS_DRAG_COMPUTED; }
    bool undone() const noexcept { return m_status == KSV3_DS_UNDONE; }
    bool drag_undone() const noexcept { return m_status == KSV3_DS_DRAG_UNDONE; }
    bool at_previous() const noexcept { return m_status == KSV3_DS_AT_PREVIOUS; }
    bool resolved_or_better() const noexcept { return m_status >= KSV3_DS_RESOLVED; }
    bool resolved_state() const noexcept { return m_status != KSV3_DS_RAW && m_status != KSV3_DS_INITIALISED; }
    bool drag_computed_or_undone() const noexcept { return drag_computed() || drag_undone(); }
    void mark_raw() noexcept { m_status = KSV3_DS_RAW; }
    void mark_half_cocked() noexcept { m_status = KSV3_DS_HALF_COCKED; }
    void mark_prepared() noexcept { m_status = KSV3_DS_PREPARED; }
    void mark_pre_processed() noexcept { m_status = KSV3_DS_PRE_PROCESSED; }
    void mark_resolved() noexcept { m_status = KSV3_DS_RESOLVED; }
    void mark_computed() noexcept { m_status = KSV3_DS_COMPUTED; }
    void mark_drag_computed() noexcept { m_status = KSV3_DS_DRAG_COMPUTED; }
    void mark_undone() noexcept { m_status = KSV3_DS_UNDONE; }
    void mark_drag_undone() noexcept { m_status = KSV3_DS_DRAG_UNDONE; }
    void mark_at_previous() noexcept { m_status = KSV3_DS_AT_PREVIOUS; }

    // --- evaluation type
    KSV3_eval_type evaluation_type() const noexcept { return m_evaluation_type; }
    void set_evaluation_type(KSV3_eval_type type) noexcept { m_evaluation_type = type; }
    bool full_evaluate() const noexcept { return m_evaluation_type == KSV3_EVAL_FULL; }
    bool partial_evaluate() const noexcept { return m_evaluation_type == KSV3_EVAL_PARTIAL; }
    bool partial_or_re_evaluation() const noexcept { return partial_evaluate() || m_evaluation_type == KSV3_EVAL_PREPARING; }
    bool full_drag_evaluate() const noexcept { return m_evaluation_type == KSV3_EVAL_FULL_DRAG; }
    bool dragging() const noexcept { return full_drag_evaluate() || m_evaluation_type == KSV3_EVAL_DRAG; }
    bool move_and_eval_type() const noexcept { return m_evaluation_type == KSV3_EVAL_MOVE_AND_EVALUATE; }
    bool first_compute() const noexcept { return full_evaluate() || full_drag_evaluate(); }
    KSV3_evaluate_mode last_evaluate_mode() const noexcept { return m_last_evaluate_mode; }
    void set_last_evaluate_mode(KSV3_evaluate_mode mode) noexcept { m_last_evaluate_mode = mode; }
    bool ever_evaluated() const noexcept { return m_ever_evaluated; }
    void mark_ever_evaluated() noexcept { m_ever_evaluated = true; }
    bool was_undone() const noexcept { return m_was_undone; }
    void set_was_undone(bool on) noexcept { m_was_undone = on; }
    bool do_jiggled_compute() const noexcept { return m_do_jiggled_compute; }
    void set_do_jiggled_compute(bool on) noexcept { m_do_jiggled_compute = on; }
    // The jiggled-dimension pass runs once until the partition is initialised.
    bool jiggled_dimensions_compute_completed() const noexcept { return m_jiggled_dimensions_compute_completed; }
    void mark_jiggled_dimensions_compute_completed() noexcept { m_jiggled_dimensions_compute_completed = true; }
    // The over-defined regions found by the last evaluation, in the order found.
    KSV3_od_region_list& od_region_list() noexcept { return *m_od_regions; }
    const KSV3_od_region_list& od_region_list() const noexcept { return *m_od_regions; }
    std::int32_t n_overdefined_regions() const noexcept;
    // The degree-of-freedom calculator made on first use; null before.
    KSV3_i_dof_calculator* dof_calculator() const noexcept { return m_dof_calculator.get(); }
    // Keeps the calculator for the partition's life.
    void register_new_dof_calculator(std::unique_ptr<KSV3_i_dof_calculator> calculator);
    bool transform_classes_calculated() const noexcept { return m_transform_classes_calculated; }
    void mark_transform_classes_calculated() noexcept { m_transform_classes_calculated = true; }
    void unmark_transform_classes_calculated() noexcept { m_transform_classes_calculated = false; }
    // The parallel classes known perpendicular or angled; null until made.
    KSV3_perpendicular_table* perpendicular_table() const noexcept { return m_perpendicular_table.get(); }
    KSV3_perpendicular_table& make_perpendicular_table();

    // --- evaluation state bits
    std::uint32_t evaluate_state() const noexcept { return m_evaluate_state; }
    void add_evaluate_state(std::uint32_t mask) noexcept { m_evaluate_state |= mask; }
    void remove_evaluate_state(std::uint32_t mask) noexcept { m_evaluate_state &= ~mask; }
    void reset_evaluate_state() noexcept { m_evaluate_state = 0; }
    bool in_preprocessing() const noexcept { return has(in_preprocessing_bit); }
    bool in_resolving() const noexcept { return has(in_resolving_bit); }
    bool incremental_fopa() const noexcept { return has(incremental_bit) && has(in_fopa_bit); }
    bool type_classes_set() const noexcept { return has(type_classes_set_bit); }
    void set_in_preprocessing(bool on) noexcept { set_bit(in_preprocessing_bit, on); }
    void set_in_resolving(bool on) noexcept { set_bit(in_resolving_bit, on); }
    // Geometry nodes take graph numbers only while this is set.
    bool graph_partitions_are_numbered() const noexcept { return has(graphs_numbered_bit); }
    void set_graph_partitions_are_numbered(bool on) noexcept { set_bit(graphs_numbered_bit, on); }
    void unset_graph_partitions_numbered() noexcept { set_bit(graphs_numbered_bit, false); }

    // --- counters filled by a solve
    std::int32_t reason_for_exit() const noexcept { return m_reason_for_exit; }
    void set_reason_for_exit(std::int32_t reason) noexcept { m_reason_for_exit = reason; }
    bool early_ksv_termination() const noexcept { return m_reason_for_exit != 0; }
    std::int32_t degree_of_singularity() const noexcept { return m_degree_of_singularity; }
    void add_to_degree_of_singularity(std::int32_t n) noexcept { m_degree_of_singularity += n; }
    std::int32_t degree_of_unexcited_singularity() const noexcept { return m_degree_of_unexcited_singularity; }
    void add_to_unexcited_degree_of_singularity(std::int32_t n) noexcept { m_degree_of_unexcited_singularity += n; }
    std::int32_t n_not_resolvable_subdiagrams() const noexcept { return m_n_not_resolvable_subdiagrams; }
    void increment_not_resolvable_subdiagrams() noexcept { ++m_n_not_resolvable_subdiagrams; }
    std::int32_t next_equal_size_class() noexcept { return ++m_max_equal_size_class; }
    std::int32_t number_of_bounded_dims() const noexcept { return m_number_of_bounded_dims; }
    void increment_bounded_dims() noexcept { ++m_number_of_bounded_dims; }
    void decrement_bounded_dims() noexcept { --m_number_of_bounded_dims; }
    bool overdefined() const noexcept { return m_overdefined; }
    void set_overdefined(bool on) noexcept { m_overdefined = on; }
    // Zeroes the per-solve counters, as a move-and-evaluate does before it starts.
    void reset_flags_and_ints() noexcept;

    // The worst status the host sees of the partition's dimensions,
    // equations and r nodes, from solved (11) down.
    std::int32_t worst_status() const;

    // Marks that preprocessing met an over-defined node and tells the abort
    // controller, which may decide to end preprocessing early.
    void found_overdefined();
    bool overdefined_found() const noexcept { return m_overdefined_found; }

    // --- abort control
    // The partition's own controller unless another was set; null on bare globals.
    KSV3_i_idimsys_abort_controller* abort_controller() const noexcept { return m_abort_controller; }
    void set_abort_controller(KSV3_i_idimsys_abort_controller* controller) noexcept { m_abort_controller = controller; }
    // Whether the abort controller holds an abort; false without a controller.
    bool abort_requested() const;
    // Asks the host, through the abort controller, whether to stop, and
    // answers whether the controller now holds an abort.
    bool check_abort();
    // Adds the controller's call counts to the log and records whether it aborted.
    void update_abort_statistics();
    void reset_abort_statistics() noexcept;
    bool last_solve_was_aborted() const noexcept { return m_last_solve_was_aborted; }
    KSV3_backdoor_user_aborted_call_log last_solve_aborted_call_log() const noexcept { return m_call_log; }
    // Makes a fresh abort-controller factory (as construction does) and a
    // fresh controller from it; nothing on globals without a frustum.
    void allocate_abort_controller_factory();
    // Replaces the controller by a new one from the factory.
    void update_abort_controller();
    // The factory's abort behaviour (0 to 3): which last-chance controllers it makes.
    void set_abort_behaviour(std::int32_t behaviour);
    KSV3_abort_controller_factory* abort_controller_factory() const noexcept
    {
        return m_abort_controller_factory.get();
    }

    // The stage of the solver running on the partition; null when none runs.
    const KSV3_i_current_solver_stage* solver_stage() const noexcept { return m_solver_stage; }
    void set_solver_stage(const KSV3_i_current_solver_stage* stage) noexcept { m_solver_stage = stage; }
    // The stage of whichever solver runs on the partition's globals, for the
    // abort controllers; answers none between solves.
    const KSV3_globals_solver_stage& current_solver_stage() const noexcept { return m_current_solver_stage; }
    // The records of a timed solve of the partition.
    KSV3_event_timer& event_timer() const noexcept { return *m_event_timer; }

    // --- node lists
    KSV3_g_node_list* unknown_list() noexcept { return &m_unknown_list; }
    KSV3_g_node_list* resolved_list() noexcept { return &m_resolved_list; }
    KSV3_g_node_list* unresolved_list() noexcept { return &m_unresolved_list; }
    KSV3_g_node_list* unresolvable_list() noexcept { return &m_unresolvable_list; }
    KSV3_g_node_list* ignore_list() noexcept { return &m_ignore_list; }
    KSV3_g_node_list* dormant_list() noexcept { return &m_dormant_list; }
    // Regenerates the dependent geometry of the unknown, resolved and
    // unresolved lists, in that order.
    void regenerate_dependents(KSV3_regen_state state, KSV3_undo_state undo);
    // Every spline takes back the data it kept from the normal solve.
    void restore_splines_to_normal_solve();
    KSV3_v_node_list* dimension_list() noexcept { return &m_dimension_list; }
    KSV3_v_node_list* info_dimension_list() noexcept { return &m_info_dimension_list; }
    KSV3_v_node_list* ignore_dimension_list() noexcept { return &m_ignore_dimension_list; }
    KSV3_v_node_list* pruned_dimension_list() noexcept { return &m_pruned_dimension_list; }
    KSV3_v_node_list* dormant_d_list() noexcept { return &m_dormant_d_list; }
    KSV3_v_node_list* equation_list() noexcept { return &m_equation_list; }
    KSV3_v_node_list* dormant_e_list() noexcept { return &m_dormant_e_list; }
    KSV3_v_node_list* radius_list() noexcept { return &m_radius_list; }
    KSV3_v_node_list* dormant_r_list() noexcept { return &m_dormant_r_list; }

    // --- resolution: the resolve-node lists of each level, the geometry
    // with waiting cases, the bias heap, the nodes whose resolve waits for
    // the drag's release, and the four level heaps the resolve-more loop lends.
    KSV3_resolve_node_list* level_0_list() noexcept { return &m_level_0_list; }
    KSV3_resolve_node_list* level_1_list() noexcept { return &m_level_1_list; }
    KSV3_resolve_node_list* level_2_list() noexcept { return &m_level_2_list; }
    KSV3_resolve_node_list* level_biased_list() noexcept { return &m_level_biased_list; }
    KSV3_resolve_node_list* level_undes_list() noexcept { return &m_level_undes_list; }
    KSV3_g_node_list* level_res_list() noexcept { return &m_level_res_list; }
    KSV3_delayed_resolve_list* failed_until_drag_release() noexcept { return &m_failed_until_drag_release; }
    // Marks node as waiting for the drag's release before it may resolve.
    void not_resolvable_until_drag_release(KSV3_basic_g_node* node);
    // The working list of a numerical seek; null outside one.
    KSV3_g_node_list* g_temp_list() const noexcept { return m_g_temp_list; }
    void set_g_temp_list(KSV3_g_node_list* list) noexcept { m_g_temp_list = list; }
    bool free_geometries() const noexcept { return m_free_geometries; }
    void set_free_geometries(bool on) noexcept { m_free_geometries = on; }
    KSV3_bias_heap& bias_heap() noexcept { return m_bias_heap; }
    void set_level_heaps(KSV3_resolve_node_heap* level_1, KSV3_resolve_node_heap* level_2,
                         KSV3_resolve_node_heap* biased, KSV3_resolve_node_heap* undesirable) noexcept
    {
        m_level_heaps = {level_1, level_2, biased, undesirable};
    }
    // Level 1, level 2, biased and undesirable; null outside the resolve-more loop.
    KSV3_resolve_node_heap* level_1_heap() const noexcept { return m_level_heaps[0]; }
    KSV3_resolve_node_heap* level_2_heap() const noexcept { return m_level_heaps[1]; }
    KSV3_resolve_node_heap* biased_heap() const noexcept { return m_level_heaps[2]; }
    KSV3_resolve_node_heap* undesirable_heap() const noexcept { return m_level_heaps[3]; }
    // After the last unfix of a drag, placements no longer lead with sets.
    bool post_last_unfix() const noexcept { return m_post_last_unfix; }
    void set_post_last_unfix(bool on) noexcept { m_post_last_unfix = on; }
    // The order of the resolution heaps.
    const KSV3_resolvable_node_sorter& sorter() const noexcept { return m_sorter; }
    KSV3_resolvable_node_sorter& sorter() noexcept { return m_sorter; }
    // The cache of the smallest strong bias of the unresolved geometry:
    // invalid until a bias is stored, and after every placement.
    void reset_smallest_strong_unresolved_bias() noexcept { m_smallest_strong_unresolved_bias_valid = false; }
    bool smallest_strong_unresolved_bias_valid() const noexcept { return m_smallest_strong_unresolved_bias_valid; }
    // The third number of the balance: equations used by resolution.
    void add_resolution_equations(std::int32_t n) noexcept { m_balance.constraints += n; }
    void set_resolution_equations(std::int32_t n) noexcept { m_balance.constraints = n; }

    // Count of dimension nodes counted as active bonds.
    void bond_activated() noexcept { ++m_active_bonds; }
    void bond_deactivated() noexcept { --m_active_bonds; }
    std::int32_t active_bonds() const noexcept { return m_active_bonds; }
    // Back to 0, so that a positive count tells of bonds activated since.
    void reset_bond_count() noexcept { m_active_bonds = 0; }

    // --- splitting and merging
    // Geometry and dimension nodes the partition holds, on every list.
    std::int32_t n_vertices() const noexcept;
    bool empty() const noexcept { return n_vertices() == 0; }
    // Whether the partition may be split into components.
    bool partitionable() const noexcept { return true; }
    // Takes the component's nodes into this partition's lists; a dormant
    // geometry stays dormant.
    void consume(const KSV3_proto_graph& component);
    // Takes over every node of other, which is left empty.
    void consume(KSV3_partition& other);
    // Erases every node; the partition is raw again.
    void erase_all();

    // Counted enquiry of the host's geometry nodes: writes at most count of
    // them and their application pointers into the arrays that are not null,
    // answers how many there are.
    std::int32_t list_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const;
    // The same for the dimension nodes; with host_only, only those the host added.
    std::int32_t list_d_nodes(std::int32_t count, KSV3_d_node** nodes, void** pointers, bool host_only) const;
    // Shuffles the order of the node lists (a debugging aid); with
    // swap_creation_numbers the nodes also trade creation numbers.
    void shuffle_lists(bool swap_creation_numbers);
    // Gives a model rebuilt from a debug transmit the node order and
    // creation numbers that the transmitting behaviour version produced
    // (the ordering indices are the nodes' scratch integers), then clears
    // the indices. The flag is not used.
    void process_debug_receive(std::int32_t version, bool flag);

    // --- undo toggles: swap the current results with the start copies, or
    // with the intermediate ones, and the partition's status with them.
    void toggle_with_start();
    void toggle_with_inter();
    void toggle_statuses(KSV3_undo_mode mode);

    // --- output to the host
    // Transforms, then statuses of every geometry, then of every dimension,
    // equation and r node, told to the host with the undo mode; nothing while
    // the solve serves the assembly-constraint client. Then the transform
    // switch goes back to 0.
    void output(KSV3_undo_mode mode);
    // The status part of output alone.
    void output_statuses(KSV3_undo_mode mode);
    // Every moved geometry's transform told to the host and counted into the
    // output transform signature; the globals then need no transform.
    const KSV3_transform_signature& output_transforms();
    // Every spline the host gave tells the host its spline status.
    void output_spline_statuses();
    // Every spline swaps its data with the copy kept for the kind (0 the
    // start, 1 the intermediate state).
    void swap_spline_data(std::int32_t kind);
    void record_previous_output_statuses();
    // Restores the pruned dimensions too, which recording leaves out.
    void restore_previous_output_statuses();
    // Reads the host's geometry afresh into the node caches (not in
    // rollback mode); answers whether any changed. turn_off_locking first
    // unlocks every cache. Nothing when the system's cache update is off.
    bool update_cache(bool report_change, bool second, bool turn_off_locking);
    void turn_off_all_cache_locking();
    // Caches may not be locked while the partition is initialised or raw.
    bool cache_locking_disabled() const noexcept { return initialised() || raw(); }
    KSV3_cache_update_status get_cache_update_status() const noexcept { return m_cache_update_status; }
    void set_cache_update_status(KSV3_cache_update_status status) noexcept { m_cache_update_status = status; }
    // --- satisfaction
    // Tests every user dimension against the host's current geometry; the
    // unsatisfied go onto unsatisfied (without it the first one ends the test),
    // dimensions between rigid geometry onto between_rigid untested when it is
    // given. With recompute the caches are refreshed first. True when all hold.
    bool model_satisfied(KSV3_v_node_stack* unsatisfied, KSV3_v_node_stack* between_rigid,
                         KSV3_v_node_stack* recompute);
    // Refreshes the caches for a satisfaction test; with all_lists the ignored
    // dimensions, equations and r nodes take part and are ignored again after.
    void model_satisfied_update_cache(bool all_lists);
    // The coarsest resolutions the partition's geometry still allows: the
    // model size and a full turn, lowered to every radius (linear) and cone
    // half angle or circular pattern value (angular) it holds.
    void maximum_resolutions(double* linear, double* angular);
    // The resolutions at which every dimension, r node and equation of a
    // preprocessed partition holds: the worst deviations go into residual;
    // FAILED when they are too large to allow any, ERROR when an unsatisfied
    // node tells no deviation.
    KSV3_satisfied_resolutions_return find_satisfied_resolutions(KSV3_residual* residual);
    // Every geometry's transforms back to identity.
    void reset_all_transforms();
    // Every geometry of the unknown, resolved and unresolved lists at identity.
    void reset_transforms();
    // The solved geometry and the dimensions condensed into one record.
    KSV3_checksum_data checksum() const;
    // Counts of the geometry (resolved, unresolved, unknown) and of the
    // dimensions, r nodes and equations by the status the host was told.
    KSV3_g_signature_data g_signature() const;
    KSV3_d_signature_data d_signature() const;
    // What the last output reported.
    const KSV3_transform_signature& output_transform_signature() const noexcept { return m_output_transform_signature; }
    // --- constraint balance
    const KSV3_constraint_count& balance() const noexcept { return m_balance; }
    // Freedoms of the waiting geometry counted afresh, constraints not yet counted.
    void recount_constraint_balance();
    void add_freedoms(std::int32_t n) noexcept { m_balance.freedoms += n; }
    void set_counted_constraints(std::int32_t n) noexcept { m_balance.constraints = n; }
    void set_rigid_balance(std::int32_t n) noexcept { m_balance.rigid_balance = n; }
    // The freedoms, freedoms less constraints, and the rigid balance; not
    // evaluated (all 0) unless the partition is computed, undone or at
    // previous; incomplete while the constraints are not counted.
    KSV3_consbal_status constraint_balance(std::int32_t* freedoms, std::int32_t* difference,
                                           std::int32_t* rigid) const;
    // Writes the singularity, subdiagram and node counts of the last solve.
    void update_solve_signature();
    const solve_signature_record& solve_signature() const noexcept { return m_solve_signature; }

    // --- wild box: the size beyond which a move counts as wild
    double wild_box_size() const noexcept { return 10.0 * m_wild_box.size(); }
    double near_wild_box_size() const noexcept { return m_wild_box.size(); }
    // The box round the partition's geometry, filled at the start of a solve.
    KSV3_geometry_box& geometry_box() noexcept { return *m_geometry_box; }
    // The wild box from the geometry box.
    void set_wild_box();
    // Widens the wild box to what box would set, never narrowing it.
    void expand_wild_box(const KSV3_geometry_box& box);
    // The linear resolution for jiggling: with parametric curves in a model
    // much smaller than its size, scaled down to a hundred times the
    // geometry box; otherwise the linear resolution.
    double get_tmp_resabs_for_huge_box() const;
    // Clears the solve signature: 8 and zeros.
    void reset_solve_signature() noexcept { m_solve_signature = solve_signature_record{8}; }
    // Clears the entries a normal computation writes afresh (1, 2, 4, 6, 10, 11).
    void reset_solve_signature_for_computation() noexcept;
    // Counts one more event in counter (1 to 19; entry 0 is the fixed 8).
    void count_in_solve_signature(std::size_t counter) noexcept { ++m_solve_signature[counter]; }
    // The evaluation is incremental.
    bool incremental() const noexcept { return has(incremental_bit); }

    // --- solve forwarding: each request runs on a fresh solver
    void set_solver_factory(const KSV3_i_solver_factory* factory) noexcept { m_solver_factory = factory; }
    std::unique_ptr<KSV3_solver> new_solver();
    void evaluate(KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes);
    KSV3_solve_type re_evaluate(bool jiggle, KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes);
    KSV3_solve_type next_re_evaluate_type(int count, KSV3_basic_g_node** nodes, KSV3_evaluate_mode mode);
    KSV3_m_and_e_outcome move_and_evaluate(int count, KSV3_basic_g_node** nodes, KSV3_move_eval_mode mode,
                                           KSV3_m_and_e_outcome* outcomes);
    void undo_evaluation(KSV3_undo_mode mode);
    // Prepares and preprocesses without resolving.
    void preprocess();

    // --- positions before snapping: the resolved geometry first, then the
    // dimensions, so that the dimensions see the geometry already moved.
    void store_pre_snap_position();
    void impose_snapping_pre_solve_position();

    // --- transform substitutions: geometry regenerated during a computation
    // stands for its original. find answers the latest substitute whose
    // original is node, else node itself.
    void add_transform_substitution(KSV3_g_node* node);
    KSV3_g_node* find_transform_substitute(KSV3_g_node* node) const;
    void clear_transform_substitutions() noexcept { m_transform_substitutions.clear(); }

    // The record that biases the free end points of curve-shape call-back
    // splines; null until the partition's set-up makes it.
    KSV3_csc_spline_freedoms* csc_spline_freedoms() const noexcept { return m_csc_spline_freedoms; }

    // The partition's cache of reference lists by node kind; made with the
    // partition and deleted with it.
    KSV3_cached_data* cached_data() const noexcept { return m_cached_data.get(); }

private:
    bool has(std::uint32_t bit) const noexcept { return (m_evaluate_state & bit) != 0; }
    void set_bit(std::uint32_t bit, bool on) noexcept
    {
        m_evaluate_state = on ? (m_evaluate_state | bit) : (m_evaluate_state & ~bit);
    }

    std::unique_ptr<KSV3_ksv3_globals> m_own_globals;             // null when on someone else's
    KSV3_ksv3_globals* m_globals;                                  // not owned
    KSV3_graph* m_graph = nullptr;                                 // not owned; null outside a graph
    std::int32_t m_tag;
    KSV3_i_idimsys_abort_controller* m_abort_controller = nullptr; // the one in use; may be null
    const KSV3_i_current_solver_stage* m_solver_stage = nullptr;   // not owned; may be null
    KSV3_globals_solver_stage m_current_solver_stage;
    std::unique_ptr<KSV3_event_timer> m_event_timer;
    KSV3_cache_update_status m_cache_update_status = 0;
    KSV3_csc_spline_freedoms* m_csc_spline_freedoms = nullptr; // nothing makes it yet
    // The controller a partition of a host's graph makes for itself on the
    // host's abort call-backs; null on bare globals.
    std::unique_ptr<KSV3_abort_controller_factory> m_abort_controller_factory;
    std::unique_ptr<KSV3_i_idimsys_abort_controller> m_own_abort_controller;
    solve_signature_record m_solve_signature{8};
    KSV3_transform_signature m_output_transform_signature;
    KSV3_constraint_count m_balance;
    const KSV3_i_solver_factory* m_solver_factory = nullptr;       // not owned; null: the plain factory
    KSV3_ds_status m_status = KSV3_DS_RAW;
    KSV3_eval_type m_evaluation_type = KSV3_EVAL_FULL;
    KSV3_evaluate_mode m_last_evaluate_mode = KSV3_EVALUATE_STANDARD;
    std::uint32_t m_evaluate_state = 0;
    bool m_ever_evaluated = false;
    bool m_was_undone = false;
    bool m_do_jiggled_compute = false;
    bool m_jiggled_dimensions_compute_completed = false;
    bool m_transform_classes_calculated = false;
    bool m_overdefined = false;
    bool m_overdefined_found = false;
    bool m_last_solve_was_aborted = false;
    KSV3_backdoor_user_aborted_call_log m_call_log;
    std::int32_t m_active_bonds = 0;
    std::int32_t m_reason_for_exit = 0;
    std::int32_t m_degree_of_singularity = 0;
    std::int32_t m_degree_of_unexcited_singularity = 0;
    std::int32_t m_n_not_resolvable_subdiagrams = 0;
    std::int32_t m_max_equal_size_class = 0;
    std::int32_t m_number_of_bounded_dims = 0;
    KSV3_wild_box m_wild_box;
    std::unique_ptr<KSV3_geometry_box> m_geometry_box;
    std::unique_ptr<KSV3_perpendicular_table> m_perpendicular_table;
    KSV3_v_node_list m_dimension_list;
    KSV3_v_node_list m_info_dimension_list;
    KSV3_v_node_list m_ignore_dimension_list;
    KSV3_v_node_list m_pruned_dimension_list;
    KSV3_v_node_list m_dormant_d_list;
    KSV3_v_node_list m_equation_list;
    KSV3_v_node_list m_dormant_e_list;
    KSV3_v_node_list m_radius_list;
    KSV3_v_node_list m_dormant_r_list;
    KSV3_g_node_list m_unknown_list;
    KSV3_g_node_list m_resolved_list;
    KSV3_g_node_list m_unresolved_list;
    KSV3_g_node_list m_unresolvable_list;
    KSV3_g_node_list m_ignore_list;
    KSV3_g_node_list m_dormant_list;
    KSV3_g_node_list m_level_res_list{"level_res_list", this};
    KSV3_delayed_resolve_list m_failed_until_drag_release{"delayed_resolve"};
    KSV3_resolve_node_list m_level_0_list{"level_0_list", this};
    KSV3_resolve_node_list m_level_1_list{"level_1_list", this};
    KSV3_resolve_node_list m_level_2_list{"level_2_list", this};
    KSV3_resolve_node_list m_level_biased_list{"level_biased_list", this};
    KSV3_resolve_node_list m_level_undes_list{"level_undes_list", this};
    KSV3_bias_heap m_bias_heap;
    std::array<KSV3_resolve_node_heap*, 4> m_level_heaps{}; // not owned
    KSV3_resolvable_node_sorter m_sorter{m_globals, this};
    bool m_smallest_strong_unresolved_bias_valid = false;
    bool m_post_last_unfix = false;
    bool m_free_geometries = false;
    KSV3_g_node_list* m_g_temp_list = nullptr; // not owned
    std::vector<KSV3_g_node*> m_transform_substitutions; // not owned; latest last
    std::unique_ptr<KSV3_cached_data> m_cached_data;
    std::unique_ptr<KSV3_od_region_list> m_od_regions;
    std::unique_ptr<KSV3_i_dof_calculator> m_dof_calculator;
};
