// Freedoms counted for the constraint balance, through the reference host.
#include "solid/graph/constraint_balance.h"

#include "host/solid_host.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

struct balance_model {
    host::solid_host host;
    host::solid_system system{host};
    KSV3_partition& partition() const { return *system.get()->implementation().graph()->unique_partition(); }
    KSV3_basic_g_node* add(host::solid_geometry* g) { return KSV3_geometry_node_of(system.add(g)); }
};

TEST(constraint_balance, NodeFreedomsByKind)
{
    // Closed forms: a point has 3 positional freedoms; a circle 3 for its
    // centre, 2 for its axis and 1 for its radius; a sphere 3 and its radius;
    // a torus 3, 2 and its two radii.
    balance_model m;
    struct kind_case {
        KSV3_basic_g_node* node;
        std::int32_t expected;
    };
    const kind_case cases[] = {
        {m.add(m.host.add_point({0, 0, 0})), 3},
        {m.add(m.host.add_circle({0, 0, 0}, {0, 0, 1}, 2.0)), 6},
        {m.add(m.host.add_sphere({0, 0, 0}, 1.0)), 4},
        {m.add(m.host.add_torus({0, 0, 0}, {0, 0, 1}, 3.0, 1.0)), 7},
    };
    for (const kind_case& c : cases)
        EXPECT_EQ(KSV3_node_freedom_count(*c.node), c.expected) << c.node->type();

    KSV3_basic_g_node* fixed = m.add(m.host.add_circle({0, 0, 0}, {0, 0, 1}, 2.0));
    fixed->gnode()->fix();
    EXPECT_EQ(KSV3_node_freedom_count(*fixed), 0) << "fixed geometry keeps its shape and place";
}

TEST(constraint_balance, PartitionReportsItsCountAfterASolve)
{
    balance_model m;
    std::int32_t freedoms = -1, difference = -1, rigid = -1;
    EXPECT_EQ(m.partition().constraint_balance(&freedoms, &difference, &rigid), KSV3_CONSBAL_NOT_EVALUATED);
    EXPECT_EQ(freedoms, 0);

    m.partition().evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_EQ(m.partition().constraint_balance(&freedoms, &difference, &rigid), KSV3_CONSBAL_COMPLETED)
        << "an empty partition";
    EXPECT_EQ(freedoms, 0);

    m.add(m.host.add_point({0, 0, 0}));
    m.add(m.host.add_point({1, 0, 0}))->gnode()->fix();
    m.partition().evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_EQ(m.partition().constraint_balance(&freedoms, &difference, &rigid), KSV3_CONSBAL_INCOMPLETE)
        << "the constraints are not counted yet";
    EXPECT_EQ(freedoms, 3);
    EXPECT_EQ(difference, 0);

    m.partition().set_counted_constraints(2);
    EXPECT_EQ(m.partition().constraint_balance(&freedoms, &difference, &rigid), KSV3_CONSBAL_COMPLETED);
    EXPECT_EQ(difference, 1);
}

} // namespace
