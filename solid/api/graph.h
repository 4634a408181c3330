#pragma once
// KSV3_graph: the constraint graph of one dimension system. It owns the
// graph's partitions, each solved on its own with its own node
// lists and state, answers the graph's questions by asking every partition
// and combining the answers, splits itself into partitions before an
// evaluation when partitioning is switched on and merges them again when the
// model changes, and erases everything on request.

#include "numeric/managed_ptr.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/signatures.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class KSV3_od_region;
class KSV3_base_frustum;
class KSV3_checksum_data;
class KSV3_basic_g_node;
class KSV3_d_node;
class KSV3_e_node;
class KSV3_graph_api;
class KSV3_i_evaluate_strategy;
class KSV3_idimension_system;
class KSV3_ksv3_master_globals;
class KSV3_p_node;
class KSV3_p3_mode_keeper;
class KSV3_partition;
class KSV3_r_node;
class KSV3_residual;
class KSV3_set_g_node;
class KSV3_v_node;
class KSV3_variable_g_node;
struct KSV3_solve_signature_values;

using KSV3_v_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_v_node*, 4>;
using KSV3_partition_share = Tarvo::ksv3::utility::v1::managed_ptr<KSV3_partition>;

// Which components of a split share a partition: components at least
// minimum in size get one of their own, in order; the small ones, last
// first, are grouped until a group's size exceeds minimum. One list of
// component indices per partition, in the order partitions are given out
// (the first keeps the working partition), each opened by the component
// that opened its partition.
std::vector<std::vector<std::size_t>> KSV3_group_components(const std::vector<std::int32_t>& sizes,
                                                            std::int32_t minimum);

class KSV3_graph {
public:
    // One partition, sharing the master's partition globals, numbered 0.
    KSV3_graph(KSV3_ksv3_master_globals& master, const char* name);
    KSV3_graph(const KSV3_graph&) = delete;
    KSV3_graph& operator=(const KSV3_graph&) = delete;
    virtual ~KSV3_graph();

    const char* name() const noexcept { return m_name; }
    KSV3_ksv3_master_globals& master_globals() const noexcept { return m_master; }
    KSV3_idimension_system* idim_sys() const;
    KSV3_graph_api* graph_api() const;

    // The first partition: before partitioning the only one.
    KSV3_partition* unique_partition() const { return m_partitions.front().get(); }
    KSV3_partition* default_application_working_partition() const { return unique_partition(); }
    // Under the normal transforms (the previous status kept as the last
    // one), the working partition's positions before snapping are stored;
    // and imposed again.
    void store_pre_snap_position();
    void impose_snapping_pre_solve_position();
    std::int32_t n_partitions() const noexcept { return static_cast<std::int32_t>(m_partitions.size()); }
    const std::vector<KSV3_partition_share>& partitions() const noexcept { return m_partitions; }

    // --- splitting and merging ------------------------------------------------------
    // Splits the working partition into partitions of connected components
    // when partitioning is on; the graph counts as partitioned afterwards.
    void create_partitions();
    // Merges every partition back into the first.
    void collapse_partitions();
    void disable_partitioning_until_next_full_evaluate() noexcept;
    void enable_partitioning() noexcept { m_partitioning_disabled = false; }
    bool partitioned() const noexcept { return m_partitioned; }
    void mark_as_partitioned() noexcept { m_partitioned = true; }
    void unmark_as_partitioned() noexcept { m_partitioned = false; }
    bool partitioning_disabled() const noexcept { return m_partitioning_disabled; }

