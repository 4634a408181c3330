// Cylinder placement on the reference host: the entry points, the working
// copy handed to the line placement, and the free-radius dispatch.

#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/placement/cyl_placement.h"
#include "solid/geometry/ray_3d.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/geo_data.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/index/perpendicular_table.h"
#include "solid/index/really_well_defined.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <cmath>
#include <memory>

namespace {

constexpr double tight = 1e-9;

struct cyl_placement : test_support::geometry_host_fixture {
    // Radius 2 about the z axis.
    std::unique_ptr<KSV3_geometry> cylinder = on(host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER);
    // Along x through (0, 3, 4).
    std::unique_ptr<KSV3_geometry> line = on(host.add_line({0, 3, 4}, {1, 0, 0}), KSV3_GT_LINE);
    std::unique_ptr<KSV3_geometry> plane = on(host.add_plane({0, 0, 5}, {0, 0, 1}), KSV3_GT_PLANE);
    std::unique_ptr<KSV3_geometry> point = on(host.add_point({7, 7, 7}), KSV3_GT_POINT);
    KSV3_perpendicular_table table;
    std::int32_t level = 5;
    KSV3_geo_data data{&globals, cylinder.get()};

    void add(dimension_type type, KSV3_geometry_type own, KSV3_geometry* known, KSV3_geometry_type known_type,
             std::int32_t n, double value = 0.0)
    {
        KSV3_bond_data bond(cylinder.get(), known, type, false, value);
        bond.load_geometries(cylinder.get(), own, known, known_type, true);
        bond.load_n_constraints(n);
        ASSERT_TRUE(data.append(bond));
    }
    void free_radius() { data.set_internal_freedom_free(true, 0); }
    std::int32_t comp() { return KSV3_cyl_comp(table, data, KSV3_current_accuracy(&level)); }
    KSV3_cyl_3d now() const { return KSV3_cyl_3d(cylinder.get()); }
};

TEST_F(cyl_placement, NoBonds)
{
    EXPECT_EQ(comp(), 2);
    EXPECT_EQ(KSV3_cyl_index(table, data).index_case(), KSV3_S_INDEX_CASE_5);
    for (const bool radius_free : {false, true}) {
        data.set_internal_freedom_free(radius_free, 0);
        EXPECT_EQ(KSV3_cyl_root(table, data).nbits(), 0);
        EXPECT_EQ(data.free_freedoms(), radius_free ? 5 : 4);
    }
    KSV3_rwd_record record;
    EXPECT_TRUE(KSV3_cyl_really_well_defined(data, &record));
}

TEST_F(cyl_placement, ConcentricWithALineThroughTheLinePlacement)
{
    add(CONCENTRIC, KSV3_GT_CYLINDER, line.get(), KSV3_GT_LINE, 4);
    EXPECT_EQ(KSV3_cyl_index(table, data).index_case(), KSV3_S_INDEX_CASE_5);
    EXPECT_EQ(KSV3_cyl_root(table, data).nbits(), 1);
    EXPECT_EQ(data.free_freedoms(), 0);
    EXPECT_TRUE(data.dynamic_undo());
    ASSERT_EQ(comp(), 1);
    const KSV3_cyl_3d placed = now();
    EXPECT_NEAR(std::fabs(placed.axis().dir()->x()), 1.0, tight);
    EXPECT_NEAR(placed.axis().point().y, 3.0, tight);
    EXPECT_NEAR(placed.axis().point().z, 4.0, tight);
    EXPECT_NEAR(placed.radius(), 2.0, tight);
    // Already there: nothing moves, which a free radius does not accept.
    EXPECT_EQ(comp(), 2);
    free_radius();
    EXPECT_EQ(comp(), -4);
}

TEST_F(cyl_placement, FreeRadiusConcentricWithALineNeedsExactlyThreeBonds)
{
    free_radius();
    add(PARALLEL, KSV3_GT_LINE, line.get(), KSV3_GT_LINE, 2);
    add(CONCENTRIC, KSV3_GT_CYLINDER, line.get(), KSV3_GT_LINE, 4);
    EXPECT_EQ(comp(), -4);
    EXPECT_EQ(KSV3_cyl_index(table, data).index_case(), KSV3_S_INDEX_CASE_2);
    KSV3_root root = KSV3_cyl_root(table, data);
    EXPECT_EQ(root.number(), -3);
    EXPECT_EQ(data.free_freedoms(), 0); // 5 freedoms, 6 constraints: never negative
    // Sorted: the angle bond first.
    EXPECT_EQ(data.cbond(0).dtype(), PARALLEL);
    EXPECT_NEAR(now().axis().point().z, 0.0, tight);

    for (int i = 0; i < 3; ++i)
        add(DISTANCE, KSV3_GT_CYLINDER, point.get(), KSV3_GT_POINT, 1);
    EXPECT_EQ(comp(), -4); // -7, reported as -4 with a free radius
    EXPECT_EQ(KSV3_cyl_index(table, data).index_case(), KSV3_S_INDEX_CASE_0);
    root = KSV3_cyl_root(table, data);
    EXPECT_EQ(root.number(), -2);
}

TEST_F(cyl_placement, FreeRadiusAxisDirectionFromAnAngleAndPositionFromAPlane)
{
    free_radius();
    // Parallel to the line (along x), the axis at 3 above the plane z = 5.
    add(PARALLEL, KSV3_GT_LINE, line.get(), KSV3_GT_LINE, 2);
    add(DISTANCE, KSV3_GT_CYLINDER, plane.get(), KSV3_GT_PLANE, 1, 3.0);
    EXPECT_EQ(KSV3_cyl_index(table, data).index_case(), KSV3_S_INDEX_CASE_5);
    EXPECT_EQ(KSV3_cyl_root(table, data).nbits(), 0);
    EXPECT_EQ(data.free_freedoms(), 2);
    ASSERT_EQ(comp(), 1);
    const KSV3_cyl_3d placed = now();
    EXPECT_NEAR(std::fabs(placed.axis().dir()->x()), 1.0, tight);
    EXPECT_NEAR(placed.axis().point().z, 8.0, tight);
    EXPECT_NEAR(placed.radius(), 2.0, tight);
}

TEST_F(cyl_placement, FixedRadiusNeverTakesTheFreeRadiusRoute)
{
    // The same bonds with a fixed radius go to the line placement, which
    // does not handle an angle with a plane distance.
    add(PARALLEL, KSV3_GT_LINE, line.get(), KSV3_GT_LINE, 2);
    add(DISTANCE, KSV3_GT_CYLINDER, plane.get(), KSV3_GT_PLANE, 1, 3.0);
    EXPECT_EQ(comp(), -4);
    EXPECT_EQ(KSV3_cyl_index(table, data).index_case(), KSV3_S_INDEX_CASE_2);
    EXPECT_EQ(KSV3_cyl_root(table, data).number(), -3);
    EXPECT_NEAR(now().axis().point().z, 0.0, tight);
    KSV3_rwd_record record;
    EXPECT_TRUE(KSV3_cyl_really_well_defined(data, &record));
}

TEST_F(cyl_placement, FreeRadiusOnALineTangentToAPlane)
{
    // The line runs 1 below the plane z = 5. The tangency's far half space
    // is the one below the plane (aligned: the surface touches from below)
    // or, contradicting the orientation, the one above.
    for (const bool contradicted : {false, true}) {
        SCOPED_TRACE(contradicted);
        KSV3_geo_data bonds{&globals, cylinder.get()};
        bonds.set_internal_freedom_free(true, 0);
        KSV3_dimension_data tangency(std::make_unique<KSV3_int_dim_tv>(nullptr, TANGENT, 0.0));
        tangency.surf_root().init_to_quiet();
        tangency.surf_root().set_other_hs(contradicted ? KSV3_HALF_SPACE_POSITIVE : KSV3_HALF_SPACE_NEGATIVE);
        tangency.surf_root().set_surf_orient(KSV3_SURFACE_ORIENTATION_ALIGN);
        const auto append = [&](dimension_type type, KSV3_geometry_type own, KSV3_geometry* known,
                                KSV3_geometry_type known_type, std::int32_t n, KSV3_dimension_data* d) {
            KSV3_bond_data bond(cylinder.get(), known, type, false, 0.0);
            bond.load_geometries(cylinder.get(), own, known, known_type, true);
            bond.load_n_constraints(n);
            bond.load_dim_data(d);
            ASSERT_TRUE(bonds.append(bond));
        };
        append(PARALLEL, KSV3_GT_LINE, line.get(), KSV3_GT_LINE, 2, nullptr);
        append(CONCENTRIC, KSV3_GT_CYLINDER, line.get(), KSV3_GT_LINE, 4, nullptr);
        append(TANGENT, KSV3_GT_CYLINDER, plane.get(), KSV3_GT_PLANE, 1, &tangency);
        const KSV3_root root = KSV3_cyl_root(table, bonds);
        const std::int32_t status = KSV3_cyl_comp(table, bonds, KSV3_current_accuracy(&level));
        if (contradicted) {
            EXPECT_EQ(root.number(), -2);
            EXPECT_EQ(KSV3_cyl_index(table, bonds).index_case(), KSV3_S_INDEX_CASE_0);
            EXPECT_EQ(status, -4); // -7, reported as -4 with a free radius
            continue;
        }
        EXPECT_EQ(root.number(), 0);
        EXPECT_EQ(root.nbits(), 0);
        ASSERT_EQ(status, 1);
        const KSV3_cyl_3d placed = now();
        EXPECT_NEAR(std::fabs(placed.axis().dir()->x()), 1.0, tight);
        EXPECT_NEAR(placed.axis().point().y, 3.0, tight);
        EXPECT_NEAR(placed.axis().point().z, 4.0, tight);
        EXPECT_NEAR(placed.radius(), 1.0, tight);
    }
}

} // namespace
