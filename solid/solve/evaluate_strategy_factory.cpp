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
