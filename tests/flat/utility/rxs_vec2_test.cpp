#include "flat/utility/rxs_resolution.h"
#include "flat/utility/rxs_vec2.h"
#include "flat/utility/rxs_vec2_vector.h"
#include "numeric/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tol = 1e-14;

void expect_vec(const RXS_vec2& v, double x, double y)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
}

void expect_dir(const RXS_dir2& d, double x, double y)
{
    EXPECT_NEAR(d.x(), x, tol);
    EXPECT_NEAR(d.y(), y, tol);
}

TEST(Vec2, LengthIsOverflowSafe)
{
    EXPECT_DOUBLE_EQ(RXS_vec2(3e200, 4e200).length(), 5e200);
    EXPECT_EQ(RXS_vec2(0, 0).length(), 0.0);
    EXPECT_DOUBLE_EQ(RXS_vec2(-3, 4).length(), 5.0);
    EXPECT_DOUBLE_EQ(RXS_root_of_sum_squares(-5e-200, 12e-200), 13e-200);
    EXPECT_DOUBLE_EQ(RXS_vec2(1, 1).distance_to_vec(RXS_vec2(4, 5)), 5.0);
}

TEST(Vec2, ProductsAndArithmetic)
{
    EXPECT_EQ(RXS_vec2(1, 0) * RXS_vec2(0, 1), 1.0);
    EXPECT_EQ(RXS_vec2(0, 1) * RXS_vec2(1, 0), -1.0);
    EXPECT_EQ(RXS_vec2(2, 3) % RXS_vec2(4, 5), 23.0);
    EXPECT_EQ(RXS_vec2(2, 3) % RXS_dir2::yaxis(), 3.0);
    EXPECT_EQ(RXS_vec2(2, 3) * RXS_dir2::xaxis(), -3.0);
    RXS_vec2 v(1, 2);
    v += RXS_vec2(1, 1);
    v *= 3;
    v -= RXS_vec2(1, 0);
    v /= 2;
    expect_vec(v, 2.5, 4.5);
    expect_vec(2.0 * RXS_vec2(1, -1) - RXS_vec2(0, 1) / 4.0, 2.0, -2.25);
    expect_vec(!RXS_vec2(1, 2), 2, -1);
    expect_vec(RXS_vec2(1, 2).rotated_plus_pi_by_2(), -2, 1);
    expect_vec(RXS_vec2(1, 0).rotated(pi / 6), std::sqrt(3.0) / 2, 0.5);
}

TEST(Vec2, NormaliseAndArgument)
{
    RXS_vec2 v(3, 4);
    EXPECT_TRUE(v.normalise());
    expect_vec(v, 0.6, 0.8);
    RXS_vec2 tiny(1e-21, 0);
    EXPECT_FALSE(tiny.normalise());
    expect_vec(tiny, 1, 0);
    RXS_dir2 d;
    EXPECT_DOUBLE_EQ(RXS_normalise(RXS_vec2(0, -2), &d), 2.0);
    expect_dir(d, 0, -1);
    EXPECT_EQ(RXS_normalise(RXS_vec2(0, 1e-21), &d), 1e-21);
    expect_dir(d, 1, 0);
    EXPECT_EQ(RXS_vec2(0, 0).argument(), 0.0);
    EXPECT_DOUBLE_EQ(RXS_vec2(-1, 0).argument(), pi);
}

