// Dimension nodes that need no solving: whether they may be ignored, the
// status they are given at once, and when the host's geometry can satisfy them.

#include "d_node_test_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct instant_status_fixture : graph_test::d_node_fixture {
    KSV3_g_node* g(KSV3_fixed_type fixed)
    {
        auto* node = new KSV3_g_node(&globals, &geometry);
        node->set_fixed_status(fixed);
        return node;
    }
};

TEST_F(instant_status_fixture, OnlyHostFixedEndsOrOneSetMakeANodeIgnorable)
{
    const struct {
        const char* what;
        KSV3_fixed_type a, o, third;
        bool with_third, user_info, ignorable;
    } rows[] = {
        {"both host-fixed", KSV3_FT_HOST_FIXED, KSV3_FT_HOST_FIXED, KSV3_FT_FREE, false, false, true},
        {"one end free", KSV3_FT_HOST_FIXED, KSV3_FT_FREE, KSV3_FT_FREE, false, false, false},
        {"effectively fixed is not enough", KSV3_FT_EFFECTIVELY_FIXED, KSV3_FT_HOST_FIXED, KSV3_FT_FREE, false,
         false, false},
        {"user info never", KSV3_FT_HOST_FIXED, KSV3_FT_HOST_FIXED, KSV3_FT_FREE, false, true, false},
        {"fixed third end", KSV3_FT_HOST_FIXED, KSV3_FT_HOST_FIXED, KSV3_FT_HOST_FIXED, true, false, true},
        {"free third end", KSV3_FT_HOST_FIXED, KSV3_FT_HOST_FIXED, KSV3_FT_FREE, true, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_d_node* node = d(g(r.a), g(r.o));
        if (r.with_third)
            node->create_h3_node(g(r.third));
        if (r.user_info)
            node->make_user_info();
        EXPECT_EQ(node->ignorable(false), r.ignorable);
    }

    // Free ends inside one rigid set may be ignored too.
    auto* set = new KSV3_set_g_node(&globals, &geometry);
    KSV3_g_node* a = g(KSV3_FT_FREE);
    KSV3_g_node* b = g(KSV3_FT_FREE);
    a->join_set(set);
    b->join_set(set);
    EXPECT_TRUE(d(a, b)->ignorable(false));
}

TEST_F(instant_status_fixture, ABetweenFixedNodeIsReportedAtOnceAndTakenBackWhenFreed)
{
    KSV3_g_node* a = g(KSV3_FT_HOST_FIXED);
    KSV3_g_node* b = g(KSV3_FT_HOST_FIXED);
    KSV3_d_node* node = d(a, b);
    node->initialise();

    node->output_instant_status();
    EXPECT_TRUE(node->ignore());
    EXPECT_TRUE(node->pruned());
    EXPECT_EQ(node->status(), KSV3_NS_BETWEEN_FIXED);
    EXPECT_EQ(node->output_status(), KSV3_D_BETWEEN_FIXED);
    EXPECT_EQ(node->previous_output_status(), KSV3_D_BETWEEN_FIXED);
    EXPECT_EQ(node->intermediate_output_status(), KSV3_D_BETWEEN_FIXED);

    // Nothing new to say: a second call changes nothing.
    KSV3_node_status s = KSV3_NS_UNSET;
    EXPECT_FALSE(node->update_start_status(s));
    EXPECT_EQ(s, KSV3_NS_BETWEEN_FIXED);
    node->output_instant_status();
    EXPECT_EQ(node->output_status(), KSV3_D_BETWEEN_FIXED);

    // Freeing an end takes the node back into the solve, status unknown.
    b->set_fixed_status(KSV3_FT_FREE);
    node->output_instant_status();
    EXPECT_FALSE(node->ignore());
    EXPECT_FALSE(node->pruned());
    EXPECT_EQ(node->output_status(), KSV3_D_UNKNOWN);
}

TEST_F(instant_status_fixture, UserInfoNodesAndTheSolveBetweenRigidSettingAreLeftToTheSolve)
{
    KSV3_d_node* marked = d(g(KSV3_FT_HOST_FIXED), g(KSV3_FT_HOST_FIXED));
    marked->make_user_info();
    KSV3_node_status s = KSV3_NS_UNSET;
    EXPECT_TRUE(marked->update_start_status(s));
    EXPECT_EQ(s, KSV3_NS_BETWEEN_FIXED);
    marked->output_instant_status();
    EXPECT_FALSE(marked->ignore()) << "a user-info node is never ignored";
    EXPECT_EQ(marked->output_status(), KSV3_D_BETWEEN_FIXED);

    ASSERT_LE(globals.user_settings()->set_option2(30180, 1), KSV3_SET_OPT_OK_NO_CHANGE);
    KSV3_d_node* node = d(g(KSV3_FT_HOST_FIXED), g(KSV3_FT_HOST_FIXED));
    node->output_instant_status();
    EXPECT_TRUE(node->ignore()) << "the ignore flag still follows the geometry";
    EXPECT_EQ(node->output_status(), KSV3_D_UNKNOWN) << "but the host hears nothing before the solve";
}

TEST_F(instant_status_fixture, RigidityAndExcitationFollowTheKind)
{
    const struct {
        dimension_type type;
        bool with_data; // a dimension of the solver's own, not rigid
        bool rigid, exciting, can_be_made_satisfied;
    } rows[] = {
        {PARALLEL, true, true, false, false}, // a logical constraint is rigid
        {DEPENDENCE, true, false, false, false},
        {DISTANCE, false, true, false, false}, // no dimension data: rigid
        {DISTANCE, true, false, true, true},
        {ANGLE, true, false, true, true},
        {RADIUS, true, false, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << (r.with_data ? " with data" : ""));
        KSV3_d_node* node = d(g(KSV3_FT_FREE), g(KSV3_FT_FREE), r.type);
        if (r.with_data)
            node->set_dimension_data(KSV3_dimension_data_ptr(
                new KSV3_dimension_data(std::make_unique<KSV3_int_dim_tv>(nullptr, r.type, 1.0))));
        EXPECT_EQ(node->rigid(), r.rigid);
        EXPECT_EQ(node->exciting(), r.exciting);
        EXPECT_EQ(node->can_be_made_satisfied(), r.can_be_made_satisfied);
    }
    // An ignored node that is not solved between rigid geometry is rigid.
    KSV3_d_node* ignored = d(g(KSV3_FT_FREE), g(KSV3_FT_FREE));
    ignored->set_dimension_data(
        KSV3_dimension_data_ptr(new KSV3_dimension_data(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0))));
    ignored->set_ignore(true);
    EXPECT_TRUE(ignored->rigid());
    EXPECT_FALSE(ignored->exciting());
}

