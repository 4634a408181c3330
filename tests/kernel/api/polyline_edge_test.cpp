// Polyline edges described by the reference host: the edge loads the host's
// points once and runs straight between them.

#include "host/kernel_host.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/output/polyline.h"
#include "kernel/topology/polygonal_edge.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/host_world_fixture.h"

namespace {

// An L of two segments, (0, 0, 0) to (2, 0, 0) to (2, 1, 0).
host::kernel_solid polyline_solid(std::vector<double> parameters)
{
    host::kernel_solid solid;
    solid.vertices = {{{0, 0, 0}}, {{2, 1, 0}}};
    host::kernel_edge edge{0, 1};
    edge.kind = host::kernel_edge_kind::polyline;
    edge.polyline = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    edge.polyline_parameters = std::move(parameters);
    solid.edges.push_back(edge);
    return solid;
}

using polyline_edge = test_support::host_world;

TEST_F(polyline_edge, points_and_parameters_come_from_the_host)
{
    // With the host's parameters, and without (then 0 to n - 1).
    struct row {
        std::vector<double> given;
        double t[3];
    } rows[] = {{{0.0, 2.0, 3.0}, {0.0, 2.0, 3.0}}, {{}, {0.0, 1.0, 2.0}}};
    for (const row& r : rows) {
        const host::kernel_handles handles = describe(polyline_solid(r.given));
        auto* edge = static_cast<TPX_polygonal_edge*>(cast_TPX_polygonal_edge(handles.edges[0]));
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->identify(), TPX_POLYGONAL_EDGE);
        QV_polyline* line = edge->polyline();
        EXPECT_EQ(line->identify(), QV_POLYLINE);
        ASSERT_EQ(line->point_count(), 3);
        EXPECT_EQ(edge->start_t(), r.t[0]);
        EXPECT_EQ(edge->end_t(), r.t[2]);
        EXPECT_EQ(line->start_t(), r.t[0]);
        EXPECT_EQ(line->end_t(), r.t[2]);
        // A quarter of the way along the second segment.
        const double t = r.t[1] + 0.25 * (r.t[2] - r.t[1]);
        QV_vec3 at[3];
        ASSERT_TRUE(line->evaluate(t, 2, at));
        EXPECT_DOUBLE_EQ(at[0].x, 2.0);
        EXPECT_DOUBLE_EQ(at[0].y, 0.25);
        EXPECT_DOUBLE_EQ(at[1].y, 1.0 / (r.t[2] - r.t[1]));
        EXPECT_EQ(at[2].length(), 0.0);
        // Half-way along the first.
        ASSERT_TRUE(line->evaluate(0.5 * r.t[1], 0, at));
        EXPECT_DOUBLE_EQ(at[0].x, 1.0);
        EXPECT_FALSE(line->evaluate(r.t[2] + 1.0, 0, at));
    }
}

TEST_F(polyline_edge, a_host_without_points_leaves_the_edge_unloaded)
{
    host::kernel_solid& solid = model.add(polyline_solid({}));
    solid.edges[0].polyline.clear();
    TPX_NODE* node = nullptr;
    ASSERT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(solid.edges[0]), &node, TPX_EDGE_TYPE_POLYLINE),
              TPX_OUTCOME_OK);
    auto* edge = static_cast<TPX_polygonal_edge*>(cast_TPX_polygonal_edge(node));
    EXPECT_EQ(edge->polyline()->point_count(), 0);
    EXPECT_FALSE(edge->load_polyline());
    // Once the host has points, a later load takes them.
    solid.edges[0].polyline = {{0, 0, 0}, {2, 1, 0}};
    EXPECT_TRUE(edge->load_polyline());
    EXPECT_EQ(edge->polyline()->point_count(), 2);
}

} // namespace
