// Elliptical edges described by the reference host: the ends take their
// parameters on the ellipse, running from the start round to the end.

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

// One elliptical edge between two vertices: centre (1, 2, 0), axis z,
// major radius 2 along x, minor radius 1 along y. Its points are
// (1 + 2 cos t, 2 + sin t, 0).
host::kernel_solid ellipse_solid(const host::point3& start, const host::point3& end)
{
    host::kernel_solid solid;
    solid.vertices = {{start}, {end}};
    host::kernel_edge edge{0, 1};
    edge.kind = host::kernel_edge_kind::ellipse;
    edge.ellipse = {{1, 2, 0}, {0, 0, 1}, {1, 0, 0}, 2.0, 1.0};
    solid.edges.push_back(edge);
    return solid;
}

host::point3 on_ellipse(double t)
{
    return {1 + 2 * std::cos(t), 2 + std::sin(t), 0};
}

using ellipse_edge = test_support::host_world;

TEST_F(ellipse_edge, ends_run_from_the_start_round_to_the_end)
{
    struct row {
        const char* what;
        host::point3 start, end;
        double t0, t1;
    } rows[] = {
        {"a quarter", on_ellipse(0), on_ellipse(pi / 2), 0, pi / 2},
        {"past the seam", on_ellipse(1.5 * pi), on_ellipse(0.25 * pi), 1.5 * pi, 2.25 * pi},
        {"closed: once round", on_ellipse(1.0), on_ellipse(1.0), 1.0, 1.0 + 2 * pi},
        // Off the ellipse: the nearest points, at the ends of the minor
        // axis and along the major axis.
        {"nearest points", {1, 3.5, 0}, {4, 2, 0}, pi / 2, 2 * pi},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const host::kernel_handles handles = describe(ellipse_solid(r.start, r.end));
        ASSERT_EQ(handles.edges.size(), 1u);
        auto* edge = static_cast<TPX_edge*>(cast_TPX_primitive(handles.edges[0]));
        ASSERT_EQ(edge->identify(), TPX_ELLIPTICAL_EDGE);
        EXPECT_NEAR(edge->start_t(), r.t0, 1e-12);
        EXPECT_NEAR(edge->end_t(), r.t1, 1e-12);
        EXPECT_EQ(edge->corrupt_flags(), 0);
        auto* ellipse = static_cast<QV_ellipse*>(edge->curve());
        EXPECT_NEAR(ellipse->start_t(), r.t0, 1e-12);
        EXPECT_NEAR(ellipse->end_t(), r.t1, 1e-12);
        // The curve passes through the host's points where they lie on it.
        QV_vec3 at[1];
        ASSERT_TRUE(ellipse->evaluate(r.t0, 0, at));
        if (r.t0 != pi / 2) {
            EXPECT_NEAR(at[0].x, r.start[0], 1e-12);
            EXPECT_NEAR(at[0].y, r.start[1], 1e-12);
        }
    }
}

TEST_F(ellipse_edge, a_failed_ellipse_call_creates_nothing)
{
    TPX_MDF_register md = host::kernel_host::model_data_functions();
    md.ellipse_data = nullptr;
    TPX_MD_register_frustum_functions(base, &md);
    host::kernel_solid& solid = model.add(ellipse_solid(on_ellipse(0), on_ellipse(1)));
    TPX_NODE* node = nullptr;
    EXPECT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(solid.edges[0]), &node, TPX_EDGE_TYPE_UNKNOWN),
              TPX_OUTCOME_FRUSTUM_ERROR);
    EXPECT_EQ(node, nullptr);
}

} // namespace