TEST_F(instant_status_fixture, FromBetweenFixedReadsTheOriginalEnds)
{
    KSV3_g_node* a = g(KSV3_FT_HOST_FIXED);
    KSV3_g_node* b = g(KSV3_FT_EFFECTIVELY_FIXED);
    KSV3_d_node* node = d(a, b);
    EXPECT_TRUE(node->from_between_fixed());
    b->set_fixed_status(KSV3_FT_FREE);
    EXPECT_FALSE(node->from_between_fixed());
}

TEST_F(instant_status_fixture, ReportedStatusMustAgreeWithTheEnds)
{
    // A node joining a geometry node to itself.
    KSV3_g_node* self = g(KSV3_FT_FREE);
    EXPECT_TRUE(d(self, self, PARALLEL)->check_status());
    EXPECT_FALSE(d(self, self, PERPENDICULAR)->check_status());
    EXPECT_FALSE(d(self, self, DISTANCE)->check_status());

    KSV3_g_node* fixed_a = g(KSV3_FT_HOST_FIXED);
    KSV3_g_node* fixed_b = g(KSV3_FT_HOST_FIXED);
    KSV3_g_node* free_a = g(KSV3_FT_FREE);
    KSV3_g_node* free_b = g(KSV3_FT_FREE);
    ASSERT_EQ(fixed_a->ksv_status(), KSV3_G_FIXED);
    free_a->set_status(KSV3_NS_NOT_CONSISTENT_DIMENSIONS);
    ASSERT_EQ(free_a->ksv_status(), KSV3_G_NOT_CONSISTENT_DIMENSIONS);
    free_b->set_status(KSV3_NS_RESOLVED);
    ASSERT_NE(free_b->ksv_status(), KSV3_G_FIXED);

    const struct {
        const char* what;
        KSV3_g_node *a, *o;
        dimension_type type;
        KSV3_node_status status;
        bool agrees;
    } rows[] = {
        {"over-defined between fixed", fixed_a, fixed_b, DISTANCE, KSV3_NS_OVER_DEFINED, true},
        {"over-defined between free", free_a, free_b, DISTANCE, KSV3_NS_OVER_DEFINED, false},
        {"failed distance, end failed alike", free_a, free_b, DISTANCE, KSV3_NS_NOT_CONSISTENT_DIMENSIONS, true},
        {"failed angle, end failed alike", free_b, free_a, ANGLE, KSV3_NS_NOT_CONSISTENT_DIMENSIONS, true},
        {"failed distance, end failed otherwise", free_a, free_b, DISTANCE, KSV3_NS_NOT_CONSISTENT_OTHER, false},
        {"solved between free", free_a, free_b, DISTANCE, KSV3_NS_RESOLVED, true},
        {"solved between fixed, links active", fixed_a, fixed_b, DISTANCE, KSV3_NS_RESOLVED, false},
        {"unresolved", fixed_a, fixed_b, DISTANCE, KSV3_NS_UNRESOLVED, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_d_node* node = d(r.a, r.o, r.type);
        node->set_status(r.status);
        EXPECT_EQ(node->check_status(), r.agrees);
    }

    // A solved node between fixed geometry agrees once its links are passive.
    KSV3_d_node* node = d(fixed_a, fixed_b);
    node->set_status(KSV3_NS_RESOLVED);
    node->end_a()->passify();
    node->end_o()->passify();
    EXPECT_TRUE(node->check_status());
}

} // namespace