    // --- the graph's state, combined over its partitions -----------------------------------
    // Clears the pinned nodes, then initialises every partition.
    void initialise(bool force);
    bool raw() const;
    bool half_cocked() const;
    bool initialised() const;
    bool prepared() const;
    bool pre_processed() const;
    bool resolved() const;
    bool computed() const;
    bool drag_computed() const;
    bool undone() const;
    // Every partition was undone when its last evaluation began.
    bool was_undone() const;
    bool drag_undone() const;
    bool at_previous() const;
    bool resolved_or_better() const;
    bool ever_evaluated() const;
    bool do_jiggled_compute() const;
    bool dragging() const;
    bool move_and_eval_type() const;
    bool partial_or_re_evaluation() const;
    bool first_compute() const;
    bool full_drag_evaluate() const;
    bool full_evaluate() const;
    bool partial_evaluate() const;
    bool early_ksv_termination() const;
    bool overdefined() const;
    bool transform_classes_calculated() const;
    bool last_solve_was_aborted() const;
    // 0 unless some partition stopped early: 2 wins over 1.
    std::int32_t reason_for_exit() const;
    // The worst of the partitions' worst statuses, solved (11) when all are.
    std::int32_t worst_status() const;
    // Every partition tests its dimensions (see KSV3_partition::model_satisfied),
    // even after one answered false; true when all did.
    bool model_satisfied(KSV3_v_node_stack* unsatisfied, KSV3_v_node_stack* between_rigid,
                         KSV3_v_node_stack* recompute) const;
    // The coarsest resolutions the partitions of evaluated allow: from this
    // graph's model size and a full turn, lowered to each partition's answer.
    void maximum_resolutions(const KSV3_graph& evaluated, double* linear, double* angular) const;
    // Each partition of evaluated, in order, measures into residual how far
    // its constraints are from holding; the first failing answer is the answer.
    KSV3_satisfied_resolutions_return get_residual(KSV3_graph& evaluated, KSV3_residual& residual);
    // Resolutions (linear, model size) at which the model counts as
    // satisfied: raised from the current ones for up to five rounds by what
    // the residuals demand. The resolutions in force are back on return.
    KSV3_satisfied_resolutions_return
    satisfied_resolutions(const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy>& strategy,
                          double* linear, double* size);
    // Sums over the partitions.
    std::int32_t n_not_resolvable_subdiagrams() const;
    std::int32_t degree_of_singularity() const;
    std::int32_t degree_of_unexcited_singularity() const;
    std::int32_t number_of_bounded_dims() const;
    // Caches may not be locked while the graph is initialised or raw.
    bool cache_locking_disabled() const { return initialised() || raw(); }
    // The node lies in one of the graph's partitions.
    bool contains(const KSV3_basic_g_node* node) const;

    // Every node goes; destroying also releases the partitions, otherwise one
    // empty partition remains.
    void erase_all(bool destroying);

    // --- p3 mode -----------------------------------------------------------------------
    // Both initialise the system first. Activating makes a fixed world set
    // and moves every free geometry of the working partition into it;
    // deactivating moves them out and erases the world set.
    void activate_p3_mode();
    void deactivate_p3_mode();
    // The p3 mode's world set; null while the mode is off.
    KSV3_set_g_node* world_set() const;

    // A new node in the working partition for the host's geometry of the
    // internal type, made dormant when the host asks; null for a kind the
    // graph cannot hold.
    KSV3_basic_g_node* add_application_g_node(std::int32_t type, void* application, KSV3_base_frustum* frustum);

    // Counted enquiry over the partitions in order: each fills what is left
    // of the capacity; the answer is the total, so a capacity of 0 with null
    // arrays asks for the size.
    std::int32_t list_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const;
    std::int32_t list_d_nodes(std::int32_t count, KSV3_d_node** nodes, void** pointers, bool host_only) const;
    std::int32_t list_e_nodes(std::int32_t count, KSV3_e_node** nodes, void** pointers) const;
    std::int32_t list_r_nodes(std::int32_t count, KSV3_r_node** nodes, void** pointers) const;
    std::int32_t list_v_nodes(std::int32_t count, KSV3_variable_g_node** nodes, void** pointers) const;
    std::int32_t list_p_nodes(std::int32_t count, KSV3_p_node** nodes, void** pointers) const;
    std::int32_t list_passive_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const;
    // The host's nodes with a user bias of a kind in mask (1 strong, 2 weak).
    std::int32_t list_biased_g_nodes(std::int32_t mask, std::int32_t count, KSV3_basic_g_node** nodes,
                                     void** pointers) const;
    std::int32_t list_biased_p_nodes(std::int32_t mask, std::int32_t count, KSV3_p_node** nodes, void** pointers) const;
    std::int32_t list_biased_v_nodes(std::int32_t mask, std::int32_t count, KSV3_variable_g_node** nodes,
                                     void** pointers) const;
    // Initialises the graph, then every partition clears the user biases of
    // the kinds in mask on its unknown nodes.
    void remove_all_solving_biases(std::int32_t mask);

