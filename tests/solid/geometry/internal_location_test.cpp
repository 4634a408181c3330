#include "geometry_host_fixture.h"
#include "internal_fixture.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/internal_analytic.h"
#include "solid/geometry/internal_framed.h"
#include "solid/geometry/internal_point.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/bond_data.h"
#include "solid/graph/geo_data.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr double tol = 1e-9;

void expect_vec(const KSV3_vec_3d& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

struct internal_location : test_support::geometry_host_fixture {
    KSV3_geometry* point(double x, double y, double z) { return keep(on(host.add_point({x, y, z}), KSV3_GT_POINT)); }
    KSV3_geometry* line(std::array<double, 3> p, std::array<double, 3> d)
    {
        return keep(on(host.add_line(p, d), KSV3_GT_LINE));
    }
    KSV3_geometry* plane(std::array<double, 3> p, std::array<double, 3> n)
    {
        return keep(on(host.add_plane(p, n), KSV3_GT_PLANE));
    }
    KSV3_geometry* keep(std::unique_ptr<KSV3_geometry> g)
    {
        kept.push_back(std::move(g));
        return kept.back().get();
    }
    std::vector<std::unique_ptr<KSV3_geometry>> kept;
};

TEST_F(internal_location, PointFollowsItsConstruction)
{
    KSV3_internal_point p(&globals, KSV3_vec_3d(9, 9, 9));
    double quality = -1.0;
    // Nothing to follow yet: nothing computed, the value kept.
    EXPECT_EQ(p.set_location(&quality, nullptr), 0);
    EXPECT_EQ(quality, 0.0);
    expect_vec(p.point(), 9, 9, 9);

    const double r2 = std::sqrt(0.5);
    const struct {
        const char* what;
        KSV3_geometry* g1;
        KSV3_geometry* g2;
        KSV3_geometry* g3;
        KSV3_vec_3d at;
        double quality;
    } rows[] = {
        {"circle centre", keep(on(host.add_circle({1, 2, 3}, {0, 0, 1}, 5), KSV3_GT_CIRCLE)), nullptr, nullptr,
         KSV3_vec_3d(1, 2, 3), 1.0},
        {"skew lines", line({0, 0, 0}, {1, 0, 0}), line({2, 0, 1}, {0, 1, 0}), nullptr, KSV3_vec_3d(2, 0, 0), 1.0},
        {"plane and slanted line", plane({0, 0, 3}, {0, 0, 1}), line({1, 1, 0}, {0, 1, 1}), nullptr,
         KSV3_vec_3d(1, 4, 3), r2},
        {"line and plane", line({1, 1, 0}, {0, 0, 1}), plane({0, 0, 3}, {0, 0, 1}), nullptr, KSV3_vec_3d(1, 1, 3),
         1.0},
        {"three planes", plane({1, 0, 0}, {1, 0, 0}), plane({0, 2, 0}, {0, 1, 0}), plane({0, 0, 3}, {0, 0, 1}),
         KSV3_vec_3d(1, 2, 3), 1.0},
        {"a point", point(4, 5, 6), nullptr, nullptr, KSV3_vec_3d(4, 5, 6), 1.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(p.construct(row.g1, row.g2, row.g3), row.quality, tol);
        expect_vec(p.point(), row.at.x, row.at.y, row.at.z);
        EXPECT_EQ(p.set_location(&quality, nullptr), 1);
    }

    // A line parallel to the plane does not cross it.
    EXPECT_EQ(p.construct(plane({0, 0, 3}, {0, 0, 1}), line({1, 1, 0}, {1, 0, 0}), nullptr), 0.0);
    EXPECT_EQ(p.set_location(&quality, nullptr), 2);
    expect_vec(p.point(), 4, 5, 6);

    // The third plane along the first two's line: the point stays on the
    // line, quality 0.
    EXPECT_EQ(p.construct(plane({1, 0, 0}, {1, 0, 0}), plane({0, 2, 0}, {0, 1, 0}), plane({5, 5, 0}, {1, 1, 0})),
              0.0);
    EXPECT_EQ(p.set_location(&quality, nullptr), 1);
    EXPECT_NEAR(p.point().x, 1.0, tol);
    EXPECT_NEAR(p.point().y, 2.0, tol);
}

// With T given the stored point is T^-1 P: T = shift (1, 2, 3).
TEST_F(internal_location, TransformGivenStoresTheInverseImage)
{
    KSV3_internal_point p(&globals);
    p.construct(point(4, 5, 6), nullptr, nullptr);
    KSV3_transform_3d t;
    t.set_translation_only(KSV3_vec_3d(1, 2, 3));
    double quality = 0.0;
    EXPECT_EQ(p.set_location(&quality, &t), 1);
    expect_vec(p.point(), 3, 3, 3);
    EXPECT_EQ(quality, 1.0);
}

TEST_F(internal_location, LineFollowsItsConstruction)
{
    KSV3_internal_line l(&globals);
    double quality = 0.0;
    const struct {
        const char* what;
        KSV3_geometry* g1;
        KSV3_geometry* g2;
        KSV3_vec_3d at;
        KSV3_vec_3d along;
        double quality;
    } rows[] = {
        {"two points", point(1, 2, 3), point(1, 2, 0), KSV3_vec_3d(1, 2, 3), KSV3_vec_3d(0, 0, 1), 1.0},
        {"two points closer than resabs", point(1, 2, 3), point(1, 2, 3 + 1e-9), KSV3_vec_3d(1, 2, 3),
         KSV3_vec_3d(0, 0, 1), 0.0},
        {"parallel lines", line({0, 0, 0}, {1, 0, 0}), line({0, 1, 0}, {1, 0, 0}), KSV3_vec_3d(0, 0, 0),
         KSV3_vec_3d(0, -1, 0), 1.0},
        {"crossing lines", line({0, 0, 0}, {1, 0, 0}), line({3, 1, 0}, {0, 1, 0}), KSV3_vec_3d(3, 0, 0),
         KSV3_vec_3d(0, 0, 1), 1.0},
        {"point and line", point(7, 7, 7), line({0, 0, 0}, {0, 1, 0}), KSV3_vec_3d(7, 7, 7), KSV3_vec_3d(0, 1, 0),
         1.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(l.construct(row.g1, KSV3_ALIAS_CENTRE, row.g2, KSV3_ALIAS_CENTRE), row.quality, tol);
        expect_vec(l.line_point(), row.at.x, row.at.y, row.at.z);
        expect_vec(l.line_direction().vec_3d(), row.along.x, row.along.y, row.along.z);
        EXPECT_EQ(l.set_location(&quality, nullptr), 1);
    }

    // Two planes meet in their line.
    EXPECT_NEAR(l.construct(plane({0, 0, 0}, {1, 0, 0}), plane({0, 0, 0}, {0, 1, 0}), nullptr, 1), 1.0, tol);
    EXPECT_NEAR(std::fabs(l.line_direction().z()), 1.0, tol);
    EXPECT_NEAR(l.line_point().x, 0.0, tol);
    EXPECT_NEAR(l.line_point().y, 0.0, tol);

    // Degenerate: coincident lines, parallel planes.
    EXPECT_EQ(l.construct(line({0, 0, 0}, {1, 0, 0}), KSV3_ALIAS_CENTRE, line({5, 0, 0}, {-1, 0, 0}),
                          KSV3_ALIAS_CENTRE),
              0.0);
    EXPECT_EQ(l.set_location(&quality, nullptr), 2);
    EXPECT_EQ(l.construct(plane({0, 0, 0}, {1, 0, 0}), plane({1, 0, 0}, {1, 0, 0}), nullptr, 1), 0.0);
    EXPECT_EQ(l.set_location(&quality, nullptr), 2);

    // Through a point, across two directions: along their common normal; with
    // parallel directions the new point is kept and the direction is not.
    EXPECT_NEAR(l.construct(point(1, 1, 1), line({0, 0, 0}, {1, 0, 0}), line({0, 0, 0}, {0, 1, 0}), 1), 1.0, tol);
    expect_vec(l.line_direction().vec_3d(), 0, 0, 1);
    EXPECT_EQ(l.construct(point(2, 2, 2), line({0, 0, 0}, {1, 0, 0}), line({0, 5, 0}, {1, 0, 0}), 1), 0.0);
    expect_vec(l.line_point(), 2, 2, 2);
    expect_vec(l.line_direction().vec_3d(), 0, 0, 1);

    // Kind 2: through the point, across the other's direction.
    l.construct(point(1, 2, 3), line({0, 0, 0}, {0, 0, 1}), nullptr, 2);
    expect_vec(l.line_point(), 1, 2, 3);
    EXPECT_NEAR(l.line_direction().z(), 0.0, tol);
    EXPECT_NEAR(length(l.line_direction().vec_3d()), 1.0, tol);
}

TEST_F(internal_location, PlaneFollowsItsConstruction)
{
    KSV3_internal_plane p(&globals);
    double quality = 0.0;
    const double r2 = std::sqrt(0.5);
    const struct {
        const char* what;
        KSV3_geometry* g1;
        KSV3_geometry* g2;
        KSV3_geometry* g3;
        std::int32_t kind;
        KSV3_vec_3d base;
        KSV3_vec_3d normal;
        double quality;
    } rows[] = {
        {"parallel through a point", point(1, 2, 3), plane({0, 0, 0}, {0, 0, 1}), nullptr, 3, KSV3_vec_3d(1, 2, 3),
         KSV3_vec_3d(0, 0, 1), 1.0},
        {"symmetry of opposed parallel planes", plane({0, 0, 0}, {0, 0, 1}), plane({0, 0, 4}, {0, 0, -1}), nullptr,
         4, KSV3_vec_3d(0, 0, 2), KSV3_vec_3d(0, 0, 1), 1.0},
        {"symmetry of crossing planes", plane({0, 0, 0}, {1, 0, 0}), plane({0, 0, 0}, {0, 1, 0}), nullptr, 4,
         KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(r2, -r2, 0), 1.0},
        // Sides of length 1 each weigh resnor / resabs = 1e-3.
        {"three points", point(1, 0, 0), point(0, 0, 0), point(0, 1, 0), 1, KSV3_vec_3d(1, 0, 0),
         KSV3_vec_3d(0, 0, 1), 1e-6},
        {"line and point", line({0, 0, 0}, {1, 0, 0}), point(0, 3, 0), nullptr, 1, KSV3_vec_3d(0, 0, 0),
         KSV3_vec_3d(0, 0, -1), 1e-11 * 3 / 1e-8},
        {"two parallel lines", line({0, 0, 0}, {1, 0, 0}), line({0, 1, 0}, {1, 0, 0}), nullptr, 1,
         KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 0, 1), 1.0},
        {"two crossing lines", line({0, 0, 0}, {1, 0, 0}), line({0, 0, 2}, {0, 1, 0}), nullptr, 1,
         KSV3_vec_3d(0, 0, 1), KSV3_vec_3d(0, 0, 1), 1.0},
        {"a plane", plane({1, 1, 1}, {0, 1, 0}), nullptr, nullptr, 1, KSV3_vec_3d(1, 1, 1), KSV3_vec_3d(0, 1, 0),
         1.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(p.construct(row.g1, row.g2, row.g3, row.kind), row.quality, tol);
        expect_vec(p.plane_point(), row.base.x, row.base.y, row.base.z);
        expect_vec(p.plane_normal().vec_3d(), row.normal.x, row.normal.y, row.normal.z);
        EXPECT_EQ(p.set_location(&quality, nullptr), 1);
    }

    // Three collinear points locate with quality 0; a first point on the
    // second fails.
    EXPECT_EQ(p.construct(point(1, 0, 0), point(0, 0, 0), point(2, 0, 0), 1), 0.0);
    EXPECT_EQ(p.set_location(&quality, nullptr), 1);
    EXPECT_EQ(p.construct(point(1e-9, 0, 0), point(0, 0, 0), point(0, 1, 0), 1), 0.0);
    EXPECT_EQ(p.set_location(&quality, nullptr), 2);

    // Degenerate: kind 5 always; parallel planes facing the same way.
    EXPECT_EQ(p.construct(plane({0, 0, 0}, {0, 0, 1}), plane({0, 0, 4}, {0, 0, -1}), nullptr, 5), 0.0);
    EXPECT_EQ(p.set_location(&quality, nullptr), 2);
    EXPECT_EQ(p.construct(plane({0, 0, 0}, {0, 0, 1}), plane({0, 0, 4}, {0, 0, 1}), nullptr, 4), 0.0);
    EXPECT_EQ(p.set_location(&quality, nullptr), 2);
    // Kind 6 reverses the first normal: now they are opposed.
    EXPECT_EQ(p.construct(plane({0, 0, 0}, {0, 0, 1}), plane({0, 0, 4}, {0, 0, 1}), nullptr, 6), 1.0);
    expect_vec(p.plane_point(), 0, 0, 2);
    expect_vec(p.plane_normal().vec_3d(), 0, 0, -1);
}

// A plane given a root record is the plane in which its first construct
// geometry and its second are mirror images: each row's answer is the mirror
// plane in closed form, found from a plane started at the origin facing z.
TEST_F(internal_location, PlaneByRootIsTheSymmetryPlane)
{
    const double r2 = std::sqrt(0.5);
    KSV3_droot plain;
    plain.symmetry_default(); // both signs +1
    KSV3_droot reversed;
    reversed.set_symmetry_signs(2); // the second geometry's direction counts reversed
    const struct {
        const char* what;
        KSV3_geometry* g1;
        KSV3_geometry* g2;
        KSV3_droot root;
        KSV3_vec_3d base;
        KSV3_vec_3d normal;
        double quality;
    } rows[] = {
        // The normal turns against the start normal it is not along; the
        // origin's projection onto the plane through (1, 0, 0), moved by half
        // the gap, is (1.5, 1.5, 0).
        {"two points", point(1, 0, 0), point(3, 2, 0), plain, KSV3_vec_3d(1.5, 1.5, 0), KSV3_vec_3d(-r2, -r2, 0), 1.0},
        {"two sphere centres", keep(on(host.add_sphere({0, 0, -1}, 1), KSV3_GT_SPHERE)),
         keep(on(host.add_sphere({0, 0, 5}, 1), KSV3_GT_SPHERE)), plain, KSV3_vec_3d(0, 0, 2), KSV3_vec_3d(0, 0, 1),
         1.0},
        {"crossing lines", line({0, 0, 0}, {1, 0, 0}), line({0, 0, 0}, {0, 1, 0}), plain, KSV3_vec_3d(0, 0, 0),
         KSV3_vec_3d(r2, -r2, 0), 1.0},
        {"parallel lines", line({0, 0, 0}, {0, 0, 1}), line({4, 0, 0}, {0, 0, 1}), plain, KSV3_vec_3d(2, 0, 0),
         KSV3_vec_3d(-1, 0, 0), 1.0},
        {"opposed lines counted reversed", line({0, 0, 0}, {0, 0, 1}), line({4, 0, 0}, {0, 0, -1}), reversed,
         KSV3_vec_3d(2, 0, 0), KSV3_vec_3d(-1, 0, 0), 1.0},
        {"crossing planes", plane({0, 0, 0}, {1, 0, 0}), plane({0, 0, 0}, {0, 1, 0}), plain, KSV3_vec_3d(0, 0, 0),
         KSV3_vec_3d(r2, -r2, 0), 1.0},
        {"facing planes", plane({0, 0, 0}, {1, 0, 0}), plane({4, 0, 0}, {-1, 0, 0}), plain, KSV3_vec_3d(2, 0, 0),
         KSV3_vec_3d(1, 0, 0), 1.0},
        {"equal circles side by side", keep(on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE)),
         keep(on(host.add_circle({4, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE)), plain, KSV3_vec_3d(2, 0, 0),
         KSV3_vec_3d(-1, 0, 0), 1.0},
        // A geometry on the plane is its own image: the plane may turn about it.
        {"one point twice", point(0, 0, 0), point(0, 0, 0), plain, KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 0, 1), 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        KSV3_internal_plane p(&globals, KSV3_vec_3d(0, 0, 0), test_support::dir(0, 0, 1));
        p.set_droot(row.root, row.g1, row.g2);
        double quality = -1.0;
        ASSERT_EQ(p.set_location(&quality, nullptr), 1);
        EXPECT_NEAR(quality, row.quality, tol);
        expect_vec(p.plane_point(), row.base.x, row.base.y, row.base.z);
        expect_vec(p.plane_normal().vec_3d(), row.normal.x, row.normal.y, row.normal.z);
    }

    // No mirror plane: opposed parallel lines, parallel planes facing the
    // same way, circles of different radii, and a kind without one.
    const struct {
        const char* what;
        KSV3_geometry* g1;
        KSV3_geometry* g2;
    } degenerate[] = {
        {"opposed lines", line({0, 0, 0}, {0, 0, 1}), line({4, 0, 0}, {0, 0, -1})},
        {"planes facing the same way", plane({0, 0, 0}, {1, 0, 0}), plane({4, 0, 0}, {1, 0, 0})},
        {"circles of different radii", keep(on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE)),
         keep(on(host.add_circle({4, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE))},
        {"ellipses", keep(on(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 1), KSV3_GT_ELLIPSE)),
         keep(on(host.add_ellipse({4, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 1), KSV3_GT_ELLIPSE))},
    };
    for (const auto& row : degenerate) {
        SCOPED_TRACE(row.what);
        KSV3_internal_plane p(&globals, KSV3_vec_3d(0, 0, 7), test_support::dir(0, 0, 1));
        p.set_droot(plain, row.g1, row.g2);
        double quality = -1.0;
        EXPECT_EQ(p.set_location(&quality, nullptr), 2);
        EXPECT_EQ(quality, 0.0);
        expect_vec(p.plane_point(), 0, 0, 7);
        expect_vec(p.plane_normal().vec_3d(), 0, 0, 1);
    }
}

// The constructions from a geometry's bonds follow the far geometries, and
// refuse bonds of other kinds without recording anything.
TEST_F(internal_location, ConstructionsFromBonds)
{
    KSV3_internal_point p(&globals, KSV3_vec_3d(9, 9, 9));
    KSV3_geometry* own = point(0, 0, 0);
    KSV3_geo_data none(&globals, own);
    EXPECT_EQ(p.construct(none), 0.0);
    EXPECT_EQ(p.construction_kind(), 0);

    KSV3_geo_data parallel(&globals, own);
    ASSERT_TRUE(parallel.append(KSV3_bond_data(own, line({0, 0, 0}, {1, 0, 0}), PARALLEL)));
    EXPECT_EQ(p.construct(parallel), 0.0);
    EXPECT_EQ(p.construct_geometry1(), nullptr);

    KSV3_geo_data coincident(&globals, own);
    ASSERT_TRUE(coincident.append(KSV3_bond_data(own, point(1, 2, 3), COINCIDENT)));
    EXPECT_EQ(p.construct(coincident), 1.0);
    EXPECT_EQ(p.construction_kind(), 1);
    expect_vec(p.point(), 1, 2, 3);

    // Two symmetry bonds to planes facing the same way: flipped, the plane
    // midway between them (kind 6).
    KSV3_internal_plane mid(&globals);
    KSV3_geo_data symmetric(&globals, own);
    ASSERT_TRUE(symmetric.append(KSV3_bond_data(own, plane({0, 0, 0}, {0, 0, 1}), SYMMETRY)));
    ASSERT_TRUE(symmetric.append(KSV3_bond_data(own, plane({0, 0, 4}, {0, 0, 1}), SYMMETRY)));
    EXPECT_EQ(mid.construct(symmetric, true), 1.0);
    EXPECT_EQ(mid.construction_kind(), 6);
    expect_vec(mid.plane_point(), 0, 0, 2);
    EXPECT_EQ(mid.construct(symmetric, false), 0.0);
    EXPECT_EQ(mid.construction_kind(), 4);
}

TEST_F(internal_location, CircleIsTheConesBase)
{
    KSV3_internal_circle c(&globals);
    EXPECT_EQ(c.construct(point(0, 0, 0), nullptr), 0.0);
    KSV3_geometry* cone = keep(on(host.add_cone({1, 2, 3}, {0, 0, 1}, 2, 0.5), KSV3_GT_CONE));
    EXPECT_EQ(c.construct(cone, nullptr), 1.0);
    expect_vec(c.circle_center(), 1, 2, 3);
    expect_vec(c.circle_axis().vec_3d(), 0, 0, 1);
    EXPECT_NEAR(c.circle_radius(), 2.0, tol);
    // A circle is computed once: it keeps the base set_location.
    double quality = 0.0;
    EXPECT_EQ(c.set_location(&quality, nullptr), 0);
}

} // namespace
