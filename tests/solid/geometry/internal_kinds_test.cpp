#include "geometry_test_globals.h"
#include "internal_fixture.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_analytic.h"
#include "solid/geometry/internal_framed.h"
#include "solid/geometry/internal_point.h"
#include "solid/geometry/internal_set.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/droot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using test_support::expect_vec;
using test_support::dir;

constexpr double tol = 1e-12;

void expect_dir(const KSV3_dir_3d& d, double x, double y, double z)
{
    EXPECT_NEAR(d.x(), x, tol);
    EXPECT_NEAR(d.y(), y, tol);
    EXPECT_NEAR(d.z(), z, tol);
}

struct internal_kinds : ::testing::Test {
    // A quarter turn about z (x to y, y to -x) followed by a shift (1, 2, 3):
    // (x, y, z) goes to (1 - y, 2 + x, 3 + z).
    KSV3_transform_3d quarter_turn_and_shift()
    {
        KSV3_transform_3d t;
        t.rot().set_rotation(&globals, dir(1, 0, 0), dir(0, 1, 0));
        t.set_translation(KSV3_vec_3d(1, 2, 3));
        return t;
    }

    test_support::geometry_globals globals;
};

TEST_F(internal_kinds, BaseKeepsWatermarkFlagsAndConstructionThroughCopies)
{
    globals.g3_partition.set_internal_geometry_watermark(4);
    globals.g3_partition.set_in_instance_position(false);
    KSV3_internal_point p(&globals, KSV3_vec_3d(1, 2, 3));
    globals.g3_partition.set_internal_geometry_watermark(6);
    EXPECT_EQ(p.watermark(), 4);
    EXPECT_EQ(KSV3_internal_point(&globals).watermark(), 6);

    EXPECT_FALSE(p.persistent());
    EXPECT_FALSE(p.never_passive());
    p.set_persistent();
    p.set_never_passive();
    p.reset_persistent();
    EXPECT_FALSE(p.persistent());
    EXPECT_TRUE(p.never_passive());
    EXPECT_EQ(p.construct_alias(0), KSV3_ALIAS_CENTRE);
    EXPECT_TRUE(p.construct_in_instance_position());

    KSV3_geometry a(&globals, nullptr, KSV3_GT_LINE, nullptr);
    KSV3_geometry b(&globals, nullptr, KSV3_GT_PLANE, nullptr);
    p.set_construction(1, &a, KSV3_ALIAS_SELF, &b, KSV3_ALIAS_PLANE);
    EXPECT_FALSE(p.construct_in_instance_position());

    const std::unique_ptr<KSV3_internal_geometry> copy(p.copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->identify(), KSV3_GT_POINT);
    EXPECT_EQ(copy->watermark(), 4);
    EXPECT_TRUE(copy->never_passive());
    EXPECT_EQ(copy->construct_geometry1(), &a);
    EXPECT_EQ(copy->construct_geometry2(), &b);
    EXPECT_EQ(copy->construct_geometry3(), nullptr);
    EXPECT_EQ(copy->construct_alias(0), KSV3_ALIAS_SELF);
    EXPECT_EQ(copy->construct_alias(1), KSV3_ALIAS_PLANE);
    EXPECT_EQ(copy->construction_kind(), 1);
    EXPECT_FALSE(copy->construct_in_instance_position());
    expect_vec(static_cast<const KSV3_internal_point&>(*copy).point(), 1, 2, 3);

    // Without a construction nothing is located and the value stays.
    double quality = -1;
    KSV3_internal_point fresh(&globals, KSV3_vec_3d(4, 5, 6));
    EXPECT_EQ(fresh.set_location(&quality, nullptr), 0);
    expect_vec(fresh.point(), 4, 5, 6);

    fresh.overwrite_cache(KSV3_vec_3d(7, 8, 9));
    expect_vec(fresh.point(), 7, 8, 9);
}

TEST_F(internal_kinds, EveryKindIdentifiesItself)
{
    const KSV3_cir_3d circle(&globals, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2);
    const KSV3_internal_point point(&globals);
    const KSV3_internal_line line(&globals);
    const KSV3_internal_circle circ(&globals, circle);
    const KSV3_internal_ellipse ellipse(&globals, KSV3_pla_3d(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1)),
                                        dir(1, 0, 0), 3, 1);
    const KSV3_internal_plane plane(&globals);
    const KSV3_internal_cylinder cylinder(&globals);
    const KSV3_internal_sphere sphere(&globals, KSV3_vec_3d(0, 0, 0), 1);
    const KSV3_internal_torus torus(&globals, circle, 0.5);
    const KSV3_internal_cone cone(&globals, circle, 0.6, 0.8);
    const KSV3_internal_spin spin(&globals, KSV3_vec_3d(1, 2, 3), dir(0, 1, 0));
    const KSV3_internal_set set(&globals);
    const struct {
        const KSV3_internal_geometry& kind;
        KSV3_geometry_type type;
    } cases[] = {{point, KSV3_GT_POINT},   {line, KSV3_GT_LINE},       {circ, KSV3_GT_CIRCLE},
                 {ellipse, KSV3_GT_ELLIPSE}, {plane, KSV3_GT_PLANE},   {cylinder, KSV3_GT_CYLINDER},
                 {sphere, KSV3_GT_SPHERE}, {torus, KSV3_GT_TORUS},     {cone, KSV3_GT_CONE},
                 {spin, KSV3_GT_SPIN_SURFACE}, {set, KSV3_GT_SET}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind.identify(), c.type);
        const std::unique_ptr<KSV3_internal_geometry> copy(c.kind.copy());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->identify(), c.type);
    }
    expect_vec(spin.spin_centre(), 1, 2, 3);
    expect_dir(spin.spin_direction(), 0, 1, 0);
}

