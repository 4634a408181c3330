// Evaluation strategies driven through the reference host as the graph
// drives them: prepare, one evaluation per partition, finish, return code.
#include "host/solid_abort_host.h"
#include "host/solid_host.h"
#include "solid/api/backdoor_settings.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/solve/evaluate_return_code.h"
#include "solid/solve/evaluate_strategy.h"
#include "solid/solve/partition.h"
#include "solid/solve/partition_node_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct strategy_model {
    host::solid_host host;
    host::solid_system system{host};
    host::solid_geometry* point = host.add_point({1, 0, 0});
    g_node* handle;

    // With the point in the model, or with it outside (the model empty).
    explicit strategy_model(bool point_in_model = true)
        : handle(point_in_model ? system.add(point) : nullptr)
    {
    }

    KSV3_graph& graph() const { return *system.get()->implementation().graph(); }
    KSV3_idimension_system* idim() const { return graph().idim_sys(); }
    KSV3_basic_g_node* node() const { return KSV3_geometry_node_of(handle); }

    // The protocol of one evaluation.
    KSV3_return_code_share run(KSV3_i_evaluate_strategy& strategy)
    {
        KSV3_graph* evaluated = strategy.prepare();
        EXPECT_EQ(evaluated, &graph());
        for (const KSV3_partition_share& partition : evaluated->partitions())
            strategy.evaluate_partition(partition);
        strategy.finish(evaluated);
        return strategy.return_code();
    }
};

