// Helical edges described by the reference host: the helix through the
// host's point, its ends' parameters from their axial (or, for a flat
// spiral, radial) positions, and the map onto the host's edge parameters.

#include "host/kernel_host.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/geometry/track.h"
#include "kernel/topology/edge.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/host_world_fixture.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// One helical edge about the z axis between two vertices.
host::kernel_solid helix_solid(const host::point3& start, const host::point3& end, double pitch, double taper,
                               int hand)
{
    host::kernel_solid solid;
    solid.vertices = {{start}, {end}};
    host::kernel_edge edge{0, 1};
    edge.kind = host::kernel_edge_kind::helix;
    edge.helix.axis_point = {0, 0, 0};
    edge.helix.axis = {0, 0, 1};
    edge.helix.pitch = pitch;
    edge.helix.taper = taper;
    edge.helix.hand = hand;
    edge.helix.range[0] = 10.0;
    edge.helix.range[1] = 40.0;
    solid.edges.push_back(edge);
    return solid;
}

using helix_edge = test_support::host_world;

TEST_F(helix_edge, ends_and_host_parameters)
{
    // Right-handed, pitch 2: P(t) = (cos t, sin t, t / pi); left-handed
    // turns the other way: (cos t, -sin t, t / pi). A flat spiral of taper
    // 1 from radius 1: P(t) = (1 + t / 2pi)(cos t, sin t, 0).
    struct row {
        const char* what;
        host::point3 end;
        double pitch, taper;
        int hand;
        double t1;
        QV_vec3 tangent; // at t = 0
    } rows[] = {
        {"right-handed", {-1, 0, 3}, 2.0, 0.0, 1, 3 * pi, {0, 1, 1 / pi}},
        {"left-handed", {0, -1, 0.5}, 2.0, 0.0, -1, pi / 2, {0, -1, 1 / pi}},
        {"flat spiral", {2, 0, 0}, 0.0, 1.0, 1, 2 * pi, {1 / (2 * pi), 1, 0}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const host::kernel_handles handles = describe(helix_solid({1, 0, 0}, r.end, r.pitch, r.taper, r.hand));
        ASSERT_EQ(handles.edges.size(), 1u);
        auto* edge = static_cast<TPX_edge*>(cast_TPX_primitive(handles.edges[0]));
        ASSERT_EQ(edge->identify(), TPX_HELICAL_EDGE);
        EXPECT_EQ(edge->corrupt_flags(), 0);
        EXPECT_NEAR(edge->start_t(), 0.0, 1e-12);
        EXPECT_NEAR(edge->end_t(), r.t1, 1e-12);
        auto* helix = static_cast<QV_helix*>(edge->curve());
        EXPECT_NEAR(helix->end_t(), r.t1, 1e-12);
        // The host's 10 to 40 over the helix's 0 to t1.
        EXPECT_NEAR(helix->param_scale(), 30.0 / r.t1, 1e-12);
        EXPECT_NEAR(helix->parameter_offset(), 10.0, 1e-12);
        QV_vec3 at[3];
        ASSERT_TRUE(helix->evaluate(r.t1, 1, at));
        EXPECT_NEAR(at[0].x, r.end[0], 1e-12);
        EXPECT_NEAR(at[0].y, r.end[1], 1e-12);
        EXPECT_NEAR(at[0].z, r.end[2], 1e-12);
        ASSERT_TRUE(helix->evaluate(0.0, 2, at));
        EXPECT_NEAR(at[1].x, r.tangent.x, 1e-12);
        EXPECT_NEAR(at[1].y, r.tangent.y, 1e-12);
        EXPECT_NEAR(at[1].z, r.tangent.z, 1e-12);
        // Towards the axis at t = 0, the radius's own change aside.
        EXPECT_NEAR(at[2].x, -1.0, 1e-12);
    }
}

TEST_F(helix_edge, a_helix_wholly_on_its_axis_becomes_a_generic_edge)
{
    // Every given point lies on the axis: no helix passes through them.
    host::kernel_solid& solid = model.add(helix_solid({0, 0, 0}, {0, 0, 5}, 2.0, 0.0, 1));
    TPX_NODE* node = nullptr;
    ASSERT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(solid.edges[0]), &node, TPX_EDGE_TYPE_UNKNOWN),
              TPX_OUTCOME_OK);
    auto* edge = static_cast<TPX_edge*>(cast_TPX_primitive(node));
    EXPECT_EQ(edge->identify(), TPX_GENERIC_EDGE);
    // Over the host's range for the edge.
    EXPECT_EQ(edge->start_t(), 10.0);
    EXPECT_EQ(edge->end_t(), 40.0);
}

} // namespace