TEST_F(internal_kinds, RigidTransformMovesPositionsAndTurnsDirections)
{
    const KSV3_transform_3d t = quarter_turn_and_shift();

    KSV3_internal_point point(&globals, KSV3_vec_3d(1, 0, 0));
    point.concatenate_transform(&t);
    expect_vec(point.point(), 1, 3, 3);

    KSV3_internal_line line(&globals, KSV3_vec_3d(0, 1, 0), dir(1, 0, 0));
    line.concatenate_transform(&t);
    expect_vec(line.line_point(), 0, 2, 3);
    expect_dir(line.line_direction(), 0, 1, 0);

    KSV3_internal_plane plane(&globals, KSV3_vec_3d(0, 0, 5), dir(0, 1, 0));
    plane.concatenate_transform(&t);
    expect_vec(plane.plane_point(), 1, 2, 8);
    expect_dir(plane.plane_normal(), -1, 0, 0);

    KSV3_internal_cylinder cylinder(&globals, KSV3_vec_3d(2, 0, 0), dir(0, 0, 1), 1.5);
    cylinder.concatenate_transform(&t);
    expect_vec(cylinder.cylinder_center(), 1, 4, 3);
    expect_dir(cylinder.cylinder_axis(), 0, 0, 1);
    EXPECT_DOUBLE_EQ(cylinder.cylinder_radius(), 1.5);

    KSV3_internal_sphere sphere(&globals, KSV3_vec_3d(0, 0, 1), 2);
    sphere.concatenate_transform(&t);
    expect_vec(sphere.sphere_center(), 1, 2, 4);

    // A circle of radius 2 in the xz-plane about (1, 0, 0): its point at t = 0
    // is centre + 2 X, X = (1, 0, 0) turning to (0, 1, 0).
    KSV3_internal_circle circle(&globals, KSV3_ray_3d(KSV3_vec_3d(1, 0, 0), dir(0, -1, 0)), 2,
                                dir(1, 0, 0), dir(0, 0, -1));
    circle.concatenate_transform(&t);
    expect_vec(circle.circle_center(), 1, 3, 3);
    expect_dir(circle.circle_axis(), 1, 0, 0);
    KSV3_vec_3d at(0, 0, 0);
    circle.parametric_curve_evaluator(0.0, &at, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(at, 1, 5, 3);

    const KSV3_cir_3d spine(&globals, KSV3_vec_3d(0, 0, 0), dir(1, 0, 0), 3);
    KSV3_internal_torus torus(&globals, spine, 1);
    torus.concatenate_transform(&t);
    expect_vec(torus.torus_centre(), 1, 2, 3);
    expect_dir(torus.torus_axis_dir(), 0, 1, 0);

    KSV3_internal_cone cone(&globals, spine, 0.6, 0.8);
    cone.concatenate_transform(&t);
    expect_vec(cone.cone_centre(), 1, 2, 3);
    expect_dir(cone.cone_axis_dir(), 0, 1, 0);
    EXPECT_DOUBLE_EQ(cone.cone_sin_half_angle(), 0.6);

    // Ellipse a = 3, b = 1 in z = 0 about the origin: its point at t = 0 is
    // 3 X, X = (1, 0, 0) turning to (0, 1, 0).
    KSV3_internal_ellipse ellipse(&globals, KSV3_pla_3d(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1)),
                                  dir(1, 0, 0), 3, 1);
    ellipse.concatenate_transform(&t);
    expect_vec(ellipse.centre(), 1, 2, 3);
    expect_dir(ellipse.major_axis(), 0, 1, 0);
    ellipse.parametric_curve_evaluator(0.0, &at, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(at, 1, 5, 3);
}

TEST_F(internal_kinds, InterferenceOffsetsChangeTheRightSize)
{
    const KSV3_cir_3d spine(&globals, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 3);

    KSV3_internal_cone cone(&globals, spine, std::sin(0.3), std::cos(0.3));
    cone.concatenate_intf_offset(0.1, 0);
    EXPECT_NEAR(cone.cone_half_angle(), 0.4, tol);
    EXPECT_NEAR(cone.cone_sin_half_angle(), std::sin(0.4), tol);
    EXPECT_NEAR(cone.cone_cos_half_angle(), std::cos(0.4), tol);

    KSV3_internal_torus torus(&globals, spine, 1);
    torus.concatenate_intf_offset(0.5, 0);
    torus.concatenate_intf_offset(0.25, 1);
    EXPECT_DOUBLE_EQ(torus.torus_major_radius(), 3.5);
    EXPECT_DOUBLE_EQ(torus.torus_minor_radius(), 1.25);

    KSV3_internal_ellipse ellipse(&globals, KSV3_pla_3d(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1)),
                                  dir(1, 0, 0), 3, 1);
    ellipse.concatenate_intf_offset(0.5, 0);
    ellipse.concatenate_intf_offset(0.25, 1);
    EXPECT_DOUBLE_EQ(ellipse.major_radius(), 3.5);
    EXPECT_DOUBLE_EQ(ellipse.minor_radius(), 1.25);
    expect_dir(ellipse.major_axis(), 1, 0, 0);

    KSV3_internal_circle circle(&globals, spine);
    KSV3_internal_cylinder cylinder(&globals, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2);
    KSV3_internal_sphere sphere(&globals, KSV3_vec_3d(0, 0, 0), 2);
    circle.concatenate_intf_offset(-0.5, 1);
    cylinder.concatenate_intf_offset(-0.5, 1);
    sphere.concatenate_intf_offset(-0.5, 1);
    EXPECT_DOUBLE_EQ(circle.circle_radius(), 2.5);
    EXPECT_DOUBLE_EQ(cylinder.cylinder_radius(), 1.5);
    EXPECT_DOUBLE_EQ(sphere.sphere_radius(), 1.5);

    // A point and a line have no size.
    KSV3_internal_line line(&globals, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1));
    line.concatenate_intf_offset(1, 0);
    expect_vec(line.line_point(), 0, 0, 0);
}

