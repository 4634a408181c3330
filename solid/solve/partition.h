#pragma once
// KSV3_partition: one independently solved part of a 3D constraint graph.
// This holds what graph nodes and the graph ask of their partition: its
// globals, its evaluation state, the evaluation phase bits, the over-defined
// marker with the abort controller told about it, the count of active bonds
// and its node lists. The solve stages that move a partition beyond the
// initialised state belong to the evaluation driver and join it as they land.

#include "solid/graph/v_node_list.h"

#include <cstdint>
#include <memory>

class KSV3_basic_g_node;
class KSV3_d_node;
class KSV3_graph;
struct KSV3_proto_graph;
class KSV3_i_current_solver_stage;
class KSV3_i_idimsys_abort_controller;
class KSV3_ksv3_globals;
class KSV3_ksv3_master_globals;

// How far a partition's evaluation has gone.
enum KSV3_partition_status : std::int32_t {
    KSV3_PARTITION_RAW = 0,
    KSV3_PARTITION_HALF_COCKED = 1,
    KSV3_PARTITION_INITIALISED = 2,
    KSV3_PARTITION_PREPARED = 3,
    KSV3_PARTITION_PRE_PROCESSED = 4,
    KSV3_PARTITION_RESOLVED = 5,
    KSV3_PARTITION_COMPUTED = 6,
    KSV3_PARTITION_DRAG_COMPUTED = 7,
    KSV3_PARTITION_UNDONE = 8,
    KSV3_PARTITION_DRAG_UNDONE = 9,
    KSV3_PARTITION_AT_PREVIOUS = 10
};

class KSV3_partition {
public:
    // Bits of the partition's flag word.
    static constexpr std::uint32_t in_preprocessing_bit = 1u << 0;
    static constexpr std::uint32_t graphs_numbered_bit = 1u << 1;
    static constexpr std::uint32_t in_resolving_bit = 1u << 12;

    // On globals someone else owns.
    explicit KSV3_partition(KSV3_ksv3_globals* globals) noexcept;
    // A partition of graph with globals of its own: sharing the master's
    // partition-level globals (share) or a copy of them numbered number.
    KSV3_partition(KSV3_ksv3_master_globals& master, KSV3_graph* graph, bool share, std::int32_t number);
    KSV3_partition(const KSV3_partition&) = delete;
    KSV3_partition& operator=(const KSV3_partition&) = delete;
    // Erases the nodes of its lists, dimensions before geometry.
    ~KSV3_partition();

    KSV3_ksv3_globals* globals() const noexcept { return m_globals; }
    KSV3_graph* graph() const noexcept { return m_graph; }
    std::int32_t graph_number() const noexcept { return m_graph_number; }
    void set_graph_number(std::int32_t number) noexcept { m_graph_number = number; }

    // --- evaluation state ----------------------------------------------------------
    KSV3_partition_status status() const noexcept { return m_status; }
    void mark_raw() noexcept { m_status = KSV3_PARTITION_RAW; }
    void mark_half_cocked() noexcept { m_status = KSV3_PARTITION_HALF_COCKED; }
    void mark_prepared() noexcept { m_status = KSV3_PARTITION_PREPARED; }
    void mark_pre_processed() noexcept { m_status = KSV3_PARTITION_PRE_PROCESSED; }
    void mark_resolved() noexcept { m_status = KSV3_PARTITION_RESOLVED; }
    void mark_computed() noexcept { m_status = KSV3_PARTITION_COMPUTED; }
    void mark_drag_computed() noexcept { m_status = KSV3_PARTITION_DRAG_COMPUTED; }
    void mark_undone() noexcept { m_status = KSV3_PARTITION_UNDONE; }
    void mark_drag_undone() noexcept { m_status = KSV3_PARTITION_DRAG_UNDONE; }
    void mark_at_previous() noexcept { m_status = KSV3_PARTITION_AT_PREVIOUS; }
    bool raw() const noexcept { return m_status == KSV3_PARTITION_RAW; }
    bool half_cocked() const noexcept { return m_status == KSV3_PARTITION_HALF_COCKED; }
    bool initialised() const noexcept { return m_status == KSV3_PARTITION_INITIALISED; }
    bool prepared() const noexcept { return m_status == KSV3_PARTITION_PREPARED; }
    bool pre_processed() const noexcept { return m_status == KSV3_PARTITION_PRE_PROCESSED; }
    bool resolved() const noexcept { return m_status == KSV3_PARTITION_RESOLVED; }
    bool computed() const noexcept { return m_status == KSV3_PARTITION_COMPUTED; }
    bool drag_computed() const noexcept { return m_status == KSV3_PARTITION_DRAG_COMPUTED; }
    bool undone() const noexcept { return m_status == KSV3_PARTITION_UNDONE; }
    bool drag_undone() const noexcept { return m_status == KSV3_PARTITION_DRAG_UNDONE; }
    bool at_previous() const noexcept { return m_status == KSV3_PARTITION_AT_PREVIOUS; }
    bool resolved_or_better() const noexcept { return m_status >= KSV3_PARTITION_RESOLVED; }
    bool ever_evaluated() const noexcept { return m_ever_evaluated; }
    void mark_as_ever_evaluated() noexcept { m_ever_evaluated = true; }

