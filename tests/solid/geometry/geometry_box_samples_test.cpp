#include "solid/geometry/geometry_box.h"

#include "geometry_host_fixture.h"
#include "solid/foundation/resolutions.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/transform_3d.h"

namespace {

struct box_fixture : test_support::geometry_host_fixture {
    KSV3_geometry_box box{&globals.resolutions(), false};
};

TEST_F(box_fixture, CentreAndContainment)
{
    box.add(KSV3_vec_3d(0, 0, 0));
    EXPECT_FALSE(box.within_box(KSV3_vec_3d(0, 0, 0), true)); // one point is no box
    box.add(KSV3_vec_3d(2, 4, 6));
    EXPECT_EQ(box.centre().x, 1.0);
    EXPECT_EQ(box.centre().y, 2.0);
    EXPECT_EQ(box.centre().z, 3.0);
    const double r = globals.resabs();
    struct row {
        KSV3_vec_3d p;
        bool strict, tolerant;
    } rows[] = {
        {KSV3_vec_3d(1, 1, 1), true, true},
        {KSV3_vec_3d(0, 1, 1), false, true},          // on a face
        {KSV3_vec_3d(-r / 2, 1, 1), false, true},     // just outside
        {KSV3_vec_3d(2 + 2 * r, 1, 1), false, false}, // beyond the tolerance
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.p.x);
        EXPECT_EQ(box.within_box(c.p, false), c.strict);
        EXPECT_EQ(box.within_box(c.p, true), c.tolerant);
    }
}

TEST_F(box_fixture, GeometryAddsItsRepresentativePoints)
{
    struct row {
        const char* what;
        host::solid_geometry* h;
        std::int32_t type;
        int points;
        double side;     // largest extent
        double centre_x; // x of the box centre
    } rows[] = {
        {"circle", host.add_circle({1, 2, 3}, {0, 0, 1}, 2), KSV3_GT_CIRCLE, 2, 4, 1},
        {"sphere", host.add_sphere({-1, 0, 0}, 0.5), KSV3_GT_SPHERE, 2, 1, -1},
        {"cylinder", host.add_cylinder({0, 0, 0}, {0, 0, 1}, 3), KSV3_GT_CYLINDER, 2, 6, 0},
        {"point", host.add_point({4, 5, 6}), KSV3_GT_POINT, 1, 0, 4},
        {"plane", host.add_plane({7, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE, 1, 0, 7},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_geometry_box b(&globals.resolutions(), false);
        on(r.h, r.type)->add_to_box(b);
        EXPECT_EQ(b.count(), r.points);
        EXPECT_EQ(b.valid(), r.points > 1);
        EXPECT_DOUBLE_EQ(b.max_side(), r.side);
        EXPECT_DOUBLE_EQ(b.centre().x, r.centre_x);
    }

    // The points are taken where the geometry is now.
    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(10, 0, 0));
    circle->set_transform(shift);
    circle->add_to_box(box);
    EXPECT_DOUBLE_EQ(box.centre().x, 10.0);

    KSV3_geometry set(&globals, nullptr, KSV3_GT_SET, nullptr);
    KSV3_geometry_box empty(&globals.resolutions(), false);
    set.add_to_box(empty);
    EXPECT_EQ(empty.count(), 0);
}

} // namespace
