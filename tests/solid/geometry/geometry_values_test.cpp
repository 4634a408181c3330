#include "geometry_host_fixture.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/internal_point.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/dimension_type.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

void expect_near(const KSV3_vec_3d& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, 1e-12);
    EXPECT_NEAR(v.y, y, 1e-12);
    EXPECT_NEAR(v.z, z, 1e-12);
}

struct values_fixture : test_support::geometry_host_fixture {
    // A quarter turn about z, then (10, 0, 0): (x, y, z) goes to (10 - y, x, z).
    KSV3_transform_3d quarter_turn_and_shift()
    {
        KSV3_transform_3d t;
        t.set_rotation(&globals, KSV3_vec_3d(0), x_dir(), y_dir());
        t.then_translate(KSV3_vec_3d(10, 0, 0));
        return t;
    }
};

TEST_F(values_fixture, ValuesFollowTheCurrentTransform)
{
    struct row {
        const char* what;
        host::solid_geometry* h;
        std::int32_t type;
        double value[3];     // moved value point
        double direction[3]; // moved direction
        double radius;
    } rows[] = {
        {"point", host.add_point({1, 2, 3}), KSV3_GT_POINT, {8, 1, 3}, {0, 0, 1}, 0},
        {"line", host.add_line({1, 0, 0}, {2, 0, 0}), KSV3_GT_LINE, {10, 1, 0}, {0, 1, 0}, 0},
        {"plane", host.add_plane({0, 0, 5}, {0, 0, 3}), KSV3_GT_PLANE, {10, 0, 5}, {0, 0, 1}, 0},
        {"circle", host.add_circle({1, 2, 3}, {0, 2, 0}, 4), KSV3_GT_CIRCLE, {8, 1, 3}, {-1, 0, 0}, 4},
        {"cylinder", host.add_cylinder({0, 1, 0}, {1, 0, 0}, 2), KSV3_GT_CYLINDER, {9, 0, 0}, {0, 1, 0}, 2},
        {"sphere", host.add_sphere({2, 0, 0}, 3), KSV3_GT_SPHERE, {10, 2, 0}, {0, 0, 1}, 3},
        {"cone", host.add_cone({0, 0, 1}, {0, 0, 1}, 5, pi / 6), KSV3_GT_CONE, {10, 0, 1}, {0, 0, 1}, 5},
        {"torus", host.add_torus({0, 1, 0}, {1, 0, 0}, 3, 1), KSV3_GT_TORUS, {9, 0, 0}, {0, 1, 0}, 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto g = on(r.h, r.type);
        g->set_transform(quarter_turn_and_shift());
        expect_near(g->value(), r.value[0], r.value[1], r.value[2]);
        expect_near(g->direction().vec_3d(), r.direction[0], r.direction[1], r.direction[2]);
        EXPECT_NEAR(g->radius(), r.radius, 1e-12);

        // Under status 0 the host's own values, no offsets.
        globals.set_apply_transforms(KSV3_AT_STATUS_0);
        expect_near(g->value(), r.h->point[0], r.h->point[1], r.h->point[2]);
        EXPECT_EQ(g->intf_offset(0), nullptr);
        globals.set_apply_transforms(KSV3_AT_STATUS_1);
    }
}

TEST_F(values_fixture, DirectionsCarryTheGeometryClasses)
{
    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    circle->set_parallel_class(5);
    circle->set_direction_class(0, 6);
    const KSV3_dir_3d axis = circle->circle_axis();
    EXPECT_EQ(axis.par_class(), 5);
    EXPECT_EQ(axis.dir_class(), 6);
    EXPECT_EQ(circle->direction().par_class(), 5);
    const KSV3_dir_3d x = circle->x_axis();
    EXPECT_EQ(x.par_class(), -1);
    EXPECT_EQ(x.dir_class(), -1);
    // The frame is normal to the axis and right-handed.
    EXPECT_NEAR(x.vec_3d().z, 0.0, 1e-15);
    const KSV3_dir_3d y = circle->y_axis();
    EXPECT_NEAR(x.vec_3d().x * y.vec_3d().y - x.vec_3d().y * y.vec_3d().x, 1.0, 1e-15);
}

TEST_F(values_fixture, SizesChangeAsInterfaceOffsets)
{
    struct row {
        const char* what;
        host::solid_geometry* h;
        std::int32_t type;
    } rows[] = {
        {"circle", host.add_circle({0, 0, 0}, {0, 0, 1}, 4), KSV3_GT_CIRCLE},
        {"cylinder", host.add_cylinder({0, 0, 0}, {0, 0, 1}, 4), KSV3_GT_CYLINDER},
        {"sphere", host.add_sphere({0, 0, 0}, 4), KSV3_GT_SPHERE},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto g = on(r.h, r.type);
        g->concatenate_offset(0.25, 0);
        EXPECT_DOUBLE_EQ(g->radius(), 4.25);
        g->set_radius(7);
        EXPECT_DOUBLE_EQ(g->radius(), 7.0);
        EXPECT_DOUBLE_EQ(*g->intf_offset(0), 3.0);
        EXPECT_EQ(r.h->radius, 4.0); // the host hears of it only at output
    }

    auto cone = on(host.add_cone({0, 0, 0}, {0, 0, 1}, 2, pi / 6), KSV3_GT_CONE);
    cone->set_cone_radius(3);
    cone->set_half_angle(pi / 4);
    EXPECT_DOUBLE_EQ(cone->cone_radius(), 3.0);
    EXPECT_DOUBLE_EQ(cone->cone_half_angle(), pi / 4);
    EXPECT_DOUBLE_EQ(*cone->intf_offset(1), 1.0);

    // The pattern value replaces its offset instead of adding to it.
    auto pattern = on(host.add_point({0, 0, 0}), KSV3_GT_LINEAR_PATTERN);
    pattern->set_pattern_value(2.5);
    pattern->set_pattern_value(2.5);
    EXPECT_DOUBLE_EQ(pattern->pattern_value(), 2.5);
}

TEST_F(values_fixture, InternalFreedomsByIndex)
{
    struct row {
        const char* what;
        host::solid_geometry* h;
        std::int32_t type;
        double freedom[2];
        dimension_type types[2];
    } rows[] = {
        {"circle", host.add_circle({0, 0, 0}, {0, 0, 1}, 4), KSV3_GT_CIRCLE, {4, 4}, {RADIUS, RADIUS}},
        {"sphere", host.add_sphere({0, 0, 0}, 3), KSV3_GT_SPHERE, {3, 3}, {RADIUS, RADIUS}},
        {"cone", host.add_cone({0, 0, 0}, {0, 0, 1}, 2, pi / 6), KSV3_GT_CONE, {pi / 6, 2}, {HALF_ANGLE, HALF_ANGLE}},
        {"pattern",
         host.add_point({0, 0, 0}),
         KSV3_GT_CIRCULAR_PATTERN,
         {0, 0},
         {PATTERN_VALUE_FREEDOM, PATTERN_VALUE_FREEDOM}},
        {"line", host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE, {0, 0}, {RADIUS, RADIUS}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto g = on(r.h, r.type);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(g->internal_freedom(i), r.freedom[i], 1e-15) << i;
            EXPECT_EQ(g->internal_freedom_type(i), r.types[i]) << i;
        }
        // Index 1 of a one-size kind sets the same size as index 0.
        g->set_internal_freedom(1, 1.5);
        const double expected_second = r.type == KSV3_GT_LINE ? 0.0 : 1.5;
        EXPECT_NEAR(g->internal_freedom(1), expected_second, 1e-15);
        if (r.type != KSV3_GT_CONE)
            EXPECT_NEAR(g->internal_freedom(0), expected_second, 1e-15);
        else
            EXPECT_NEAR(g->internal_freedom(0), pi / 6, 1e-15);
    }

    KSV3_geometry torus(&globals, nullptr, KSV3_GT_TORUS, nullptr);
    EXPECT_EQ(torus.internal_freedom_type(1), MINOR_RADIUS);
    EXPECT_EQ(torus.internal_freedom_number(MINOR_RADIUS), 1);
    EXPECT_EQ(torus.internal_freedom_number(MAJOR_RADIUS), 0);
    torus.set_internal_freedom_class_number(MINOR_RADIUS, 8);
    torus.set_internal_freedom_class_number(RADIUS, 9);
    EXPECT_EQ(torus.internal_freedom_2_class(), 8);
    EXPECT_EQ(torus.internal_freedom_class_number(MAJOR_RADIUS), 9);
    KSV3_geometry circle(&globals, nullptr, KSV3_GT_CIRCLE, nullptr);
    EXPECT_EQ(circle.internal_freedom_number(MINOR_RADIUS), 0);
}

TEST_F(values_fixture, InternalPointsAndPointHandles)
{
    KSV3_point made(&globals, KSV3_vec_3d(1, 2, 3));
    KSV3_geometry* p = made;
    EXPECT_EQ(p->type(), KSV3_GT_POINT);
    expect_near(p->value(), 1, 2, 3);
    p->set_value(KSV3_vec_3d(4, 5, 6));
    expect_near(p->value(), 4, 5, 6);

    // Output moves the internal point itself.
    p->set_transform(quarter_turn_and_shift());
    bool transformed = false;
    int sizes = 0;
    p->apply_transform(&transformed, &sizes);
    globals.set_apply_transforms(KSV3_AT_STATUS_0);
    expect_near(p->value(), 5, 4, 6);
    globals.set_apply_transforms(KSV3_AT_STATUS_1);

    // A handle on a moved geometry stands where that geometry stands.
    auto g = on(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    g->set_transform(quarter_turn_and_shift());
    KSV3_point copy(*g);
    expect_near(static_cast<KSV3_geometry*>(copy)->value(), 8, 1, 3);
    EXPECT_EQ(static_cast<KSV3_geometry*>(copy)->transform().translation().x, 10.0);

    // Other geometry ignores set_value.
    g->set_value(KSV3_vec_3d(0, 0, 0));
    expect_near(g->value(), 8, 1, 3);
}

TEST_F(values_fixture, KindsWithoutAValueAnswerTheOriginAndZ)
{
    KSV3_geometry set(&globals, nullptr, KSV3_GT_SET, nullptr);
    expect_near(set.value(), 0, 0, 0);
    expect_near(set.direction().vec_3d(), 0, 0, 1);
    EXPECT_EQ(set.radius(), 0.0);
    KSV3_geometry surface(&globals, nullptr, KSV3_GT_PARAMETRIC_SURFACE, nullptr);
    expect_near(surface.direction().vec_3d(), 0, 0, 1);
}

// Angles measured in another frame about the same axis, converted into the
// geometry's frame and back.
TEST_F(values_fixture, AxisParametersConvertBetweenFrames)
{
    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    const KSV3_vec_3d x = circle->x_axis().vec_3d();
    const KSV3_vec_3d y = circle->y_axis().vec_3d();
    const double c = std::cos(pi / 6);
    const double s = std::sin(pi / 6);
    // The other frame is this one turned by 30 degrees.
    const KSV3_vec_3d a(c * x.x + s * y.x, c * x.y + s * y.y, c * x.z + s * y.z);
    const KSV3_vec_3d b(-s * x.x + c * y.x, -s * x.y + c * y.y, -s * x.z + c * y.z);
    const KSV3_vec_3d minus_b(-b.x, -b.y, -b.z);
    const KSV3_dir_3d ad(&a);
    const KSV3_dir_3d bd(&b);
    const KSV3_dir_3d minus_bd(&minus_b);
    struct row {
        double t;
        bool opposed;
        double expected;
    } rows[] = {
        {0.0, false, pi / 6}, {pi / 2, false, 2 * pi / 3}, {2 * pi - 0.1, false, pi / 6 - 0.1},
        {0.0, true, pi / 6},  {0.1, true, pi / 6 - 0.1},   {pi / 2, true, 2 * pi - pi / 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.t << " opposed " << r.opposed);
        const KSV3_dir_3d& other_y = r.opposed ? minus_bd : bd;
        const double converted = circle->convert_axis_parameter(r.t, ad, other_y);
        EXPECT_NEAR(converted, r.expected, 1e-12);
        EXPECT_NEAR(circle->inverse_convert_axis_parameter(converted, ad, other_y), r.t, 1e-12);
    }
}

// Another circle's frame is carried onto this circle before converting.
TEST_F(values_fixture, AxisParametersConvertFromAnotherCircle)
{
    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    auto other = on(host.add_circle({5, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    // The other circle turned by 30 degrees about its own axis.
    const KSV3_vec_3d turned(std::cos(pi / 6), std::sin(pi / 6), 0);
    KSV3_transform_3d turn;
    turn.set_rotation(&globals, KSV3_vec_3d(5, 0, 0), x_dir(), KSV3_dir_3d(&turned));
    other->set_transform(turn);
    for (double t : {0.0, 1.0, 6.0}) {
        SCOPED_TRACE(t);
        const double converted = circle->convert_axis_parameter(t, *other);
        EXPECT_NEAR(converted, std::fmod(t + pi / 6, 2 * pi), 1e-12);
        EXPECT_NEAR(circle->inverse_convert_axis_parameter(converted, *other), t, 1e-12);
    }
}

TEST_F(values_fixture, ParameterOfAPointOnACircle)
{
    auto circle = on(host.add_circle({1, 1, 1}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    const KSV3_vec_3d y = circle->y_axis().vec_3d();
    double t = -1;
    circle->parameter_of_point(KSV3_vec_3d(1 + 2 * y.x, 1 + 2 * y.y, 1 + 2 * y.z), &t);
    EXPECT_NEAR(t, pi / 2, 1e-12);

    auto line = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    t = -1;
    line->parameter_of_point(KSV3_vec_3d(1, 0, 0), &t);
    EXPECT_EQ(t, -1.0);
    double u = 5;
    double v = 5;
    EXPECT_FALSE(line->parameters_of_point(KSV3_vec_3d(1, 0, 0), &u, &v));
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(v, 0.0);

    // A torus point at tube angle u and spine angle v about the torus's own
    // frame: centre + (R + r cos u)(cos v x + sin v y) - r sin u axis.
    auto torus = on(host.add_torus({1, 2, 3}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS);
    const KSV3_vec_3d x = torus->x_axis().vec_3d();
    const KSV3_vec_3d ty = torus->y_axis().vec_3d();
    const double tu = 2.0;
    const double tv = 1.0;
    const KSV3_vec_3d p = KSV3_vec_3d(1, 2, 3) + (3 + std::cos(tu)) * (std::cos(tv) * x + std::sin(tv) * ty) -
                          std::sin(tu) * KSV3_vec_3d(0, 0, 1);
    EXPECT_TRUE(torus->parameters_of_point(p, &u, &v));
    EXPECT_NEAR(u, tu, 1e-12);
    EXPECT_NEAR(v, tv, 1e-12);

    // An ellipse point centre + a cos t major + b sin t (normal x major).
    auto ellipse = on(host.add_ellipse({1, 2, 3}, {0, 0, 2}, {0, 1, 0}, 3, 1), KSV3_GT_ELLIPSE);
    for (double te : {0.5, 2.0, 4.0}) {
        SCOPED_TRACE(te);
        t = -1;
        ellipse->parameter_of_point(KSV3_vec_3d(1 - std::sin(te), 2 + 3 * std::cos(te), 3), &t);
        EXPECT_NEAR(t, te, 1e-9);
    }

    // A periodic curve has no bound, even at its parameter 0.
    EXPECT_FALSE(circle->parameter_at_bound(&globals, 0.0));
}

} // namespace
