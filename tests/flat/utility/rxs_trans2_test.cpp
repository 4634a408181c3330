#include "flat/utility/rxs_resolution.h"
#include "flat/utility/rxs_trans2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tol = 1e-14;

const RXS_resolution res(1e-6, 1e-9);

void expect_vec(const RXS_vec2& v, double x, double y)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
}

RXS_vec2 mapped(const RXS_trans2& T, RXS_vec2 p)
{
    T.apply(&p);
    return p;
}

// k, rotation theta (clockwise on points), t, offsets.
RXS_trans2 make(double k, double theta, RXS_vec2 t, double o1 = 0, double o2 = 0)
{
    RXS_trans2 T(&res);
    T.set_rotation(theta);
    T.add_to_translation(t);
    T.set_scale(k);
    T.set_offset_1(o1);
    T.set_offset_2(o2);
    return T;
}

TEST(Trans2, RotationTurnsPointsClockwise)
{
    RXS_trans2 T(&res);
    T.set_rotation(pi / 2);
    expect_vec(mapped(T, RXS_vec2(1, 0)), 0, -1);
    EXPECT_NEAR(T.rotation(), pi / 2, tol);

    RXS_trans2 U(&res);
    U.then_rotate(pi / 2);
    EXPECT_NEAR(U.my_cosang(), T.my_cosang(), tol);
    EXPECT_NEAR(U.my_sinang(), T.my_sinang(), tol);
    expect_vec(U.translation(), 0, 0);

    RXS_trans2 about(&res);
    about.set_rotation(RXS_vec2(1, 1), 1.0, 0.0);
    expect_vec(mapped(about, RXS_vec2(1, 1)), 1, 1);
    expect_vec(mapped(about, RXS_vec2(2, 1)), 1, 0);
    // Unnormalised sine and cosine.
    about.set_rotation(RXS_vec2(1, 1), 3.0, 0.0);
    expect_vec(mapped(about, RXS_vec2(2, 1)), 1, 0);
    // Below resabs: the identity.
    about.set_rotation(RXS_vec2(1, 1), 1e-7, 0.0);
    EXPECT_TRUE(about.am_i_identity(true));
}

TEST(Trans2, ComposesInApplicationOrder)
{
    RXS_trans2 T(&res);
    T.set_translation(RXS_vec2(1, 0));
    RXS_trans2 S(&res);
    S.set_scale(2);
    S.apply(&T); // T first, then S
    expect_vec(mapped(T, RXS_vec2(3, 4)), 2 * 3 + 2, 2 * 4);
    EXPECT_EQ(T.my_scale(), 2.0);

    // A general pair: the composition maps points as the two in turn.
    const RXS_trans2 A = make(1.5, 0.4, RXS_vec2(1, -2), 0.25, 1);
    RXS_trans2 B = make(0.5, -1.1, RXS_vec2(-3, 0.5), 1, -2);
    const RXS_vec2 p(0.7, -1.3);
    const RXS_vec2 expected = mapped(A, mapped(B, p));
    A.apply(&B);
    const RXS_vec2 got = mapped(B, p);
    EXPECT_NEAR(got.x, expected.x, 1e-13);
    EXPECT_NEAR(got.y, expected.y, 1e-13);
    EXPECT_DOUBLE_EQ(B.offset_1(), 1.25);
    EXPECT_DOUBLE_EQ(B.offset_2(), -1.0);
    EXPECT_DOUBLE_EQ(B.my_scale(), 0.75);
}

