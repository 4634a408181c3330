// The roots of a dimension measured again from its nodes' geometry: the
// side of a plane a point lies on, the side along the common direction of
// two perpendicular lines, and the surface root recorded afterwards.
#include "solid/geometry/dir_3d.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_kinds.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/index/perpendicular_table.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <memory>

namespace {

struct recalculate : graph_test::d_node_host_fixture {
    KSV3_dimension_data distance{std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0)};
    const KSV3_half_space none = KSV3_HALF_SPACE_NOT_SPECIFIED;
};

// Against the plane z = 0 the point's side is the plane end's root (3 above,
// 4 below), packed as 32 times that.
TEST_F(recalculate, PointAgainstAPlaneTakesItsSide)
{
    KSV3_g_node* plane = node(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    for (const double z : {2.0, -2.0}) {
        SCOPED_TRACE(z);
        KSV3_g_node* point = node(host.add_point({1, 1, z}), KSV3_GT_POINT);
        distance.recalculate_droot(nullptr, point, plane, KSV3_ALIGNMENT_NOT_SPECIFIED,
                                   KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED, none, none, false);
        EXPECT_EQ(distance.ddroot().ddroot(), 32 * (z > 0 ? 3 : 4));
        EXPECT_TRUE(distance.sroot().is_init()) << "the surface root is recorded too";
    }
}

// The x axis and a line along y at height h: along their common direction
// z the second lies h away (root 3 above, 4 below, times 33).
TEST_F(recalculate, PerpendicularLinesMeasureAlongTheTablesCommonDirection)
{
    KSV3_perpendicular_table table;
    table.add_perpendicular(1, 2);
    KSV3_g_node* x_axis = node(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    x_axis->geometry()->set_parallel_class(1);
    for (const double h : {2.0, -2.0}) {
        SCOPED_TRACE(h);
        KSV3_g_node* across = node(host.add_line({0, 0, h}, {0, 1, 0}), KSV3_GT_LINE);
        across->geometry()->set_parallel_class(2);
        distance.recalculate_droot(&table, x_axis, across, KSV3_ALIGNMENT_NOT_SPECIFIED,
                                   KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED, none, none, true);
        EXPECT_EQ(distance.ddroot().ddroot(), 33 * (h > 0 ? 3 : 4));
    }
}

TEST_F(recalculate, CommonDirectionOnlyForRecordedPerpendicularClasses)
{
    KSV3_perpendicular_table table;
    table.add_perpendicular(1, 2);
    KSV3_g_node* a = node(host.add_line({0, 0, 0}, {0, 1, 0}), KSV3_GT_LINE);
    KSV3_g_node* b = node(host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    a->geometry()->set_parallel_class(1);
    b->geometry()->set_parallel_class(3);
    KSV3_dir_3d d;
    EXPECT_FALSE(table.common_direction(*a->geometry(), *b->geometry(), &d));
    b->geometry()->set_parallel_class(2);
    ASSERT_TRUE(table.common_direction(*a->geometry(), *b->geometry(), &d));
    EXPECT_NEAR(d.vec_3d().x, 1.0, 1e-12) << "y cross z is x";
    EXPECT_NEAR(d.vec_3d().y, 0.0, 1e-12);
    EXPECT_NEAR(d.vec_3d().z, 0.0, 1e-12);
}

// A coincidence of two spheres takes the orientation its dimension carries;
// one that carries none faces them alike.
TEST_F(recalculate, SurfaceRootTakesTheCarriedOrientation)
{
    KSV3_g_node* a = node(host.add_sphere({0, 0, 0}, 1.0), KSV3_GT_SPHERE);
    KSV3_g_node* b = node(host.add_sphere({0, 0, 0}, 1.0), KSV3_GT_SPHERE);
    KSV3_dimension_data carried(
        std::make_unique<KSV3_int_dim_tvso>(nullptr, COINCIDENT, KSV3_SURFACE_ORIENTATION_ANTI_ALIGN));
    carried.set_surface_root(a->geometry(), b->geometry(), KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED, none, none);
    EXPECT_EQ(carried.sroot().surf_orient(), KSV3_SURFACE_ORIENTATION_ANTI_ALIGN);
    KSV3_dimension_data plain(std::make_unique<KSV3_int_dim_tv>(nullptr, COINCIDENT, 0.0));
    plain.set_surface_root(a->geometry(), b->geometry(), KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED, none, none);
    EXPECT_EQ(plain.sroot().surf_orient(), KSV3_SURFACE_ORIENTATION_ALIGN);
}

} // namespace