TEST(evaluate_strategy, EvaluateSolvesEveryPartitionAndTellsTheHost)
{
    strategy_model m;
    KSV3_evaluate_strategy strategy(&m.graph(), m.idim(), KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_STREQ(strategy.name(), "KSV3_evaluate_strategy::evaluate");
    EXPECT_TRUE(strategy.wants_resolution_search(&m.graph(), &m.graph()));
    const KSV3_return_code_share code = m.run(strategy);
    EXPECT_TRUE(m.graph().computed());
    EXPECT_NE(m.point->status, KSV3_G_UNKNOWN) << "the status reached the host";
    EXPECT_EQ(code->solve_type(), KSV3_FULL);
    EXPECT_EQ(code->m_and_e_outcome(), KSV3_M_AND_E_FAILED);
    EXPECT_EQ(m.graph().unique_partition()->get_cache_update_status(), 2);
}

TEST(evaluate_strategy, ClassicAssemblyModeHoldsForTheRequestOnly)
{
    strategy_model m;
    struct row {
        int classic_setting;
        bool lnk;
        bool classic_inside;
    };
    for (const row r : {row{0, false, false}, row{1, false, true}, row{1, true, false}}) {
        SCOPED_TRACE(r.classic_setting * 10 + r.lnk);
        KSV3_set_solving_for_vkt_classic(r.classic_setting);
        m.idim()->globals()->ksv3_graph_globals()->set_solving_for_lnk(r.lnk);
        {
            KSV3_re_evaluate_strategy strategy(&m.graph(), m.idim(), false, KSV3_EVALUATE_STANDARD, 0, nullptr);
            EXPECT_EQ(m.idim()->solving_for_vkt_classic(), r.classic_inside);
        }
        EXPECT_FALSE(m.idim()->solving_for_vkt()) << "the mode before the request is back";
    }
    KSV3_set_solving_for_vkt_classic(0);
    m.idim()->globals()->ksv3_graph_globals()->set_solving_for_lnk(false);

    // Already classic before: classic after.
    KSV3_set_solving_for_vkt_classic(1);
    m.idim()->set_solving_for_vkt(KSV3_SOLVING_FOR_VKT_CLASSIC);
    { KSV3_evaluate_strategy strategy(&m.graph(), m.idim(), KSV3_EVALUATE_STANDARD, 0, nullptr); }
    EXPECT_TRUE(m.idim()->solving_for_vkt_classic());
    m.idim()->set_solving_for_vkt(KSV3_SOLVING_FOR_VKT_NONE);
    KSV3_set_solving_for_vkt_classic(0);
}

TEST(evaluate_strategy, PreparationClearsAnEarlierHostAbort)
{
    strategy_model m;
    host::solid_abort_answers abort(m.host, m.system);
    abort.stop_from = 1;
    KSV3_evaluate_strategy stopped(&m.graph(), m.idim(), KSV3_EVALUATE_STANDARD, 0, nullptr);
    m.run(stopped);
    EXPECT_TRUE(m.graph().half_cocked());
    EXPECT_EQ(m.point->status, KSV3_G_UNKNOWN) << "no output from a half-cocked graph";

    abort.stop_from = 0;
    KSV3_evaluate_strategy again(&m.graph(), m.idim(), KSV3_EVALUATE_STANDARD, 0, nullptr);
    m.run(again);
    EXPECT_TRUE(m.graph().computed());
    EXPECT_FALSE(m.graph().last_solve_was_aborted());
}

TEST(evaluate_strategy, ReEvaluationIsFullWhenTheRequestChanged)
{
    // Nothing waits to be placed, so a re-evaluation can be incremental.
    strategy_model m(false);
    strategy_model other;
    KSV3_evaluate_strategy first(&m.graph(), m.idim(), KSV3_EVALUATE_STANDARD, 0, nullptr);
    m.run(first);

    struct re_case {
        KSV3_evaluate_mode mode;
        bool half_cock;
        bool soft_reference;
        KSV3_solve_type expected;
    };
    const re_case cases[] = {
        {KSV3_EVALUATE_STANDARD, false, false, KSV3_INCREMENTAL},
        {KSV3_EVALUATE_RELAXATION, false, false, KSV3_FULL}, // mode changed
        {KSV3_EVALUATE_RELAXATION, false, false, KSV3_INCREMENTAL},
        {KSV3_EVALUATE_RELAXATION, true, false, KSV3_FULL},  // half-cocked
        {KSV3_EVALUATE_RELAXATION, false, true, KSV3_FULL},  // soft references named
    };
    for (const re_case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        if (c.half_cock)
            m.graph().unique_partition()->mark_half_cocked();
        KSV3_basic_g_node* nodes[1] = {other.node()};
        KSV3_re_evaluate_strategy strategy(&m.graph(), m.idim(), false, c.mode, c.soft_reference ? 1 : 0,
                                           c.soft_reference ? nodes : nullptr);
        EXPECT_EQ(strategy.needs_full_evaluation(m.graph()), c.expected == KSV3_FULL);
        const KSV3_return_code_share code = m.run(strategy);
        EXPECT_EQ(code->solve_type(), c.expected);
        EXPECT_TRUE(m.graph().computed());
    }
}

TEST(evaluate_strategy, MoveAndEvaluateGivesEachNodeItsPartitionsOutcome)
{
    strategy_model m;
    // Another system's node lies in no partition of this graph.
    host::solid_host other_host;
    host::solid_system other(other_host);
    KSV3_basic_g_node* stranger = KSV3_geometry_node_of(other.add(other_host.add_point({0, 0, 0})));

    KSV3_basic_g_node* nodes[3] = {m.node(), nullptr, stranger};
    KSV3_m_and_e_outcome outcomes[3] = {KSV3_M_AND_E_SOLVED_EXACTLY, KSV3_M_AND_E_SOLVED_EXACTLY,
                                        KSV3_M_AND_E_SOLVED_EXACTLY};
    KSV3_move_and_evaluate_strategy strategy(&m.graph(), m.idim(), 3, nodes, KSV3_MOVE_EVAL_STANDARD, outcomes);
    const KSV3_return_code_share code = m.run(strategy);
    // The point is not placed by the least resolution, so it did not reach its move.
    EXPECT_EQ(code->m_and_e_outcome(), KSV3_M_AND_E_SOLVED);
    EXPECT_EQ(code->solve_type(), KSV3_FULL);
    EXPECT_EQ(outcomes[0], KSV3_M_AND_E_SOLVED);
    EXPECT_EQ(outcomes[1], KSV3_M_AND_E_FAILED) << "a null node";
    EXPECT_EQ(outcomes[2], KSV3_M_AND_E_FAILED) << "a node of no partition here";
}

TEST(evaluate_strategy, NullDragSolvesNothingAndAnswersFull)
{
    strategy_model m;
    KSV3_drag_result result = KSV3_DRAG_SUCCEEDED;
    KSV3_null_drag_strategy strategy(&m.graph(), m.idim(), "KSV3_evaluate_strategy::drag_by_ray",
                                     "KSV3 DYNAMIC_EVALUATE1/2", &result);
    EXPECT_EQ(result, KSV3_DRAG_FAILED);
    EXPECT_STREQ(m.idim()->entry_function(), "KSV3 DYNAMIC_EVALUATE1/2");
    EXPECT_FALSE(strategy.wants_resolution_search(&m.graph(), &m.graph()));
    m.host.clear_calls();
    const KSV3_return_code_share code = m.run(strategy);
    EXPECT_EQ(code->solve_type(), KSV3_FULL);
    EXPECT_TRUE(m.graph().ever_evaluated());
    EXPECT_TRUE(m.graph().initialised()) << "nothing was solved";
    EXPECT_TRUE(m.host.calls().empty()) << "nothing reached the host";
}

TEST(partition_node_map, NodesAreSortedByPartitionInRequestOrder)
{
    strategy_model m;
    KSV3_basic_g_node* second = KSV3_geometry_node_of(m.system.add(m.host.add_point({2, 0, 0})));
    KSV3_basic_g_node* nodes[4] = {second, nullptr, m.node(), second};
    KSV3_partition_node_map map(m.graph(), 4, nodes, true);
    const KSV3_partition* partition = m.graph().unique_partition();
    EXPECT_EQ(map.nodes_of(partition), (std::vector<KSV3_basic_g_node*>{second, m.node(), second}));
    EXPECT_EQ(map.positions_of(partition), (std::vector<std::int64_t>{0, 2, 3}));
    KSV3_m_and_e_outcome* outcomes = map.outcomes_of(partition);
    ASSERT_NE(outcomes, nullptr);
    EXPECT_EQ(outcomes[0], KSV3_M_AND_E_FAILED) << "failed until the partition answers";
    outcomes[1] = KSV3_M_AND_E_SOLVED_EXACTLY;
    EXPECT_EQ(map.outcomes_in_request_order(),
              (std::vector<KSV3_m_and_e_outcome>{KSV3_M_AND_E_FAILED, KSV3_M_AND_E_FAILED,
                                                 KSV3_M_AND_E_SOLVED_EXACTLY, KSV3_M_AND_E_FAILED}));
    EXPECT_TRUE(map.nodes_of(nullptr).empty());
    EXPECT_EQ(map.array_of(nullptr), nullptr);
}

TEST(evaluate_return_code, EachCodeAnswersTheOtherQuestionWithItsWorst)
{
    const KSV3_evaluate_return_code evaluate(KSV3_INCREMENTAL);
    EXPECT_EQ(evaluate.solve_type(), KSV3_INCREMENTAL);
    EXPECT_EQ(evaluate.m_and_e_outcome(), KSV3_M_AND_E_FAILED);
    const KSV3_move_and_evaluate_return_code moved(KSV3_M_AND_E_SOLVED);
    EXPECT_EQ(moved.m_and_e_outcome(), KSV3_M_AND_E_SOLVED);
    EXPECT_EQ(moved.solve_type(), KSV3_FULL);
}

} // namespace

namespace {

TEST(partition_vkt_information, AnswersAsItsSystem)
{
    strategy_model m;
    KSV3_partition& partition = *m.graph().unique_partition();
    EXPECT_FALSE(partition.solving_for_vkt());
    m.idim()->set_solving_for_vkt(KSV3_SOLVING_FOR_VKT_CLASSIC);
    EXPECT_TRUE(partition.solving_for_vkt());
    EXPECT_TRUE(partition.solving_for_vkt_classic());
    partition.set_vkt_abort_numerics(true);
    EXPECT_TRUE(partition.globals()->ksv3_partition_globals()->vkt_abort_numerics());
    partition.set_vkt_abort_numerics(false);
    m.idim()->set_solving_for_vkt(KSV3_SOLVING_FOR_VKT_NONE);
    EXPECT_FALSE(partition.solving_for_vkt_classic());
}

} // namespace
