// The world's view, view boxes and compute volumes: what they store and when
// they invalidate stored hidden-line results.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_view_region.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/box2.h"
#include "kernel/geometry/transform3.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class world_view : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
        w = base->api_world()->qvworld();
    }
    void TearDown() override { TPX_BASE_delete(base); }
    void computed() { w->hidden_line_state = w->hidden_line_state_2 = QV_RESULT_VALID; }
    // Looks down the z axis and holds one view box: the rectangle
    // [0, half] x [0, half] in the plane z = 0.
    void view_box(double half)
    {
        const QV_vec3 down(0, 0, 1);
        w->set_view(&down, false);
        const QV_vec3 origin(0, 0, 0), x(1, 0, 0), y(0, 1, 0);
        const QV_box2 rectangle(0, 0, half, half, true);
        w->set_view_box(1, &origin, &x, &y, &rectangle);
    }

    TPX_BASE* base = nullptr;
    QV_world* w = nullptr;
};

TEST_F(world_view, new_world_looks_along_one_minus_two_one_and_a_half)
{
    const double length = std::sqrt(1 + 4 + 2.25);
    EXPECT_NEAR(w->view.direction.x, 1 / length, 1e-15);
    EXPECT_NEAR(w->view.direction.y, -2 / length, 1e-15);
    EXPECT_NEAR(w->view.direction.z, 1.5 / length, 1e-15);
    EXPECT_FALSE(w->view.perspective);
}

TEST_F(world_view, directions_close_to_an_axis_are_snapped_onto_it)
{
    const QV_vec3 nearly_z(1e-12, 0, 1);
    w->set_view(&nearly_z, false);
    EXPECT_EQ(w->view.direction.x, 0.0);
    EXPECT_EQ(w->view.direction.z, 1.0);
    const QV_vec3 off_axis(0.1, 0, 1);
    w->set_view(&off_axis, false);
    EXPECT_GT(w->view.direction.x, 0.0);
}

TEST_F(world_view, new_view_drops_view_boxes_and_invalidates)
{
    view_box(1.0);
    ASSERT_EQ(w->view_box_count, 1);
    computed();
    const QV_vec3 same(0, 0, 1);
    w->set_view(&same, false);
    EXPECT_EQ(w->view_box_count, 0);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_EQ(w->view_box_definition->count, 0);
    computed();
    w->set_view(&same, false);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_VALID);
}

TEST_F(world_view, a_shrinking_single_view_box_keeps_results)
{
    view_box(2.0);
    // Projected along z the box is the rectangle grown by resabs.
    EXPECT_NEAR(w->view_boxes[0].u_max() - w->view_boxes[0].u_min(), 2.0 + 2e-6, 1e-12);
    computed();
    const QV_vec3 origin(0, 0, 0), x(1, 0, 0), y(0, 1, 0);
    const QV_box2 smaller(0.5, 0.5, 1.5, 1.5, true);
    EXPECT_TRUE(w->set_view_box(1, &origin, &x, &y, &smaller));
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_VALID);
    const QV_box2 larger(0, 0, 3, 3, true);
    w->set_view_box(1, &origin, &x, &y, &larger);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_SETTING_CHANGED);
}

TEST_F(world_view, boxes_are_tested_against_the_view_boxes)
{
    const QV_box2 inside(0.2, 0.2, 0.4, 0.4, true), across(0.8, 0.8, 1.5, 1.5, true), away(5, 5, 6, 6, true);
    // Without view boxes everything passes.
    EXPECT_TRUE(w->in_view_boxes(&away));
    EXPECT_TRUE(w->meets_view_boxes(&away));
    view_box(1.0);
    const QV_box2& held = w->view_boxes[0];
    // The projection of (u, v) along z depends on the view's axes; test
    // boxes placed in the view box's own coordinates.
    const auto shifted = [&](const QV_box2& b) {
        return QV_box2(held.u_min() + b.u_min(), held.v_min() + b.v_min(), held.u_min() + b.u_max(),
                       held.v_min() + b.v_max(), true);
    };
    const QV_box2 in = shifted(inside), partly = shifted(across), out = shifted(away);
    EXPECT_TRUE(w->in_view_boxes(&in));
    EXPECT_FALSE(w->in_view_boxes(&partly));
    EXPECT_TRUE(w->meets_view_boxes(&partly));
    EXPECT_FALSE(w->meets_view_boxes(&out));
}

