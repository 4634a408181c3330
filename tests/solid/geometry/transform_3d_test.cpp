#include "solid/freedom/residual.h"
#include "solid/geometry/instance_transform.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/transform_3d.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tight = 1e-12;
constexpr double resabs = 1e-8;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

KSV3_vec_3d moved(const KSV3_transform_3d& t, KSV3_vec_3d v)
{
    t.apply(v);
    return v;
}

struct transform_3d_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;

    // A screw: a turn by angle about the axis through p, then a slide along it.
    KSV3_transform_3d screw(const KSV3_vec_3d& p, const KSV3_dir_3d& axis, double angle, double slide) const
    {
        KSV3_transform_3d t;
        t.set_rotation(&globals.resolutions(), p, axis, std::sin(angle), std::cos(angle));
        t.then_translate(axis.vec_3d() * slide);
        return t;
    }
};

TEST_F(transform_3d_test, composition_inverse_and_construction)
{
    const KSV3_transform_3d t1 = screw({1, 2, 3}, dir(0, 1, 1), 0.7, 2.0);
    const KSV3_transform_3d t2 = screw({-1, 0, 4}, dir(1, 0, -2), 2.1, -1.0);
    const KSV3_vec_3d p(0.5, -3.0, 2.0);
    expect_vec(moved(t1 * t2, p), moved(t1, moved(t2, p)));
    expect_vec(moved(t1.inverse(), moved(t1, p)), p);
    KSV3_transform_3d x = t2;
    t1.apply(x);
    expect_vec(moved(x, p), moved(t1, moved(t2, p)));

    // A turn about an axis through p keeps p; then_rotate applies after.
    expect_vec(moved(screw({1, 2, 3}, dir(0, 1, 1), 0.7, 0.0), {1, 2, 3}), {1, 2, 3});
    KSV3_transform_3d then = t2;
    then.then_rotate(g, KSV3_vec_3d(4, 4, 4), dir(0, 0, 1), std::sin(0.5), std::cos(0.5));
    KSV3_transform_3d turn;
    turn.set_rotation(&globals.resolutions(), KSV3_vec_3d(4, 4, 4), dir(0, 0, 1), std::sin(0.5), std::cos(0.5));
    expect_vec(moved(then, p), moved(turn, moved(t2, p)));
    KSV3_transform_3d onto = t2;
    onto.then_rotate(g, KSV3_vec_3d(1, 1, 1), dir(1, 0, 0), dir(0, 1, 0));
    KSV3_dir_3d image = dir(1, 0, 0);
    KSV3_transform_3d pure;
    pure.set_rotation(g, KSV3_vec_3d(1, 1, 1), dir(1, 0, 0), dir(0, 1, 0));
    pure.apply_rotation(image);
    expect_vec(image.vec_3d(), {0, 1, 0});
    expect_vec(moved(onto, p), moved(pure, moved(t2, p)));

    KSV3_transform_3d tq;
    tq.rot() = t1.rot();
    tq.set_translation(KSV3_vec_3d(1, 1, 1), KSV3_vec_3d(5, 6, 7));
    expect_vec(moved(tq, {1, 1, 1}), {5, 6, 7});
    tq.set_stationary_point(KSV3_vec_3d(2, 0, 0));
    expect_vec(moved(tq, {2, 0, 0}), {2, 0, 0});
    tq.set_translation_only(KSV3_vec_3d(1, 2, 3));
    expect_vec(moved(tq, p), p + KSV3_vec_3d(1, 2, 3));

    const KSV3_transform_3d blank(KSV3_UNINITIALISE);
    EXPECT_FALSE(is_valid(blank.translation()));
    EXPECT_EQ(blank.rot()(0, 0), 1.0);
    EXPECT_EQ(blank.rot()(0, 1), 0.0);

    double rows[4][4];
    t1.get_transform(rows);
    EXPECT_EQ(rows[3][0], 0.0);
    EXPECT_EQ(rows[3][3], 1.0);
    EXPECT_EQ(rows[1][3], t1.translation().y);
    KSV3_transform_3d back;
    rows[3][0] = 42.0; // the fourth row is ignored
    back.set_transform(rows);
    EXPECT_TRUE(back.am_i_identical(g, t1, true));

    Tarvo::ksv3::utility::v1::vector<KSV3_vec_3d, 4> points(2);
    points[0] = p;
    points[1] = KSV3_vec_3d(0);
    t1.apply(points);
    expect_vec(points[0], moved(t1, p));
    expect_vec(points[1], t1.translation());
}

