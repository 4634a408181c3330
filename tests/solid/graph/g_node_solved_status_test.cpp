#include "g_node_test_fixture.h"
#include "solid/foundation/node_flags.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"
#include "g_node_host_fixture.h"

#include <numbers>

namespace {

using solved_status = graph_test::g_node_host_fixture;

TEST_F(solved_status, JiggledSolutionDecidesWellOrUnderDefined)
{
    KSV3_transform_3d turn;
    turn.set_rotation(&graph_globals, KSV3_vec_3d(0), x_dir(), y_dir());
    struct row {
        const char* name;
        std::int32_t type;
        KSV3_transform_3d jiggled;
        std::int32_t bits;
    } rows[] = {
        {"line unmoved", KSV3_GT_LINE, KSV3_transform_3d(), 0},
        {"line shifted across", KSV3_GT_LINE, shift(0, 1), 0x2},
        {"line turned", KSV3_GT_LINE, turn, 0x3},
        {"point moved", KSV3_GT_POINT, shift(0, 0.5), 0x2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        KSV3_g_node& n = r.type == KSV3_GT_POINT ? node_on(host.add_point({0, 0, 0}), r.type)
                                                 : node_on(host.add_line({0, 0, 0}, {1, 0, 0}), r.type);
        move(n, KSV3_AT_STATUS_3, r.jiggled);
        n.set_status(KSV3_NS_RESOLVED);
        n.set_jiggled_computed(true);
        n.set_solved_status();
        EXPECT_EQ(n.int_underdef_status(), r.bits);
        EXPECT_EQ(n.status(), r.bits != 0 ? KSV3_NS_UNDER_DEFINED : KSV3_NS_WELL_DEFINED);
    }
}

TEST_F(solved_status, UnjiggledNodeKeepsItsStatusAndTakesItsTypeBits)
{
    struct row {
        host::solid_geometry* h;
        std::int32_t type, bits;
    } rows[] = {
        {host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE, 0x1},
        {host.add_sphere({0, 0, 0}, 1), KSV3_GT_SPHERE, 0},
        {host.add_point({0, 0, 0}), KSV3_GT_POINT, 0},
        {host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE, 0x1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        KSV3_g_node& n = node_on(r.h, r.type);
        move(n, KSV3_AT_STATUS_3, shift(0, 3)); // not looked at
        n.set_status(KSV3_NS_RESOLVED);
        n.set_int_underdef_status(0x7);
        n.set_solved_status();
        EXPECT_EQ(n.int_underdef_status(), r.bits);
        EXPECT_EQ(n.status(), KSV3_NS_RESOLVED);
    }
}

TEST_F(solved_status, TightAccuracyUsesTheFineTolerances)
{
    // Shifted by a tenth of the linear resolution: within it, but far beyond
    // the fine tolerance of two solutions computed to the tight grade.
    const double small = graph_globals.resabs() / 10;
    for (const bool tight : {false, true}) {
        SCOPED_TRACE(tight);
        KSV3_g_node& n = node_on(host.add_point({1, 2, 3}), KSV3_GT_POINT);
        move(n, KSV3_AT_STATUS_3, shift(0, small));
        for (const KSV3_at_status at : {KSV3_AT_STATUS_1, KSV3_AT_STATUS_3}) {
            graph_globals.set_apply_transforms(at);
            n.set_compute_accuracy(tight ? 4 : 1);
        }
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
        n.set_jiggled_computed(true);
        n.set_solved_status();
        EXPECT_EQ(n.status(), tight ? KSV3_NS_UNDER_DEFINED : KSV3_NS_WELL_DEFINED);
    }
}

TEST_F(solved_status, WithinBoundsWhenTheJiggledDimensionSolutionStays)
{
    for (const double moved : {0.0, 1.0}) {
        SCOPED_TRACE(moved);
        KSV3_g_node& n = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
        move(n, KSV3_AT_STATUS_4, shift(0, moved));
        n.set_status(KSV3_NS_UNDER_DEFINED);
        n.set_within_bounds_status();
        EXPECT_EQ(n.status(), moved == 0.0 ? KSV3_NS_WITHIN_BOUNDS : KSV3_NS_UNDER_DEFINED);
        // Only an under-defined node is examined.
        n.set_status(KSV3_NS_WELL_DEFINED);
        n.set_within_bounds_status();
        EXPECT_EQ(n.status(), KSV3_NS_WELL_DEFINED);
    }
}

// Pruned dimensions and over-definition on plain nodes.
struct status_spread : graph_test::g_node_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    ~status_spread() override { dimensions.erase_list_members(); }
    KSV3_d_node* bond(KSV3_g_node& a, KSV3_g_node& b, dimension_type type = DISTANCE)
    {
        return new KSV3_d_node(&globals, &a, &b, &dimensions, type);
    }
};

TEST_F(status_spread, PrunedDimensionsTakeTheirStatusFromBothEnds)
{
    struct row {
        KSV3_node_status own, far;
        KSV3_node_status expected;
    } rows[] = {
        {KSV3_NS_WELL_DEFINED, KSV3_NS_UNDER_DEFINED, KSV3_NS_RESOLVED},
        {KSV3_NS_WELL_DEFINED, KSV3_NS_RESOLVED, KSV3_NS_NOT_CHANGED}, // placed, not computed
        {KSV3_NS_WELL_DEFINED, KSV3_NS_UNSET, KSV3_NS_NOT_CHANGED},
        {KSV3_NS_UNSET, KSV3_NS_UNSET, KSV3_NS_NOT_RESOLVABLE},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.own << ' ' << r.far);
        KSV3_g_node& a = node(KSV3_GT_POINT);
        KSV3_g_node& b = node(KSV3_GT_POINT);
        KSV3_d_node* d = bond(a, b);
        KSV3_d_node* ignored = bond(a, b);
        d->prune(KSV3_NS_UNSET);
        ignored->prune(KSV3_NS_UNSET);
        ignored->set_ignore(true);
        a.set_status(r.own);
        b.set_status(r.far);
        a.set_pruned_statuses();
        EXPECT_EQ(d->status(), r.expected);
        EXPECT_EQ(ignored->status(), KSV3_NS_UNSET);
    }
}

TEST_F(status_spread, PrunedDimensionBetweenFixedGeometryIsLeftAlone)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    a.fix();
    b.fix();
    KSV3_d_node* d = bond(a, b);
    d->prune(KSV3_NS_UNSET);
    a.set_pruned_statuses();
    EXPECT_EQ(d->status(), KSV3_NS_UNSET);
}

