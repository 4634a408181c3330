#pragma once
// KSV3_evaluate_strategy_factory: builds the strategy of each solving call
// of a graph api, on the graph api's graph and internal dimension system.

#include "solid/solve/evaluate_strategy.h"

class KSV3_graph_api;

using KSV3_strategy_share = Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy>;

class KSV3_evaluate_strategy_factory {
public:
    explicit KSV3_evaluate_strategy_factory(KSV3_graph_api& api) noexcept : m_api(api) {}

    KSV3_strategy_share make_evaluate_strategy(KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes) const;
    KSV3_strategy_share make_re_evaluate_strategy(bool jiggle, KSV3_evaluate_mode mode, int count,
                                                  KSV3_basic_g_node** nodes) const;
    KSV3_strategy_share make_move_and_evaluate_strategy(int count, KSV3_basic_g_node** nodes,
                                                        const double (*const* transforms)[4][4], const double* values,
                                                        const KSV3_move_eval_change* changes,
                                                        KSV3_move_eval_mode mode,
                                                        KSV3_m_and_e_outcome* outcomes) const;

private:
    KSV3_graph_api& m_api;
};
