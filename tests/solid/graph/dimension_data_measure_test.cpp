// What a dimension asks of its geometry and what the geometry shows: the
// effective distances of each type, the half spaces, surface orientations
// and circle roots measured off placed geometry, and the dimension points
// found from help points and roots. Expected values are worked out from
// the geometry in closed form.

#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"

#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/help_point.h"
#include "tests/solid/geometry/geometry_host_fixture.h"
#include "tests/solid/geometry/internal_fixture.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr KSV3_half_space none = KSV3_HALF_SPACE_NOT_SPECIFIED;
constexpr KSV3_half_space positive = KSV3_HALF_SPACE_POSITIVE;
constexpr KSV3_half_space negative = KSV3_HALF_SPACE_NEGATIVE;
constexpr KSV3_surface_orientation no_orientation = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;

struct dimension_measures : test_support::geometry_host_fixture {
    std::unique_ptr<KSV3_dimension_data> data(dimension_type type, double value)
    {
        auto d = std::make_unique<KSV3_dimension_data>(std::make_unique<KSV3_int_dim_tv>(nullptr, type, value));
        d->set_globals(&graph_globals);
        return d;
    }
    // Gives end (first or second) a help point at p on g.
    void help_point_at(KSV3_dimension_data& d, bool first, KSV3_geometry& g, const KSV3_vec_3d& p)
    {
        auto end = std::make_unique<KSV3_dim_end>();
        end->help_point = std::make_unique<KSV3_help_point>(&globals, g, KSV3_ALIAS_WHOLE);
        end->help_point->set_value(p);
        d.set_end(first, std::move(end));
    }
    KSV3_help_point point_on(KSV3_geometry& g) { return KSV3_help_point(&globals, g, KSV3_ALIAS_WHOLE); }
    static KSV3_croot root(std::int32_t code)
    {
        KSV3_croot r;
        r.set_croot(code);
        return r;
    }
};

TEST_F(dimension_measures, DistanceToACylinderCountsItsRadiusByTheSpecifiedHalfSpace)
{
    auto point = on(host.add_point({10, 0, 0}), KSV3_GT_POINT);
    auto cylinder = on(host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER);
    struct row {
        KSV3_half_space on_cylinder;
        double expected;
    };
    for (const row r : {row{positive, 7.0}, row{negative, 3.0}}) {
        auto d = data(DISTANCE, 5.0);
        d->set_croot(root(1));
        d->surf_root().set_specified_values(none, r.on_cylinder, no_orientation, false, false);
        double value = 0.0;
        EXPECT_TRUE(d->effective_distance(&value, point.get(), cylinder.get(), false));
        EXPECT_NEAR(value, r.expected, 1e-12) << r.on_cylinder;
    }
    // Without a circle root or an orientation the value stands.
    auto plain = data(DISTANCE, 5.0);
    double value = 0.0;
    EXPECT_TRUE(plain->effective_distance(&value, point.get(), cylinder.get(), false));
    EXPECT_EQ(value, 5.0);
}