TEST(Dir2, ConstructionModes)
{
    expect_dir(RXS_dir2(3, 4, RXS_NORMALISE), 0.6, 0.8);
    expect_dir(RXS_dir2(3, 4, RXS_NO_NORMALISE), 3, 4);
    expect_dir(RXS_dir2(1e-21, 0, RXS_NORMALISE), 1, 0);
    const auto other_mode = static_cast<RXS_Normalisation>(2);
    expect_dir(RXS_dir2(3, 4, other_mode), 0.6, 0.8);
    RXS_dir2 d;
    expect_dir(d, 1, 0);
    d.set_coord(3, 4, other_mode);
    expect_dir(d, 3, 4);
    d.set_coord(3, 4, RXS_NORMALISE);
    expect_dir(d, 0.6, 0.8);
    expect_dir(RXS_dir2(RXS_vec2(0, 0), RXS_dir2::yaxis()), 0, 1);
    expect_dir(RXS_dir2(RXS_vec2(0, 5), RXS_dir2::xaxis()), 0, 1);
    expect_dir(-RXS_dir2::xaxis(), -1, 0);
    expect_vec(2.0 * RXS_dir2::yaxis(), 0, 2);
}

TEST(Dir2, RotationReflectionAndAngles)
{
    RXS_dir2 d = RXS_dir2::xaxis();
    d.rotate(pi / 3);
    expect_dir(d, 0.5, std::sqrt(3.0) / 2);
    d.rotate(1.0, 0.0); // a further quarter turn
    expect_dir(d, -std::sqrt(3.0) / 2, 0.5);
    expect_dir(!RXS_dir2::xaxis(), 0, -1);
    RXS_dir2 r(1, 1);
    r.reflect(RXS_vec2(5, 0));
    expect_dir(r, std::sqrt(0.5), -std::sqrt(0.5));
    EXPECT_NEAR(RXS_dir2::xaxis().angle(RXS_dir2::yaxis()), pi / 2, tol);
    EXPECT_NEAR(RXS_dir2::xaxis().angle(RXS_vec2(-1, -1e-300)), -pi, tol);
    EXPECT_NEAR(RXS_angle_between(RXS_vec2(1, 0), RXS_vec2(0, -1)), -pi / 2, tol);
    EXPECT_NEAR(RXS_angle_between(RXS_vec2(1, 0), RXS_vec2(-1, 0)), pi, tol);
}

TEST(Dir2, ToleranceTests)
{
    const RXS_resolution r(1e-6, 1e-3);
    const RXS_dir2 x = RXS_dir2::xaxis();
    const RXS_dir2 nearly(1.0, 0.5e-3);
    const RXS_dir2 off(1.0, 2e-3);
    EXPECT_TRUE(x.coincident(nearly, r, false));
    EXPECT_FALSE(x.coincident(off, r, false));
    EXPECT_FALSE(x.coincident(nearly, r, true));
    EXPECT_TRUE(x.is_parallel(-nearly, r, false));
    EXPECT_FALSE(x.is_parallel(off, r, false));
    EXPECT_TRUE(x.is_opposite(-nearly, r));
    EXPECT_FALSE(x.is_opposite(nearly, r));
    EXPECT_TRUE(x.is_normal(RXS_dir2(0.5e-3, 1.0), r));
    EXPECT_FALSE(x.is_normal(RXS_dir2(2e-3, 1.0), r));
    EXPECT_TRUE(x.is_in_same_direction(RXS_dir2(0.01, 1.0)));
    EXPECT_FALSE(x.is_in_same_direction(RXS_dir2::yaxis()));
}

TEST(Vec2, ReflectScaleAndTests)
{
    RXS_vec2 v(1, 1);
    v.reflect_dir(RXS_dir2::xaxis());
    expect_vec(v, 1, -1);
    RXS_vec2 p(0, 2);
    p.reflect_pos(RXS_vec2(0, 1), RXS_dir2::xaxis());
    expect_vec(p, 0, 0);
    RXS_vec2 q(3, 1);
    q.reflect_pos(RXS_vec2(1, 0), RXS_dir2(1, 1)); // line y = x - 1
    expect_vec(q, 2, 2);
    RXS_vec2 s(3, 3);
    s.scale(2, RXS_vec2(1, 1));
    expect_vec(s, 5, 5);

    const RXS_resolution r(0.5, 1e-3);
    EXPECT_TRUE(RXS_vec2(1, 1).coincident(RXS_vec2(1.3, 1.3), r, false));
    EXPECT_FALSE(RXS_vec2(1, 1).coincident(RXS_vec2(1.5, 1), r, false));
    EXPECT_TRUE(RXS_vec2(1, 1).coincident(RXS_vec2(1, 1), r, true));
    EXPECT_TRUE(RXS_vec2(0.3, 0.3).zero_length(r));
    EXPECT_TRUE(RXS_vec2(0, 1.4).unit_vector(r));
    EXPECT_FALSE(RXS_vec2(0, 0).unit_vector(RXS_resolution(0.9, 1)));
    EXPECT_TRUE(RXS_vec2(0, 0).unit_vector(RXS_resolution(1.5, 1)));
}

