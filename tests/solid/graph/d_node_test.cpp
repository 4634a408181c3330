#include "solid/graph/d_node.h"

#include "graph_test_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/copy_d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

struct d_node_fixture : ::testing::Test {
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};

    ~d_node_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    KSV3_basic_g_node* g() { return new KSV3_basic_g_node(&globals, &geometry); }
};

TEST_F(d_node_fixture, EndsBondBothGeometriesAndNameEachOther)
{
    KSV3_basic_g_node* a = g();
    KSV3_basic_g_node* b = g();
    auto* d = new KSV3_d_node(&globals, a, b, &dimensions, DISTANCE);
    EXPECT_EQ(d->bgact(), a);
    EXPECT_EQ(d->bgoth(), b);
    EXPECT_EQ(d->end_a()->other(), d->end_o());
    EXPECT_EQ(d->end_o()->other(), d->end_a());
    EXPECT_EQ(a->n_active(), 1);
    EXPECT_EQ(b->n_active(), 1);
    EXPECT_TRUE(d->active_active());
    EXPECT_EQ(partition.active_bonds(), 1);

    // Moving end a keeps its original.
    KSV3_basic_g_node* c = g();
    d->end_a()->reassign(c);
    EXPECT_EQ(d->bgact(), c);
    EXPECT_EQ(d->bgorig_a(), a);
    EXPECT_EQ(a->n_active(), 0);
    EXPECT_EQ(c->n_active(), 1);
    // other_h matches through originals.
    EXPECT_EQ(d->other_h(a), d->end_o());
    EXPECT_EQ(d->other_h(b), d->end_a());
    EXPECT_EQ(d->other_h(c), nullptr);
    EXPECT_EQ(d->other_h(g()), nullptr);
}

TEST_F(d_node_fixture, EndStatePredicatesNeedBothEnds)
{
    auto* d = new KSV3_d_node(&globals, g(), g(), &dimensions, ANGLE);
    d->end_a()->passify();
    EXPECT_FALSE(d->double_passive());
    EXPECT_FALSE(d->active_active());
    d->end_o()->passify();
    EXPECT_TRUE(d->double_passive());
    d->end_a()->make_dormant();
    d->end_o()->make_dormant();
    EXPECT_TRUE(d->dormant());
    d->end_a()->make_redundant();
    d->end_o()->make_redundant();
    EXPECT_TRUE(d->active_redundant());
    d->activate();
    EXPECT_TRUE(d->active_active());
}

TEST_F(d_node_fixture, ErasingCountsTheBondOutOnce)
{
    KSV3_basic_g_node* a = g();
    KSV3_basic_g_node* b = g();
    auto* first = new KSV3_d_node(&globals, a, b, &dimensions, DISTANCE);
    new KSV3_d_node(&globals, a, b, &dimensions, PARALLEL);
    EXPECT_EQ(partition.active_bonds(), 2);
    first->erase();
    EXPECT_EQ(partition.active_bonds(), 1);
    EXPECT_EQ(a->n_active(), 1) << "the erased node's ends left the geometry";

    // A bare node and a node outside any partition count nothing.
    KSV3_node_list loose("loose", -1);
    auto* outside = new KSV3_d_node(&globals, a, b, &loose, DISTANCE);
    auto* bare = new KSV3_d_node(&globals, &dimensions);
    outside->erase();
    bare->erase();
    EXPECT_EQ(partition.active_bonds(), 1);
}

TEST_F(d_node_fixture, ProvisionalBondTypes)
{
    const dimension_type provisional[] = {MIDPOINT, PATTERNED, SYMMETRIC, EQUAL_RELATIVE_TRANSFORM, PROVISIONAL_62};
    const dimension_type other[] = {DISTANCE, ANGLE, DEPENDENCE, SYMMETRY, EQUAL_HALF_ANGLES, PATTERN_VALUE_FREEDOM};
    for (dimension_type t : provisional)
        EXPECT_TRUE((new KSV3_d_node(&globals, g(), g(), &dimensions, t))->a_provisional_bond()) << t;
    for (dimension_type t : other)
        EXPECT_FALSE((new KSV3_d_node(&globals, g(), g(), &dimensions, t))->a_provisional_bond()) << t;
}

