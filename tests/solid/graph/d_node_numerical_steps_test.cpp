// The steps a dimension node takes in the numerical stages of a solve: the
// resolve mark, passifying what a subdiagram covers, the reset before a
// resolve, the re-measured root of an axis distance, a directed distance
// rebuilt from ordinary constraints, and the nearest point for aligning a
// tangent.

#include "solid/foundation/root.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/h_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/node_status.h"
#include "solid/numerical/subdiagram.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

KSV3_g_node* g_along = nullptr;

// The host directs every distance parallel to g_along.
KSV3_directed_type parallel_to_along(void*, double*, KSV3_g_node** node)
{
    *node = g_along;
    return KSV3_PARALLEL_TO_GEOM;
}

struct numerical_steps : graph_test::d_node_host_fixture {
    numerical_steps() { graph_globals.g3_partition.set_linear_accuracy(1e-9); }
    ~numerical_steps() override
    {
        g_along = nullptr;
        for (KSV3_v_node_list* list : {partition.dimension_list(), partition.pruned_dimension_list()})
            list->erase_list_members();
        dimensions.erase_list_members();
        partition.unknown_list()->erase_list_members();
    }
    KSV3_g_node* point(std::array<double, 3> p) { return node(host.add_point(p), KSV3_GT_POINT); }
    KSV3_g_node* line(std::array<double, 3> p, std::array<double, 3> d) { return node(host.add_line(p, d), KSV3_GT_LINE); }
    KSV3_d_node* internal(KSV3_g_node* a, KSV3_g_node* b, dimension_type type, double value)
    {
        return new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, type, value), a, b, &dimensions);
    }
    KSV3_d_node* hosted(KSV3_g_node* a, KSV3_g_node* b, dimension_type type, double value)
    {
        host::solid_dimension* h = host.add_dimension(KSV3_DISTANCE, value);
        auto* d = new KSV3_d_node(&graph_globals, a, b, &dimensions, type);
        auto* data = new KSV3_cached_dimension_data(&graph_globals, h, type, &frustum);
        d->set_dimension_data(KSV3_dimension_data_ptr(data));
        data->initialise();
        return d;
    }
};

TEST_F(numerical_steps, NumericalResolveMarksTheNodeResolved)
{
    KSV3_d_node* d = internal(point({0, 0, 0}), point({3, 4, 0}), DISTANCE, 5.0);
    ASSERT_NE(d->status(), KSV3_NS_RESOLVED);
    d->numerical_resolve();
    EXPECT_EQ(d->status(), KSV3_NS_RESOLVED);
}

TEST_F(numerical_steps, PassifiesOnlyTheBondsAtCoveredEnds)
{
    KSV3_g_node* a = point({0, 0, 0});
    KSV3_g_node* o = point({3, 4, 0});
    KSV3_d_node* d = internal(a, o, DISTANCE, 5.0);
    KSV3_subdiagram subdiagram;
    subdiagram.add_node(a);
    ASSERT_EQ(d->end_a()->state(), KSV3_h_node::active);
    ASSERT_EQ(d->end_o()->state(), KSV3_h_node::active);
    d->numerical_passify_all_active(&subdiagram);
    EXPECT_EQ(d->end_a()->state(), KSV3_h_node::passive);
    EXPECT_EQ(d->end_o()->state(), KSV3_h_node::active);
}

TEST_F(numerical_steps, ResetForResolveClearsTheInfoMark)
{
    KSV3_d_node* d = internal(point({0, 0, 0}), point({3, 4, 0}), DISTANCE, 5.0);
    d->set_info();
    d->reset_for_resolve();
    EXPECT_FALSE(d->info());
}

// Two skew lines, a along x through the origin and o along y at height h:
// o lies on the side of a x o when h > 0 (root 3, code 99), else on the
// other (root 4, code 132).
TEST_F(numerical_steps, LineLineRootFollowsTheSideTheLinesLieOn)
{
    for (const auto& [h, code] : {std::pair{2.0, 99}, std::pair{-2.0, 132}}) {
        KSV3_d_node* d = internal(line({0, 0, 0}, {1, 0, 0}), line({0, 0, h}, {0, 1, 0}), DISTANCE, 2.0);
        KSV3_ddroot stale;
        stale.set_ddroot(7);
        d->dimension_data()->set_ddroot(stale);
        d->recalculate_ll_root();
        EXPECT_EQ(d->dimension_data()->ddroot().ddroot(), code) << "height " << h;
    }
}