TEST(Angles, ClosestEquivalentAngle)
{
    struct row {
        double a, ref, tol, expected;
    };
    const row rows[] = {
        {7.0, 0.0, 0.1, 7.0 - 2 * pi},   {3.2, 0.0, 0.1, 3.2},
        {-3.2, 0.0, 0.1, -3.2},          {-3.3, 0.0, 0.1, -3.3 + 2 * pi},
        {-4.0, 0.0, 0.1, -4.0 + 2 * pi}, {20.0, 1.0, 0.0, 20.0 - 6 * pi},
        {0.5, 13.0, 0.0, 0.5 + 4 * pi},
    };
    for (const row& c : rows)
        EXPECT_NEAR(RXS_closest_equivalent_angle(c.a, c.ref, c.tol), c.expected, 1e-12) << c.a << " " << c.ref;
    EXPECT_NEAR(RXS_closest_equivalent_angle(RXS_vec2(1, 0), RXS_vec2(0, 2), 10.0), 10.0 + pi / 2, tol);
}

TEST(PseudoAngle, MapsDirectionsMonotonically)
{
    struct row {
        double x, y, p;
    };
    const row rows[] = {{1, 0, 0},   {1, 1, 1},  {0, 1, 2},  {-1, 1, 3},  {-1, 0, 4},
                        {-1, -1, 5}, {0, -1, 6}, {1, -1, 7}, {2, 1, 0.5}, {-1, 2, 2.5}};
    for (const row& c : rows) {
        EXPECT_NEAR(RXS_pseudo_angle_atan2(c.x, c.y), c.p, tol) << c.x << "," << c.y;
        EXPECT_NEAR(RXS_pseudo_angle_of_vec2(RXS_vec2(c.x, c.y)), c.p, tol);
        EXPECT_NEAR(RXS_pseudo_angle_of_dir2(RXS_dir2(c.x, c.y)), c.p, tol);
        double cs = 0, sn = 0;
        RXS_pseudo_angle_cos_sin(cs, sn, c.p);
        const double len = std::hypot(c.x, c.y);
        EXPECT_NEAR(cs, c.x / len, tol);
        EXPECT_NEAR(sn, c.y / len, tol);
    }
    const double below = RXS_pseudo_angle_atan2(1, -1e-9);
    EXPECT_LT(below, 8.0);
    EXPECT_GT(below, 8.0 - 2e-9);
    // Monotonic in the polar angle.
    double previous = -1;
    for (int k = 0; k < 360; ++k) {
        const double a = (k + 0.5) * pi / 180;
        const double p = RXS_pseudo_angle_atan2(std::cos(a), std::sin(a));
        ASSERT_GT(p, previous) << k;
        previous = p;
    }
}

