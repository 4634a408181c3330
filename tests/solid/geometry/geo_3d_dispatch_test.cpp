#include "solid/foundation/pos_3d.h"
#include "solid/geometry/geo_3d_dispatch.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

struct geo_3d_dispatch_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
};

TEST_F(geo_3d_dispatch_test, type_predicates)
{
    const KSV3_pos_3d point(1, 2, 3);
    const KSV3_ray_3d line({0, 0, 0}, dir(1, 0, 0));
    const KSV3_pla_3d plane({0, 0, 0}, dir(0, 0, 1));
    const KSV3_lpt_3d linear(dir(1, 0, 0), 2.0);
    const KSV3_cpt_3d circular(line, 0.5);
    struct row {
        const KSV3_geo_3d* value;
        bool curve, analytic_type;
    };
    const row rows[] = {
        {&point, false, true},  {&line, true, true},     {&plane, false, true},
        {&linear, false, true}, {&circular, true, true},
    };
    for (const row& r : rows) {
        EXPECT_EQ(a_curve(*r.value), r.curve) << r.value->type();
        EXPECT_EQ(analytic(*r.value), r.analytic_type) << r.value->type();
        EXPECT_EQ(alias_type(*r.value, KSV3_ALIAS_PLANE), KSV3_GT_PLANE);
        EXPECT_EQ(alias_type(*r.value, KSV3_ALIAS_SELF), r.value->type());
    }
}

TEST_F(geo_3d_dispatch_test, coincidence_and_symmetry_dispatch)
{
    const KSV3_ray_3d line({0, 0, 0}, dir(1, 0, 0));
    EXPECT_TRUE(analytic_coincident(line, g, KSV3_ray_3d({4, 0, 0}, dir(-1, 0, 0))));
    EXPECT_FALSE(analytic_coincident(line, g, KSV3_ray_3d({4, 1, 0}, dir(1, 0, 0))));
    EXPECT_FALSE(analytic_coincident(line, g, KSV3_pos_3d(0, 0, 0))); // types differ
    EXPECT_TRUE(analytic_coincident(KSV3_pos_3d(1, 1, 1), g, KSV3_pos_3d(1, 1, 1)));
    EXPECT_TRUE(analytic_coincident(KSV3_pla_3d({0, 0, 1}, dir(0, 0, 1)), g, KSV3_pla_3d({5, 5, 1}, dir(0, 0, -1))));
    EXPECT_TRUE(analytic_coincident(KSV3_lpt_3d(dir(1, 0, 0), 2.0), g, KSV3_lpt_3d(dir(-1, 0, 0), 2.0)));
    EXPECT_FALSE(analytic_coincident(KSV3_lpt_3d(dir(1, 0, 0), 2.0), g, KSV3_lpt_3d(dir(1, 0, 0), 3.0)));

    const KSV3_pla_3d mirror_plane({0, 0, 1}, dir(0, 0, 1));
    EXPECT_TRUE(symmetric(KSV3_pos_3d(1, 2, 0), g, mirror_plane, KSV3_pos_3d(1, 2, 2), nullptr));
    EXPECT_FALSE(symmetric(KSV3_pos_3d(1, 2, 0), g, mirror_plane, KSV3_pos_3d(1, 2, 3), nullptr));
    EXPECT_TRUE(symmetric(line, g, mirror_plane, KSV3_ray_3d({0, 0, 2}, dir(1, 0, 0)), nullptr));
    EXPECT_TRUE(symmetric(KSV3_pla_3d({0, 0, 0}, dir(0, 0, 1)), g, mirror_plane, KSV3_pla_3d({0, 0, 2}, dir(0, 0, 1)),
                          nullptr));
    EXPECT_TRUE(symmetric(KSV3_sph_3d({0, 0, -1}, 2.0), g, mirror_plane, KSV3_sph_3d({0, 0, 3}, 2.0), nullptr));
    EXPECT_TRUE(analytic_coincident(KSV3_sph_3d({0, 0, 1}, 2.0), g, KSV3_sph_3d({0, 0, 1}, -2.0)));
    EXPECT_FALSE(symmetric(KSV3_lpt_3d(dir(1, 0, 0), 2.0), g, mirror_plane, KSV3_lpt_3d(dir(1, 0, 0), 2.0), nullptr));
}

