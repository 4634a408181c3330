// The region tests of hidden-line work: boxes that can meet in the view,
// primitives that reach the compute volumes or lie in the computed region,
// straight edges that can lie in front of a planar face.

#include "host/kernel_host.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_view_region.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/box2.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::kernel_host;

QV_box3 box(QV_vec3 low, QV_vec3 high)
{
    return QV_box3(low, high);
}

class world_regions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, model.ap()), TPX_OUTCOME_OK);
        w = base->api_world()->qvworld();
        TPX_MDF_register md = kernel_host::model_data_functions();
        TPX_MD_register_frustum_functions(base, &md);
        // The viewer looks down from above: the sight runs along -z.
        look(QV_vec3(0, 0, 1));
    }
    void TearDown() override { TPX_BASE_delete(base); }
    void look(const QV_vec3& to_viewer)
    {
        w->set_view(&to_viewer, false);
        w->fill_view_direction_data();
    }
    // The unit cube as the one compute volume, projected.
    void unit_volume()
    {
        const QV_box3 unit = box({0, 0, 0}, {1, 1, 1});
        const QV_transform3 identity;
        ASSERT_EQ(w->set_compute_volume(1, &unit, &identity, false), TPX_OUTCOME_OK);
        ASSERT_TRUE(w->build_volume_boxes());
    }
    // An empty set whose box is given.
    TPX_primitive* boxed_set(const QV_box3& b)
    {
        TPX_NODE* node = nullptr;
        EXPECT_EQ(TPX_MD_add_set(base, nullptr, &node), TPX_OUTCOME_OK);
        TPX_primitive* set = cast_TPX_primitive(node);
        set->set_box(b);
        return set;
    }

    kernel_host model;
    TPX_BASE* base = nullptr;
    QV_world* w = nullptr;
};