TEST_F(dimension_measures, EffectiveDistancesOfTangencyIntersectionAndZeroTypes)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto other_plane = on(host.add_plane({0, 0, 5}, {0, 0, 1}), KSV3_GT_PLANE);
    auto sphere = on(host.add_sphere({0, 0, 9}, 4), KSV3_GT_SPHERE);
    auto circle3 = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 3), KSV3_GT_CIRCLE);
    auto circle1 = on(host.add_circle({1, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    auto line = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    struct row {
        dimension_type type;
        const KSV3_geometry* g1;
        const KSV3_geometry* g2;
        std::int32_t circle_root;
        bool raw;
        double expected;
    };
    const row rows[] = {
        {TANGENT, plane.get(), sphere.get(), 0, false, 4.0},
        {TANGENT, sphere.get(), plane.get(), 0, false, 4.0},
        {TANGENT, plane.get(), other_plane.get(), 0, false, 0.0},
        {TANGENT, plane.get(), circle3.get(), 0, true, 0.0}, // a circle's radius drops when raw
        {INTERSECT, circle3.get(), circle1.get(), 0, false, 4.0},
        {INTERSECT, circle3.get(), circle1.get(), 1, false, 4.0},
        {INTERSECT, circle3.get(), circle1.get(), 2, false, 2.0},
        {INTERSECT, line.get(), circle3.get(), 0, false, 3.0},
        {INTERSECT, circle1.get(), line.get(), 0, false, 1.0},
        {INTERSECT, circle3.get(), circle1.get(), 0, true, 0.0},
        {CONCENTRIC, circle3.get(), circle1.get(), 0, false, 0.0},
        {COINCIDENT, plane.get(), other_plane.get(), 0, false, 0.0},
    };
    for (const row& r : rows) {
        auto d = data(r.type, 9.0);
        d->set_croot(root(r.circle_root));
        double value = -1.0;
        EXPECT_TRUE(d->effective_distance(&value, r.g1, r.g2, r.raw)) << r.type;
        EXPECT_NEAR(value, r.expected, 1e-12) << r.type << " root " << r.circle_root;
    }
    auto parallel = data(PARALLEL, 0.0);
    double value = 0.0;
    EXPECT_FALSE(parallel->effective_distance(&value, line.get(), line.get(), false));
    EXPECT_TRUE(parallel->effective_angle(&value, false));
    EXPECT_NEAR(value, pi, 1e-15);
    EXPECT_TRUE(parallel->effective_angle(&value, true));
    EXPECT_EQ(value, 0.0);
}

TEST_F(dimension_measures, CircleRootCodesEffectiveValues)
{
    // Flag clear: case 4 adds the second radius and takes off the first,
    // case 6 the reverse with the sign of the third.
    auto s2 = on(host.add_sphere({0, 0, 0}, 2), KSV3_GT_SPHERE);
    auto s3 = on(host.add_sphere({20, 0, 0}, 3), KSV3_GT_SPHERE);
    auto d = data(DISTANCE, 10.0);
    struct row {
        std::int32_t code;
        double expected;
    };
    for (const row r : {row{4, 11.0}, row{6, 9.0}, row{105, 7.0}, row{107, 13.0}, row{100, 8.0}, row{200, 10.0}}) {
        KSV3_croot c = root(r.code);
        EXPECT_NEAR(c.effective_value(10.0, s2.get(), s3.get(), false, *d), r.expected, 1e-12) << r.code;
    }
}

TEST_F(dimension_measures, CircleRootOfPointsAndRoundGeometry)
{
    auto point = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto circle = on(host.add_circle({5, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    auto d = data(DISTANCE, 3.0);
    const KSV3_vec_3d origin(0, 0, 0);
    const KSV3_vec_3d centre(5, 0, 0);
    const KSV3_vec_3d zero(0, 0, 0);
    // Near side: the circle's point lies towards the point (w 1) and the
    // centres are ordered along the measuring direction (m = 1 + 3).
    EXPECT_EQ(d->circle_root(point.get(), circle.get(), origin, {3, 0, 0}, origin, centre, zero, zero, false).croot(),
              22);
    // Far side: w 2, m = 2 + 3.
    EXPECT_EQ(d->circle_root(point.get(), circle.get(), origin, {7, 0, 0}, origin, centre, zero, zero, false).croot(),
              25);
    // Measured the other way round the centre order flips (m = 1).
    EXPECT_EQ(d->circle_root(point.get(), circle.get(), origin, {7, 0, 0}, origin, centre, zero, zero, true).croot(),
              13);
    // Nothing round: no root.
    auto other = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    EXPECT_EQ(d->circle_root(point.get(), other.get(), origin, {1, 0, 0}, origin, {1, 0, 0}, zero, zero, false).croot(),
              0);
}

TEST_F(dimension_measures, CircleRootOfCoincidentPointsFollowsTheRadiiAndOrientation)
{
    const KSV3_vec_3d meet(5, 0, 0);
    const KSV3_vec_3d zero(0, 0, 0);
    struct row {
        KSV3_vec_3d c2;
        double r2;
        std::int32_t code;
        bool flag;
    };
    const row rows[] = {
        {{10, 0, 0}, 1, 1, false}, // apart
        {{3, 0, 0}, 1, 2, false},  // overlapping
        {{2, 0, 0}, 1, 3, false},  // touching inside, the first larger
        {{0, 0, 0}, 1, 5, false},  // one inside the other
        {{0, 0, 0}, 3, 3, true},   // equal radii touching: the flag is set
    };
    for (const row& r : rows) {
        auto c1 = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 3), KSV3_GT_CIRCLE);
        auto c2 = on(host.add_circle({r.c2.x, r.c2.y, r.c2.z}, {0, 0, 1}, r.r2), KSV3_GT_CIRCLE);
        auto d = data(DISTANCE, 0.0);
        const KSV3_croot found = d->circle_root(c1.get(), c2.get(), meet, meet, {0, 0, 0}, r.c2, zero, zero, false);
        EXPECT_EQ(found.croot(), r.code) << r.c2.x << " " << r.r2;
        EXPECT_EQ(found.singular(), r.flag) << r.c2.x << " " << r.r2;
    }
    // Spheres can be oriented: aligned surfaces turn apart into nested and
    // overlapping into touching inside; anti-aligned the reverse.
    auto big = on(host.add_sphere({0, 0, 0}, 2), KSV3_GT_SPHERE);
    auto small = on(host.add_sphere({10, 0, 0}, 1), KSV3_GT_SPHERE);
    auto d = data(DISTANCE, 0.0);
    d->surf_root().set_specified_values(none, none, KSV3_SURFACE_ORIENTATION_ALIGN, false, false);
    EXPECT_EQ(d->circle_root(big.get(), small.get(), meet, meet, {0, 0, 0}, {10, 0, 0}, zero, zero, false).croot(), 5);
    auto anti = data(DISTANCE, 0.0);
    anti->surf_root().set_specified_values(none, none, KSV3_SURFACE_ORIENTATION_ANTI_ALIGN, false, false);
    EXPECT_EQ(anti->circle_root(big.get(), small.get(), meet, meet, {0, 0, 0}, {0, 0, 0}, zero, zero, false).croot(), 2);
}

TEST_F(dimension_measures, PlaneAndSphereRootEncodesBothSides)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto sphere = on(host.add_sphere({0, 0, 5}, 2), KSV3_GT_SPHERE);
    auto d = data(DISTANCE, 3.0);
    // The sphere lies above the plane and the plane below the sphere's
    // lowest point: the plane first, both sides set.
    const KSV3_croot r = d->circle_root(plane.get(), sphere.get(), {0, 0, 0}, {0, 0, 3}, {0, 0, 0}, {0, 0, 5},
                                        {0, 0, 1}, {0, 0, -1}, false);
    EXPECT_EQ(r.croot(), 107);
    // Seen from the sphere the order flag drops.
    const KSV3_croot back = d->circle_root(sphere.get(), plane.get(), {0, 0, 3}, {0, 0, 0}, {0, 0, 5}, {0, 0, 0},
                                           {0, 0, -1}, {0, 0, 1}, false);
    EXPECT_EQ(back.croot(), 106);
}

TEST_F(dimension_measures, HalfSpacesAndPlaneRootsOfAPointAgainstAPlane)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    struct row {
        double z;
        KSV3_half_space half;
        std::int32_t plane_root;
    };
    for (const row r : {row{2.0, positive, 3}, row{-2.0, negative, 4}, row{0.0, none, 0}}) {
        auto point = on(host.add_point({1, 1, r.z}), KSV3_GT_POINT);
        auto d = data(DISTANCE, 2.0);
        EXPECT_EQ(d->measure_half_space(plane.get(), point.get(), true, true, false, false), r.half) << r.z;
        EXPECT_EQ(d->get_plane_root(plane.get(), point.get(), nullptr, nullptr, true), r.plane_root) << r.z;
        // A point has no half space of its own.
        EXPECT_EQ(d->measure_half_space(point.get(), plane.get(), true, false, false, false), none);
    }
}

TEST_F(dimension_measures, OrientationAndAlignmentOfPlanes)
{
    auto up = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto up_high = on(host.add_plane({0, 0, 4}, {0, 0, 1}), KSV3_GT_PLANE);
    auto down = on(host.add_plane({0, 0, 4}, {0, 0, -1}), KSV3_GT_PLANE);
    auto point = on(host.add_point({0, 0, 4}), KSV3_GT_POINT);
    auto d = data(DISTANCE, 4.0);
    EXPECT_EQ(d->measure_surface_orientation(up.get(), up_high.get(), false, 0.0), KSV3_SURFACE_ORIENTATION_ALIGN);
    EXPECT_EQ(d->measure_surface_orientation(up.get(), down.get(), false, 0.0), KSV3_SURFACE_ORIENTATION_ANTI_ALIGN);
    EXPECT_EQ(d->actual_surface_orientation(up.get(), point.get(), false, 0.0), 0.0);
    EXPECT_EQ(d->measure_alignment(up.get(), up_high.get()), KSV3_ALIGNMENT_ALIGN);
    EXPECT_EQ(d->measure_alignment(up.get(), down.get()), KSV3_ALIGNMENT_ANTI_ALIGN);
    EXPECT_EQ(d->measure_alignment(up.get(), point.get()), KSV3_ALIGNMENT_NOT_SPECIFIED);
}

TEST_F(dimension_measures, MeasuredDistanceIsNegativeWhenTheHalfSpaceDisagrees)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto above = on(host.add_plane({0, 0, 3}, {0, 0, 1}), KSV3_GT_PLANE);
    struct row {
        KSV3_half_space specified;
        bool flip;
        double expected;
    };
    for (const row r : {row{positive, false, 3.0}, row{negative, false, -3.0}, row{negative, true, 3.0},
                        row{none, false, 3.0}}) {
        auto d = data(DISTANCE, 3.0);
        d->surf_root().set_specified_values(r.specified, none, no_orientation, false, false);
        double value = 0.0;
        EXPECT_TRUE(d->measured_distance(&value, plane.get(), above.get(), KSV3_croot(), false, 0.0, nullptr, nullptr,
                                         false, r.flip, false, nullptr, true));
        EXPECT_NEAR(value, r.expected, 1e-12) << r.specified << " " << r.flip;
    }
    // Unsigned, the measure keeps its sign.
    auto d = data(DISTANCE, 3.0);
    d->surf_root().set_specified_values(negative, none, no_orientation, false, false);
    double value = 0.0;
    EXPECT_TRUE(d->measured_distance(&value, plane.get(), above.get(), KSV3_croot(), false, 0.0, nullptr, nullptr, false,
                                     false, false, nullptr, false));
    EXPECT_NEAR(value, 3.0, 1e-12);
    EXPECT_TRUE(d->allowed_signed_distance(plane.get(), above.get(), true));
    EXPECT_FALSE(data(DISTANCE, 3.0)->allowed_signed_distance(plane.get(), above.get(), true));
    EXPECT_TRUE(data(CURVE_LENGTH, 3.0)->allowed_signed_distance(nullptr, nullptr, false));
}

