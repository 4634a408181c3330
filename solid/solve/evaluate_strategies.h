#pragma once
// The evaluate and re-evaluate strategies and the factory the graph api
// builds them with. A named strategy prepares the graph in the common order
// (transform switch, resolution-search answer, the assembly client told,
// abort statistics, graph state, collapse, journal marker, partitions, the
// request's nodes sorted by partition) and concludes by sending the
// results to the host.

#include "solid/solve/evaluate_strategy.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class KSV3_basic_g_node;
class KSV3_graph_api;
class KSV3_idimension_system;

class KSV3_i_named_evaluate_strategy : public KSV3_i_evaluate_strategy {
public:
    KSV3_i_named_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system, const char* name);

    void release_preparation() override;
    KSV3_graph* prepare() override;
    void finish(KSV3_graph* graph) override;
    const char* name() const override { return m_name.c_str(); }

protected:
    virtual void prepare_graph_state(KSV3_graph& graph) = 0;
    virtual bool partitions_need_rebuilding(const KSV3_graph& graph) const = 0;
    // Journal markers before (after false) and after the evaluation.
    virtual void write_journal_marker(const KSV3_graph& graph, bool after) = 0;
    virtual KSV3_graph* create_partitions(KSV3_graph& graph);
    // Sorts the request's nodes by the partition they lie in.
    virtual void map_nodes_to_partitions(KSV3_graph& graph);
    // Checksum, then the results to the host.
    virtual void conclude(KSV3_graph& graph);

    KSV3_graph* graph() const noexcept { return m_graph; }
    KSV3_idimension_system* system() const noexcept { return m_system; }
    void set_soft_references(int count, KSV3_basic_g_node** nodes) noexcept
    {
        m_count = count;
        m_nodes = nodes;
    }
    // The request's nodes in the partition, in request order; empty when none.
    std::vector<KSV3_basic_g_node*>& nodes_in(const KSV3_partition& partition);

private:
    KSV3_graph* m_graph;              // not owned
    KSV3_idimension_system* m_system; // not owned
    std::string m_name;
    int m_count = 0;
    KSV3_basic_g_node** m_nodes = nullptr;                   // the caller's, not owned
    std::vector<const KSV3_partition*> m_mapped;             // the partitions when the nodes were shared
    std::vector<std::vector<KSV3_basic_g_node*>> m_node_map; // per entry of m_mapped
    std::vector<KSV3_basic_g_node*> m_none;
};

// A full evaluation over the request's soft-reference nodes.
class KSV3_evaluate_strategy final : public KSV3_i_named_evaluate_strategy {
public:
    KSV3_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system, KSV3_evaluate_mode mode, int count,
                           KSV3_basic_g_node** nodes);

    void evaluate_partition(const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_partition>& partition) override;
    bool wants_resolution_search(const KSV3_graph&, const KSV3_graph&) const override { return true; }
    KSV3_return_code_share return_code() const override;

private:
    void prepare_graph_state(KSV3_graph& graph) override;
    bool partitions_need_rebuilding(const KSV3_graph&) const override { return true; }
    void write_journal_marker(const KSV3_graph& graph, bool after) override;

    KSV3_evaluate_mode m_mode;
};

// A re-evaluation: incremental where every partition can be, else full.
class KSV3_re_evaluate_strategy final : public KSV3_i_named_evaluate_strategy {
public:
    KSV3_re_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system, bool jiggle, KSV3_evaluate_mode mode,
                              int count, KSV3_basic_g_node** nodes);

    void evaluate_partition(const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_partition>& partition) override;
    bool wants_resolution_search(const KSV3_graph& graph, const KSV3_graph&) const override;
    KSV3_return_code_share return_code() const override;

private:
    void prepare_graph_state(KSV3_graph& graph) override;
    bool partitions_need_rebuilding(const KSV3_graph& graph) const override;
    void write_journal_marker(const KSV3_graph& graph, bool after) override;
    // A partition last evaluated in another mode, or a half-cocked graph.
    bool must_evaluate_fully(const KSV3_graph& graph) const;

    bool m_jiggle;
    KSV3_evaluate_mode m_mode;
    std::atomic<std::int32_t> m_solve_type{KSV3_INCREMENTAL}; // partitions may answer from several threads
    bool m_must_be_full = false;
    bool m_incremental_marker = true;
};

class KSV3_evaluate_strategy_factory {
public:
    explicit KSV3_evaluate_strategy_factory(KSV3_graph_api& api) noexcept : m_api(api) {}

    KSV3_strategy_share make_evaluate_strategy(KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes) const;
    KSV3_strategy_share make_re_evaluate_strategy(bool jiggle, KSV3_evaluate_mode mode, int count,
                                                  KSV3_basic_g_node** nodes) const;

private:
    KSV3_graph_api& m_api;
};
