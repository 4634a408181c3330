// Bond values read from solver geometries on the reference host.

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/jiggled_dimensions_compute_scope.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/graph/bond_data.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <memory>
#include <numbers>

namespace {

constexpr double tight = 1e-12;

void expect_near(const KSV3_vec_3d& v, const KSV3_vec_3d& expected)
{
    EXPECT_NEAR(v.x, expected.x, tight);
    EXPECT_NEAR(v.y, expected.y, tight);
    EXPECT_NEAR(v.z, expected.z, tight);
}

struct bond_geometries : test_support::geometry_host_fixture {
    std::unique_ptr<KSV3_geometry> circle = on(host.add_circle({1, 2, 3}, {0, 0, 1}, 4), KSV3_GT_CIRCLE);
    std::unique_ptr<KSV3_geometry> plane = on(host.add_plane({0, 0, 7}, {0, 0, 1}), KSV3_GT_PLANE);
    std::unique_ptr<KSV3_geometry> line = on(host.add_line({0, 1, 0}, {1, 0, 0}), KSV3_GT_LINE);
};

TEST_F(bond_geometries, TwoGeometriesGiveBothEndsTheirTypesAndValues)
{
    const KSV3_bond_data bond(circle.get(), plane.get(), DISTANCE, false, 2.0);
    EXPECT_EQ(bond.geom(), circle.get());
    EXPECT_EQ(bond.orig_geom(), circle.get());
    EXPECT_EQ(bond.geom_f(), plane.get());
    EXPECT_EQ(bond.orig_geom_f(), plane.get());
    EXPECT_EQ(bond.applies_to(), KSV3_GT_CIRCLE);
    EXPECT_EQ(bond.orig_gtype(), KSV3_GT_CIRCLE);
    EXPECT_EQ(bond.applies_to_f(), KSV3_GT_PLANE);
    EXPECT_EQ(bond.gtype_f(), KSV3_GT_PLANE);
    EXPECT_EQ(bond.gtype(), KSV3_GT_CIRCLE);
    ASSERT_NE(bond.pcir(), nullptr);
    expect_near(bond.pcir()->centre(), KSV3_vec_3d(1, 2, 3));
    EXPECT_NEAR(bond.pcir()->radius(), 4.0, tight);
    ASSERT_NE(bond.ppla_f(), nullptr);
    EXPECT_NEAR(bond.ppla_f()->distance_to_vec(&globals, KSV3_vec_3d(5, 5, 7)), 0.0, tight);
    EXPECT_EQ(bond.value(), 2.0);
}

TEST_F(bond_geometries, ValuesTakeTheFormReversalAndOffsetAsked)
{
    const KSV3_vec_3d offset(0, 0, 5);
    auto cylinder = on(host.add_cylinder({0, 1, 0}, {1, 0, 0}, 2), KSV3_GT_CYLINDER);
    auto sphere = on(host.add_sphere({1, 1, 1}, 3), KSV3_GT_SPHERE);
    auto cone = on(host.add_cone({0, 0, 1}, {0, 0, 1}, 5, std::numbers::pi / 6), KSV3_GT_CONE);
    auto set = on(host.add_set(), KSV3_GT_SET);

    const std::unique_ptr<KSV3_geo_3d> point(KSV3_bond_data::make_geo(line.get(), KSV3_GT_POINT, true, offset));
    ASSERT_NE(point, nullptr);
    expect_near(*point->vec(), KSV3_vec_3d(0, 1, 5));

    const std::unique_ptr<KSV3_geo_3d> reversed_line(KSV3_bond_data::make_geo(line.get(), KSV3_GT_LINE, true, offset));
    ASSERT_NE(reversed_line, nullptr);
    expect_near(reversed_line->ray()->point(), KSV3_vec_3d(0, 1, 5));
    expect_near(reversed_line->ray()->dir()->vec_3d(), KSV3_vec_3d(-1, 0, 0));

    // The circle's axis as a plane through its centre.
    const std::unique_ptr<KSV3_geo_3d> as_plane(KSV3_bond_data::make_geo(circle.get(), KSV3_GT_PLANE, true, offset));
    ASSERT_NE(as_plane, nullptr);
    EXPECT_EQ(as_plane->type(), KSV3_GT_PLANE);
    expect_near(as_plane->pla()->point(), KSV3_vec_3d(1, 2, 8));
    expect_near(as_plane->pla()->dir()->vec_3d(), KSV3_vec_3d(0, 0, -1));

    const std::unique_ptr<KSV3_geo_3d> moved_circle(
        KSV3_bond_data::make_geo(circle.get(), KSV3_GT_CIRCLE, true, offset));
    ASSERT_NE(moved_circle, nullptr);
    expect_near(moved_circle->cir()->centre(), KSV3_vec_3d(1, 2, 8));
    expect_near(moved_circle->cir()->direction().vec_3d(), KSV3_vec_3d(0, 0, -1));
    EXPECT_NEAR(moved_circle->cir()->radius(), 4.0, tight);

    const std::unique_ptr<KSV3_geo_3d> moved_cylinder(
        KSV3_bond_data::make_geo(cylinder.get(), KSV3_GT_CYLINDER, false, offset));
    ASSERT_NE(moved_cylinder, nullptr);
    expect_near(moved_cylinder->cyl()->axis().point(), KSV3_vec_3d(0, 1, 5));
    EXPECT_NEAR(moved_cylinder->cyl()->radius(), 2.0, tight);

    const std::unique_ptr<KSV3_geo_3d> moved_sphere(
        KSV3_bond_data::make_geo(sphere.get(), KSV3_GT_SPHERE, false, offset));
    ASSERT_NE(moved_sphere, nullptr);
    expect_near(moved_sphere->sph()->centre(), KSV3_vec_3d(1, 1, 6));
    EXPECT_NEAR(moved_sphere->sph()->radius(), 3.0, tight);

    const std::unique_ptr<KSV3_geo_3d> cone_value(KSV3_bond_data::make_geo(cone.get(), KSV3_GT_CONE, false, offset));
    ASSERT_NE(cone_value, nullptr);
    EXPECT_EQ(cone_value->type(), KSV3_GT_CONE);

    // No value class, and no geometry: no value.
    EXPECT_EQ(KSV3_bond_data::make_geo(set.get(), KSV3_GT_SET, false, offset), nullptr);
    EXPECT_EQ(KSV3_bond_data::make_geo(nullptr, KSV3_GT_POINT, false, offset), nullptr);
}

TEST_F(bond_geometries, FarValueFollowsOffsetReversalAndComputeType)
{
    KSV3_bond_data bond(circle.get(), line.get(), DISTANCE);
    bond.load_offset(KSV3_vec_3d(0, 0, 2));
    expect_near(bond.pray_f()->point(), KSV3_vec_3d(0, 1, 2));
    bond.load_ftype(true);
    expect_near(bond.pray_f()->dir()->vec_3d(), KSV3_vec_3d(-1, 0, 0));

    // An angle-like bond computes against a plane, without a rebuild.
    bond.replace_dtype(ANGLE);
    bond.load_compute_type_f();
    EXPECT_EQ(bond.gtype_f(), KSV3_GT_PLANE);
    EXPECT_EQ(bond.pgeo_f()->type(), KSV3_GT_LINE);
    // On the plane component: a plane, rebuilt.
    bond.replace_dtype(DISTANCE);
    bond.load_components_code(1);
    bond.load_compute_type_f();
    EXPECT_EQ(bond.gtype_f(), KSV3_GT_PLANE);
    EXPECT_EQ(bond.pgeo_f()->type(), KSV3_GT_PLANE);
    expect_near(bond.ppla_f()->dir()->vec_3d(), KSV3_vec_3d(-1, 0, 0));
    // Otherwise the form the dimension applies to.
    bond.load_components_code(0);
    bond.load_compute_type_f();
    EXPECT_EQ(bond.gtype_f(), KSV3_GT_LINE);

    // A third geometry and a new own geometry bring their values.
    bond.load_third(plane.get());
    ASSERT_NE(bond.ppla3(), nullptr);
    bond.load_geometry(line.get());
    EXPECT_EQ(bond.geom(), line.get());
    EXPECT_EQ(bond.pgeo()->type(), KSV3_GT_LINE);
    EXPECT_EQ(bond.applies_to(), KSV3_GT_CIRCLE);
}

TEST_F(bond_geometries, LoadingABondReadsTheValuesAfresh)
{
    KSV3_bond_data source(circle.get(), line.get(), TANGENT, false, 1.5);
    source.load_ftype(true);
    source.load_offset(KSV3_vec_3d(0, 0, 2));
    source.load_tan_alignment(KSV3_TAN_ALIGNMENT_EQUAL);
    source.load_spline_cp_index(4);
    source.set_not_singular_for_lnk();
    EXPECT_TRUE(source.verify_geo());

    KSV3_bond_data loaded;
    loaded.load_bond(&globals, source);
    EXPECT_EQ(loaded.orig_geom(), circle.get());
    EXPECT_EQ(loaded.orig_geom_f(), line.get());
    EXPECT_EQ(loaded.value(), 1.5);
    EXPECT_EQ(loaded.stored_tan_alignment(), KSV3_TAN_ALIGNMENT_FREE);
    EXPECT_EQ(loaded.spline_cp_index(), -1);
    EXPECT_FALSE(loaded.not_singular_for_lnk());
    expect_near(loaded.pcir()->centre(), KSV3_vec_3d(1, 2, 3));
    // Reversed and moved: read again in the compute type.
    expect_near(loaded.pray_f()->point(), KSV3_vec_3d(0, 1, 2));
    expect_near(loaded.pray_f()->dir()->vec_3d(), KSV3_vec_3d(-1, 0, 0));
    EXPECT_TRUE(loaded.verify_geo());

    // A geometry that moved no longer matches the values held.
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(0, 0, 1));
    circle->set_transform(shift);
    EXPECT_FALSE(loaded.verify_geo());
    loaded.load_bond(&globals, loaded);
    expect_near(loaded.pcir()->centre(), KSV3_vec_3d(1, 2, 4));
    EXPECT_TRUE(loaded.verify_geo());
}

