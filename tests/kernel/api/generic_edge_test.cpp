// Generic edges described by the reference host: the host evaluates the
// curve over the edge's parameter range.

#include "host/kernel_host.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/geometry/gencurve.h"
#include "kernel/topology/edge.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/host_world_fixture.h"

namespace {

// The host's generic edge from (1, 2, 3) to (4, 6, 3): length 5, direction
// (0.6, 0.8, 0), parametrised by length.
host::kernel_solid generic_solid()
{
    host::kernel_solid solid;
    solid.vertices = {{{1, 2, 3}}, {{4, 6, 3}}};
    host::kernel_edge edge{0, 1};
    edge.kind = host::kernel_edge_kind::generic;
    solid.edges.push_back(edge);
    return solid;
}

using generic_edge = test_support::host_world;

TEST_F(generic_edge, the_host_evaluates_the_curve_over_its_range)
{
    const host::kernel_handles handles = describe(generic_solid());
    ASSERT_EQ(handles.edges.size(), 1u);
    auto* edge = static_cast<TPX_edge*>(cast_TPX_primitive(handles.edges[0]));
    ASSERT_EQ(edge->identify(), TPX_GENERIC_EDGE);
    EXPECT_EQ(edge->start_t(), 0.0);
    EXPECT_EQ(edge->end_t(), 5.0);
    QV_curve* curve = edge->curve();
    ASSERT_EQ(curve->identify(), QV_GENCURVE);
    EXPECT_EQ(curve->start_t(), 0.0);
    EXPECT_EQ(curve->end_t(), 5.0);
    QV_vec3 at[3];
    ASSERT_TRUE(curve->evaluate(2.5, 2, at));
    EXPECT_DOUBLE_EQ(at[0].x, 2.5);
    EXPECT_DOUBLE_EQ(at[0].y, 4.0);
    EXPECT_DOUBLE_EQ(at[0].z, 3.0);
    EXPECT_DOUBLE_EQ(at[1].x, 0.6);
    EXPECT_DOUBLE_EQ(at[1].y, 0.8);
    EXPECT_DOUBLE_EQ(at[2].length(), 0.0);
}

TEST_F(generic_edge, simplification_count_follows_the_mode)
{
    // Every model-definition edge asks for simplification; later work may
    // use a simpler curve only in the linearly scaled and all modes.
    struct row {
        int mode;
        int count;
    } rows[] = {{TPX_CURVE_SIMPLIFICATION_OFF, 2}, {TPX_CURVE_SIMPLIFICATION_ALL, 1},
                {TPX_CURVE_SIMPLIFICATION_LINEARLY_SCALED, 1}};
    for (const row& r : rows) {
        world->curve_simplification = r.mode;
        world->simplified_curve_count = 0;
        describe(generic_solid());
        EXPECT_EQ(world->simplified_curve_count, r.count) << r.mode;
    }
}

TEST_F(generic_edge, a_host_without_the_curve_evaluation_gives_no_points)
{
    TPX_MDF_register md = host::kernel_host::model_data_functions();
    md.generic_curve_point_of_parameter = nullptr;
    TPX_MD_register_frustum_functions(base, &md);
    const host::kernel_handles handles = describe(generic_solid());
    auto* edge = static_cast<TPX_edge*>(cast_TPX_primitive(handles.edges[0]));
    QV_vec3 at[1];
    EXPECT_FALSE(edge->curve()->evaluate(1.0, 0, at));
}

} // namespace
