#pragma once
// KSV3_i_evaluate_strategy: what one evaluation request does with the
// graph. The graph drives it in one fixed order: name (its timing scope),
// prepare, evaluate_partition once per partition (serially or as host
// tasks, so it may run on several threads at once), finish. The graph api
// then reads the request's result from return_code.

#include "numeric/managed_ptr.h"
#include "solid/journal/interface_enums.h"

class KSV3_graph;
class KSV3_partition;

// The result of an evaluation; each kind answers the other's question with
// its neutral answer.
class KSV3_i_evaluate_return_code {
public:
    KSV3_i_evaluate_return_code() noexcept = default;
    KSV3_i_evaluate_return_code(const KSV3_i_evaluate_return_code&) = delete;
    KSV3_i_evaluate_return_code& operator=(const KSV3_i_evaluate_return_code&) = delete;
    virtual ~KSV3_i_evaluate_return_code() = default;
    virtual KSV3_solve_type solve_type() const = 0;
    virtual KSV3_m_and_e_outcome m_and_e_outcome() const = 0;
};

class KSV3_evaluate_return_code final : public KSV3_i_evaluate_return_code {
public:
    explicit KSV3_evaluate_return_code(KSV3_solve_type value) noexcept : m_value(value) {}
    KSV3_solve_type solve_type() const override { return m_value; }
    KSV3_m_and_e_outcome m_and_e_outcome() const override { return KSV3_M_AND_E_FAILED; }

private:
    KSV3_solve_type m_value;
};

class KSV3_move_and_evaluate_return_code final : public KSV3_i_evaluate_return_code {
public:
    explicit KSV3_move_and_evaluate_return_code(KSV3_m_and_e_outcome value) noexcept : m_value(value) {}
    KSV3_solve_type solve_type() const override { return KSV3_FULL; }
    KSV3_m_and_e_outcome m_and_e_outcome() const override { return m_value; }

private:
    KSV3_m_and_e_outcome m_value;
};

using KSV3_return_code_share = Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_return_code>;

class KSV3_i_evaluate_strategy {
public:
    KSV3_i_evaluate_strategy() noexcept = default;
    KSV3_i_evaluate_strategy(const KSV3_i_evaluate_strategy&) = delete;
    KSV3_i_evaluate_strategy& operator=(const KSV3_i_evaluate_strategy&) = delete;
    virtual ~KSV3_i_evaluate_strategy() = default;

    // Undoes what prepare set up, so that prepare may run again.
    virtual void release_preparation() = 0;
    // Prepares the graph and builds its partitions; answers the graph to evaluate.
    virtual KSV3_graph* prepare() = 0;
    // Evaluates one partition of the prepared graph.
    virtual void evaluate_partition(const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_partition>& partition) = 0;
    // Concludes the evaluation of graph.
    virtual void finish(KSV3_graph* graph) = 0;
    // Whether graph may search for working resolutions for this request.
    virtual bool wants_resolution_search(const KSV3_graph& graph, const KSV3_graph& to_evaluate) const = 0;
    virtual KSV3_return_code_share return_code() const = 0;
    virtual const char* name() const = 0;
};

using KSV3_strategy_share = Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy>;
