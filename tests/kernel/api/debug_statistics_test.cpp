// The debug facade's measurements and checks of a model described through
// the reference host, their journal lines, and the view box enquiry.

#include "tests/kernel/api/host_world_fixture.h"
#include "host/kernel_host.h"
#include "journal_capture.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/interval.h"
#include "kernel/foundation/tangent_range.h"
#include "kernel/foundation/vec3.h"
#include "kernel/foundation/view.h"
#include "kernel/geometry/box2.h"
#include "kernel/topology/instance_set.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

namespace {

using host::kernel_host;

class debug_statistics : public test_support::host_world {
protected:
    // The box (0, 0, 0) to (1, 2, 3) with its top face lifted off its edges.
    static host::kernel_solid box_with_lifted_top(double offset)
    {
        host::kernel_solid solid = kernel_host::box({0, 0, 0}, {1, 2, 3});
        auto& top = solid.faces.back();
        for (std::size_t i = 0; i < 3; ++i)
            top.point[i] += offset * top.normal[i];
        return solid;
    }

};

TEST_F(debug_statistics, measurements_reach_the_world)
{
    // An empty world has no size and suggests the smallest resolution.
    double size = 0.0;
    EXPECT_EQ(TPX_DEB_find_size(base, &size, 0, nullptr), TPX_OUTCOME_ERROR);
    EXPECT_EQ(size, -1.0);
    EXPECT_EQ(TPX_DEB_find_size(base, nullptr, 0, nullptr), TPX_OUTCOME_UNEXPECTED_ENTITY);

    // Shortest edge 1, diagonal sqrt(14), the top 0.01 off its edges: the
    // suggestion is twice the gap while that stays below a tenth of the edge.
    const host::kernel_handles box = describe(box_with_lifted_top(0.01));
    TPX_DEB_STATISTICS_REQUEST request{1, 0, 0.0, 0.1, 10.0};
    size = 0.0;
    EXPECT_EQ(TPX_DEB_find_size(base, &size, 0, &request), TPX_OUTCOME_OK);
    EXPECT_NEAR(size, std::sqrt(14.0), 1e-12);
    double gap = -1.0;
    EXPECT_EQ(TPX_DEB_find_gaps(base, &gap, 0, &request), TPX_OUTCOME_OK);
    EXPECT_NEAR(gap, 0.01, 1e-12);
    EXPECT_EQ(TPX_DEB_find_gaps(base, nullptr, 0, nullptr), TPX_OUTCOME_UNEXPECTED_ENTITY);
    double linear = 0.0;
    size = 0.0;
    EXPECT_EQ(TPX_DEB_suggest_resolution(base, &linear, &size, 0, 0), TPX_OUTCOME_OK);
    EXPECT_NEAR(linear, 0.02, 1e-12);
    EXPECT_NEAR(size, std::sqrt(14.0), 1e-12);

    // Turned 0.004 about z, every edge and face is off its axis by that much;
    // a half turn is meant, not misaligned.
    for (const double angle : {0.004, 0.5}) {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        double about_z[4][4] = {{c, -s, 0, 0}, {s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        ASSERT_EQ(TPX_MD_set_transform(base, box.set, about_z), TPX_OUTCOME_OK);
        for (const int flag : {0, 3}) {
            double largest = -1.0;
            EXPECT_EQ(TPX_DEB_find_misalignment(base, &largest, flag), TPX_OUTCOME_OK);
            EXPECT_NEAR(largest, angle < 0.1 ? angle : 0.0, 1e-12) << angle << " " << flag;
        }
    }

    // Plain faces cannot measure their tolerance.
    double tolerance = -1.0;
    EXPECT_EQ(TPX_DEB_measure_tolerance(base, box.faces[0], &tolerance), TPX_OUTCOME_ERROR);
}

TEST_F(debug_statistics, model_check_counts_by_kind)
{
    describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    for (int kind = 0; kind <= 3; ++kind) {
        int problems = 7;
        EXPECT_EQ(TPX_DEB_check_model(base, &problems, kind), TPX_OUTCOME_OK) << kind;
        EXPECT_EQ(problems, 0) << kind;
    }
    // Without its top, the open box's four top edges each bound one face.
    host::kernel_solid open = kernel_host::box({5, 0, 0}, {6, 1, 1});
    open.faces.pop_back();
    describe(open);
    int problems = 0;
    EXPECT_EQ(TPX_DEB_check_model(base, &problems, 0), TPX_OUTCOME_OK);
    EXPECT_EQ(problems, 4);
    EXPECT_EQ(TPX_DEB_check_model(base, nullptr, 0), TPX_OUTCOME_OK);
    problems = 7;
    EXPECT_EQ(TPX_DEB_check_model(base, &problems, 4), TPX_OUTCOME_UNEXPECTED_ENTITY);
    EXPECT_EQ(problems, 0);
}

TEST_F(debug_statistics, journal_writes_the_request_and_the_results)
{
    describe(box_with_lifted_top(0.25));
    captured_journal journal;
    TPX_FILE file = journal.capture.host_file();
    ASSERT_EQ(TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1), TPX_OUTCOME_OK);
    TPX_DEB_STATISTICS_REQUEST request{1, 0, 0.0, 1.0, 4.0};
    double gap = 0.0;
    TPX_DEB_find_gaps(base, &gap, 0, &request);
    int problems = 0;
    TPX_DEB_check_model(base, &problems, 9);
    TPX_MISC_stop_journalling(base);
    const std::string& text = journal.capture.text;
    // The request by content in both lines, the results by address.
    EXPECT_NE(text.find("TPX_DEB__find_gaps ( &0.25 0 &{ 1 0 0 1 4 } ) : TPX_OUTCOME_OK"), std::string::npos) << text;
    EXPECT_NE(text.find(" 0 &{ 1 0 0 1 4 } )\n"), std::string::npos) << text;
    EXPECT_NE(text.find("TPX_DEB__check_model ( &0 9 ) : TPX_OUTCOME_UNEXPECTED_ENTITY"), std::string::npos) << text;
}

TEST_F(debug_statistics, view_box_comes_with_the_view_frame)
{
    const host::kernel_handles box = describe(kernel_host::box({0, 0, 0}, {1, 2, 3}));
    QV_world* w = base->api_world()->qvworld();
    const QV_vec3 along(1, 1, 1);
    w->set_view(&along, false);

    const double untouched = -123.0;
    double origin[3] = {untouched, untouched, untouched};
    double u_axis[3] = {untouched, untouched, untouched};
    double v_axis[3] = {untouched, untouched, untouched};
    double u_min = untouched, v_min = untouched, u_max = untouched, v_max = untouched;
    // No view box yet: nothing is written.
    EXPECT_EQ(TPX_DEB_get_view_box(base, box.set, origin, u_axis, v_axis, &u_min, &v_min, &u_max, &v_max),
              TPX_OUTCOME_ERROR);
    EXPECT_EQ(origin[0], untouched);
    EXPECT_EQ(u_axis[2], untouched);
    EXPECT_EQ(u_min, untouched);

    // The box of the eight corners projected by the frame.
    const QV_view& view = w->view;
    auto dot = [](const double* a, const QV_vec3& b) { return a[0] * b.x + a[1] * b.y + a[2] * b.z; };
    double lows[2] = {DBL_MAX, DBL_MAX};
    double highs[2] = {-DBL_MAX, -DBL_MAX};
    for (int corner = 0; corner < 8; ++corner) {
        const double p[3] = {double(corner & 1), 2.0 * ((corner >> 1) & 1), 3.0 * ((corner >> 2) & 1)};
        const double d[3] = {p[0] - view.origin.x, p[1] - view.origin.y, p[2] - view.origin.z};
        const double uv[2] = {dot(d, view.axis_u), dot(d, view.axis_v)};
        for (int i = 0; i < 2; ++i) {
            lows[i] = std::min(lows[i], uv[i]);
            highs[i] = std::max(highs[i], uv[i]);
        }
    }
    cast_TPX_instance_set(box.set)->cache_boxes(QV_box2(lows[0], lows[1], highs[0], highs[1], true), QV_interval(DBL_MAX),
                                                QV_tangent_range());
    EXPECT_EQ(TPX_DEB_get_view_box(base, box.set, origin, u_axis, v_axis, &u_min, &v_min, &u_max, &v_max),
              TPX_OUTCOME_OK);
    // The axes lie across (1, 1, 1), at right angles, of unit length.
    const QV_vec3 unit_sight(1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0));
    const QV_vec3 u(u_axis[0], u_axis[1], u_axis[2]);
    EXPECT_NEAR(dot(u_axis, unit_sight), 0.0, 1e-12);
    EXPECT_NEAR(dot(v_axis, unit_sight), 0.0, 1e-12);
    EXPECT_NEAR(dot(v_axis, u), 0.0, 1e-12);
    EXPECT_NEAR(dot(u_axis, u), 1.0, 1e-12);
    EXPECT_EQ(origin[0], view.origin.x);
    EXPECT_EQ(origin[1], view.origin.y);
    EXPECT_EQ(origin[2], view.origin.z);
    EXPECT_EQ(u_min, lows[0]);
    EXPECT_EQ(v_min, lows[1]);
    EXPECT_EQ(u_max, highs[0]);
    EXPECT_EQ(v_max, highs[1]);
    // A primitive without a box of its own still answers ERROR.
    EXPECT_EQ(TPX_DEB_get_view_box(base, box.faces[0], origin, u_axis, v_axis, &u_min, &v_min, &u_max, &v_max),
              TPX_OUTCOME_ERROR);
}

} // namespace