    // The kind of the evaluation under way or last run: 0 full evaluate, 1
    // and 3 partial or re-evaluation (3 partial), 4 full drag, 5 drag, 6
    // move and evaluate.
    std::int32_t evaluation_type() const noexcept { return m_evaluation_type; }
    void set_evaluation_type(std::int32_t type) noexcept { m_evaluation_type = type; }
    bool full_evaluate() const noexcept { return m_evaluation_type == 0; }
    bool partial_or_re_evaluation() const noexcept { return m_evaluation_type == 1 || m_evaluation_type == 3; }
    bool partial_evaluate() const noexcept { return m_evaluation_type == 3; }
    bool full_drag_evaluate() const noexcept { return m_evaluation_type == 4; }
    bool dragging() const noexcept { return m_evaluation_type == 4 || m_evaluation_type == 5; }
    bool first_compute() const noexcept { return m_evaluation_type == 0 || m_evaluation_type == 4; }
    bool move_and_eval_type() const noexcept { return m_evaluation_type == 6; }

    // Why the last evaluation stopped early (0 it did not).
    std::int32_t reason_for_exit() const noexcept { return m_reason_for_exit; }
    void set_reason_for_exit(std::int32_t reason) noexcept { m_reason_for_exit = reason; }
    bool early_ksv_termination() const noexcept { return m_reason_for_exit != 0; }
    bool overdefined() const noexcept { return m_overdefined; }
    void mark_overdefined(bool on) noexcept { m_overdefined = on; }
    bool do_jiggled_compute() const noexcept { return m_do_jiggled_compute; }
    void set_do_jiggled_compute(bool on) noexcept { m_do_jiggled_compute = on; }
    bool transform_classes_calculated() const noexcept { return m_transform_classes_calculated; }
    void mark_transform_classes_calculated() noexcept { m_transform_classes_calculated = true; }
    void unmark_transform_classes_calculated() noexcept { m_transform_classes_calculated = false; }
    bool last_solve_was_aborted() const noexcept { return m_last_solve_was_aborted; }
    void set_last_solve_was_aborted(bool on) noexcept { m_last_solve_was_aborted = on; }

    // Counters of the last solve.
    std::int32_t degree_of_singularity() const noexcept { return m_degree_of_singularity; }
    void add_to_degree_of_singularity(std::int32_t n) noexcept { m_degree_of_singularity += n; }
    std::int32_t degree_of_unexcited_singularity() const noexcept { return m_degree_of_unexcited_singularity; }
    void add_to_unexcited_degree_of_singularity(std::int32_t n) noexcept { m_degree_of_unexcited_singularity += n; }
    std::int32_t number_of_bounded_dims() const noexcept { return m_number_of_bounded_dims; }
    void increment_bounded_dims() noexcept { ++m_number_of_bounded_dims; }
    void decrement_bounded_dims() noexcept { --m_number_of_bounded_dims; }
    std::int32_t n_not_resolvable_subdiagrams() const noexcept { return m_n_not_resolvable_subdiagrams; }
    void increment_not_resolvable_subdiagrams() noexcept { ++m_n_not_resolvable_subdiagrams; }

    // The worst status the host sees of the partition's dimensions, from solved (11) down.
    std::int32_t worst_status() const;
    // Back to the unevaluated state: every geometry node returns to its
    // start-of-solve state and the partition is initialised. force does so
    // also when the partition is initialised already.
    void initialise(bool force);