TEST_F(dimension_measures, PointsWithoutHelpPointsAreTheNearPoints)
{
    auto point = on(host.add_point({1, 2, 5}), KSV3_GT_POINT);
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto d = data(DISTANCE, 5.0);
    KSV3_help_point p1 = point_on(*point);
    KSV3_help_point p2 = point_on(*plane);
    EXPECT_EQ(d->get_improved_dimension_points(point.get(), plane.get(), KSV3_croot(), p1, p2, KSV3_ALIAS_WHOLE,
                                               KSV3_ALIAS_WHOLE, nullptr),
              KSV3_dimension_data::DP_CONSISTENT);
    test_support::expect_vec(p1.vector(), 1, 2, 5);
    test_support::expect_vec(p2.vector(), 1, 2, 0);
}

TEST_F(dimension_measures, AHelpPointOnTheFarSideIsMirroredOntoTheWantedRoot)
{
    // A point and a sphere of radius 2 five away; the wanted root is the
    // near side (code 22) but the help point sits on the far side.
    auto point = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto sphere = on(host.add_sphere({5, 0, 0}, 2), KSV3_GT_SPHERE);
    auto d = data(DISTANCE, 3.0);
    help_point_at(*d, false, *sphere, {7, 0, 0});
    const KSV3_croot near_side = root(22);

    KSV3_help_point p1 = point_on(*point);
    KSV3_help_point p2 = point_on(*sphere);
    EXPECT_EQ(d->get_improved_dimension_points(point.get(), sphere.get(), near_side, p1, p2, KSV3_ALIAS_WHOLE,
                                               KSV3_ALIAS_WHOLE, nullptr),
              KSV3_dimension_data::DP_CONSISTENT);
    test_support::expect_vec(p2.vector(), 3, 0, 0, 1e-9);

    // Corrected to a target: 3 on the near side, -7 as the far side.
    KSV3_help_point q1 = point_on(*point);
    KSV3_help_point q2 = point_on(*sphere);
    EXPECT_EQ(d->correct_dimension_points(point.get(), sphere.get(), near_side, 3.0, q1, q2, KSV3_ALIAS_WHOLE,
                                          KSV3_ALIAS_WHOLE),
              1);
    test_support::expect_vec(q2.vector(), 3, 0, 0, 1e-9);
    EXPECT_EQ(d->correct_dimension_points(point.get(), sphere.get(), near_side, -7.0, q1, q2, KSV3_ALIAS_WHOLE,
                                          KSV3_ALIAS_WHOLE),
              -1);
    EXPECT_EQ(d->correct_dimension_points(point.get(), sphere.get(), near_side, 4.0, q1, q2, KSV3_ALIAS_WHOLE,
                                          KSV3_ALIAS_WHOLE),
              0);

    // The measured distance follows the points found, and hands them over.
    double value = 0.0;
    std::unique_ptr<KSV3_help_point> out1;
    std::unique_ptr<KSV3_help_point> out2;
    EXPECT_TRUE(d->measured_distance(&value, point.get(), sphere.get(), near_side, false, 0.0, &out1, &out2, false,
                                     false, false, nullptr, false));
    EXPECT_NEAR(value, 3.0, 1e-9);
    ASSERT_NE(out2, nullptr);
    test_support::expect_vec(out2->vector(), 3, 0, 0, 1e-9);
}