TEST(Trans2, ThenOperationsActAfter)
{
    RXS_trans2 T = make(2, 0.3, RXS_vec2(1, 2));
    const RXS_vec2 p(0.5, -0.25);
    const RXS_vec2 centre(3, -1);
    RXS_vec2 expected = mapped(T, p);
    expected = centre + 3.0 * (expected - centre);
    T.then_scale(centre, 3);
    expect_vec(mapped(T, p), expected.x, expected.y);

    RXS_trans2 U = make(1, 0.2, RXS_vec2(0, 1));
    RXS_vec2 turned = mapped(U, p) - centre;
    // then_rotate(centre, a, b) is a clockwise turn by atan2(a, b) about centre.
    turned = centre + RXS_vec2(turned.x * std::cos(0.5) + turned.y * std::sin(0.5),
                               -turned.x * std::sin(0.5) + turned.y * std::cos(0.5));
    U.then_rotate(centre, 2 * std::sin(0.5), 2 * std::cos(0.5));
    expect_vec(mapped(U, p), turned.x, turned.y);
    EXPECT_NEAR(U.rotation(), 0.7, tol);

    RXS_trans2 V = make(2, 0, RXS_vec2(1, 1));
    V.then_scale(3);
    expect_vec(mapped(V, RXS_vec2(1, 0)), 3 * (2 + 1), 3);
    V.then_translate(RXS_vec2(-1, 0));
    expect_vec(mapped(V, RXS_vec2(1, 0)), 8, 3);
}

TEST(Trans2, ThenOffsetDividesByScale)
{
    struct row {
        double k, added;
    };
    const row rows[] = {{2.0, 0.5}, {1.0, 1.0}, {0.0, 1.0}, {-4.0, -0.25}};
    for (const row& c : rows) {
        RXS_trans2 T(&res);
        T.set_scale(c.k);
        T.set_offset_1(10);
        T.then_offset_1(1);
        T.then_offset_2(1);
        EXPECT_DOUBLE_EQ(T.offset_1(), 10 + c.added) << c.k;
        EXPECT_DOUBLE_EQ(T.offset_2(), c.added) << c.k;
    }
}

TEST(Trans2, InverseUndoesTheMotion)
{
    const RXS_trans2 P = make(2, 0.3, RXS_vec2(1, 2), 0.5, -1);
    RXS_trans2 Q(&res);
    EXPECT_TRUE(Q.set_inverse(&P));
    EXPECT_DOUBLE_EQ(Q.my_scale(), 0.5);
    EXPECT_DOUBLE_EQ(Q.offset_1(), -0.25);
    EXPECT_DOUBLE_EQ(Q.offset_2(), 0.5);
    for (int order = 0; order < 2; ++order) {
        RXS_trans2 first = order == 0 ? P : Q;
        const RXS_trans2& second = order == 0 ? Q : P;
        second.apply(&first);
        EXPECT_TRUE(first.am_i_identity(false));
        EXPECT_NEAR(first.my_sinang(), 0, 1e-15);
        EXPECT_NEAR(first.my_cosang(), 1, 1e-15);
        expect_vec(first.translation(), 0, 0);
        EXPECT_NEAR(first.my_scale(), 1, 1e-15);
        EXPECT_DOUBLE_EQ(first.offset_1(), P.offset_1() + Q.offset_1());
        EXPECT_DOUBLE_EQ(first.offset_2(), P.offset_2() + Q.offset_2());
    }
}

TEST(Trans2, InverseInPlaceAndOfZeroScale)
{
    RXS_trans2 T = make(1, pi / 2, RXS_vec2(1, 2), 0.5, 0);
    const RXS_trans2 copy = T;
    RXS_trans2 from_copy(&res);
    from_copy.set_inverse(&copy);
    EXPECT_TRUE(T.set_inverse(&T));
    EXPECT_NEAR(T.my_cosang(), 0, tol);
    EXPECT_NEAR(T.my_sinang(), -1, tol);
    expect_vec(T.translation(), 2, -1);
    expect_vec(from_copy.translation(), 2, -1);
    EXPECT_EQ(T.offset_1(), -0.5);

    RXS_trans2 Z = make(0, 0.2, RXS_vec2(4, 5), 1, 1);
    RXS_trans2 I(&res);
    EXPECT_FALSE(I.set_inverse(&Z));
    expect_vec(I.translation(), 0, 1);
    EXPECT_EQ(I.my_scale(), 1.0);
    EXPECT_EQ(I.offset_1(), 0.0);
}