TEST_F(transform_3d_test, find_transform)
{
    KSV3_transform_3d t;
    KSV3_find_transform(&t, KSV3_vec_3d(1, 2, 3), KSV3_vec_3d(4, 4, 4));
    EXPECT_TRUE(t.rot().am_i_identity_rotation(g, true, KSV3_current_accuracy(), nullptr));
    expect_vec(t.translation(), {3, 2, 1});

    const KSV3_dir_3d d1 = dir(1, 2, 0), d2 = dir(0, -1, 3);
    KSV3_find_transform(g, &t, KSV3_vec_3d(1, 0, 0), d1, KSV3_vec_3d(0, 5, 5), d2);
    expect_vec(moved(t, {1, 0, 0}), {0, 5, 5});
    KSV3_dir_3d image = d1;
    t.apply_rotation(image);
    expect_vec(image.vec_3d(), d2.vec_3d());

    const KSV3_dir_3d a1 = dir(1, 0, 0), a2 = dir(0, 1, 0), a3 = dir(0, 0, 1);
    const KSV3_dir_3d b1 = dir(0, 1, 0), b2 = dir(-1, 0, 0), b3 = dir(0, 0, 1);
    KSV3_find_transform(g, &t, KSV3_vec_3d(1, 1, 0), a1, a2, a3, KSV3_vec_3d(0, 0, 2), b1, b2, b3);
    // (1, 1, 0) + x goes to (0, 0, 2) + y.
    expect_vec(moved(t, {2, 1, 0}), {0, 1, 2});
}

TEST_F(transform_3d_test, identity_and_equality_tests)
{
    KSV3_transform_3d t;
    t.set_translation(KSV3_vec_3d(resabs, 0, 0));
    KSV3_residual residual;
    EXPECT_FALSE(t.am_i_identity_translation(g, false, KSV3_current_accuracy(), &residual)); // |t|^2 == tol^2
    EXPECT_DOUBLE_EQ(residual.linear(), resabs);
    t.set_translation(KSV3_vec_3d(0.5 * resabs, 0, 0));
    int level = 5;
    EXPECT_TRUE(t.am_i_identity(g, false, KSV3_current_accuracy(&level), nullptr));
    // The level is lowered only when |t|^2 exceeds the linear accuracy itself,
    // which no translation that passes at resabs does.
    EXPECT_EQ(level, 5);
    EXPECT_FALSE(t.am_i_identity(g, true, KSV3_current_accuracy(), nullptr));

    const KSV3_transform_3d s = screw({1, 0, 0}, dir(0, 0, 1), 0.3, 0.0);
    KSV3_vec_3d slide(9, 9, 9);
    EXPECT_FALSE(s.am_i_translation_only(g, &slide, false, KSV3_current_accuracy(), nullptr));
    expect_vec(slide, {9, 9, 9});
    KSV3_transform_3d shift;
    shift.set_translation_only(KSV3_vec_3d(1, 2, 3));
    EXPECT_TRUE(shift.am_i_translation_only(g, &slide, true, KSV3_current_accuracy(), nullptr));
    expect_vec(slide, {1, 2, 3});

    KSV3_transform_3d near = s;
    near.then_translate(KSV3_vec_3d(0, 0.5 * resabs, 0));
    EXPECT_TRUE(s.am_i_identical(g, near, false));
    EXPECT_FALSE(s.am_i_identical(g, &near, true));
    EXPECT_TRUE(s.am_i_identical(g, s, true));
    EXPECT_TRUE(s.equal(g, near, 1e-6, 1e-6));
    EXPECT_FALSE(s.equal(g, &near, 0.1 * resabs, 1e-6));
    EXPECT_FALSE(s.equal(g, screw({1, 0, 0}, dir(0, 0, 1), 0.31, 0.0), 1e-6, 1e-6));

    KSV3_transform_3d_with_globals a(g), b(g);
    a.transform() = s;
    b.transform() = s;
    EXPECT_TRUE(a == b);
    b.transform() = near;
    EXPECT_FALSE(a == b);
    const KSV3_transform_3d_with_globals blank(g, KSV3_UNINITIALISE);
    EXPECT_FALSE(is_valid(blank.transform().translation()));
}

TEST_F(transform_3d_test, screw_decomposition)
{
    struct row {
        KSV3_vec_3d point;
        KSV3_dir_3d axis;
        double angle, slide;
    };
    const row rows[] = {
        {{1, 2, 0}, dir(0, 0, 1), pi / 2, 3.0},
        {{0, 4, -1}, dir(1, 0, 0), 2.0, 0.0},
        {{5, 0, 1}, dir(0, 1, 0), pi, -2.0},
        {{1, 2, 3}, dir(1, -2, 2), 0.9, 1.5},
    };
    for (const row& r : rows) {
        const KSV3_transform_3d t = screw(r.point, r.axis, r.angle, r.slide);
        KSV3_vec_3d point;
        KSV3_dir_3d axis;
        double angle = 0;
        KSV3_vec_3d translation;
        ASSERT_TRUE(t.decompose_transform(g, &point, &axis, &angle, &translation));
        EXPECT_NEAR(angle, r.angle, 1e-9);
        EXPECT_NEAR(std::fabs(dot(axis.vec_3d(), r.axis.vec_3d())), 1.0, 1e-9);
        expect_vec(translation, r.axis.vec_3d() * r.slide, 1e-9);
        // The point lies on the screw axis.
        EXPECT_NEAR(length(cross(point - r.point, r.axis.vec_3d())), 0.0, 1e-9);
        KSV3_vec_3d fixed;
        EXPECT_EQ(screw(r.point, r.axis, r.angle, 0.0).invariant_position(g, &fixed), true);
        expect_vec(moved(screw(r.point, r.axis, r.angle, 0.0), fixed), fixed, 1e-9);
    }
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(1, 2, 3));
    KSV3_vec_3d point, translation;
    KSV3_dir_3d axis;
    double angle = 9;
    EXPECT_FALSE(shift.decompose_transform(g, &point, &axis, &angle, &translation));
    expect_vec(axis.vec_3d(), {0, 0, 1});
    EXPECT_EQ(angle, 0.0);
    expect_vec(translation, {1, 2, 3});
}

