// Free-radius cylinder constructions on the reference host: the axis put on a
// known line, the radius from a plane or a torus, and the plane cases' index
// and root.

#include "solid/foundation/root.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/placement/cyl_free_radius_cases.h"
#include "solid/geometry/ray_3d.h"
#include "solid/graph/bond_data.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <cmath>
#include <memory>

namespace {

constexpr double tight = 1e-9;

struct cyl_free_radius_cases : test_support::geometry_host_fixture {
    // Radius 2 about the z axis.
    std::unique_ptr<KSV3_geometry> cylinder = on(host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER);
    // The axis goes onto this line, along x through (0, 3, 4).
    std::unique_ptr<KSV3_geometry> line = on(host.add_line({0, 3, 4}, {1, 0, 0}), KSV3_GT_LINE);
    KSV3_dimension_data data{std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 0.0)};
    std::int32_t level = 5;

    KSV3_bond_data bond(dimension_type type, KSV3_geometry_type own, KSV3_geometry* known,
                        KSV3_geometry_type known_type, double value = 0.0)
    {
        KSV3_bond_data b(cylinder.get(), known, type, false, value);
        b.load_geometries(cylinder.get(), own, known, known_type, true);
        return b;
    }
    KSV3_bond_data angle() { return bond(PARALLEL, KSV3_GT_LINE, line.get(), KSV3_GT_LINE); }
    KSV3_bond_data on_line() { return bond(CONCENTRIC, KSV3_GT_CYLINDER, line.get(), KSV3_GT_LINE); }
    // A bond on the far surface whose dimension has the far half space
    // (a = +1 or -1) and the orientation given (none: not specified).
    KSV3_bond_data far(dimension_type type, KSV3_geometry* known, KSV3_geometry_type known_type, double value, int a,
                       KSV3_surface_orientation o)
    {
        KSV3_bond_data b = bond(type, KSV3_GT_CYLINDER, known, known_type, value);
        data.surf_root().init_to_quiet();
        data.surf_root().set_other_hs(a > 0 ? KSV3_HALF_SPACE_POSITIVE : KSV3_HALF_SPACE_NEGATIVE);
        if (o != KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED)
            data.surf_root().set_surf_orient(o);
        b.load_dim_data(&data);
        return b;
    }
    KSV3_cyl_3d start() const { return KSV3_cyl_3d(cylinder.get()); }
};

void expect_on_line(const KSV3_cyl_3d& c)
{
    EXPECT_NEAR(std::fabs(c.axis().dir()->x()), 1.0, tight);
    EXPECT_NEAR(c.axis().point().y, 3.0, tight);
    EXPECT_NEAR(c.axis().point().z, 4.0, tight);
}

TEST_F(cyl_free_radius_cases, AxisOnALineRadiusFromATorus)
{
    // Torus about the same line: major radius 10, tube 2; a spindle one
    // (major 2, tube 3); one about a parallel line.
    auto ring = on(host.add_torus({5, 3, 4}, {1, 0, 0}, 10, 2), KSV3_GT_TORUS);
    auto spindle = on(host.add_torus({5, 3, 4}, {-1, 0, 0}, 2, 3), KSV3_GT_TORUS);
    auto aside = on(host.add_torus({5, 3, 5}, {1, 0, 0}, 10, 2), KSV3_GT_TORUS);
    const auto align = KSV3_SURFACE_ORIENTATION_ALIGN;
    const auto anti = KSV3_SURFACE_ORIENTATION_ANTI_ALIGN;
    const auto none = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    struct row {
        KSV3_geometry* torus;
        double value;
        int a;
        KSV3_surface_orientation o;
        std::int32_t status;
        double radius; // a u + r + R outside, R - r - a u or r - R - a u inside
    } rows[] = {
        {ring.get(), 1.0, 1, align, 1, 13.0},  {ring.get(), 1.0, 1, anti, 1, 7.0},
        {ring.get(), 1.0, -1, align, 1, 11.0}, {ring.get(), 1.0, -1, anti, 1, 9.0},
        {spindle.get(), 0.5, 1, anti, 1, 0.5}, {spindle.get(), 1.0, 1, anti, -6, 0.0},
        {ring.get(), 1.0, 1, none, -6, 0.0},   {ring.get(), 13.0, -1, align, -6, 0.0},
        {aside.get(), 1.0, 1, align, -4, 0.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.value << " " << r.a << " " << r.o << " " << r.status);
        const KSV3_bond_data b0 = angle();
        const KSV3_bond_data b1 = on_line();
        const KSV3_bond_data b2 = far(DISTANCE, r.torus, KSV3_GT_TORUS, r.value, r.a, r.o);
        KSV3_cyl_3d c = start();
        level = 5;
        EXPECT_EQ(KSV3_cyl_fr_axis_line_torus(&globals, c, b0, b1, b2, KSV3_current_accuracy(&level)), r.status);
        if (r.status == 1) {
            expect_on_line(c);
            EXPECT_NEAR(c.radius(), r.radius, tight);
            EXPECT_EQ(level, 4);
        }
    }
}