    // --- splitting and merging ---------------------------------------------------------
    // Geometry and dimension nodes the partition holds.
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
    // Shuffles the order of the node lists (a debugging aid); with
    // swap_creation_numbers the nodes also trade creation numbers.
    void shuffle_lists(bool swap_creation_numbers);
    // The same for the dimension nodes; with host_only, only those the host added.
    std::int32_t list_d_nodes(std::int32_t count, KSV3_d_node** nodes, void** pointers, bool host_only) const;

    bool in_preprocessing() const noexcept { return (m_flags & in_preprocessing_bit) != 0; }
    bool in_resolving() const noexcept { return (m_flags & in_resolving_bit) != 0; }
    void set_in_preprocessing(bool on) noexcept { set_bit(in_preprocessing_bit, on); }
    // Geometry nodes take graph numbers only while this is set.
    bool graph_partitions_are_numbered() const noexcept { return (m_flags & graphs_numbered_bit) != 0; }
    void set_graph_partitions_are_numbered(bool on) noexcept { set_bit(graphs_numbered_bit, on); }
    void set_in_resolving(bool on) noexcept { set_bit(in_resolving_bit, on); }

    // Marks that preprocessing met an over-defined node and tells the abort
    // controller, which may decide to end preprocessing early.
    void found_overdefined();
    bool overdefined_found() const noexcept { return m_overdefined_found; }
    KSV3_i_idimsys_abort_controller* abort_controller() const noexcept { return m_abort_controller; }
    void set_abort_controller(KSV3_i_idimsys_abort_controller* controller) noexcept { m_abort_controller = controller; }

    // The stage of the solver running on the partition; null when none runs.
    const KSV3_i_current_solver_stage* solver_stage() const noexcept { return m_solver_stage; }
    void set_solver_stage(const KSV3_i_current_solver_stage* stage) noexcept { m_solver_stage = stage; }

    // Geometry nodes waiting to be placed, and those taken out of the solve.
    KSV3_g_node_list* unknown_list() noexcept { return &m_unknown_list; }
    KSV3_g_node_list* dormant_list() noexcept { return &m_dormant_list; }
    KSV3_v_node_list* dimension_list() noexcept { return &m_dimension_list; }
    // Dimensions kept for information only, and those taken out of the solve.
    KSV3_v_node_list* info_dimension_list() noexcept { return &m_info_dimension_list; }
    KSV3_v_node_list* dormant_d_list() noexcept { return &m_dormant_d_list; }

    // Count of dimension nodes counted as active bonds.
    void bond_activated() noexcept { ++m_active_bonds; }
    void bond_deactivated() noexcept { --m_active_bonds; }
    std::int32_t active_bonds() const noexcept { return m_active_bonds; }

private:
    void set_bit(std::uint32_t bit, bool on) noexcept { m_flags = on ? (m_flags | bit) : (m_flags & ~bit); }

    std::unique_ptr<KSV3_ksv3_globals> m_own_globals; // null when on someone else's
    KSV3_ksv3_globals* m_globals;                     // not owned
    KSV3_graph* m_graph = nullptr;                    // not owned; null outside a graph
    std::int32_t m_graph_number = 0;
    KSV3_partition_status m_status = KSV3_PARTITION_RAW;
    bool m_ever_evaluated = false;
    std::int32_t m_evaluation_type = 0;
    std::int32_t m_reason_for_exit = 0;
    bool m_overdefined = false;
    bool m_do_jiggled_compute = false;
    bool m_transform_classes_calculated = false;
    bool m_last_solve_was_aborted = false;
    std::int32_t m_degree_of_singularity = 0;
    std::int32_t m_degree_of_unexcited_singularity = 0;
    std::int32_t m_number_of_bounded_dims = 0;
    std::int32_t m_n_not_resolvable_subdiagrams = 0;
    KSV3_i_idimsys_abort_controller* m_abort_controller = nullptr; // not owned; may be null
    const KSV3_i_current_solver_stage* m_solver_stage = nullptr;   // not owned; may be null
    std::uint32_t m_flags = 0;
    bool m_overdefined_found = false;
    std::int32_t m_active_bonds = 0;
    KSV3_v_node_list m_dimension_list;
    KSV3_v_node_list m_info_dimension_list;
    KSV3_v_node_list m_dormant_d_list;
    KSV3_g_node_list m_unknown_list;
    KSV3_g_node_list m_dormant_list;
};