TEST(Trans2, OutputFlags)
{
    double m[3][3] = {};
    double o1 = 9, o2 = 9, k = 9;
    RXS_trans2 I(&res);
    EXPECT_EQ(I.output(&m, &o1, &o2, &k), 0);
    EXPECT_EQ(m[0][0], 1.0);
    EXPECT_EQ(m[2][2], 1.0);
    EXPECT_EQ(o1, 0.0);
    EXPECT_EQ(k, 1.0);

    RXS_trans2 T(&res);
    T.set_translation(RXS_vec2(1, 2));
    EXPECT_EQ(T.output(&m, &o1, &o2, &k), 1);
    EXPECT_EQ(m[0][2], 1.0);
    EXPECT_EQ(m[1][2], 2.0);
    T.set_offset_1(0.5);
    EXPECT_EQ(T.output(&m, &o1, &o2, &k), 3);
    EXPECT_EQ(o1, 0.5);
    T.set_offset_2(-1);
    T.set_scale(2);
    EXPECT_EQ(T.output(nullptr, &o1, &o2, &k), 1 | 2 | 4 | 8);
    EXPECT_EQ(T.output(nullptr, nullptr, nullptr, nullptr), 1);

    const RXS_trans2 R = make(1, 0.3, RXS_vec2());
    R.output(&m, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(m[0][0], std::cos(0.3));
    EXPECT_DOUBLE_EQ(m[0][1], std::sin(0.3));
    EXPECT_DOUBLE_EQ(m[1][0], -std::sin(0.3));
    EXPECT_DOUBLE_EQ(m[1][1], std::cos(0.3));
}

TEST(Trans2, ReadsHostMatrices)
{
    const double scaled[3][3] = {{2, 0, 5}, {0, 2, 7}, {0, 0, 1}};
    const RXS_trans2 T(&res, scaled, nullptr, nullptr, nullptr);
    EXPECT_EQ(T.my_cosang(), 1.0);
    EXPECT_EQ(T.my_sinang(), 0.0);
    expect_vec(T.translation(), 5, 7);
    EXPECT_EQ(T.my_scale(), 1.0);

    const double o1 = 0.5, k = 3;
    const RXS_trans2 U(&res, scaled, &o1, nullptr, &k);
    EXPECT_EQ(U.offset_1(), 0.5);
    EXPECT_EQ(U.offset_2(), 0.0);
    EXPECT_EQ(U.my_scale(), 3.0);

    // Nearly unit rotations: the read-only matrix keeps them within 1e-10.
    const double c = 0.6 * (1 + 1e-12), s = 0.8 * (1 + 1e-12);
    const double near_unit[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    RXS_trans2 V = U;
    V.set_transform(near_unit, nullptr, nullptr, nullptr);
    EXPECT_EQ(V.my_cosang(), c);
    EXPECT_EQ(V.offset_1(), 0.5); // null pointers keep the fields
    EXPECT_EQ(V.my_scale(), 3.0);
    double writable[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    V.set_transform(writable, nullptr, nullptr, nullptr);
    EXPECT_NEAR(V.my_cosang(), 0.6, 1e-16);
    EXPECT_NE(V.my_cosang(), c);
    V.set_transform2(scaled, nullptr, nullptr, nullptr);
    EXPECT_EQ(V.offset_1(), 0.0);
    EXPECT_EQ(V.my_scale(), 1.0);

    const double collapsed[3][3] = {{0, 0, 1}, {0, 0, 2}, {0, 0, 1}};
    const RXS_trans2 W(&res, collapsed, nullptr, nullptr, nullptr);
    EXPECT_EQ(W.rotation(), 0.0);
    expect_vec(mapped(W, RXS_vec2(5, 5)), 1, 2);
}

TEST(Trans2, Predicates)
{
    RXS_trans2 half(&res);
    half.set_rotation(pi);
    EXPECT_TRUE(half.am_i_translation_only(false, nullptr));
    EXPECT_FALSE(half.am_i_identity(false));

    RXS_trans2 T = make(1, 0, RXS_vec2(0.5e-6, 0), 0.5e-6, 0);
    EXPECT_TRUE(T.am_i_identity(false));
    EXPECT_FALSE(T.am_i_identity(true));
    EXPECT_TRUE(T.am_i_offset_and_scale_only(false));
    EXPECT_TRUE(T.am_i_offset_identity(false));
    T.set_offset_2(2e-6);
    EXPECT_FALSE(T.am_i_offset_identity(false));
    EXPECT_FALSE(T.am_i_zero_offset_2(false));
    EXPECT_TRUE(T.am_i_zero_offset_1(false));
    RXS_vec2 t;
    T.set_scale(1 + 1e-8);
    EXPECT_FALSE(T.am_i_translation_only(false, &t));
    expect_vec(t, 0.5e-6, 0);
    EXPECT_FALSE(T.am_i_unit_scale(false));
    T.set_scale(1e-10);
    EXPECT_TRUE(T.am_i_zero_scale(false));
    EXPECT_FALSE(T.am_i_zero_scale(true));
    T.set_scale(1e-17);
    EXPECT_TRUE(T.am_i_zero_scale(true));
}

TEST(Trans2, AdjustmentsAndApplications)
{
    RXS_trans2 T(&res);
    T.add_to_rotation(0.25);
    T.add_to_rotation(0.5);
    EXPECT_NEAR(T.rotation(), 0.75, tol);
    T.add_to_scale(1);
    EXPECT_EQ(T.my_scale(), 2.0);
    double radius = 3;
    T.set_offset_1(0.5);
    T.apply_offset_1(&radius);
    T.apply_scale(&radius);
    EXPECT_EQ(radius, 7.0);
    RXS_dir2 d = RXS_dir2::xaxis();
    T.apply_rotation(&d);
    EXPECT_NEAR(d.x(), std::cos(0.75), tol);
    EXPECT_NEAR(d.y(), -std::sin(0.75), tol);
    T.add_to_translation(RXS_vec2(1, 1));
    RXS_vec2 v(2, 0);
    T.apply_translation(&v);
    expect_vec(v, 3, 1);
    expect_vec(T.translation(RXS_vec2(0, 0)), 1, 1);
    RXS_trans2 U(&res);
    T.apply_translation(&U);
    expect_vec(U.translation(), 1, 1);
    U.reset_translation();
    U.set_transform(&T);
    EXPECT_EQ(U.my_scale(), 2.0);
    EXPECT_EQ(U.resolution(), &res);
}

TEST(Trans2, Average)
{
    RXS_trans2 A = make(1, 0.2, RXS_vec2(1, 0));
    RXS_trans2 B = make(3, 0.4, RXS_vec2(3, 2), 1, 1);
    RXS_trans2 M(&res);
    M.set_average(A, B);
    EXPECT_NEAR(M.rotation(), 0.3, tol);
    expect_vec(M.translation(), 2, 1);
    EXPECT_EQ(M.my_scale(), 2.0);
    EXPECT_EQ(M.offset_1(), 0.0);

    const RXS_trans2 opposite = make(1, 0.2 + pi, RXS_vec2());
    M.set_average(A, opposite);
    EXPECT_NEAR(M.rotation(), 0.2 - pi / 2, tol);

    const RXS_trans2 I(&res);
    M.set_average(I, B);
    EXPECT_EQ(M.offset_1(), 1.0);
    EXPECT_NEAR(M.rotation(), 0.4, tol);
    A.set_average(A, B);
    EXPECT_NEAR(A.rotation(), 0.3, tol);
}

} // namespace
