// A spline curve in a rigid set answers its control points in the set's
// own frame: the set's movement is taken off again on enquiry.
#include "cubic_bezier.h"
#include "host/solid_host.h"
#include "solid/api/bs_data.h"
#include "solid/api/handle_cast.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/node_list.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct spline_in_set : ::testing::Test {
    ~spline_in_set() override { sets.erase_list_members(); }

    // A set whose geometry has been moved by (10, -2, 5), seen with the
    // solve's transforms applied (as between a solve and its output).
    KSV3_set_g_node* moved_set(KSV3_g_node& curve)
    {
        curve.globals()->set_apply_transforms(KSV3_AT_STATUS_1);
        auto* set = new KSV3_set_g_node(curve.globals(), &sets);
        set->set_geometry(std::make_unique<KSV3_geometry>(curve.globals(), nullptr, KSV3_GT_SET, nullptr));
        KSV3_transform_3d move;
        move.set_translation(KSV3_vec_3d(10, -2, 5));
        set->geometry()->set_transform(move);
        return set;
    }
    std::vector<double> enquired_points(g_node* node)
    {
        std::vector<double> points(12, -1);
        KSV3_bs_data e{};
        e.data_mask = KSV3_BS_CP_VECTORS;
        e.cp_vectors = points.data();
        EXPECT_EQ(KSV3_enquire_spline(system.get(), node, &e), KSV3_BS_STATUS_OK);
        return points;
    }

    host::solid_host model;
    host::solid_system system{model};
    KSV3_node_list sets{"sets", -1};
};

TEST_F(spline_in_set, ControlPointsComeBackInTheSetsFrame)
{
    cubic_bezier bezier;
    KSV3_bs_data d = bezier.record();
    g_node* node = KSV3_add_spline_g(system.get(), nullptr, &d, nullptr);
    ASSERT_NE(node, nullptr);
    KSV3_g_node& curve = *KSV3_geometry_node_of(node)->gnode();
    KSV3_set_g_node* set = moved_set(curve);

    curve.join_set(set);
    const std::vector<double> local = enquired_points(node);
    curve.join_set(nullptr);
    const std::vector<double> outside = enquired_points(node);

    const double offset[3] = {10, -2, 5};
    for (std::size_t i = 0; i < local.size(); ++i) {
        EXPECT_DOUBLE_EQ(outside[i], bezier.points[i]) << "a curve in no set answers its points as they are";
        EXPECT_NEAR(local[i], bezier.points[i] - offset[i % 3], 1e-12) << i;
    }
}

// A control point that stands on a host point outside the set keeps its
// position (read from the host even before any evaluation); once that point
// is in the set too, it is taken into the frame.
TEST_F(spline_in_set, AHostPointOutsideTheSetKeepsItsPosition)
{
    cubic_bezier bezier;
    g_node* first = system.add(model.add_point({bezier.points[0], bezier.points[1], bezier.points[2]}));
    // The record names the host's handles.
    KSV3_g_node* nodes[4] = {reinterpret_cast<KSV3_g_node*>(first), nullptr, nullptr, nullptr};
    KSV3_bs_data d = bezier.record();
    d.data_mask |= KSV3_BS_CP_G_NODES;
    d.cp_g_nodes = nodes;
    g_node* node = KSV3_add_spline_g(system.get(), nullptr, &d, nullptr);
    ASSERT_NE(node, nullptr);
    KSV3_g_node& curve = *KSV3_geometry_node_of(node)->gnode();
    KSV3_g_node& point = *KSV3_geometry_node_of(first)->gnode();
    KSV3_set_g_node* set = moved_set(curve);
    point.geometry()->reset_all_transforms(); // the point has not moved
    curve.join_set(set);

    const double offset[3] = {10, -2, 5};
    std::vector<double> local = enquired_points(node);
    for (std::size_t i = 0; i < local.size(); ++i)
        EXPECT_NEAR(local[i], bezier.points[i] - (i < 3 ? 0.0 : offset[i % 3]), 1e-12) << i;

    point.join_set(set);
    local = enquired_points(node);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(local[i], bezier.points[i] - offset[i], 1e-12) << i;
    point.join_set(nullptr);
    curve.join_set(nullptr);
}

} // namespace