TEST_F(cyl_free_radius_cases, AxisOnALineRadiusFromAPlane)
{
    // The plane z = 5 with normal +z lies 1 above the line.
    auto plane = on(host.add_plane({0, 0, 5}, {0, 0, 1}), KSV3_GT_PLANE);
    const auto align = KSV3_SURFACE_ORIENTATION_ALIGN;
    const auto anti = KSV3_SURFACE_ORIENTATION_ANTI_ALIGN;
    const auto none = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    struct row {
        dimension_type type;
        double value;
        int a; // the line is below the plane when a = +1
        KSV3_surface_orientation o;
        std::int32_t status;
        double radius;
    } rows[] = {
        {DISTANCE, 2.0, 1, none, 1, 3.0},     // below: 1 + u
        {DISTANCE, 0.25, -1, none, 1, 0.75},  // above: 1 - u
        {DISTANCE, 2.0, -1, none, -6, 0.0},   // 1 - u negative
        {DISTANCE, 0.25, -1, align, 1, 0.75}, // c = -1: |u + R| = 1
        {DISTANCE, 2.0, 1, anti, -6, 0.0},    // c = -1: |u + 3| is not 1
        {DISTANCE, 0.0, 1, anti, 1, 1.0},     // c = -1: |0 + 1| = 1
        {TANGENT, 0.0, 1, none, -6, 0.0},     // a tangency from below
        {TANGENT, 0.0, 1, align, -7, 0.0},    // orientation against the half space
        {TANGENT, 0.0, -1, anti, -7, 0.0},    {TANGENT, 0.0, -1, align, 1, 1.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.value << " " << r.a << " " << r.o);
        const KSV3_bond_data b0 = angle();
        const KSV3_bond_data b1 = on_line();
        const KSV3_bond_data b2 = far(r.type, plane.get(), KSV3_GT_PLANE, r.value, r.a, r.o);
        KSV3_cyl_3d c = start();
        level = 5;
        EXPECT_EQ(KSV3_cyl_fr_axis_line_plane(&globals, c, b0, b1, b2, KSV3_current_accuracy(&level)), r.status);
        EXPECT_EQ(KSV3_cyl_fr_contradicted_tangency(b2), r.status == -7);
        if (r.status == 1) {
            expect_on_line(c);
            EXPECT_NEAR(c.radius(), r.radius, tight);
            EXPECT_EQ(level, 4);
        }
    }
}

TEST_F(cyl_free_radius_cases, AxisOnALineToAPlaneIndex)
{
    // Current radius 6; the known line 4 above the xy plane.
    cylinder = on(host.add_cylinder({0, 0, 0}, {0, 0, 1}, 6), KSV3_GT_CYLINDER);
    struct row {
        double plane_z;
        dimension_type type;
        int a;
        KSV3_surface_orientation o;
        double index;
    } rows[] = {
        {1.0, DISTANCE, 1, KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED, 0.25},  // 3 / 6, halved
        {-2.0, DISTANCE, 1, KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED, 0.5},  // one radius away
        {-8.0, DISTANCE, 1, KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED, 0.25}, // 12 / 6, inverted and halved
        {1.0, DISTANCE, -1, KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED, 0.0},  // the line on the other side
        {1.0, TANGENT, 1, KSV3_SURFACE_ORIENTATION_ALIGN, -3.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.plane_z);
        auto plane = on(host.add_plane({0, 0, r.plane_z}, {0, 0, 1}), KSV3_GT_PLANE);
        const KSV3_bond_data b2 = far(r.type, plane.get(), KSV3_GT_PLANE, 0.0, r.a, r.o);
        EXPECT_NEAR(KSV3_cyl_fr_axis_line_plane_index(&globals, angle(), on_line(), b2), r.index, tight);
    }
}