TEST_F(bond_geometries, DimensionDataAnswersForBothEnds)
{
    KSV3_bond_data bond(circle.get(), plane.get(), DISTANCE);
    // Without dimension data: no contact, no orientation, no help points.
    EXPECT_FALSE(bond.a_contact_constraint());
    EXPECT_EQ(bond.preferred_so(), KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED);
    EXPECT_FALSE(bond.help_point_available());
    EXPECT_FALSE(bond.help_point_available_f());

    KSV3_dimension_data data(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0));
    bond.load_dim_data(&data);
    bond.load_ord(false);
    EXPECT_EQ(bond.alias_type_of(), KSV3_ALIAS_WHOLE);
    bond.load_orig_geom(line.get());
    bond.load_orig_geom_f(circle.get());
    EXPECT_EQ(bond.orig_geom(), line.get());
    EXPECT_EQ(bond.orig_gtype(), KSV3_GT_LINE);
    EXPECT_EQ(bond.orig_geom_f(), circle.get());
    EXPECT_EQ(bond.orig_gtype_f(), KSV3_GT_CIRCLE);
    {
        const KSV3_jiggled_dimensions_compute_scope outer(bond);
        const KSV3_jiggled_dimensions_compute_scope inner(bond);
        EXPECT_EQ(data.jiggled_computes(), 2);
    }
    EXPECT_EQ(data.jiggled_computes(), 0);
}

} // namespace
