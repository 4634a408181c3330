// Model analysis calls through the reference host.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/node_status.h"
#include "solid/solve/partition.h"
#include "tests/solid/api/partitioning.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct two_points {
    host::solid_host host;
    host::solid_system system{host};
    g_node* a = system.add(host.add_point({0, 0, 0}));
    g_node* b = system.add(host.add_point({3, 4, 0}));
};

} // namespace

// Nothing evaluated means a full re-evaluation; after an evaluation the
// same mode without soft references may be incremental, another mode or
// soft references may not, and every partition is asked.
TEST(model_analysis, NextReEvaluateTypeAsksEveryPartition)
{
    two_points m;
    m.system.add(m.host.add_dimension(KSV3_DISTANCE, 5.0), m.a, m.b);
    g_node* c = m.system.add(m.host.add_point({0, 0, 9}));
    g_node* d = m.system.add(m.host.add_point({0, 1, 9}));
    m.system.add(m.host.add_dimension(KSV3_DISTANCE, 1.0), c, d);
    EXPECT_EQ(KSV3_next_re_evaluate_type(m.system.get()), KSV3_FULL);
    ASSERT_LE(partition_every_component(m.system), KSV3_SET_OPT_OK_NO_CHANGE);
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    ASSERT_EQ(KSV3_idimension_system::graph_of(*m.system.get())->n_partitions(), 2);
    EXPECT_EQ(KSV3_next_re_evaluate_type(m.system.get()), KSV3_INCREMENTAL);
    EXPECT_EQ(KSV3_next_re_evaluate_type2(m.system.get(), 0, nullptr, KSV3_EVALUATE_RELAXATION), KSV3_FULL);
    g_node* soft[] = {nullptr, d};
    EXPECT_EQ(KSV3_next_re_evaluate_type2(m.system.get(), 2, soft, KSV3_EVALUATE_STANDARD), KSV3_FULL);
    // A partition that was never evaluated makes the answer full.
    KSV3_idimension_system::graph_of(*m.system.get())->partitions().back()->initialise(true);
    EXPECT_EQ(KSV3_next_re_evaluate_type(m.system.get()), KSV3_FULL);
}

// The type checks refuse a dimension the geometries cannot take; a pair
// they pass is not yet analysed against the model.
TEST(model_analysis, CheckRunsTheTypeChecks)
{
    two_points m;
    host::solid_dimension* distance = m.host.add_dimension(KSV3_DISTANCE, 5.0);
    host::solid_dimension* parallel = m.host.add_dimension(KSV3_PARALLEL, 0.0);
    EXPECT_EQ(KSV3_check(m.system.get(), distance, m.a, nullptr), KSV3_CHECK_UNKNOWN);
    EXPECT_EQ(KSV3_check(m.system.get(), parallel, m.a, m.b), KSV3_CHECK_NOT_POSSIBLE);
    EXPECT_EQ(KSV3_check(m.system.get(), distance, m.a, m.b), KSV3_CHECK_UNKNOWN);
    EXPECT_EQ(KSV3_list_d_nodes(m.system.get(), 0, nullptr, nullptr), 0); // a check adds nothing
}

// Null nodes answer 0; unevaluated nodes report no under- or over-definition.
TEST(model_analysis, DefinitionStatusesOfNullAndUnevaluatedNodes)
{
    two_points m;
    d_node* d = m.system.add(m.host.add_dimension(KSV3_DISTANCE, 5.0), m.a, m.b);
    EXPECT_EQ(KSV3_underdefined_status_g(m.system.get(), nullptr), 0);
    EXPECT_EQ(KSV3_overdefined_status_d(m.system.get(), nullptr), 0);
    EXPECT_EQ(KSV3_overdefined_status_d(m.system.get(), d), 0);
}

