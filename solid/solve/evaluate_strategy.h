#pragma once
// Evaluation strategies: one object per public evaluation request. The
// graph drives a strategy through a fixed protocol: prepare (which builds
// the partitions and answers the graph to evaluate), evaluate_partition
// once per partition, possibly from host threads, and finish; the graph API
// then reads the strategy's return code. Each kind decides which partition
// entry it calls, how the partitions' answers combine, and which journal
// markers and cache settings go with it.

#include "numeric/managed_ptr.h"
#include "solid/api/graph.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/solving_mode_scope.h"

#include <atomic>
#include <memory>
#include <string>

class KSV3_basic_g_node;
class KSV3_i_evaluate_return_code;
class KSV3_idimension_system;
class KSV3_partition_node_map;

using KSV3_return_code_share = Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_return_code>;

class KSV3_i_evaluate_strategy {
public:
    virtual ~KSV3_i_evaluate_strategy() = default;
    // Undoes what prepare set up, so that prepare can run again.
    virtual void release_preparation() = 0;
    // Prepares the graph and builds its partitions; answers the graph to evaluate.
    virtual KSV3_graph* prepare() = 0;
    virtual void evaluate_partition(const KSV3_partition_share& partition) = 0;
    virtual void finish(KSV3_graph* graph) = 0;
    // Whether the graph may search for working resolutions for this request.
    virtual bool wants_resolution_search(KSV3_graph* running, KSV3_graph* prepared) = 0;
    virtual KSV3_return_code_share return_code() const = 0;
    virtual const char* name() const = 0;
};

// A strategy on a graph and its internal dimension system, with a name.
class KSV3_i_named_evaluate_strategy : public KSV3_i_evaluate_strategy {
public:
    KSV3_i_named_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system, const char* name);

    // The common preparation: transform switch, resolution-search result,
    // assembly call-backs, abort statistics, then the strategy's own steps.
    KSV3_graph* prepare() override;
    // conclude, then the after marker.
    void finish(KSV3_graph* graph) override;
    const char* name() const override { return m_name.c_str(); }

    virtual void prepare_graph_state(KSV3_graph& graph) = 0;
    virtual bool partitions_need_rebuilding(KSV3_graph& graph) = 0;
    virtual void set_cache_update(KSV3_graph& graph) = 0;
    virtual void write_journal_marker(KSV3_graph& graph, bool after) = 0;
    virtual KSV3_graph* create_partitions(KSV3_graph& graph) = 0;
    virtual void map_nodes_to_partitions(KSV3_graph& graph) = 0;
    // Checksum, then the statuses to the host, unless solving for the
    // assembly-constraint client.
    virtual void conclude(KSV3_graph& graph);

protected:
    KSV3_graph* graph() const noexcept { return m_graph; }
    KSV3_idimension_system* system() const noexcept { return m_system; }
    // Every partition's caches updated with the three switches, and its
    // cache update status set.
    static void update_cache(KSV3_graph& graph, bool report_change, bool second, bool turn_off_locking,
                             std::int32_t status);
    void xmit_into_journal(std::int32_t kind, bool before, bool incremental) const;

private:
    KSV3_graph* m_graph;              // not owned
    KSV3_idimension_system* m_system; // not owned
    std::string m_name;
};

// The strategies that really evaluate.
class KSV3_i_valid_evaluate_strategy : public KSV3_i_named_evaluate_strategy {
public:
    using KSV3_i_named_evaluate_strategy::KSV3_i_named_evaluate_strategy;
};

// Evaluate and re-evaluate: the request's soft-reference nodes, handed to
// each partition by the node map.
class KSV3_i_soft_reference_evaluate_strategy : public KSV3_i_valid_evaluate_strategy {
public:
    KSV3_i_soft_reference_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system, const char* name,
                                            KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes);
    ~KSV3_i_soft_reference_evaluate_strategy() override;

    // The common preparation, then every partition's abort controller reset.
    KSV3_graph* prepare() override;
    void release_preparation() override;
    KSV3_graph* create_partitions(KSV3_graph& graph) override;
    void map_nodes_to_partitions(KSV3_graph& graph) override;

protected:
    KSV3_evaluate_mode mode() const noexcept { return m_mode; }
    int count() const noexcept { return m_count; }
    KSV3_basic_g_node** nodes() const noexcept { return m_nodes; }
    // The partition's nodes of the request: their number and array (null
    // when it has none).
    int partition_count(const KSV3_partition& partition) const;
    KSV3_basic_g_node** partition_nodes(const KSV3_partition& partition) const;

private:
    KSV3_evaluate_mode m_mode;
    std::unique_ptr<KSV3_partition_node_map> m_node_map;
    int m_count;
    KSV3_basic_g_node** m_nodes; // the caller's; may be null
    KSV3_solving_mode_scope m_solving_mode_scope;
};