TEST_F(cyl_free_radius_cases, BetweenTwoCoaxialCylinders)
{
    // Known cylinders of radii 1 and 5 about the line along x through
    // (0, 6, 8), 10 from the working axis, and one across.
    auto inner = on(host.add_cylinder({0, 6, 8}, {1, 0, 0}, 1), KSV3_GT_CYLINDER);
    auto outer = on(host.add_cylinder({3, 6, 8}, {-1, 0, 0}, 5), KSV3_GT_CYLINDER);
    auto across = on(host.add_cylinder({0, 6, 8}, {0, 1, 0}, 5), KSV3_GT_CYLINDER);
    // The circle root (0, +1, +1) measures each value from the known surface
    // outwards: effective values 1 + 2 = 3 and 5 + 2 = 7.
    KSV3_croot outwards;
    outwards.set_croot(10 + 3 + 9);
    const auto to = [&](KSV3_geometry* known, double value) {
        KSV3_bond_data b = bond(DISTANCE, KSV3_GT_CYLINDER, known, KSV3_GT_CYLINDER, value);
        b.load_circle_root(outwards);
        return b;
    };
    const KSV3_bond_data b0 = angle();
    KSV3_cyl_3d c = start();
    ASSERT_DOUBLE_EQ(to(inner.get(), 2.0).effective_value_f(), 3.0);
    EXPECT_EQ(KSV3_cyl_fr_two_cylinders(&globals, c, b0, to(inner.get(), 2.0), to(outer.get(), 2.0),
                                        KSV3_current_accuracy(&level)),
              1);
    // Radius (7 - 3) / 2 about the line 5 from the common axis towards the
    // working axis's old place, the origin.
    EXPECT_NEAR(c.radius(), 2.0, tight);
    EXPECT_NEAR(std::fabs(c.axis().dir()->x()), 1.0, tight);
    EXPECT_NEAR(c.axis().point().x, 0.0, tight);
    EXPECT_NEAR(c.axis().point().y, 3.0, tight);
    EXPECT_NEAR(c.axis().point().z, 4.0, tight);
    EXPECT_EQ(level, 4);

    c = start();
    EXPECT_EQ(KSV3_cyl_fr_two_cylinders(&globals, c, b0, to(inner.get(), 6.0), to(outer.get(), 2.0),
                                        KSV3_current_accuracy(&level)),
              -6); // both 7: no room between
    EXPECT_EQ(KSV3_cyl_fr_two_cylinders(&globals, c, b0, to(inner.get(), 2.0), to(across.get(), 2.0),
                                        KSV3_current_accuracy(&level)),
              -4); // not along the angle's direction
}

TEST_F(cyl_free_radius_cases, SurfaceOnOnePlaneAxisOnAnother)
{
    // The surface 1 inside the ceiling z = 10 (normal -z), the axis 3 above
    // the floor z = 0: radius 6 about the line along x at z = 3.
    auto ceiling = on(host.add_plane({0, 0, 10}, {0, 0, -1}), KSV3_GT_PLANE);
    auto floor = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto wall = on(host.add_plane({0, 0, 0}, {1, 0, 0}), KSV3_GT_PLANE);
    struct row {
        double surface_value;
        double axis_value;
        KSV3_geometry* axis_plane;
        std::int32_t status;
        double radius;
    } rows[] = {
        {1.0, 3.0, floor.get(), 1, 6.0},  {4.0, 3.0, floor.get(), 1, 3.0},
        {7.0, 3.0, floor.get(), -4, 0.0}, // the axis on the surface plane
        {9.0, 3.0, floor.get(), -4, 0.0}, // the axis beyond it
        {1.0, 3.0, wall.get(), -7, 0.0},  // the axis cannot lie along x in x = 3
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.surface_value);
        KSV3_cyl_3d c = start();
        level = 5;
        const KSV3_bond_data surface = bond(DISTANCE, KSV3_GT_CYLINDER, ceiling.get(), KSV3_GT_PLANE, r.surface_value);
        const KSV3_bond_data axis = bond(DISTANCE, KSV3_GT_LINE, r.axis_plane, KSV3_GT_PLANE, r.axis_value);
        EXPECT_EQ(KSV3_cyl_fr_plane_axis_plane(&globals, c, angle(), surface, axis, KSV3_current_accuracy(&level)),
                  r.status);
        if (r.status != 1)
            continue;
        EXPECT_NEAR(std::fabs(c.axis().dir()->x()), 1.0, tight);
        EXPECT_NEAR(c.axis().point().z, 3.0, tight);
        EXPECT_NEAR(c.radius(), r.radius, tight);
        EXPECT_EQ(level, 4);
    }
}

TEST_F(cyl_free_radius_cases, PlaneAndAxisPlaneRootMarksParallelPlanes)
{
    auto floor = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto ceiling = on(host.add_plane({0, 0, 9}, {0, 0, -1}), KSV3_GT_PLANE);
    auto wall = on(host.add_plane({0, 0, 0}, {1, 0, 1}), KSV3_GT_PLANE);
    const KSV3_bond_data surface = bond(DISTANCE, KSV3_GT_CYLINDER, floor.get(), KSV3_GT_PLANE, 1.0);
    const KSV3_bond_data parallel = bond(DISTANCE, KSV3_GT_LINE, ceiling.get(), KSV3_GT_PLANE, 1.0);
    const KSV3_bond_data across = bond(DISTANCE, KSV3_GT_LINE, wall.get(), KSV3_GT_PLANE, 1.0);
    const KSV3_root marked = KSV3_cyl_fr_plane_axis_plane_root(&globals, angle(), surface, parallel);
    EXPECT_EQ(marked.number(), 0);
    EXPECT_EQ(marked.nbits(), 0);
    EXPECT_EQ(marked.special_root(), 1);
    EXPECT_EQ(marked.special_root_reqd(), 1);
    const KSV3_root plain = KSV3_cyl_fr_plane_axis_plane_root(&globals, angle(), surface, across);
    EXPECT_EQ(plain.number(), 0);
    EXPECT_EQ(plain.special_root_reqd(), 0);
}

} // namespace
