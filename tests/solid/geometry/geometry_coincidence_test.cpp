#include "solid/geometry/geometry.h"

#include "geometry_host_fixture.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/geometry_relations.h"
#include "solid/geometry/transform_3d.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr KSV3_alias_type whole = KSV3_ALIAS_WHOLE;

struct coincidence_fixture : test_support::geometry_host_fixture {
    bool coincident(const KSV3_geometry& a, const KSV3_geometry& b, KSV3_alias_type alias = whole,
                    KSV3_alias_type other_alias = whole)
    {
        return a.coincident(alias, b, other_alias, KSV3_current_accuracy(), nullptr);
    }
};

// Each pair of kinds is decided by the value test of the table; the
// positions are built so that the answer is plain by construction, and
// each "off" case misses by 1e-6, a hundred times the linear resolution.
TEST_F(coincidence_fixture, PairsOfKinds)
{
    const double off = 1e-6;
    struct row {
        const char* what;
        host::solid_geometry* a;
        std::int32_t a_type;
        host::solid_geometry* b;
        std::int32_t b_type;
        bool expected;
    } rows[] = {
        {"point point", host.add_point({1, 2, 3}), KSV3_GT_POINT, host.add_point({1, 2, 3}), KSV3_GT_POINT, true},
        {"point point off", host.add_point({1, 2, 3}), KSV3_GT_POINT, host.add_point({1, 2, 3 + off}), KSV3_GT_POINT,
         false},
        {"point on line", host.add_point({5, 1, 1}), KSV3_GT_POINT, host.add_line({0, 1, 1}, {1, 0, 0}), KSV3_GT_LINE,
         true},
        {"point off line", host.add_point({5, 1, 1 + off}), KSV3_GT_POINT, host.add_line({0, 1, 1}, {1, 0, 0}),
         KSV3_GT_LINE, false},
        {"point on circle", host.add_point({0, 2, 1}), KSV3_GT_POINT, host.add_circle({0, 0, 1}, {0, 0, 1}, 2),
         KSV3_GT_CIRCLE, true},
        {"point inside circle", host.add_point({0, 1, 1}), KSV3_GT_POINT, host.add_circle({0, 0, 1}, {0, 0, 1}, 2),
         KSV3_GT_CIRCLE, false},
        {"point in plane", host.add_point({7, -3, 2}), KSV3_GT_POINT, host.add_plane({0, 0, 2}, {0, 0, 1}),
         KSV3_GT_PLANE, true},
        {"point on cylinder", host.add_point({3, 0, 9}), KSV3_GT_POINT, host.add_cylinder({0, 0, 0}, {0, 0, 1}, 3),
         KSV3_GT_CYLINDER, true},
        {"point on sphere", host.add_point({0, 0, -4}), KSV3_GT_POINT, host.add_sphere({0, 0, 0}, 4), KSV3_GT_SPHERE,
         true},
        {"point on torus", host.add_point({4, 0, 0}), KSV3_GT_POINT, host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1),
         KSV3_GT_TORUS, true},
        {"point off torus", host.add_point({3, 0, 0}), KSV3_GT_POINT, host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1),
         KSV3_GT_TORUS, false},
        // A cone's base circle lies on the cone.
        {"point on cone", host.add_point({0, 1, 0}), KSV3_GT_POINT, host.add_cone({0, 0, 0}, {0, 0, 1}, 1, pi / 4),
         KSV3_GT_CONE, true},
        {"line line", host.add_line({0, 0, 0}, {1, 1, 0}), KSV3_GT_LINE, host.add_line({3, 3, 0}, {-1, -1, 0}),
         KSV3_GT_LINE, true},
        {"line line parallel apart", host.add_line({0, 0, 0}, {1, 1, 0}), KSV3_GT_LINE,
         host.add_line({3, 3, off}, {1, 1, 0}), KSV3_GT_LINE, false},
        {"line in plane", host.add_line({0, 0, 2}, {1, 1, 0}), KSV3_GT_LINE, host.add_plane({5, 5, 2}, {0, 0, 1}),
         KSV3_GT_PLANE, true},
        {"line across plane", host.add_line({0, 0, 2}, {1, 0, 1}), KSV3_GT_LINE, host.add_plane({5, 5, 2}, {0, 0, 1}),
         KSV3_GT_PLANE, false},
        {"line on cylinder", host.add_line({2, 0, 0}, {0, 0, 1}), KSV3_GT_LINE,
         host.add_cylinder({0, 0, 5}, {0, 0, 1}, 2), KSV3_GT_CYLINDER, true},
        {"plane holds line", host.add_plane({5, 5, 2}, {0, 0, 1}), KSV3_GT_PLANE, host.add_line({0, 0, 2}, {1, 1, 0}),
         KSV3_GT_LINE, true},
        {"circle circle", host.add_circle({1, 1, 1}, {0, 1, 0}, 2), KSV3_GT_CIRCLE,
         host.add_circle({1, 1, 1}, {0, -1, 0}, 2), KSV3_GT_CIRCLE, true},
        {"circle circle radius", host.add_circle({1, 1, 1}, {0, 1, 0}, 2), KSV3_GT_CIRCLE,
         host.add_circle({1, 1, 1}, {0, 1, 0}, 2 + off), KSV3_GT_CIRCLE, false},
        {"circle in plane", host.add_circle({1, 1, 1}, {0, 0, 1}, 2), KSV3_GT_CIRCLE,
         host.add_plane({-4, 0, 1}, {0, 0, -1}), KSV3_GT_PLANE, true},
        {"plane holds circle", host.add_plane({-4, 0, 1}, {0, 0, -1}), KSV3_GT_PLANE,
         host.add_circle({1, 1, 1}, {0, 0, 1}, 2), KSV3_GT_CIRCLE, true},
        {"circle on cylinder", host.add_circle({0, 0, 7}, {0, 0, 1}, 2), KSV3_GT_CIRCLE,
         host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER, true},
        {"cylinder holds circle", host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER,
         host.add_circle({0, 0, 7}, {0, 0, 1}, 2), KSV3_GT_CIRCLE, true},
        {"circle on sphere", host.add_circle({0, 0, 3}, {0, 0, 1}, 4), KSV3_GT_CIRCLE, host.add_sphere({0, 0, 0}, 5),
         KSV3_GT_SPHERE, true},
        {"sphere holds circle", host.add_sphere({0, 0, 0}, 5), KSV3_GT_SPHERE, host.add_circle({0, 0, 3}, {0, 0, 1}, 4),
         KSV3_GT_CIRCLE, true},
        {"sphere holds circle off", host.add_sphere({0, 0, 0}, 5), KSV3_GT_SPHERE,
         host.add_circle({0, 0, 3}, {0, 0, 1}, 4 + off), KSV3_GT_CIRCLE, false},
        {"circle on torus", host.add_circle({0, 0, 1}, {0, 0, 1}, 3), KSV3_GT_CIRCLE,
         host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS, true},
        {"torus holds circle", host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS,
         host.add_circle({0, 0, 1}, {0, 0, 1}, 3), KSV3_GT_CIRCLE, true},
        {"cylinder cylinder", host.add_cylinder({0, 0, 0}, {1, 0, 0}, 2), KSV3_GT_CYLINDER,
         host.add_cylinder({9, 0, 0}, {-1, 0, 0}, 2), KSV3_GT_CYLINDER, true},
        {"sphere sphere off", host.add_sphere({0, 0, 0}, 5), KSV3_GT_SPHERE, host.add_sphere({0, 0, 0}, 5 + off),
         KSV3_GT_SPHERE, false},
        {"torus torus", host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS,
         host.add_torus({0, 0, 0}, {0, 0, -1}, 3, 1), KSV3_GT_TORUS, true},
        {"cone holds its base circle", host.add_cone({0, 0, 0}, {0, 0, 1}, 1, pi / 4), KSV3_GT_CONE,
         host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE, true},
        // Pairs without a test.
        {"sphere line", host.add_sphere({0, 0, 0}, 5), KSV3_GT_SPHERE, host.add_line({0, 0, 5}, {1, 0, 0}),
         KSV3_GT_LINE, false},
        {"plane sphere", host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE, host.add_sphere({0, 0, 0}, 5),
         KSV3_GT_SPHERE, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto a = on(r.a, r.a_type);
        auto b = on(r.b, r.b_type);
        EXPECT_EQ(coincident(*a, *b), r.expected);
    }
}