TEST(PseudoAngle, TangentFormsAndRange)
{
    double c = 0, s = 0;
    RXS_pseudo_angle_cos_sin(c, s, -1.0);
    EXPECT_NEAR(c, std::sqrt(0.5), tol);
    EXPECT_NEAR(s, -std::sqrt(0.5), tol);
    RXS_pseudo_angle_cos_sin(c, s, 8.0);
    EXPECT_NEAR(c, 1.0, tol);
    EXPECT_NEAR(s, 0.0, tol);
    RXS_pseudo_angle_tan(c, s, 3.5);
    EXPECT_EQ(c, -1.0);
    EXPECT_EQ(s, 0.5);
    RXS_pseudo_angle_tan(c, s, 17.5); // 1.5 after whole turns
    EXPECT_EQ(c, 0.5);
    EXPECT_EQ(s, 1.0);

    struct row {
        double ref, p, expected;
    };
    const row rows[] = {{7.5, 0.2, 8.2}, {7.5, 11.5, 3.5}, {7.5, 11.4, 11.4}, {0.0, -20.0, -4.0}, {0.0, 4.0, -4.0}};
    for (const row& r : rows) {
        double p = r.p;
        RXS_pseudo_angle_pull_into_range(r.ref, p);
        EXPECT_NEAR(p, r.expected, 1e-12) << r.ref << " " << r.p;
    }
}

TEST(Vec2Vector, GrowthAndAccess)
{
    RXS_vec2_vector v;
    for (int i = 0; i < 7; ++i)
        v.append(RXS_vec2(i, -i));
    EXPECT_EQ(v.capacity(), 7);
    const RXS_vec2* before = v.get_array();
    v.append(RXS_vec2(7, -7));
    EXPECT_EQ(v.capacity(), 16);
    EXPECT_NE(v.get_array(), before);
    for (int i = 0; i < 8; ++i)
        expect_vec(v(i), i, -i);

    v.remove(2);
    EXPECT_EQ(v.size(), 7);
    expect_vec(v[2], 3, -3);
    expect_vec(v.get_item(6), 7, -7);

    v.resize(2);
    EXPECT_EQ(v.get_num(), 2);
    EXPECT_EQ(v.capacity(), 16);
    v.resize(4);
    expect_vec(v[3], 0, 0);

    RXS_vec2_vector e;
    v.reset();
    EXPECT_EQ(v.size(), 0);
    e[10] = RXS_vec2(1, 1);
    EXPECT_EQ(e.size(), 11);
    for (int i = 0; i < 10; ++i)
        expect_vec(e.get_item(i), 0, 0);
    e.set_item(12, RXS_vec2(2, 3));
    EXPECT_EQ(e.size(), 13);
    expect_vec(*e.get_item_ptr(12), 2, 3);
}

TEST(Vec2Vector, CopyAndAssign)
{
    RXS_vec2_vector a(3);
    a.append(RXS_vec2(1, 2));
    a.append(RXS_vec2(3, 4));
    const RXS_vec2_vector b(a);
    EXPECT_EQ(b.capacity(), 3);
    EXPECT_EQ(b.size(), 2);
    expect_vec(b[1], 3, 4);
    RXS_vec2_vector c(1);
    c = a;
    EXPECT_EQ(c.capacity(), 3);
    expect_vec(c[0], 1, 2);
    RXS_vec2_vector d(10);
    d = a;
    EXPECT_EQ(d.capacity(), 10);
    EXPECT_EQ(d.size(), 2);
    const RXS_vec2_vector& alias = d;
    d = alias;
    expect_vec(d[1], 3, 4);
}

} // namespace

namespace {

TEST(Vec2, LeadingBlockOfDenseMatrixTimesVector)
{
    // Column-major 3 x 2: only the leading 2 x 2 block takes part.
    Tarvo::ksv3::matrix::v1::matrix M(3, 2);
    M(0, 0) = 1;
    M(0, 1) = 2;
    M(1, 0) = 3;
    M(1, 1) = 4;
    M(2, 0) = 100;
    M(2, 1) = 100;
    RXS_vec2 out;
    RXS_mat2_times_vec2(out, M, RXS_vec2(5, -1));
    EXPECT_EQ(out.x, 1 * 5 + 2 * -1);
    EXPECT_EQ(out.y, 3 * 5 + 4 * -1);
}

} // namespace
