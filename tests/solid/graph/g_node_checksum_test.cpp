// What each kind of geometry node adds to a checksum, from closed forms of
// the host's geometry.

#include "d_node_host_fixture.h"
#include "solid/graph/checksum_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/help_point.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/p_node.h"
#include "solid/graph/variable_g_node.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct node_checksums : graph_test::d_node_host_fixture {
    KSV3_checksum_data sum_of(const KSV3_basic_g_node& node)
    {
        KSV3_checksum_data sum(&graph_globals);
        node.add_to_checksum(&sum);
        return sum;
    }
};

void expect_vec(const KSV3_vec_3d& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, 1e-12);
    EXPECT_NEAR(v.y, y, 1e-12);
    EXPECT_NEAR(v.z, z, 1e-12);
}

TEST_F(node_checksums, EachGeometryAddsItsPositionDirectionAndSizes)
{
    struct row {
        const char* name;
        KSV3_g_node* node;
        KSV3_vec_3d position, direction;
        double length, angle;
    };
    const double s = 1.0 / std::sqrt(2.0);
    const row rows[] = {
        {"point", node(host.add_point({1, 2, 3}), KSV3_GT_POINT), {1, 2, 3}, {0, 0, 0}, 0, 0},
        // The line through (3, 1, 0) along (1, 1, 0) comes nearest the origin at (1, -1, 0).
        {"line", node(host.add_line({3, 1, 0}, {s, s, 0}), KSV3_GT_LINE), {1, -1, 0}, {s, s, 0}, 0, 0},
        {"circle", node(host.add_circle({1, 1, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE), {1, 1, 0}, {0, 0, 1}, 2, 0},
        // The plane z = 4 comes nearest the origin at (0, 0, 4).
        {"plane", node(host.add_plane({5, 6, 4}, {0, 0, 1}), KSV3_GT_PLANE), {0, 0, 4}, {0, 0, 1}, 0, 0},
        {"cylinder", node(host.add_cylinder({2, 7, 0}, {0, 0, 1}, 3), KSV3_GT_CYLINDER), {2, 7, 0}, {0, 0, 1}, 3, 0},
        {"sphere", node(host.add_sphere({4, 0, 1}, 5), KSV3_GT_SPHERE), {4, 0, 1}, {0, 0, 0}, 5, 0},
        {"torus", node(host.add_torus({0, 0, 2}, {0, 1, 0}, 5, 1), KSV3_GT_TORUS), {0, 0, 2}, {0, 1, 0}, 6, 0},
    };
    for (const row& r : rows) {
        const KSV3_checksum_data sum = sum_of(*r.node);
        SCOPED_TRACE(r.name);
        EXPECT_EQ(sum.count(), 1);
        expect_vec(sum.position_sum(), r.position.x, r.position.y, r.position.z);
        expect_vec(sum.direction_sum(), r.direction.x, r.direction.y, r.direction.z);
        EXPECT_NEAR(sum.length_sum(), r.length, 1e-12);
        EXPECT_NEAR(sum.angle_sum(), r.angle, 1e-12);
    }
}

TEST_F(node_checksums, AConeCountsItsApexUnlessTooNarrowForOne)
{
    // Apex of a cone of half angle a whose circle of radius r is about c on
    // axis d: c - d r / tan(a).
    const double a = 0.5;
    const KSV3_checksum_data wide = sum_of(*node(host.add_cone({0, 0, 0}, {0, 0, 1}, 2, a), KSV3_GT_CONE));
    expect_vec(wide.direction_sum(), 0, 0, 1);
    EXPECT_NEAR(wide.angle_sum(), a, 1e-12);
    expect_vec(wide.position_sum(), 0, 0, -2 / std::tan(a));
    // A cone of no half angle is a cylinder: its axis point nearest the origin.
    const KSV3_checksum_data narrow = sum_of(*node(host.add_cone({3, 4, 9}, {0, 0, 1}, 2, 0.0), KSV3_GT_CONE));
    expect_vec(narrow.position_sum(), 3, 4, 0);
}

TEST_F(node_checksums, AVariableAddsItsValueOutsideTheLine)
{
    auto* variable = new KSV3_variable_g_node(&graph_globals, &geometry, nullptr, nullptr, 0, 2.5);
    const KSV3_checksum_data sum = sum_of(*variable);
    EXPECT_EQ(sum.count(), 1);
    EXPECT_DOUBLE_EQ(sum.variable_sum(), 2.5);
    EXPECT_DOUBLE_EQ(sum.length_sum(), 0.0);
}

TEST_F(node_checksums, AHelpParameterAddsItsParameter)
{
    // On the ellipse c + 4 cos t x + 2 sin t y the point (0, 2, 0) is at t = pi/2.
    KSV3_g_node* ellipse = node(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 4, 2), KSV3_GT_ELLIPSE);
    auto* d = new KSV3_d_node(&graph_globals, ellipse, node(host.add_point({9, 9, 9}), KSV3_GT_POINT), &dimensions,
                              DISTANCE);
    d->make_dimension_data(KSV3_int_dim_tv(nullptr, DISTANCE, 1.0));
    d->set_end_alias_codes(0xff, 0xff);
    auto end = std::make_unique<KSV3_dim_end>();
    end->help_point = std::make_unique<KSV3_help_point>(&globals, *ellipse->geometry(), KSV3_ALIAS_WHOLE);
    end->help_point->set_value(KSV3_vec_3d(0, 2, 0));
    d->dimension_data()->set_end(true, std::move(end));
    KSV3_p_node* p = nullptr;
    ASSERT_TRUE(ellipse->make_parameter_node(nullptr, d, &p, true));
    const KSV3_checksum_data sum = sum_of(*p);
    EXPECT_EQ(sum.count(), 1);
    EXPECT_NEAR(sum.parameter_sum(), std::acos(0.0), 1e-9);
}

} // namespace