TEST_F(world_regions, sight_signs_and_plane_directions)
{
    EXPECT_EQ(w->view_axis_sign[0], 0);
    EXPECT_EQ(w->view_axis_sign[1], 0);
    EXPECT_EQ(w->view_axis_sign[2], -1);
    look(QV_vec3(-2, 0, 0));
    EXPECT_EQ(w->view_axis_sign[0], 1);
    look(QV_vec3(1, 1, 0));
    EXPECT_EQ(w->view_axis_sign[0], 2);
    EXPECT_EQ(w->view_axis_sign[1], 2);
    EXPECT_EQ(w->view_axis_sign[2], 0);
    // In the xy plane the sight is (-1, -1) / sqrt 2; yz and zx see its y
    // and x alone.
    EXPECT_NEAR(w->view_plane_direction[2][0], -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(w->view_plane_direction[2][1], -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(w->view_plane_direction[0][0], -1.0, 1e-15);
    EXPECT_NEAR(w->view_plane_direction[1][1], -1.0, 1e-15);
}

TEST_F(world_regions, boxes_meet_in_view_unless_behind_or_beside)
{
    const QV_box3 unit = box({0, 0, 0}, {1, 1, 1});
    const QV_transform3 identity;
    double shift[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    QV_transform3 away;
    away.set_transform(shift);
    struct case_t {
        const char* name;
        QV_vec3 to_viewer;
        QV_box3 a;
        const QV_transform3* a_transform;
        bool meet;
        int behind;
    };
    const case_t cases[] = {
        {"overlapping, reaching nearer", {0, 0, 1}, box({0.5, 0.5, 0.5}, {2, 2, 2}), nullptr, true, 0},
        {"overlapping, reaching no nearer", {0, 0, 1}, box({0.5, 0.5, -2}, {2, 2, 0}), nullptr, true, 1},
        {"in front", {0, 0, 1}, box({0.2, 0.2, 5}, {0.8, 0.8, 6}), nullptr, true, 0},
        {"behind", {0, 0, 1}, box({0.2, 0.2, -6}, {0.8, 0.8, -5}), nullptr, false, 1},
        {"beside", {0, 0, 1}, box({3, 0, 0}, {4, 1, 1}), nullptr, false, 0},
        {"placed away", {0, 0, 1}, box({0, 0, 5}, {1, 1, 6}), &away, false, 0},
        // Looking along x, a box beside in x lies in front or behind.
        {"in front along x", {1, 0, 0}, box({3, 0, 0}, {4, 1, 1}), nullptr, true, 0},
        {"beside in y along x", {1, 0, 0}, box({0, 3, 0}, {1, 4, 1}), nullptr, false, 0},
        // An oblique sight separates nothing by the coordinate planes.
        {"oblique", {1, 1, 1}, box({3, 0, 0}, {4, 1, 1}), nullptr, true, 0},
        {"unset", {0, 0, 1}, QV_box3(), nullptr, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        look(c.to_viewer);
        int behind = 0;
        EXPECT_EQ(w->boxes_meet_in_view(c.a, c.a_transform, unit, &identity, &behind), c.meet);
        EXPECT_EQ(behind, c.behind);
    }
}

TEST_F(world_regions, compute_volumes_are_reached_through_the_view)
{
    const QV_box3 behind = box({0, 0, -6}, {1, 1, -5});
    const QV_box3 in_front = box({0, 0, 5}, {1, 1, 6});
    // With no region to honour every box reaches.
    EXPECT_TRUE(w->reaches_compute_volume(behind, nullptr));
    unit_volume();
    w->hidden_line_region_valid = false;
    EXPECT_FALSE(w->reaches_compute_volume(behind, nullptr));
    EXPECT_TRUE(w->reaches_compute_volume(in_front, nullptr));
    EXPECT_TRUE(w->reaches_compute_volume(QV_box3(), nullptr));
    w->regional_boxes.push(TPX_new<TPX_view_region>(QV_box2(0, 0, 1, 1, true), -1.0, 0.0));
    EXPECT_TRUE(w->reaches_compute_volume(behind, nullptr));
}

TEST_F(world_regions, primitives_in_the_compute_volumes_and_the_region)
{
    TPX_primitive* inside = boxed_set(box({0.2, 0.2, 0.2}, {0.8, 0.8, 0.8}));
    TPX_primitive* beside = boxed_set(box({3, 0, 0}, {4, 1, 1}));
    TPX_primitive* behind = boxed_set(box({0.2, 0.2, -6}, {0.8, 0.8, -5}));
    // Without compute volumes everything is in.
    EXPECT_TRUE(w->in_compute_volumes(beside));
    EXPECT_TRUE(w->primitive_in_region(beside, nullptr));
    EXPECT_TRUE(w->primitive_in_volume_region(beside, nullptr, false));

    unit_volume();
    EXPECT_TRUE(w->in_compute_volumes(inside));
    EXPECT_FALSE(w->in_compute_volumes(beside));
    EXPECT_TRUE(w->primitive_in_volume_region(inside, nullptr, false));
    EXPECT_FALSE(w->primitive_in_volume_region(beside, nullptr, false));
    EXPECT_FALSE(w->primitive_in_volume_region(behind, nullptr, false));
    EXPECT_FALSE(w->primitive_in_volume_region(nullptr, nullptr, false));

    // The region is what region_boxes_b holds: none yet.
    EXPECT_FALSE(w->primitive_in_region(inside, nullptr));
    const QV_transform3 identity;
    const auto region_of = [&](const QV_box3& b) { return TPX_new<TPX_view_region>(b, &identity, w->view, *w->res); };
    w->region_boxes_b.push(region_of(box({0, 0, 0}, {1, 1, 1})));
    EXPECT_TRUE(w->primitive_in_region(inside, nullptr));
    EXPECT_FALSE(w->primitive_in_region(beside, nullptr));
    // Behind the region in depth, unless model outlines look through.
    EXPECT_FALSE(w->primitive_in_region(behind, nullptr));
    w->global_outline_mode = TPX_GLOBAL_OUTLINE_MODE_MODEL;
    EXPECT_TRUE(w->primitive_in_region(behind, nullptr));
    TPX_view_region* over = region_of(box({0.5, 0.5, 0}, {2, 2, 1}));
    TPX_view_region* away = region_of(box({5, 5, 0}, {6, 6, 1}));
    EXPECT_TRUE(w->meets_region_boxes(&over->box));
    EXPECT_FALSE(w->meets_region_boxes(&away->box));
    TPX_delete(over);
    TPX_delete(away);

    // A regional box lets a primitive beside the volume in when asked.
    EXPECT_FALSE(w->primitive_in_volume_region(beside, nullptr, true));
    w->regional_boxes.push(region_of(box({2.5, -1, 0}, {5, 2, 1})));
    EXPECT_TRUE(w->primitive_in_volume_region(beside, nullptr, true));
    EXPECT_FALSE(w->primitive_in_volume_region(beside, nullptr, false));
}

TEST_F(world_regions, straight_edges_in_front_of_a_planar_face)
{
    host::kernel_handles handles;
    ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), handles),
              TPX_OUTCOME_OK);
    // The top face, the plane z = 1 facing the viewer above.
    auto* top = static_cast<TPX_face*>(cast_TPX_primitive(handles.faces[5]));
    struct case_t {
        double z_start;
        double z_end;
        bool in_front;
    };
    const case_t cases[] = {
        {2, 2, true},    // above the plane
        {0, 0, false},   // below it
        {1, 1, true},    // in it
        {0, 2, true},    // through it
        {2, 0, true},    // through it, the other way
        {0, 1, false},   // from below up to it
        {1, 0.5, false}, // from it downwards
    };
    for (const auto& c : cases) {
        auto* line = TPX_new<QV_line>(w, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1));
        auto* edge = TPX_new<TPX_linear_edge>(nullptr, 99, line, QV_cvec(line, QV_vec3(0.5, 0.5, c.z_start)),
                                              QV_cvec(line, QV_vec3(0.5, 0.5, c.z_end)), w, nullptr);
        EXPECT_EQ(w->edge_in_front_of_plane_face(edge, top), c.in_front) << c.z_start << " " << c.z_end;
        // Seen edge-on, or from an eye point, no edge can be ruled out.
        look(QV_vec3(1, 0, 0));
        EXPECT_TRUE(w->edge_in_front_of_plane_face(edge, top));
        const QV_vec3 eye(0, 0, 10);
        w->set_view(&eye, true);
        EXPECT_TRUE(w->edge_in_front_of_plane_face(edge, top));
        look(QV_vec3(0, 0, 1));
        TPX_delete(edge);
    }
}

} // namespace
