#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/graph/bond_data.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

KSV3_dir_3d unit(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

struct bond_classification : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    const KSV3_pos_3d point{1, 2, 3};
    const KSV3_pla_3d plane{KSV3_vec_3d(0, 0, 0), unit(0, 0, 1)};
    const KSV3_ray_3d line{KSV3_vec_3d(0, 0, 0), unit(1, 0, 0)};
    const KSV3_cir_3d circle{g, KSV3_vec_3d(0, 0, 0), unit(0, 0, 1), 2.0};
    const KSV3_cyl_3d cylinder{KSV3_ray_3d(KSV3_vec_3d(0, 0, 0), unit(0, 0, 1)), 2.0};
    const KSV3_sph_3d sphere{KSV3_vec_3d(0, 0, 0), 2.0};
};

TEST_F(bond_classification, effective_types_gather_their_variants)
{
    const struct {
        std::int32_t type;
        dimension_type effective;
    } rows[] = {
        {DISTANCE, DISTANCE},
        {CONCENTRIC, DISTANCE},
        {TANGENT, DISTANCE},
        {MINIMUM_DISTANCE, DISTANCE},
        {64, DISTANCE},
        {PARALLEL, ANGLE},
        {130, ANGLE},
        {MIDSTAR_END, MIDPOINT},
        {ARRAY_PATTERN_END, PATTERNED},
        {CLSTAR_CURVE, CURVE_LENGTH},
        {AXIS_SYMMETRY, SYMMETRY},
        {EQUAL_RELATIVE_TRANSFORM_CEN, EQUAL_RELATIVE_TRANSFORM},
        {RADIUS, RADIUS},
        {EQUAL_RADIUS, EQUAL_RADIUS},
    };
    KSV3_bond_data bond;
    for (const auto& r : rows) {
        bond.load_dtype(static_cast<dimension_type>(r.type));
        EXPECT_EQ(bond.effective_type(), r.effective) << r.type;
    }
}

TEST_F(bond_classification, angle_like_bonds)
{
    KSV3_bond_data bond(point, plane, PERPENDICULAR, 0.0);
    EXPECT_TRUE(bond.effective_angle());
    // A symmetry acts as an angle only against a plane with two equations.
    bond.load_dtype(SYMMETRY);
    bond.load_n_constraints(2);
    EXPECT_TRUE(bond.effective_angle());
    bond.load_n_constraints(3);
    EXPECT_FALSE(bond.effective_angle());
    bond.load_n_constraints(2);
    bond.load_gtype_f(KSV3_GT_LINE);
    EXPECT_FALSE(bond.effective_angle());
    bond.load_dtype(DISTANCE);
    EXPECT_FALSE(bond.effective_angle());
    // The far kinds.
    EXPECT_TRUE(bond.a_curve_f());
    EXPECT_FALSE(bond.a_surface_f());
    bond.load_gtype_f(KSV3_GT_CYLINDER);
    EXPECT_TRUE(bond.a_surface_f());
    EXPECT_FALSE(bond.a_curve_f());
    bond.load_dtype(PATTERN_END);
    EXPECT_TRUE(bond.defined_by_transform());
}

TEST_F(bond_classification, concentric_by_the_kinds_of_the_two_values)
{
    struct row {
        const KSV3_geo_3d* own;
        const KSV3_geo_3d* far;
        dimension_type type;
        bool concentric;
    };
    const row rows[] = {
        {&point, &point, CONCENTRIC, true},     {&point, &point, COINCIDENT, true},
        {&point, &circle, CONCENTRIC, true},    {&point, &circle, COINCIDENT, false},
        {&point, &circle, DISTANCE, false},     {&cylinder, &plane, COINCIDENT, true},
        {&plane, &cylinder, COINCIDENT, false}, {&plane, &cylinder, DIRECTED_DISTANCE, true},
        {&sphere, &point, COINCIDENT, false},   {&sphere, &point, CONCENTRIC, true},
        {&circle, &line, COINCIDENT, false},    {&circle, &line, CONCENTRIC, true},
        {&line, &line, COINCIDENT, true},       {&line, &sphere, COINCIDENT, false},
    };
    for (const row& r : rows) {
        const KSV3_bond_data bond(*r.own, *r.far, r.type, 0.0);
        EXPECT_EQ(bond.effective_concentric(), r.concentric)
            << r.own->type() << " " << r.far->type() << " " << static_cast<int>(r.type);
    }
    // No chirality: concentric, or a fixed value of zero.
    EXPECT_TRUE(KSV3_bond_data(point, point, CONCENTRIC, 0.0).no_chirality(g));
    KSV3_bond_data fixed(point, plane, DISTANCE, 0.0);
    EXPECT_FALSE(fixed.no_chirality(g));
    fixed.load_fixed_value(true);
    fixed.load_effective_value(1e-9);
    EXPECT_TRUE(fixed.no_chirality(g));
    fixed.load_effective_value(1e-3);
    EXPECT_FALSE(fixed.no_chirality(g));
}