TEST_F(geo_3d_dispatch_test, factories)
{
    const KSV3_cpt_3d circular(KSV3_ray_3d({1, 2, 3}, dir(0, 1, 0)), 0.5);
    std::unique_ptr<KSV3_geo_3d> copy(KSV3_new_geo_3d(circular));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), KSV3_GT_CIRCULAR_PATTERN);
    EXPECT_EQ(copy->cpt()->angle(), 0.5);
    // The view of another type comes out as a value of its own.
    std::unique_ptr<KSV3_geo_3d> axis(KSV3_new_geo_3d(circular, KSV3_GT_LINE));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->type(), KSV3_GT_LINE);
    EXPECT_EQ(axis->ray()->point().z, 3.0);
    std::unique_ptr<KSV3_geo_3d> point(KSV3_new_geo_3d(circular, KSV3_GT_POINT));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->type(), KSV3_GT_POINT);
    EXPECT_EQ(KSV3_new_geo_3d(circular, KSV3_GT_PLANE), nullptr);
    EXPECT_EQ(KSV3_new_geo_3d(circular, KSV3_GT_ISO_PARAMETER_CURVE), nullptr);

    // Circles, cylinders, cones, ellipses and tori are copied whole.
    const KSV3_cir_3d circle(g, KSV3_vec_3d(1, 2, 3), dir(0, 0, 1), 4.0);
    const KSV3_cyl_3d cylinder(KSV3_ray_3d({1, 2, 3}, dir(0, 1, 0)), 5.0);
    const KSV3_con_3d cone(circle, 0.6, 0.8);
    const KSV3_ell_3d ellipse(g, KSV3_ray_3d({1, 2, 3}, dir(0, 0, 1)), dir(1, 0, 0), 6.0, 2.0);
    const KSV3_tor_3d torus(circle, 1.5);
    const KSV3_geo_3d* kinds[] = {&circle, &cylinder, &cone, &ellipse, &torus};
    for (const KSV3_geo_3d* kind : kinds) {
        std::unique_ptr<KSV3_geo_3d> same(KSV3_new_geo_3d(*kind));
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(same->type(), kind->type());
        EXPECT_EQ(*same->if1(), *kind->if1());
        EXPECT_EQ(same->vec()->y, 2.0);
    }

    const KSV3_geometry_type defaults[] = {KSV3_GT_POINT,  KSV3_GT_LINE,           KSV3_GT_PLANE,
                                           KSV3_GT_SPHERE, KSV3_GT_LINEAR_PATTERN, KSV3_GT_CIRCULAR_PATTERN};
    for (KSV3_geometry_type type : defaults) {
        std::unique_ptr<KSV3_geo_3d> value(KSV3_new_geo_3d(g, type));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->type(), type);
        if (const KSV3_dir_3d* d = value->dir()) {
            EXPECT_EQ(d->z(), 1.0);
        }
    }
    std::unique_ptr<KSV3_geo_3d> line(KSV3_new_geo_3d(g, KSV3_GT_LINE));
    EXPECT_EQ(line->ray()->point().x, 0.0);
    std::unique_ptr<KSV3_geo_3d> sphere(KSV3_new_geo_3d(g, KSV3_GT_SPHERE));
    EXPECT_EQ(sphere->sph()->radius(), 1.0);
    std::unique_ptr<KSV3_geo_3d> sphere_copy(KSV3_new_geo_3d(*sphere));
    EXPECT_EQ(sphere_copy->sph()->radius(), 1.0);
    EXPECT_EQ(KSV3_new_geo_3d(g, KSV3_GT_ELLIPSE), nullptr);
    EXPECT_EQ(KSV3_new_geo_3d(g, KSV3_GT_SET), nullptr);
}

} // namespace