class KSV3_evaluate_strategy final : public KSV3_i_soft_reference_evaluate_strategy {
public:
    KSV3_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system, KSV3_evaluate_mode mode, int count,
                           KSV3_basic_g_node** nodes);

    void evaluate_partition(const KSV3_partition_share& partition) override;
    bool wants_resolution_search(KSV3_graph*, KSV3_graph*) override { return true; }
    KSV3_return_code_share return_code() const override;
    void prepare_graph_state(KSV3_graph& graph) override;
    bool partitions_need_rebuilding(KSV3_graph&) override { return true; }
    void set_cache_update(KSV3_graph& graph) override;
    void write_journal_marker(KSV3_graph& graph, bool after) override;
};

class KSV3_re_evaluate_strategy final : public KSV3_i_soft_reference_evaluate_strategy {
public:
    KSV3_re_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system, bool jiggle, KSV3_evaluate_mode mode,
                              int count, KSV3_basic_g_node** nodes);

    // A full answer of any partition makes the request full.
    void evaluate_partition(const KSV3_partition_share& partition) override;
    bool wants_resolution_search(KSV3_graph* running, KSV3_graph* prepared) override;
    KSV3_return_code_share return_code() const override;
    // Starts afresh when the request cannot be incremental.
    void prepare_graph_state(KSV3_graph& graph) override;
    bool partitions_need_rebuilding(KSV3_graph&) override { return m_must_be_full; }
    void set_cache_update(KSV3_graph& graph) override;
    void write_journal_marker(KSV3_graph& graph, bool after) override;

    // A changed mode, a half-cocked graph or changed soft references need a
    // full evaluation.
    bool needs_full_evaluation(const KSV3_graph& graph) const;
    KSV3_solve_type solve_type() const noexcept { return m_solve_type.load(); }

private:
    bool m_jiggle;
    std::atomic<KSV3_solve_type> m_solve_type{KSV3_INCREMENTAL};
    bool m_must_be_full = false;
    bool m_cache_refresh = false;
    bool m_incremental_marker = true;
};

class KSV3_move_and_evaluate_strategy final : public KSV3_i_valid_evaluate_strategy {
public:
    // transforms, values and changes are the host's move of each node (see
    // KSV3_graph::setup_for_move_and_evaluate); all are the caller's.
    KSV3_move_and_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system, int count,
                                    KSV3_basic_g_node** nodes, KSV3_move_eval_mode mode,
                                    KSV3_m_and_e_outcome* node_outcomes, const double (*const* transforms)[4][4] = nullptr,
                                    const double* values = nullptr, const KSV3_move_eval_change* changes = nullptr);
    ~KSV3_move_and_evaluate_strategy() override;

    // The system is initialised first, then the common preparation.
    KSV3_graph* prepare() override;
    void release_preparation() override;
    // The worst partition outcome is the request's.
    void evaluate_partition(const KSV3_partition_share& partition) override;
    // The common finish, then each node's outcome into node_outcomes.
    void finish(KSV3_graph* graph) override;
    bool wants_resolution_search(KSV3_graph*, KSV3_graph*) override { return true; }
    KSV3_return_code_share return_code() const override;
    void prepare_graph_state(KSV3_graph&) override {}
    bool partitions_need_rebuilding(KSV3_graph&) override { return true; }
    void set_cache_update(KSV3_graph& graph) override;
    void write_journal_marker(KSV3_graph& graph, bool after) override;
    KSV3_graph* create_partitions(KSV3_graph& graph) override;
    void map_nodes_to_partitions(KSV3_graph& graph) override;

    KSV3_m_and_e_outcome outcome() const noexcept { return m_outcome.load(); }

private:
    std::unique_ptr<KSV3_partition_node_map> m_node_map;
    bool m_set_up = true;
    int m_count;
    KSV3_basic_g_node** m_nodes; // the caller's
    KSV3_move_eval_mode m_move_mode;
    std::atomic<KSV3_m_and_e_outcome> m_outcome{KSV3_M_AND_E_SOLVED_EXACTLY};
    KSV3_m_and_e_outcome* m_node_outcomes; // the caller's; may be null
    const double (*const* m_transforms)[4][4];
    const double* m_values;
    const KSV3_move_eval_change* m_changes;
};

// Stands for a drag request with invalid input: the caller's result is
// failed, nothing is solved, the answer is full.
class KSV3_null_drag_strategy final : public KSV3_i_named_evaluate_strategy {
public:
    // Sets the system's entry name and, when given, the caller's result.
    KSV3_null_drag_strategy(KSV3_graph* graph, KSV3_idimension_system* system, const char* name,
                            const char* entry_name, KSV3_drag_result* result);

    KSV3_graph* prepare() override { return graph(); }
    void release_preparation() override {}
    // Marks the partition evaluated and clears its counters; solves nothing.
    void evaluate_partition(const KSV3_partition_share& partition) override;
    bool wants_resolution_search(KSV3_graph*, KSV3_graph*) override { return false; }
    KSV3_return_code_share return_code() const override;
    void prepare_graph_state(KSV3_graph&) override {}
    bool partitions_need_rebuilding(KSV3_graph&) override { return false; }
    void set_cache_update(KSV3_graph&) override {}
    void write_journal_marker(KSV3_graph& graph, bool after) override;
    KSV3_graph* create_partitions(KSV3_graph& graph) override { return &graph; }
    void map_nodes_to_partitions(KSV3_graph&) override {}
    void conclude(KSV3_graph&) override {}
};