TEST_F(dimension_measures, SurfaceRootKeepsWhatIsSpecifiedAndMeasuresTheRest)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto point = on(host.add_point({0, 0, 3}), KSV3_GT_POINT);
    struct row {
        KSV3_half_space given;
        KSV3_half_space expected;
    };
    for (const row r : {row{none, positive}, row{negative, negative}}) {
        auto d = data(DISTANCE, 3.0);
        d->set_surface_root(plane.get(), point.get(), no_orientation, r.given, none);
        EXPECT_EQ(d->surf_root().active_hs(), r.expected) << r.given;
        EXPECT_EQ(d->surf_root().active_hs_specified(), r.given != none);
        // A point carries no half space.
        EXPECT_EQ(d->surf_root().other_hs(), none);
    }
    // Outside the distance family the record is quiet.
    auto angle = data(ANGLE, 1.0);
    angle->set_surface_root(plane.get(), point.get(), no_orientation, positive, none);
    EXPECT_TRUE(angle->surf_root().active_hs_unknown());
    EXPECT_TRUE(angle->surf_root().so_unknown());
}

TEST_F(dimension_measures, TangentCircleAndCylinderMeasuresTheCylinderSideOfTheCircleCentre)
{
    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    auto cylinder = on(host.add_cylinder({5, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER);
    auto d = data(TANGENT, 0.0);
    d->set_surface_root(circle.get(), cylinder.get(), no_orientation, none, none);
    EXPECT_EQ(d->surf_root().other_hs(), positive);
    EXPECT_EQ(d->surf_root().active_hs(), none);
    // An aligned tangency puts every surface end on its negative side.
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto sphere = on(host.add_sphere({0, 0, 2}, 2), KSV3_GT_SPHERE);
    auto aligned = data(TANGENT, 0.0);
    aligned->set_surface_root(plane.get(), sphere.get(), KSV3_SURFACE_ORIENTATION_ANTI_ALIGN, none, none);
    EXPECT_EQ(aligned->surf_root().surf_orient(), KSV3_SURFACE_ORIENTATION_ANTI_ALIGN);
    EXPECT_EQ(aligned->surf_root().active_hs(), positive);
    EXPECT_EQ(aligned->surf_root().other_hs(), positive);
}

TEST_F(dimension_measures, CircleRootIsSetFromTheNearPointsForDistancesOnly)
{
    auto point = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto sphere = on(host.add_sphere({5, 0, 0}, 2), KSV3_GT_SPHERE);
    auto d = data(DISTANCE, 3.0);
    d->set_circle_root(point.get(), sphere.get());
    EXPECT_EQ(d->croot().croot(), 22);
    EXPECT_EQ(d->initial_croot().croot(), 22);
    auto angle = data(ANGLE, 1.0);
    angle->set_circle_root(point.get(), sphere.get());
    EXPECT_EQ(angle->croot().croot(), 0);
    // Nothing round: no root is searched.
    auto other = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    d->set_circle_root(point.get(), other.get());
    EXPECT_EQ(d->croot().croot(), 0);
}

TEST_F(dimension_measures, BoundaryPointIsTheNearPointWithoutAHelpPoint)
{
    auto point = on(host.add_point({1, 2, 5}), KSV3_GT_POINT);
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto d = data(DISTANCE, 5.0);
    test_support::expect_vec(d->get_boundary_point(point.get(), plane.get(), false), 1, 2, 0);
    test_support::expect_vec(d->get_boundary_point(point.get(), plane.get(), true), 1, 2, 5);
}

TEST_F(dimension_measures, DimensionRootsOfLinesAndSurfaces)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto above = on(host.add_point({1, 1, 2}), KSV3_GT_POINT);
    auto below = on(host.add_point({1, 1, -2}), KSV3_GT_POINT);
    auto x_axis = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto y_high = on(host.add_line({0, 0, 2}, {0, 1, 0}), KSV3_GT_LINE);
    auto y_low = on(host.add_line({0, 0, -2}, {0, 1, 0}), KSV3_GT_LINE);
    auto x_parallel = on(host.add_line({0, 3, 0}, {1, 0, 0}), KSV3_GT_LINE);
    struct row {
        dimension_type type;
        const KSV3_geometry* g1;
        const KSV3_geometry* g2;
        KSV3_half_space h1;
        KSV3_half_space h2;
        std::int32_t root;
    };
    const row rows[] = {
        {DISTANCE, above.get(), plane.get(), none, none, 32 * 3},  // the point above the plane's side
        {DISTANCE, below.get(), plane.get(), none, none, 32 * 4},
        {DISTANCE, plane.get(), above.get(), none, none, 3},
        {DISTANCE, plane.get(), above.get(), positive, negative, 1 + 32 * 2},
        {DISTANCE, plane.get(), above.get(), none, negative, 32 * 2},
        {DISTANCE, x_axis.get(), y_high.get(), none, none, 33 * 3},  // skew lines, one side
        {DISTANCE, x_axis.get(), y_low.get(), none, none, 33 * 4},   // the other side
        {DISTANCE, x_axis.get(), x_parallel.get(), none, none, 0},   // parallel lines
        {COINCIDENT, above.get(), below.get(), none, none, 0},
        {MIDPOINT, above.get(), plane.get(), none, none, 0},
        {ANGLE, x_axis.get(), y_high.get(), none, none, 0},
    };
    for (const row& r : rows) {
        auto d = data(r.type, 1.0);
        EXPECT_EQ(d->find_ddroot(r.g1, r.g2, KSV3_ALIGNMENT_NOT_SPECIFIED, r.h1, r.h2, nullptr, nullptr, false, nullptr,
                                 false)
                      .ddroot(),
                  r.root)
            << r.type << " " << r.h1 << " " << r.h2;
    }
}

TEST_F(dimension_measures, SymmetryRootsFromDirectionsAndTheSymmetryPlane)
{
    auto point = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    auto line = on(host.add_line({1, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto reversed = on(host.add_line({-1, 0, 0}, {-1, 0, 0}), KSV3_GT_LINE);
    auto same = on(host.add_line({-1, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    const KSV3_dir_3d across = test_support::dir(1, 0, 0);
    const KSV3_dir_3d sideways = test_support::dir(0, 1, 0);
    auto d = data(SYMMETRY, 0.0);
    struct row {
        const KSV3_geometry* g1;
        const KSV3_geometry* g2;
        KSV3_alignment alignment;
        const KSV3_dir_3d* direction;
        std::int32_t root;
    };
    const row rows[] = {
        {point.get(), point.get(), KSV3_ALIGNMENT_NOT_SPECIFIED, &across, 1},
        {line.get(), reversed.get(), KSV3_ALIGNMENT_NOT_SPECIFIED, &across, 1},   // mirror images agree
        {line.get(), same.get(), KSV3_ALIGNMENT_NOT_SPECIFIED, &across, 2},       // they oppose
        {line.get(), same.get(), KSV3_ALIGNMENT_ALIGN, &across, 1},               // the host's word wins
        {line.get(), same.get(), KSV3_ALIGNMENT_NOT_SPECIFIED, &sideways, 1 + 2 + 4}, // lying in the plane
    };
    for (const row& r : rows)
        EXPECT_EQ(d->find_ddroot(r.g1, r.g2, r.alignment, none, none, nullptr, nullptr, false, r.direction, false).ddroot(),
                  r.root);
    // A finished placement records no symmetry root.
    EXPECT_EQ(d->find_ddroot(line.get(), same.get(), KSV3_ALIGNMENT_NOT_SPECIFIED, none, none, nullptr, nullptr, false,
                             &across, true)
                  .ddroot(),
              0);
}

} // namespace

TEST_F(dimension_measures, IntersectPointsWithoutHelpPointsStartFromTheGeometry)
{
    // A circle of radius 3 about the origin in z = 0 and lines along x
    // through (5, y, 0): the dimension points are the closest approach,
    // (0, 3, 0) on the circle and (0, y, 0) on the line, never the unplaced
    // points the caller passed in (both at the origin).
    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 3), KSV3_GT_CIRCLE);
    for (const double y : {3.0, 10.0}) {
        SCOPED_TRACE(y);
        auto line = on(host.add_line({5, y, 0}, {1, 0, 0}), KSV3_GT_LINE);
        auto d = data(INTERSECT, 0.0);
        KSV3_help_point p1 = point_on(*circle);
        KSV3_help_point p2 = point_on(*line);
        EXPECT_TRUE(d->intersect_points(circle.get(), line.get(), p1, p2));
        EXPECT_NEAR(length(p1.vector() - KSV3_vec_3d(0, 3, 0)), 0.0, 1e-6);
        EXPECT_NEAR(length(p2.vector() - KSV3_vec_3d(0, y, 0)), 0.0, 1e-6);
    }
}