    // --- evaluating -------------------------------------------------------------------
    // Runs one evaluation: the strategy prepares the graph, every partition
    // is evaluated (as host-run tasks when multithreading of partitions is
    // on and there are two or more), the strategy concludes.
    void evaluate(const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy>& strategy);
    // Evaluates every partition of to_evaluate with the strategy.
    void do_evaluate(const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy>& strategy,
                     KSV3_graph& to_evaluate);
    // Takes the last evaluation back and tells the host; nothing for a graph
    // never evaluated, raw or half-cocked, nor when it is undone already.
    void undo_evaluation(KSV3_undo_mode mode);
    // Sends the statuses of the last evaluation (or undo) to the host.
    void output(KSV3_undo_mode mode);
    void reset_abort_statistics();
    void reset_abort_controller();
    // Every partition's abort controller takes the multiplier (it governs
    // the last-chance controllers made afterwards).
    void set_last_chance_threshold_multiplier(std::int32_t multiplier);
    // Every partition's abort behaviour (0 to 3), read when its last-chance
    // controllers are made.
    void set_abort_behaviour(std::int32_t behaviour);
    // Every partition takes a fresh controller from its factory (when the
    // assembly's classic solving starts or ends).
    void update_abort_controller();
    // Every partition makes a fresh factory and controller.
    void allocate_abort_controller_factory();
    // The partitions' balances added up: not evaluated as soon as one is,
    // incomplete once one is; the rigid balance goes to the third output
    // when a sum is non-zero (for an incomplete balance, the first).
    KSV3_consbal_status constraint_balance(std::int32_t* freedoms, std::int32_t* difference, std::int32_t* rigid) const;
    // Keeps the rigid constraint balance of the whole graph. Least form: the
    // partitions' own rigid balances added up.
    void calculate_rigid_constraint_balance();
    // The over-defined regions of all partitions added up.
    std::int32_t n_overdefined_regions() const;
    // The region at the index counted over the partitions in vector order; null beyond the last.
    const KSV3_od_region* overdefined_region(std::int32_t index) const;
    // Whether the pointer is one of the partitions' regions.
    bool holds_overdefined_region(const void* region) const;
    std::int32_t rigid_constraint_balance() const noexcept { return m_rigid_constraint_balance; }
    // The twenty counters of the last solve: 8 first, the partitions'
    // counters combined, the tasks the host ran last.
    KSV3_solve_signature_values solve_signature() const;
    // The partitions' records combined, partitions in order.
    KSV3_checksum_data checksum() const;
    KSV3_g_signature_data g_signature() const;
    KSV3_d_signature_data d_signature() const;
    // The transforms every partition told the host, rebuilt on each call.
    const KSV3_transform_signature& output_transforms();
    // Each formatter writes "<prefix> <tag>: <value>" into the graph's own
    // line, cut to its length, and answers it; the forms without arguments
    // answer the line last written (empty before the first).
    const char* checksum_string(const char* prefix, const char* value);
    const char* g_signature_string(const char* prefix, const char* value);
    const char* g_signature_string() const noexcept { return m_g_signature_line.data(); }
    const char* d_signature_string(const char* prefix, const char* value);
    const char* d_signature_string() const noexcept { return m_d_signature_line.data(); }
    const char* solve_signature_string(const char* prefix, const char* value);
    const char* solve_signature_string() const noexcept { return m_solve_signature_line.data(); }
    const char* transformation_achieved_signature_string(const char* prefix, const char* value);
    const char* transformation_achieved_signature_string() const noexcept
    {
        return m_transformation_achieved_line.data();
    }
    const char* checksum_string() const noexcept { return m_checksum_line.data(); }