TEST_F(numerical_steps, RootOfADistanceWithAPointEndIsLeftAlone)
{
    KSV3_d_node* d = internal(point({0, 0, 2}), line({0, 0, 0}, {1, 0, 0}), DISTANCE, 2.0);
    KSV3_ddroot stale;
    stale.set_ddroot(7);
    d->dimension_data()->set_ddroot(stale);
    d->recalculate_ll_root();
    EXPECT_EQ(d->dimension_data()->ddroot().ddroot(), 7);
}

TEST_F(numerical_steps, DistanceDirectedAlongAGeometryBecomesConstraints)
{
    g_along = line({5, 5, 5}, {0, 0, 1});
    table.directed_distance = &parallel_to_along;
    frustum.set_functions(&table);
    KSV3_d_node* d = hosted(point({0, 0, 0}), point({1, 2, 3}), DISTANCE, 3.0);
    KSV3_d_node_stack made;
    EXPECT_TRUE(d->process_directed_distance(&made, false));
    EXPECT_EQ(made.size(), 4);
    EXPECT_TRUE(d->pruned());
}

TEST_F(numerical_steps, OnlyADirectedDistanceIsProcessed)
{
    g_along = line({5, 5, 5}, {0, 0, 1});
    table.directed_distance = &parallel_to_along;
    frustum.set_functions(&table);
    KSV3_d_node* angle = hosted(line({0, 0, 0}, {1, 0, 0}), line({0, 0, 0}, {0, 1, 0}), ANGLE, 1.0);
    KSV3_d_node_stack made;
    EXPECT_FALSE(angle->process_directed_distance(&made, false));
    EXPECT_EQ(made.size(), 0);
    KSV3_d_node* plain = internal(point({0, 0, 0}), point({1, 2, 3}), DISTANCE, 3.0);
    EXPECT_FALSE(plain->process_directed_distance(&made, false));
    EXPECT_EQ(made.size(), 0);
}

TEST_F(numerical_steps, TangentAlignmentNearPointOfTwoLinesIsTheirNearestPoint)
{
    const KSV3_g_node* x_axis = line({0, 0, 0}, {1, 0, 0});
    const KSV3_g_node* across = line({3, 0, 2}, {0, 1, 0});
    KSV3_vec_3d out;
    ASSERT_TRUE(KSV3_d_node::tangent_alignment_near_point(&globals, *x_axis->geometry(), &out, KSV3_vec_3d(0),
                                                          *across->geometry(), nullptr));
    EXPECT_NEAR(out.x, 3.0, 1e-9);
    EXPECT_NEAR(out.y, 0.0, 1e-9);
    EXPECT_NEAR(out.z, 0.0, 1e-9);
}

// Ellipse of radii 2 and 1 about the origin, major axis along x: at
// parameter pi/2 its derivative is (-2, 0, 0), whose foot on the line
// through (0, 0, 5) along (1, 1, 0) is (-1, -1, 5).
TEST_F(numerical_steps, TangentAlignmentNearPointProjectsAnEllipsesDerivative)
{
    const KSV3_g_node* ellipse = node(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2.0, 1.0), KSV3_GT_ELLIPSE);
    const KSV3_g_node* diagonal = line({0, 0, 5}, {1, 1, 0});
    KSV3_help_point help(&globals, *ellipse->geometry(), KSV3_ALIAS_WHOLE);
    ASSERT_NE(help.help(), nullptr);
    help.set_value(std::numbers::pi / 2.0);
    KSV3_vec_3d out;
    ASSERT_TRUE(KSV3_d_node::tangent_alignment_near_point(&globals, *diagonal->geometry(), &out, KSV3_vec_3d(0),
                                                          *ellipse->geometry(), &help));
    EXPECT_NEAR(out.x, -1.0, 1e-9);
    EXPECT_NEAR(out.y, -1.0, 1e-9);
    EXPECT_NEAR(out.z, 5.0, 1e-9);
}

} // namespace