TEST_F(internal_kinds, NegativeRadiiAreStoredAsTheirSize)
{
    const KSV3_cir_3d spine(&globals, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 3);
    EXPECT_DOUBLE_EQ(KSV3_internal_sphere(&globals, KSV3_vec_3d(0, 0, 0), -2).sphere_radius(), 2.0);
    EXPECT_DOUBLE_EQ(KSV3_internal_cylinder(&globals, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), -2).cylinder_radius(),
                     2.0);
    EXPECT_DOUBLE_EQ(KSV3_internal_torus(&globals, spine, -0.5).torus_minor_radius(), 0.5);
}

TEST_F(internal_kinds, PlaneCopiesOwnTheirRootRecord)
{
    KSV3_geometry a(&globals, nullptr, KSV3_GT_PLANE, nullptr);
    KSV3_geometry b(&globals, nullptr, KSV3_GT_PLANE, nullptr);
    KSV3_internal_plane plane(&globals, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1));
    EXPECT_EQ(plane.droot_number(), nullptr);
    const KSV3_droot root(2, 1, KSV3_DROOT_DISTANCE);
    plane.set_droot(root, &a, &b);
    ASSERT_NE(plane.droot_number(), nullptr);
    EXPECT_EQ(*plane.droot_number(), 2 + 64 * 1 + 4096 * 1);
    EXPECT_EQ(plane.construct_geometry1(), &a);
    EXPECT_EQ(plane.construct_geometry2(), &b);
    EXPECT_EQ(plane.construct_geometry3(), nullptr);

    const std::unique_ptr<KSV3_internal_geometry> copy(plane.copy());
    const auto& copied = static_cast<const KSV3_internal_plane&>(*copy);
    ASSERT_NE(copied.droot_number(), nullptr);
    EXPECT_NE(copied.droot_number(), plane.droot_number());
    EXPECT_EQ(*copied.droot_number(), *plane.droot_number());

    KSV3_internal_plane target(&globals);
    target = plane;
    ASSERT_NE(target.droot_number(), nullptr);
    EXPECT_NE(target.droot_number(), plane.droot_number());
    EXPECT_EQ(*target.droot_number(), *plane.droot_number());
    target = KSV3_internal_plane(&globals);
    EXPECT_EQ(target.droot_number(), nullptr);
}

TEST_F(internal_kinds, SetsHoldHostTransformsOfTheirOwn)
{
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(0, 0, 4));
    const KSV3_internal_set set(&globals, shift);
    const std::unique_ptr<KSV3_internal_geometry> copy(set.copy());
    const auto& copied = static_cast<const KSV3_internal_set&>(*copy);
    const KSV3_transform_3d* mine = set.instance().frustum_instance_transform();
    const KSV3_transform_3d* theirs = copied.instance().frustum_instance_transform();
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(theirs->translation().z, 4.0);

    // A new set has a host transform only once the host has given one.
    KSV3_g3_graph_globals graph;
    globals.set_g3_graph_globals(&graph);
    EXPECT_EQ(KSV3_internal_set(&globals).instance().frustum_instance_transform(), nullptr);
    graph.set_host_set_transforms(true);
    const KSV3_internal_set later(&globals);
    const KSV3_transform_3d* identity = later.instance().frustum_instance_transform();
    ASSERT_NE(identity, nullptr);
    EXPECT_TRUE(identity->am_i_identity(&globals, false, KSV3_current_accuracy(), nullptr));
}

} // namespace