TEST_F(bond_classification, placement_order)
{
    const KSV3_bond_data angle(point, plane, ANGLE, 0.0);
    const KSV3_bond_data to_point(point, point, DISTANCE, 1.0);
    const KSV3_bond_data to_line(point, line, DISTANCE, 1.0);
    const KSV3_bond_data to_cylinder(point, cylinder, DISTANCE, 1.0);
    const KSV3_bond_data tangent_cylinder(point, cylinder, TANGENT, 1.0);
    // Angles before distances, whatever the far kinds.
    EXPECT_TRUE(angle.order_before(to_point, false));
    EXPECT_FALSE(to_point.order_before(angle, false));
    // Equal effective types: by far rank, points before lines.
    EXPECT_TRUE(to_point.order_before(to_line, false));
    EXPECT_FALSE(to_line.order_before(to_point, false));
    // A cylinder ranks with lines under the flag, after them without it.
    EXPECT_TRUE(to_line.order_before(to_cylinder, false));
    EXPECT_FALSE(to_line.order_before(to_cylinder, true));
    EXPECT_FALSE(to_cylinder.order_before(to_line, true));
    // A tangency is a distance: equal rank both ways is false.
    EXPECT_FALSE(tangent_cylinder.order_before(to_cylinder, false));
    EXPECT_FALSE(to_cylinder.order_before(tangent_cylinder, false));
}

TEST_F(bond_classification, support_relationships_newest_first_with_matching_kinds)
{
    KSV3_bond_data own(point, circle, DISTANCE, 0.0);
    KSV3_bond_data other(point, line, DISTANCE, 0.0);
    KSV3_support_relationship out;
    out.value = 42.0;
    EXPECT_FALSE(own.support_relationship(other, &out, static_cast<KSV3_geometry_type>(28),
                                          static_cast<KSV3_geometry_type>(28)));
    EXPECT_EQ(out.value, 42.0); // untouched

    const double three = 3.0;
    own.add_support_relationship(&other, DISTANCE, KSV3_GT_CIRCLE, KSV3_GT_LINE, &three);
    ASSERT_TRUE(own.support_relationship(other, &out, static_cast<KSV3_geometry_type>(28),
                                         static_cast<KSV3_geometry_type>(28)));
    EXPECT_EQ(out.dtype, DISTANCE);
    EXPECT_TRUE(out.rigid);
    EXPECT_EQ(out.value, 3.0);
    // The newer entry for the same kinds wins.
    own.add_support_relationship(&other, TANGENT, KSV3_GT_CIRCLE, KSV3_GT_LINE);
    ASSERT_TRUE(own.support_relationship(other, &out, KSV3_GT_CIRCLE, KSV3_GT_LINE));
    EXPECT_EQ(out.dtype, TANGENT);
    EXPECT_TRUE(out.rigid);
    EXPECT_EQ(out.value, 0.0);
    // Other kinds are not found.
    EXPECT_FALSE(own.support_relationship(other, &out, KSV3_GT_CIRCLE, KSV3_GT_PLANE));
    // Parametric and spline curves stand for one another.
    own.add_support_relationship(&other, COINCIDENT, KSV3_GT_SPLINE_CURVE, KSV3_GT_LINE);
    ASSERT_TRUE(own.support_relationship(other, &out, KSV3_GT_PARAMETRIC_CURVE, KSV3_GT_LINE));
    EXPECT_EQ(out.dtype, COINCIDENT);
    EXPECT_TRUE(out.supports_match(other));
    EXPECT_FALSE(out.supports_match(own)); // another far kind
    // The copy carries the stack.
    KSV3_bond_data copy(point, circle, DISTANCE, 0.0);
    copy.copy_support_relationships(own);
    EXPECT_EQ(copy.n_support_relationships(), 3);
}

TEST_F(bond_classification, values_loaded_and_read_as_their_kinds)
{
    KSV3_bond_data bond(point, plane, DISTANCE, 1.0);
    bond.load_geo_f(cylinder);
    EXPECT_EQ(bond.gtype_f(), KSV3_GT_CYLINDER);
    EXPECT_EQ(bond.cyl_f().radius(), 2.0);
    EXPECT_EQ(bond.pcir_f(), nullptr);
    bond.load_geo(circle);
    EXPECT_EQ(bond.cir().radius(), 2.0);
    EXPECT_EQ(bond.cir().centre().z, 0.0);
    // Loading a bond's own value again keeps it whole.
    bond.load_geo(*bond.pgeo());
    EXPECT_EQ(bond.cir().radius(), 2.0);
    bond.load_geo3(plane);
    ASSERT_NE(bond.ppla3(), nullptr);
    EXPECT_EQ(bond.ppla3()->dir()->z(), 1.0);
    const KSV3_con_3d cone(circle, 0.6, 0.8);
    bond.load_geo_f(cone);
    EXPECT_EQ(bond.gtype_f(), KSV3_GT_CONE);
    EXPECT_NEAR(bond.con_f().sin_a(), 0.6, 1e-15);
}

} // namespace