TEST_F(transform_3d_test, reflections_and_averages)
{
    const KSV3_dir_3d n = dir(1, 1, 0);
    KSV3_transform_3d mirror;
    mirror.set_reflection_plane(KSV3_pla_3d(KSV3_vec_3d(1, 1, 5), n));
    expect_vec(moved(mirror, {0, 0, 0}), {2, 2, 0});
    expect_vec(moved(mirror, {2, 0, 7}), {2, 0, 7});
    KSV3_pla_3d plane;
    ASSERT_TRUE(mirror.reflection_plane(g, &plane));
    EXPECT_NEAR(plane.point().x + plane.point().y, 2.0, tight);
    EXPECT_NEAR(std::fabs(dot(plane.dir()->vec_3d(), n.vec_3d())), 1.0, tight);
    EXPECT_FALSE(screw({0, 0, 0}, dir(0, 0, 1), 1.0, 0.0).reflection_plane(g, &plane));

    KSV3_transform_3d a = screw({0, 0, 0}, dir(0, 0, 1), 0.2, 0.0);
    a.then_translate(KSV3_vec_3d(2, 0, 0));
    KSV3_transform_3d b = screw({0, 0, 0}, dir(0, 0, 1), 0.6, 0.0);
    b.then_translate(KSV3_vec_3d(0, 4, 0));
    KSV3_transform_3d average;
    average.set_average(g, a, b);
    EXPECT_TRUE(average.rot().equal(g, screw({0, 0, 0}, dir(0, 0, 1), 0.4, 0.0).rot(), 1e-12));
    expect_vec(average.translation(), {1, 2, 0});
    KSV3_transform_3d kept = screw({0, 0, 0}, dir(1, 0, 0), 0.5, 0.0);
    kept.set_average_translation(a, b);
    EXPECT_TRUE(kept.rot().equal(g, screw({0, 0, 0}, dir(1, 0, 0), 0.5, 0.0).rot(), 1e-12));
    expect_vec(kept.translation(), {1, 2, 0});

    KSV3_transform_3d flip;
    flip.set_anti_aligning_identity();
    expect_vec(moved(flip, {1, 2, 3}), {-1, -2, -3});
}

TEST(instance_transform, host_transform_gates_the_working_one)
{
    KSV3_instance_transform instance(nullptr);
    KSV3_transform_3d out;
    EXPECT_FALSE(instance.instance_transform(&out));
    EXPECT_EQ(instance.frustum_instance_transform(), nullptr);

    KSV3_transform_3d moved_by;
    moved_by.set_translation(KSV3_vec_3d(5, 0, 0));
    instance.set_transform(moved_by); // ignored: no host transform yet
    KSV3_transform_3d host;
    host.set_translation(KSV3_vec_3d(1, 2, 3));
    instance.set_frustum_transform(&host);
    ASSERT_TRUE(instance.instance_transform(&out));
    EXPECT_EQ(out.translation().x, 1.0);
    ASSERT_NE(instance.frustum_instance_transform(), nullptr);
    EXPECT_EQ(instance.frustum_instance_transform()->translation().z, 3.0);

    instance.set_transform(moved_by);
    instance.instance_transform(&out);
    EXPECT_EQ(out.translation().x, 5.0);
    const KSV3_instance_transform copy(instance); // owns its own host transform
    instance.reset_transform();
    instance.instance_transform(&out);
    EXPECT_EQ(out.translation().x, 1.0);

    instance.set_frustum_transform(nullptr);
    EXPECT_FALSE(instance.instance_transform(&out));
    ASSERT_NE(copy.frustum_instance_transform(), nullptr);
    EXPECT_EQ(copy.frustum_instance_transform()->translation().y, 2.0);
    KSV3_transform_3d copied;
    ASSERT_TRUE(copy.instance_transform(&copied));
    EXPECT_EQ(copied.translation().x, 5.0);
}

} // namespace
