// A directed distance rebuilt from planes across its direction, the tangent
// direction of an end and the help parameter of an end on a numeric frame.

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/int_dim_kinds.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/internal_dimension.h"
#include "solid/numerical/numeric_geometry.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

struct directed : graph_test::d_node_host_fixture {
    directed() { graph_globals.g3_partition.set_linear_accuracy(1e-9); }
    ~directed() override
    {
        for (KSV3_v_node_list* list : {partition.dimension_list(), partition.pruned_dimension_list()})
            list->erase_list_members();
        dimensions.erase_list_members();
        partition.unknown_list()->erase_list_members();
    }
    KSV3_g_node* point(std::array<double, 3> p) { return node(host.add_point(p), KSV3_GT_POINT); }
    KSV3_g_node* line(std::array<double, 3> p, std::array<double, 3> d) { return node(host.add_line(p, d), KSV3_GT_LINE); }

    // The four nodes the construction made, oldest first.
    static std::array<KSV3_d_node*, 4> made_in_order(const KSV3_d_node_stack& made)
    {
        std::array<KSV3_d_node*, 4> nodes{};
        for (int i = 0; i < 4; ++i)
            made.examine(&nodes[static_cast<std::size_t>(3 - i)], i);
        return nodes;
    }
    // The signed offset of a plane node's plane from the origin along its normal.
    static double offset(const KSV3_g_node* plane)
    {
        return dot(plane->geometry()->value(), plane->geometry()->direction().vec_3d());
    }
};

TEST_F(directed, DistanceAlongALineBecomesPlanesAcrossIt)
{
    KSV3_g_node* a = point({0, 0, 0});
    KSV3_g_node* o = point({1, 2, 3});
    KSV3_g_node* along = line({5, 5, 5}, {0, 0, 1});
    auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 3.0), a, o, &dimensions);
    KSV3_d_node_stack made;
    KSV3_dir_3d against = -along->geometry()->direction();
    d->construct_directed_distance(&against, along, &made);
    ASSERT_EQ(made.size(), 4);
    const std::array<KSV3_d_node*, 4> n = made_in_order(made);
    EXPECT_EQ(n[0]->type(), COINCIDENT);
    EXPECT_EQ(n[0]->gact(), a);
    EXPECT_EQ(n[1]->type(), COINCIDENT);
    EXPECT_EQ(n[1]->gact(), o);
    EXPECT_EQ(n[2]->type(), PARALLEL);
    EXPECT_EQ(n[2]->gact(), along);
    EXPECT_EQ(n[2]->goth(), n[0]->goth()) << "the direction is parallel to end a's plane";
    EXPECT_EQ(n[3]->type(), DISTANCE);
    EXPECT_EQ(n[3]->gact(), n[0]->goth());
    EXPECT_EQ(n[3]->goth(), n[1]->goth());
    for (KSV3_d_node* node : n)
        EXPECT_TRUE(node->lnk_ignore());
    // Both planes are normal to the line, through their ends.
    const KSV3_g_node* plane_a = n[0]->goth();
    const KSV3_g_node* plane_o = n[1]->goth();
    ASSERT_TRUE(plane_a->a_plane() && plane_o->a_plane());
    EXPECT_NEAR(std::fabs(dot(plane_a->geometry()->direction().vec_3d(), {0, 0, 1})), 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(offset(plane_a)), 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(offset(plane_o)), 3.0, 1e-12);
    double value = 0.0;
    ASSERT_TRUE(n[3]->value(&value));
    EXPECT_DOUBLE_EQ(value, 3.0);
    EXPECT_EQ(n[3]->dimension_data()->internal()->half_space(), KSV3_IHALF_SPACE_FIRST_NEGATIVE)
        << "the direction asked runs against the line";
    EXPECT_TRUE(d->pruned());
    EXPECT_NE(n[3]->status_dependent_bonds(), nullptr) << "the plane distance decides the node's status";
}

TEST_F(directed, RigidZeroDistanceMakesThePlanesCoincide)
{
    auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tvr(nullptr, DISTANCE, 1e-12, KSV3_DIMENSION_RIGID),
                              point({0, 0, 0}), point({1, 0, 0}), &dimensions);
    KSV3_g_node* along = line({0, 0, 0}, {0, 0, 1});
    KSV3_d_node_stack made;
    d->construct_directed_distance(nullptr, along, &made);
    ASSERT_EQ(made.size(), 4);
    const std::array<KSV3_d_node*, 4> n = made_in_order(made);
    EXPECT_EQ(n[3]->type(), COINCIDENT);
    EXPECT_EQ(n[3]->gact(), n[0]->goth());
    EXPECT_EQ(n[3]->goth(), n[1]->goth());
    EXPECT_TRUE(d->pruned());
}

TEST_F(directed, TangentDirectionByTheTypeTheEndIsSeenAs)
{
    auto circle_geometry = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    auto line_geometry = on(host.add_line({0, 0, 0}, {0, 0.6, 0.8}), KSV3_GT_LINE);
    const KSV3_dimension_data data(std::unique_ptr<KSV3_internal_dimension>(KSV3_int_dim_tv(nullptr, DISTANCE, 1.0).copy()));
    KSV3_dir_3d out;
    const KSV3_vec_3d at(0, -2, 0);
    KSV3_d_node::end_tangent_direction(out, *circle_geometry, KSV3_GT_CIRCLE, 0, data, &at);
    // z x (0, -2, 0) = (2, 0, 0).
    EXPECT_NEAR(out.x(), 1.0, 1e-12);
    EXPECT_NEAR(out.y(), 0.0, 1e-12);
    KSV3_d_node::end_tangent_direction(out, *line_geometry, KSV3_GT_LINE, 1, data, nullptr);
    EXPECT_NEAR(out.y(), 0.6, 1e-12);
    EXPECT_NEAR(out.z(), 0.8, 1e-12);
    KSV3_d_node::end_tangent_direction(out, *circle_geometry, KSV3_GT_PLANE, 0, data, nullptr);
    EXPECT_TRUE(std::isnan(out.x()));
    KSV3_d_node::end_tangent_direction(out, *circle_geometry, KSV3_GT_SPLINE_CURVE, 0, data, nullptr);
    EXPECT_TRUE(std::isnan(out.x())) << "no help parameter";
}

TEST_F(directed, HelpParameterOfASurfaceEndOnTheNumericFrame)
{
    KSV3_g_node* s = node(host.add_sphere({0, 0, 0}, 1), KSV3_GT_SPHERE);
    KSV3_g_node* p = point({0, 2, 0});
    auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 1.0), s, p, &dimensions);
    KSV3_numeric_geometry frame(&graph_globals);
    const KSV3_vec_3d z(0, 0, 1);
    const KSV3_vec_3d x(1, 0, 0);
    frame.set_directions(KSV3_AT_STATUS_1, KSV3_dir_3d(&z), KSV3_dir_3d(&x));
    double t = -1.0;
    d->help_parameter(s, &t, frame);
    // The sphere's point nearest (0, 2, 0) is (0, 1, 0): a quarter turn from x about z.
    EXPECT_NEAR(t, std::numbers::pi / 2, 1e-9);
    d->help_parameter(line({0, 0, 0}, {1, 0, 0}), &t, frame);
    EXPECT_EQ(t, 0.0) << "not an end";
}

} // namespace
