// KSV3_graph_api: the solving calls. Each names its entry on the internal
// dimension system, builds its strategy and hands it to the graph.

#include "solid/api/graph_api.h"

#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node.h"
#include "solid/solve/evaluate_return_code.h"
#include "solid/solve/evaluate_strategy_factory.h"

KSV3_evaluate_strategy_factory KSV3_graph_api::evaluate_strategy_factory()
{
    return KSV3_evaluate_strategy_factory(*this);
}

void KSV3_graph_api::evaluate(KSV3_evaluate_mode mode, std::int32_t count, KSV3_basic_g_node** nodes)
{
    idim_sys().set_entry_function("KSV3 EVALUATE");
    const KSV3_strategy_share strategy = evaluate_strategy_factory().make_evaluate_strategy(mode, count, nodes);
    m_graph->evaluate(strategy);
}

KSV3_solve_type KSV3_graph_api::re_evaluate(bool jiggle, KSV3_evaluate_mode mode, std::int32_t count,
                                            KSV3_basic_g_node** nodes)
{
    idim_sys().set_entry_function("KSV3 RE_EVALUATE");
    const KSV3_strategy_share strategy =
        evaluate_strategy_factory().make_re_evaluate_strategy(jiggle, mode, count, nodes);
    m_graph->evaluate(strategy);
    return strategy->return_code()->solve_type();
}

KSV3_m_and_e_outcome KSV3_graph_api::move_and_evaluate(std::int32_t count, KSV3_basic_g_node** nodes,
                                                       const double (*const* transforms)[4][4], const double* values,
                                                       const KSV3_move_eval_change* changes, KSV3_move_eval_mode mode,
                                                       KSV3_m_and_e_outcome* outcomes)
{
    idim_sys().set_entry_function("KSV3 MOVE_AND_EVALUATE2");
    const KSV3_strategy_share strategy = evaluate_strategy_factory().make_move_and_evaluate_strategy(
        count, nodes, transforms, values, changes, mode, outcomes);
    m_graph->evaluate(strategy);
    return strategy->return_code()->m_and_e_outcome();
}

KSV3_m_and_e_outcome KSV3_graph_api::move_and_evaluate(std::int32_t count, KSV3_basic_g_node** nodes,
                                                       const double (*const* transforms)[4][4], const double* values,
                                                       KSV3_move_eval_mode mode)
{
    idim_sys().set_entry_function("KSV3 MOVE_AND_EVALUATE");
    const KSV3_strategy_share strategy = evaluate_strategy_factory().make_move_and_evaluate_strategy(
        count, nodes, transforms, values, nullptr, mode, nullptr);
    m_graph->evaluate(strategy);
    return strategy->return_code()->m_and_e_outcome();
}

void KSV3_graph_api::undo(KSV3_undo_mode mode)
{
    if (allowed_to_undo())
        m_graph->undo_evaluation(mode);
}

void KSV3_graph_api::reset()
{
    m_graph->collapse_partitions();
    idim_sys().initialise();
}

std::int32_t KSV3_graph_api::find_resolutions_result() const
{
    return m_graph->master_globals().system_globals().ksv3_graph_globals()->find_resolutions_return();
}

KSV3_solve_type KSV3_graph_api::next_re_evaluate_type(std::int32_t count, KSV3_basic_g_node** nodes,
                                                      KSV3_evaluate_mode mode)
{
    return m_graph->next_re_evaluate_type(count, nodes, mode);
}

std::int32_t KSV3_graph_api::underdefined_status(KSV3_basic_g_node* node) const
{
    const KSV3_g_node* geometry = node != nullptr ? node->gnode() : nullptr;
    return geometry != nullptr ? geometry->app_underdef_status() : 0;
}

std::int32_t KSV3_graph_api::overdefined_status(KSV3_v_node* node) const
{
    return node != nullptr ? node->partial_overdefined_status() : 0;
}
