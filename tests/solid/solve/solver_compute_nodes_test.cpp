// Computing the resolved list: a node already computed in the pass answers
// success without computing again and counts as computed, and the pass
// tells whether everything computed and nothing stayed unresolved.
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solve_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct compute_nodes : ::testing::Test, solve_test::partition_fixture {
    std::unique_ptr<KSV3_solver> solver = partition.new_solver();

    KSV3_g_node* point_on(KSV3_node_list* list)
    {
        auto* node = new KSV3_g_node(&globals, list);
        node->set_geometry_type(0);
        return node;
    }
};

TEST_F(compute_nodes, NodeComputedInThePassAnswersSuccessAgain)
{
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    KSV3_g_node* node = point_on(partition.resolved_list());
    node->set_status(KSV3_NS_WELL_DEFINED);
    bool all_succeeded = true;
    EXPECT_EQ(solver->compute_node(node, true, all_succeeded, true), 1);
    EXPECT_TRUE(all_succeeded);
    EXPECT_EQ(node->status(), KSV3_NS_UNDER_DEFINED) << "computed, until the statuses tell more";
}

TEST_F(compute_nodes, PassTellsWhetherEverythingComputed)
{
    struct pass_case {
        const char* what;
        bool unresolved_node;
        bool all_computed;
    };
    const pass_case cases[] = {
        {"every node computed", false, true},
        {"a node stayed unresolved", true, false},
    };
    for (const pass_case& c : cases) {
        SCOPED_TRACE(c.what);
        globals.set_apply_transforms(KSV3_AT_STATUS_1);
        KSV3_g_node* placed = point_on(partition.resolved_list());
        placed->set_status(KSV3_NS_WELL_DEFINED);
        KSV3_g_node* waiting = c.unresolved_node ? point_on(partition.unresolved_list()) : nullptr;
        bool all_computed = !c.all_computed;
        EXPECT_EQ(solver->compute_resolved(false, &all_computed), 0);
        EXPECT_EQ(all_computed, c.all_computed);
        placed->erase();
        if (waiting != nullptr)
            waiting->erase();
    }
}

} // namespace