TEST_F(d_node_fixture, CopyPassesWorseStatusToItsEndsAndOriginal)
{
    KSV3_basic_g_node* a = g();
    KSV3_basic_g_node* b = g();
    auto* original = new KSV3_d_node(&globals, a, b, &dimensions, TANGENT);
    KSV3_basic_g_node* p = g();
    KSV3_basic_g_node* q = g();
    auto* copy = new KSV3_copy_d_node(&globals, p, q, original, &dimensions);
    EXPECT_EQ(copy->type(), TANGENT);
    EXPECT_EQ(copy->original(), original);
    EXPECT_EQ(original->original(), original);
    EXPECT_TRUE(copy->a_copy_d_node());
    for (KSV3_basic_g_node* n : {p, q})
        n->set_output_status(KSV3_G_WELL_DEFINED);

    copy->set_worse_output_status(KSV3_D_NOT_CONSISTENT_OTHER, nullptr);
    EXPECT_EQ(copy->output_status(), KSV3_D_NOT_CONSISTENT_OTHER);
    EXPECT_EQ(original->output_status(), KSV3_D_NOT_CONSISTENT_OTHER);
    EXPECT_EQ(p->output_status(), KSV3_G_NOT_CHANGED);
    EXPECT_EQ(q->output_status(), KSV3_G_NOT_CHANGED);
    EXPECT_EQ(a->output_status(), KSV3_G_UNKNOWN) << "the original's own ends are not told";
}

} // namespace

namespace {

TEST_F(d_node_fixture, PartialOverdefinedStatusCollectsFlaggedFailingDimensions)
{
    auto* implied = new KSV3_d_node(&globals, g(), g(), &dimensions, DISTANCE);
    auto* parallel = new KSV3_d_node(&globals, g(), g(), &dimensions, PARALLEL);
    auto* perpendicular = new KSV3_d_node(&globals, g(), g(), &dimensions, PERPENDICULAR);
    auto* unflagged = new KSV3_d_node(&globals, g(), g(), &dimensions, PARALLEL);
    parallel->will_imply_status_of(implied, 1);
    perpendicular->will_imply_status_of(implied, 1);
    unflagged->will_imply_status_of(implied, 0);
    for (KSV3_d_node* d : {parallel, perpendicular, unflagged})
        d->set_status(KSV3_NS_NOT_RESOLVABLE);

    // Not over-defined: 0 whatever the dependees are.
    implied->set_output_status(KSV3_D_NOT_SOLVED);
    EXPECT_EQ(implied->partial_overdefined_status(), 0);

    implied->set_output_status(KSV3_D_OVER_DEFINED);
    implied->set_status(KSV3_NS_RESOLVED);
    EXPECT_EQ(implied->partial_overdefined_status(), 2 | 4);
    implied->set_status(KSV3_NS_UNRESOLVED);
    EXPECT_EQ(implied->partial_overdefined_status(), 1 | 2 | 4);
    perpendicular->set_status(KSV3_NS_NOT_CONSISTENT);
    EXPECT_EQ(implied->partial_overdefined_status(), 1 | 2);
}

} // namespace

namespace {

TEST_F(d_node_fixture, ThirdEndLivesInTheThirdGeometrysList)
{
    KSV3_basic_g_node* axis = g();
    auto* d = new KSV3_d_node(&globals, g(), g(), &dimensions, SYMMETRIC);
    EXPECT_EQ(d->third_node(), nullptr);
    EXPECT_EQ(axis->h3_list(), nullptr) << "made on first use";
    d->create_h3_node(axis);
    EXPECT_EQ(d->third_node(), axis);
    ASSERT_NE(axis->h3_list(), nullptr);
    EXPECT_EQ(axis->h3_list()->count(), 1);

    KSV3_basic_g_node* other_axis = g();
    d->create_h3_node(other_axis);
    EXPECT_EQ(axis->h3_list()->count(), 0) << "the old third end is gone";
    EXPECT_EQ(other_axis->h3_list()->count(), 1);
    d->erase();
    EXPECT_EQ(other_axis->h3_list()->count(), 0);
}

} // namespace