    // What a re-evaluation would be, partition by partition until one would be full.
    KSV3_solve_type next_re_evaluate_type(std::int32_t count, KSV3_basic_g_node* const* nodes, KSV3_evaluate_mode mode);

    // --- pinned nodes of a drag ------------------------------------------------------
    void store_pinned_nodes(const std::vector<KSV3_basic_g_node*>& nodes) { m_pinned = nodes; }
    // The same nodes in the same order.
    bool pinned_nodes_equivalent_to(const std::vector<KSV3_basic_g_node*>& nodes) const { return m_pinned == nodes; }
    void clear_pinned_nodes() noexcept { m_pinned.clear(); }

    // Counts one task the host ran through the single-task entry, under the
    // process-wide single-task lock: host threads run tasks at once.
    void running_a_single_task();
    std::int32_t single_task_count() const noexcept { return m_single_task_count; }
    void reset_single_task_count() noexcept { m_single_task_count = 0; }

    // --- moves of move-and-evaluate --------------------------------------------------
    // Records on each node the host's move: its transform and the change of
    // a radius-like value (by changes, or the transform when given and
    // internal freedom 0 when values are). False for a node that is not
    // geometry, a missing transform, a radius-like value below resabs or a
    // value change the geometry does not offer; nodes handled before keep
    // their records and moved marks for the conclusion.
    bool setup_for_move_and_evaluate(int count, KSV3_basic_g_node* const* nodes,
                                     const double (*const* transforms)[4][4], const double* values,
                                     const KSV3_move_eval_change* changes);
    // Drops the nodes' move records, then every moved mark.
    void conclude_for_move_and_evaluate(int count, KSV3_basic_g_node* const* nodes);

    // Geometry nodes a pinned drag keeps fixed and nodes moved by
    // move-and-evaluate.
    std::vector<KSV3_basic_g_node*>& pinned_nodes() noexcept { return m_pinned; }
    std::vector<KSV3_basic_g_node*>& moved_nodes() noexcept { return m_moved; }

private:
    // Partitioning is switched off for now or in the user settings.
    bool partitioning_blocked() const;
    void do_undo_evaluation(KSV3_undo_mode mode);
    // The pieces of output: the solve signature to the host's function, the
    // transforms through the internal dimension system's output target, and
    // every partition's statuses.
    void output_solve_signature();
    void output_transform_signature(const KSV3_transform_signature& signature);
    void output_statuses(KSV3_undo_mode mode);
    // Runs the resolution search (see KSV3_resolution_search) and keeps its
    // answer as the find-resolutions return.
    std::int32_t find_resolutions(const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy>& strategy,
                                  KSV3_graph& to_evaluate, bool may_move_down);
    // Steps of a collapse that a full erase shares.
    void merge_partitions();
    // Clears the moved mark of every moved node and forgets them.
    void clear_moved_nodes();
    template <class Test> bool all(Test test) const;
    template <class Test> bool any(Test test) const;
    template <class Count> std::int32_t sum(Count count) const;
    // Runs a partition's counted enquiry over every partition in turn.
    template <class Node, class List>
    std::int32_t concatenate(std::int32_t count, Node** nodes, void** pointers, List list) const;

    KSV3_ksv3_master_globals& m_master;
    const char* m_name; // not owned
    std::vector<KSV3_partition_share> m_partitions;
    std::unique_ptr<KSV3_p3_mode_keeper> m_p3_mode_keeper;
    std::vector<KSV3_basic_g_node*> m_pinned; // not owned
    std::vector<KSV3_basic_g_node*> m_moved;  // not owned
    std::int32_t m_single_task_count = 0;     // changed under the single-task lock
    KSV3_transform_signature m_transform_signature;
    std::int32_t m_rigid_constraint_balance = 0;
    std::array<char, 300> m_checksum_line{};
    std::array<char, 300> m_g_signature_line{};
    std::array<char, 300> m_d_signature_line{};
    std::array<char, 400> m_solve_signature_line{};
    std::array<char, 300> m_transformation_achieved_line{};
    bool m_partitioned = false;
    bool m_partitioning_disabled = false;
};