namespace {

// Pairs of points each joined by one distance, a partition per pair.
struct partitioned_pairs : two_points {
    explicit partitioned_pairs()
    {
        system.add(host.add_dimension(KSV3_DISTANCE, 5.0), a, b);
        g_node* c = system.add(host.add_point({0, 0, 9}));
        g_node* d = system.add(host.add_point({0, 1, 9}));
        system.add(host.add_dimension(KSV3_DISTANCE, 1.0), c, d);
        EXPECT_LE(partition_every_component(system), KSV3_SET_OPT_OK_NO_CHANGE);
    }
    KSV3_graph& graph() const { return *KSV3_idimension_system::graph_of(*system.get()); }
};

} // namespace

// Four free points (three freedoms each) and two distances: 12 freedoms and
// a balance of 10 over both partitions; nothing before an evaluation; while
// a partition's constraints are not counted the difference is left out.
TEST(model_analysis, ConstraintBalanceAddsThePartitions)
{
    partitioned_pairs m;
    int freedoms = -1;
    int difference = -1;
    int rigid = -1;
    EXPECT_EQ(KSV3_constraint_balance(m.system.get(), &freedoms, &difference, &rigid), KSV3_CONSBAL_NOT_EVALUATED);
    EXPECT_EQ(freedoms, 0);
    EXPECT_EQ(difference, 0);
    EXPECT_EQ(rigid, 0);

    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    ASSERT_EQ(m.graph().n_partitions(), 2);
    // The rigid balance of the graph is the partitions' added up.
    m.graph().partitions()[0]->set_rigid_balance(2);
    m.graph().partitions()[1]->set_rigid_balance(-5);
    m.graph().calculate_rigid_constraint_balance();
    EXPECT_EQ(m.graph().rigid_constraint_balance(), -3);

    for (const KSV3_partition_share& partition : m.graph().partitions())
        partition->set_counted_constraints(1);
    EXPECT_EQ(KSV3_constraint_balance(m.system.get(), &freedoms, &difference, &rigid), KSV3_CONSBAL_COMPLETED);
    EXPECT_EQ(freedoms, 12);
    EXPECT_EQ(difference, 10);
    EXPECT_EQ(rigid, -3);

    m.graph().partitions()[1]->set_counted_constraints(KSV3_constraint_count::not_counted);
    EXPECT_EQ(KSV3_constraint_balance(m.system.get(), &freedoms, &difference, &rigid), KSV3_CONSBAL_INCOMPLETE);
    EXPECT_EQ(freedoms, 12);
    EXPECT_EQ(difference, 0);
    EXPECT_EQ(rigid, -3);

    // A partition not evaluated stops the count at once.
    m.graph().partitions()[1]->initialise(true);
    EXPECT_EQ(KSV3_constraint_balance(m.system.get(), &freedoms, &difference, &rigid), KSV3_CONSBAL_NOT_EVALUATED);
    EXPECT_EQ(freedoms, 6) << "the first partition's freedoms";
    EXPECT_EQ(difference, 0);
    EXPECT_EQ(rigid, 0);
}

// Null geometry is not rigid; rigidity is known only once the partition has
// computed it, and then only for a computed geometry.
TEST(model_analysis, RigidityStatusFollowsTheRigidityGroup)
{
    partitioned_pairs m;
    EXPECT_EQ(KSV3_rigidity_status(m.system.get(), nullptr), KSV3_RIGIDITY_NOT_RIGID);
    EXPECT_EQ(KSV3_rigidity_status(m.system.get(), m.a), KSV3_RIGIDITY_NOT_EVALUATED);
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    KSV3_basic_g_node& a = *KSV3_geometry_node_of(m.a);
    a.partition()->mark_jiggled_dimensions_compute_completed();
    a.set_status(KSV3_NS_UNRESOLVED);
    EXPECT_EQ(KSV3_rigidity_status(m.system.get(), m.a), KSV3_RIGIDITY_UNKNOWN);
    a.set_status(KSV3_NS_UNDER_DEFINED);
    EXPECT_EQ(KSV3_rigidity_status(m.system.get(), m.a), KSV3_RIGIDITY_NOT_RIGID);
    a.set_rigidity_group(-1);
    EXPECT_EQ(KSV3_rigidity_status(m.system.get(), m.a), KSV3_RIGIDITY_RIGID_TO_FIXED);
}
