#include "solid/geometry/geometry.h"

#include "geometry_host_fixture.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/geometry_relations.h"
#include "solid/index/perpendicular_table.h"

#include <cmath>

namespace {

struct directions_fixture : test_support::geometry_host_fixture {};

TEST_F(directions_fixture, ParallelPerpendicularAligned)
{
    auto x = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto minus_x = on(host.add_plane({5, 5, 5}, {-1, 0, 0}), KSV3_GT_PLANE);
    auto z = on(host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    auto point = on(host.add_point({1, 1, 1}), KSV3_GT_POINT);
    const KSV3_current_accuracy none;
    EXPECT_TRUE(x->parallel(*minus_x, none, nullptr));
    EXPECT_FALSE(x->parallel(*z, none, nullptr));
    // A point is not directed; perpendicularity still reads its default
    // direction, z.
    EXPECT_FALSE(x->parallel(*point, none, nullptr));
    EXPECT_TRUE(x->perpendicular(*point, none));
    EXPECT_FALSE(z->perpendicular(*point, none));
    EXPECT_FALSE(x->aligned(*minus_x));
    EXPECT_TRUE(x->is_aligned(*minus_x, false));
    EXPECT_EQ(x->alignment(*minus_x), 1);
    EXPECT_EQ(x->alignment(*z), 0);
    EXPECT_NEAR(x->cos_angle(*minus_x), -1.0, 1e-15);
    EXPECT_NEAR(x->sin_angle(*z), 1.0, 1e-15);

    // A small angle: its sine goes to the residual; the test passes at the
    // resolution but lowers an exact accuracy level to 2; a wider angular
    // resolution passes what the default one fails.
    const double s = 1e-12;
    auto tilted = on(host.add_line({0, 0, 0}, {1, s, 0}), KSV3_GT_LINE);
    KSV3_residual residual;
    std::int32_t level = 5;
    EXPECT_TRUE(x->parallel(*tilted, KSV3_current_accuracy(&level), &residual));
    EXPECT_NEAR(residual.angular(), s, 1e-15);
    EXPECT_EQ(level, 2);
    auto wide = on(host.add_line({0, 0, 0}, {1, 1e-6, 0}), KSV3_GT_LINE);
    EXPECT_FALSE(x->parallel(*wide, none, nullptr));
    EXPECT_TRUE(x->parallel(*wide, 1e-8, 1e-5));
    EXPECT_FALSE(x->parallel(*wide, none, nullptr)); // resolutions restored
}

TEST_F(directions_fixture, LogicalRelations)
{
    auto a = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto b = on(host.add_line({0, 0, 0}, {0, 1, 0}), KSV3_GT_LINE);
    a->set_parallel_class(3);
    b->set_parallel_class(7);
    KSV3_perpendicular_table table;
    EXPECT_FALSE(a->logically_perpendicular(&table, *b));
    table.add_perpendicular(7, 3);
    EXPECT_TRUE(a->logically_perpendicular(&table, *b));
    EXPECT_FALSE(a->logically_parallel(*b));
    b->set_parallel_class(3);
    EXPECT_TRUE(a->logically_parallel(*b));
}

TEST_F(directions_fixture, ColinearAndCoplanar)
{
    auto p = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto same = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto a = on(host.add_point({1, 1, 1}), KSV3_GT_POINT);
    auto b = on(host.add_point({-2, -2, -2}), KSV3_GT_POINT);
    auto c = on(host.add_point({1, 1, 1.001}), KSV3_GT_POINT);
    EXPECT_TRUE(p->colinear(*a, *b));
    EXPECT_FALSE(p->colinear(*a, *c));
    EXPECT_TRUE(p->colinear(*same, *c)); // g1 at this point

    auto x = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto y = on(host.add_line({5, 0, 0}, {0, 1, 0}), KSV3_GT_LINE);
    auto skew = on(host.add_line({5, 0, 1}, {0, 1, 0}), KSV3_GT_LINE);
    auto z = on(host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    EXPECT_TRUE(x->coplanar(KSV3_ALIAS_WHOLE, *y, KSV3_ALIAS_WHOLE));
    EXPECT_FALSE(x->coplanar(KSV3_ALIAS_WHOLE, *skew, KSV3_ALIAS_WHOLE));
    EXPECT_TRUE(x->coplanar_directions(*y, *skew));
    EXPECT_FALSE(x->coplanar_directions(*y, *z));

    auto circle = on(host.add_circle({0, 0, 2}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    auto in_plane = on(host.add_point({9, -4, 2}), KSV3_GT_POINT);
    auto sphere = on(host.add_sphere({0, 0, 0}, 1), KSV3_GT_SPHERE);
    EXPECT_TRUE(circle->coplanar(KSV3_ALIAS_WHOLE, *in_plane, KSV3_ALIAS_WHOLE));
    EXPECT_TRUE(in_plane->coplanar(KSV3_ALIAS_WHOLE, *circle, KSV3_ALIAS_WHOLE));
    EXPECT_FALSE(p->coplanar(KSV3_ALIAS_WHOLE, *sphere, KSV3_ALIAS_WHOLE));
    EXPECT_TRUE(p->coplanar(KSV3_ALIAS_WHOLE, *x, KSV3_ALIAS_WHOLE));
}

// The side of a separation along a measuring direction.
TEST_F(directions_fixture, SeparationAlongADirection)
{
    auto measure = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto low = on(host.add_plane({1, 2, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto high = on(host.add_plane({-3, 7, 5}, {0, 0, -1}), KSV3_GT_PLANE);
    EXPECT_EQ(measure->parallel(*high, *low), -1);
    EXPECT_EQ(measure->parallel(*low, *high), 1);
    auto p = on(host.add_point({0, 0, 3}), KSV3_GT_POINT);
    auto q = on(host.add_point({0, 0, 3}), KSV3_GT_POINT);
    auto r = on(host.add_point({1, 0, 3}), KSV3_GT_POINT);
    EXPECT_EQ(measure->parallel(*p, *q), 2);
    // A separation across the measuring direction cannot be measured.
    EXPECT_EQ(measure->parallel(*p, *r), 0);
    // A point and a line along the direction: the line is reduced away,
    // leaving the point's height over it.
    auto line = on(host.add_line({0, 0, 1}, {1, 0, 0}), KSV3_GT_LINE);
    EXPECT_EQ(measure->parallel(*r, *line), -1);
    // A line's axis along the measuring direction does not fit.
    EXPECT_FALSE(offset_direction_fits(&globals, *on(host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE), *measure));
    EXPECT_TRUE(offset_direction_fits(&globals, *high, *measure));
}

} // namespace