TEST_F(world_view, no_view_boxes_to_drop_invalidates_nothing)
{
    computed();
    EXPECT_TRUE(w->set_view_box(0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_VALID);
}

TEST_F(world_view, compute_volumes_must_be_real_boxes_placed_rigidly)
{
    const QV_box3 unit(QV_vec3(0, 0, 0), QV_vec3(1, 1, 1));
    const QV_transform3 identity;
    computed();
    EXPECT_EQ(w->set_compute_volume(1, &unit, &identity, true), TPX_OUTCOME_OK);
    EXPECT_EQ(w->compute_volumes->count, 1);
    EXPECT_TRUE(w->compute_volume_restricts);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_SETTING_CHANGED);

    computed();
    const QV_box3 tiny(QV_vec3(0, 0, 0), QV_vec3(1e-7, 0, 0));
    EXPECT_EQ(w->set_compute_volume(1, &tiny, &identity, false), TPX_OUTCOME_UNEXPECTED_ENTITY);
    const double scaling[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    QV_transform3 scaled;
    scaled.set_transform(scaling);
    EXPECT_EQ(w->set_compute_volume(1, &unit, &scaled, false), TPX_OUTCOME_UNEXPECTED_ENTITY);
    EXPECT_EQ(w->compute_volumes->count, 1);
    EXPECT_TRUE(w->compute_volume_restricts);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_VALID);

    EXPECT_EQ(w->set_compute_volume(0, nullptr, nullptr, true), TPX_OUTCOME_OK);
    EXPECT_EQ(w->compute_volumes->count, 0);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_SETTING_CHANGED);
}

TEST_F(world_view, compute_volumes_become_regions_that_filter_in_view_and_depth)
{
    const QV_vec3 down(0, 0, 1);
    w->set_view(&down, false);
    const QV_transform3 identity;
    const auto region = [&](QV_vec3 low, QV_vec3 high) {
        return TPX_view_region(QV_box3(low, high), &identity, w->view, *w->res);
    };
    // Without volume boxes every region passes.
    EXPECT_TRUE(w->meets_volume_boxes(region({50, 50, 0}, {51, 51, 1})));

    const QV_box3 unit(QV_vec3(0, 0, 0), QV_vec3(1, 1, 1));
    ASSERT_EQ(w->set_compute_volume(1, &unit, &identity, false), TPX_OUTCOME_OK);
    ASSERT_TRUE(w->build_volume_boxes());
    ASSERT_EQ(w->volume_boxes.size(), 1);
    TPX_view_region* volume = nullptr;
    ASSERT_TRUE(w->volume_boxes.examine(&volume, 0));
    // Looking down z, depth runs against z: the unit box spans [-1, 0].
    EXPECT_EQ(volume->near_depth, -1.0);
    EXPECT_EQ(volume->far_depth, 0.0);
    EXPECT_TRUE(volume->significant);

    // In front of the volume (nearer the viewer), over it in view: meets.
    EXPECT_TRUE(w->meets_volume_boxes(region({0.2, 0.2, 5}, {0.8, 0.8, 6})));
    // Wholly behind it: near depth 5 lies beyond its far depth 0.
    EXPECT_FALSE(w->meets_volume_boxes(region({0.2, 0.2, -6}, {0.8, 0.8, -5})));
    // Beside it in view.
    EXPECT_FALSE(w->meets_volume_boxes(region({3, 0, 0}, {4, 1, 1})));

    QV_box2 extent;
    TPX_view_region depth(extent, 0, 0);
    EXPECT_FALSE(w->regional_extent(&extent, &depth));
    w->empty_region_stacks();
    EXPECT_TRUE(w->volume_boxes.empty());
}

} // namespace