TEST_F(status_spread, OverDefinitionReachesFixedGeometryThroughPassivePartners)
{
    // free a -- b -- fixed c, each bond passive at its far end; a cycle back
    // from b to a must not loop.
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_g_node& c = node(KSV3_GT_POINT);
    c.fix();
    KSV3_d_node* ab = bond(a, b);
    KSV3_d_node* bc = bond(b, c);
    KSV3_d_node* ba = bond(b, a, ANGLE);
    ab->end_o()->passify();
    bc->end_o()->passify();
    ba->end_o()->passify();
    KSV3_auto_flag mark(&globals);

    KSV3_g_node_stack visited;
    EXPECT_TRUE(a.propagate_overdefined_to_fixed(false, mark, visited));
    EXPECT_EQ(ab->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_EQ(bc->output_status(), KSV3_D_OVER_DEFINED);
    // The angle leads back to a, which reaches nothing new.
    EXPECT_NE(ba->output_status(), KSV3_D_OVER_DEFINED);

    // Only angular dimensions: the distances are not followed.
    KSV3_g_node_stack again;
    KSV3_g_node& d = node(KSV3_GT_POINT);
    KSV3_d_node* dc = bond(d, c);
    dc->end_o()->passify();
    EXPECT_FALSE(d.propagate_overdefined_to_fixed(true, mark, again));
    EXPECT_NE(dc->output_status(), KSV3_D_OVER_DEFINED);
    // A fixed node carrying the flag is no end of the search.
    c.set_flag(mark);
    KSV3_g_node_stack third;
    EXPECT_FALSE(d.propagate_overdefined_to_fixed(false, mark, third));
    c.reset_flag(mark);
}

} // namespace
