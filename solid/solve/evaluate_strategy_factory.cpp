#include "solid/solve/evaluate_strategy_factory.h"

#include "solid/api/graph_api.h"

KSV3_strategy_share KSV3_evaluate_strategy_factory::make_evaluate_strategy(KSV3_evaluate_mode mode, int count,
                                                                           KSV3_basic_g_node** nodes) const
{
    KSV3_graph* graph = m_api.graph();
    return KSV3_strategy_share(new KSV3_evaluate_strategy(graph, graph->idim_sys(), mode, count, nodes));
}

KSV3_strategy_share KSV3_evaluate_strategy_factory::make_re_evaluate_strategy(bool jiggle, KSV3_evaluate_mode mode,
                                                                              int count,
                                                                              KSV3_basic_g_node** nodes) const
{
    KSV3_graph* graph = m_api.graph();
    return KSV3_strategy_share(new KSV3_re_evaluate_strategy(graph, graph->idim_sys(), jiggle, mode, count, nodes));
}

KSV3_strategy_share KSV3_evaluate_strategy_factory::make_move_and_evaluate_strategy(
    int count, KSV3_basic_g_node** nodes, const double (*const* transforms)[4][4], const double* values,
    const KSV3_move_eval_change* changes, KSV3_move_eval_mode mode, KSV3_m_and_e_outcome* outcomes) const
{
    KSV3_graph* graph = m_api.graph();
    return KSV3_strategy_share(new KSV3_move_and_evaluate_strategy(graph, graph->idim_sys(), count, nodes, mode,
                                                                   outcomes, transforms, values, changes));
}