// Alias 0 on both sides compares directions only.
TEST_F(coincidence_fixture, AliasZeroComparesDirections)
{
    auto c1 = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    auto c2 = on(host.add_circle({10, 0, 0}, {0, 0, -1}, 1), KSV3_GT_CIRCLE);
    EXPECT_TRUE(coincident(*c1, *c2, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF));
    EXPECT_FALSE(coincident(*c1, *c2));
    // As their centre kind (the axis line) they are apart.
    EXPECT_FALSE(coincident(*c1, *c2, KSV3_ALIAS_CENTRE, KSV3_ALIAS_CENTRE));
    // A point and a line through it: the line test under (whole, centre).
    auto p = on(host.add_point({3, 0, 0}), KSV3_GT_POINT);
    auto l = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    EXPECT_TRUE(coincident(*p, *l, whole, KSV3_ALIAS_CENTRE));
    // Directions of a point (z) and of the line (x) are not parallel.
    EXPECT_FALSE(coincident(*p, *l, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF));
}

// Positions are read through the current transforms; widened resolutions
// let a near miss pass.
TEST_F(coincidence_fixture, TransformsAndResolutions)
{
    auto p = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto l = on(host.add_line({0, 5, 0}, {1, 0, 0}), KSV3_GT_LINE);
    EXPECT_FALSE(coincident(*p, *l));
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(2, 5, 0));
    p->set_transform(shift);
    EXPECT_TRUE(coincident(*p, *l));

    auto q = on(host.add_point({2, 5, 1e-5}), KSV3_GT_POINT);
    EXPECT_FALSE(q->coincident(whole, *l, whole, KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(q->coincident(whole, *l, whole, 1e-4, 1e-11, KSV3_current_accuracy()));
    EXPECT_EQ(globals.resabs(), 1e-8); // restored
}

// Sets are the same when they read the same host set and their transforms
// agree within the resolutions.
TEST_F(coincidence_fixture, SameDefinition)
{
    host::solid_geometry* h = host.add_set();
    auto s1 = on(h, KSV3_GT_SET);
    auto s2 = on(h, KSV3_GT_SET);
    auto other = on(host.add_set(), KSV3_GT_SET);
    KSV3_transform_3d near;
    near.set_translation(KSV3_vec_3d(1e-10, 0, 0));
    s2->set_transform(near);
    EXPECT_TRUE(coincident(*s1, *s2));
    EXPECT_FALSE(coincident(*s1, *other));
    KSV3_transform_3d far;
    far.set_translation(KSV3_vec_3d(1e-3, 0, 0));
    s2->set_transform(far);
    KSV3_residual residual;
    EXPECT_FALSE(s1->coincident(whole, *s2, whole, KSV3_current_accuracy(), &residual));
    EXPECT_NEAR(residual.linear(), 1e-3, 1e-9);
}

TEST_F(coincidence_fixture, TransformsCoincide)
{
    KSV3_transform_3d a;
    a.set_rotation(&globals, KSV3_vec_3d(1, 2, 3), x_dir(), y_dir());
    KSV3_transform_3d b = a;
    EXPECT_TRUE(transforms_coincide(&globals, a, b, KSV3_current_accuracy(), nullptr));
    KSV3_transform_3d turned;
    turned.set_rotation(&globals.resolutions(), KSV3_vec_3d(1, 2, 3), z_dir(), 1e-6, 1.0);
    EXPECT_FALSE(transforms_coincide(&globals, a, turned * a, KSV3_current_accuracy(), nullptr));
    KSV3_transform_3d slightly;
    slightly.set_rotation(&globals.resolutions(), KSV3_vec_3d(1, 2, 3), z_dir(), 1e-13, 1.0);
    std::int32_t level = 5;
    EXPECT_TRUE(transforms_coincide(&globals, a, slightly * a, KSV3_current_accuracy(&level), nullptr));
}

TEST_F(coincidence_fixture, EquivalenceAndIdentity)
{
    auto sphere = on(host.add_sphere({1, 1, 1}, 2), KSV3_GT_SPHERE);
    auto same_sphere = on(host.add_sphere({1, 1, 1}, 2), KSV3_GT_SPHERE);
    auto point = on(host.add_point({1, 1, 1}), KSV3_GT_POINT);
    EXPECT_FALSE(sphere->equivalent(*point, false));
    EXPECT_TRUE(sphere->equivalent(*point, true));
    EXPECT_TRUE(sphere->equivalent(*same_sphere, false));
    EXPECT_FALSE(sphere->equivalent(*same_sphere, true)); // equal radii under aliases
    auto line = on(host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    auto cylinder = on(host.add_cylinder({0, 0, 4}, {0, 0, -1}, 1), KSV3_GT_CYLINDER);
    EXPECT_TRUE(cylinder->equivalent(*line, true));
    auto c1 = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    auto c2 = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 3), KSV3_GT_CIRCLE);
    EXPECT_TRUE(c1->equivalent(*c2, false));
    EXPECT_TRUE(c1->equal_radius(*c2, 2.5));
    EXPECT_FALSE(c1->equal_radius(*c2, 2.0));

    auto up = on(host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    auto down = on(host.add_line({0, 0, 3}, {0, 0, -1}), KSV3_GT_LINE);
    EXPECT_TRUE(line->identical_and_aligned(*up));
    EXPECT_FALSE(line->identical_and_aligned(*down));
    EXPECT_FALSE(line->identical_and_aligned(*cylinder));
}

TEST_F(coincidence_fixture, CentresIntersect)
{
    auto a = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto crossing = on(host.add_cylinder({2, -1, 0}, {0, 1, 0}, 1), KSV3_GT_CYLINDER);
    auto skew = on(host.add_line({2, -1, 1e-6}, {0, 1, 0}), KSV3_GT_LINE);
    auto sphere = on(host.add_sphere({3, 0, 0}, 1), KSV3_GT_SPHERE);
    EXPECT_TRUE(a->centres_intersect(*crossing));
    EXPECT_FALSE(a->centres_intersect(*skew));
    EXPECT_FALSE(a->centres_intersect(*sphere)); // a sphere is not axis-like
}

} // namespace
