// Whether points, lines and planes touch, against their distances in
// closed form.

#include "tests/kernel/api/host_world_fixture.h"

#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/point.h"

namespace {

using geometry_touch = test_support::host_world;

TEST_F(geometry_touch, near_points_closer_than_resabs_touch)
{
    const double r = world->res->resabs();
    const QV_point origin(world, {0, 0, 0});
    const QV_point near_origin(world, {0.5 * r, 0, 0});
    const QV_point off_axis(world, {0, 3, 4});
    const QV_line x_axis(world, {0, 0, 0}, {2, 0, 0});
    const QV_line skew(world, {0, 0, 2}, {0, 1, 0}); // 2 above the x axis, across it
    const QV_line parallel(world, {5, 0, 3}, {-1, 0, 0});
    const QV_line grazing(world, {0, 0.5 * r, 7}, {0, 0, 1});
    const QV_plane ground(nullptr, world, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    const QV_plane raised(nullptr, world, {1, 1, 2 * r}, {0, 0, -1}, {1, 0, 0});
    const QV_plane wall(nullptr, world, {7, 0, 0}, {1, 0, 0}, {0, 1, 0});
    struct touch_case {
        const char* name;
        const QV_geometry* a;
        const QV_geometry* b;
        bool touches;
    } cases[] = {
        {"point on point", &origin, &near_origin, true},
        {"point 5 from the axis", &off_axis, &x_axis, false},
        {"point on the axis", &near_origin, &x_axis, true},
        {"point 4 above the ground", &ground, &off_axis, false},
        {"skew lines 2 apart", &x_axis, &skew, false},
        {"crossing lines", &x_axis, &grazing, true},
        {"parallel lines 3 apart", &parallel, &x_axis, false},
        {"line across a plane", &skew, &wall, false},
        {"line piercing a plane", &x_axis, &wall, true},
        {"line lying in a plane", &x_axis, &ground, true},
        {"line 2 above a plane", &skew, &ground, false},
        {"parallel planes 2 resabs apart", &ground, &raised, false},
        {"crossing planes", &raised, &wall, true},
    };
    for (const touch_case& c : cases) {
        EXPECT_EQ(c.a->touches_geometry(c.b), c.touches) << c.name;
        EXPECT_EQ(c.b->touches_geometry(c.a), c.touches) << c.name;
    }
    // Other kinds are not measured.
    const QV_circle circle(world, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1.0);
    EXPECT_FALSE(circle.touches_geometry(&origin));
    EXPECT_FALSE(origin.touches_geometry(nullptr));
}

} // namespace
