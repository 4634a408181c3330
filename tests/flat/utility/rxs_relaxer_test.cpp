#include "flat/utility/rxs_linear_system.h"
#include "flat/utility/rxs_relaxer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

TEST(LinearSystem, ClosedFormsSolveForTheNewtonCorrection)
{
    double a1[] = {2}, b1[] = {4}, x1[] = {7};
    RXS_linear_system_1x1 one;
    one.set(a1, b1, x1);
    ASSERT_TRUE(one.solve());
    EXPECT_EQ(x1[0], -2.0);
    a1[0] = 1e-21;
    EXPECT_FALSE(one.solve());
    EXPECT_EQ(x1[0], -2.0); // left alone

    double a2[] = {1, 2, 3, 4}, b2[] = {5, 6}, x2[2];
    RXS_linear_system_2x2 two;
    two.set(a2, b2, x2);
    ASSERT_TRUE(two.solve());
    // A·x = −b: x = [4, −4.5].
    EXPECT_DOUBLE_EQ(x2[0], 4.0);
    EXPECT_DOUBLE_EQ(x2[1], -4.5);
    EXPECT_DOUBLE_EQ(a2[0] * x2[0] + a2[1] * x2[1], -b2[0]);
    EXPECT_DOUBLE_EQ(a2[2] * x2[0] + a2[3] * x2[1], -b2[1]);
    double singular[] = {1, 2, 2, 4};
    two.set(singular, b2, x2);
    EXPECT_FALSE(two.solve());
    EXPECT_EQ(two.a(), singular);
}

// f(x) = x² − 2 and friends in one unknown, with a failure switch.
class one_unknown : public RXS_relaxer {
public:
    one_unknown(std::function<double(double)> f, std::function<double(double)> df)
        : RXS_relaxer(1, &m_system, 1e-12, 1e-6), m_f(std::move(f)), m_df(std::move(df))
    {
    }
    int compute(int k) override
    {
        ++calls;
        if (fail_from >= 0 && calls > fail_from)
            return -1;
        set_f(0, m_f(x(0)));
        if (k == 1)
            set_df(0, m_df(x(0)));
        return k;
    }
    int calls = 0;
    int fail_from = -1; // calls after this many fail

private:
    RXS_linear_system_1x1 m_system;
    std::function<double(double)> m_f, m_df;
};

TEST(Relaxer, OneUnknown)
{
    const auto square = [](double x) { return x * x - 2.0; };
    const auto twice = [](double x) { return 2.0 * x; };

    one_unknown free(square, twice);
    free.set_est(0, 1.0);
    EXPECT_TRUE(free.doit());
    EXPECT_NEAR(free.x(0), std::sqrt(2.0), 1e-12);
    EXPECT_LT(free.calls, 10);

    // Bounds [0, 1.2]: the step to 1.5 is clipped to 1.2, the next one to length 0.
    one_unknown bounded(square, twice);
    bounded.set_est(0, 1.0);
    bounded.set_bounds(0, 0.0, 1.2);
    EXPECT_TRUE(bounded.doit());
    EXPECT_EQ(bounded.x(0), 1.2);

    // Starting on the root: the first step is 0; the estimate before it is kept.
    one_unknown on_root([](double x) { return x - 1.0; }, [](double) { return 1.0; });
    on_root.set_est(0, 1.0);
    EXPECT_TRUE(on_root.doit());
    EXPECT_EQ(on_root.x(0), 1.0);

    // A zero Jacobian: singular at once.
    one_unknown flat([](double) { return 1.0; }, [](double) { return 0.0; });
    flat.set_est(0, 3.0);
    EXPECT_FALSE(flat.doit());
    EXPECT_EQ(flat.x(0), 3.0);

    // An evaluation that fails on the first call.
    one_unknown broken(square, twice);
    broken.fail_from = 0;
    broken.set_est(0, 1.5);
    EXPECT_FALSE(broken.doit());
    EXPECT_EQ(broken.x(0), 1.5);
}

TEST(Relaxer, NoRootRunsOutOfIterations)
{
    // x² + 1 has no real root: Newton wanders, the line search halves, and the run fails.
    one_unknown none([](double x) { return x * x + 1.0; }, [](double x) { return 2.0 * x; });
    none.set_est(0, 0.5);
    EXPECT_FALSE(none.doit());
    EXPECT_TRUE(std::isfinite(none.x(0)));
}

// Two circles x² + y² = 4 and (x − 2)² + y² = 4 meet at (1, ±√3).
class two_circles : public RXS_relaxer {
public:
    two_circles() : RXS_relaxer(2, &m_system, 1e-12, 1e-9) {}
    int compute(int k) override
    {
        const double x = this->x(0), y = this->x(1);
        set_f(0, x * x + y * y - 4.0);
        set_f(1, (x - 2.0) * (x - 2.0) + y * y - 4.0);
        if (k == 1) {
            set_df(0, 2.0 * x);
            set_df(1, 2.0 * y);
            set_df(2, 2.0 * (x - 2.0));
            set_df(3, 2.0 * y);
        }
        return k;
    }

private:
    RXS_linear_system_2x2 m_system;
};

TEST(Relaxer, TwoUnknowns)
{
    two_circles upper;
    upper.set_est(0, 0.5);
    upper.set_est(1, 1.0);
    EXPECT_TRUE(upper.doit());
    EXPECT_NEAR(upper.x(0), 1.0, 1e-10);
    EXPECT_NEAR(upper.x(1), std::sqrt(3.0), 1e-10);

    // y held in [−5, −0.5]: the lower meeting point.
    two_circles lower;
    lower.set_est(0, 1.5);
    lower.set_est(1, -1.0);
    lower.set_bounds(1, -5.0, -0.5);
    EXPECT_TRUE(lower.doit());
    EXPECT_NEAR(lower.x(0), 1.0, 1e-10);
    EXPECT_NEAR(lower.x(1), -std::sqrt(3.0), 1e-10);
}

TEST(Relaxer, ClippingSegmentsToBounds)
{
    struct Case {
        double old_[2], new_[2];
        bool bounded[2];
        double lower[2], upper[2];
        int answer;
        double old_after[2], new_after[2];
    };
    const Case cases[] = {
        // Inside: nothing to do.
        {{0, 0}, {1, 1}, {true, true}, {-2, -2}, {2, 2}, 1, {0, 0}, {1, 1}},
        // The new point beyond x ≤ 1: cut at λ = 0.5, y follows.
        {{0, 0}, {2, 4}, {true, false}, {-1, 0}, {1, 0}, 0, {0, 0}, {1, 2}},
        // The old point beyond y ≥ 0: it moves onto the bound.
        {{0, -1}, {2, 1}, {false, true}, {0, 0}, {0, 5}, 0, {1, 0}, {2, 1}},
        // Both beyond the same bound.
        {{3, 0}, {4, 0}, {true, false}, {-1, 0}, {1, 0}, -1, {3, 0}, {4, 0}},
        // Unbounded unknowns are never looked at.
        {{0, 0}, {9, 9}, {false, false}, {0, 0}, {1, 1}, 1, {0, 0}, {9, 9}},
    };
    for (const Case& c : cases) {
        double old_[2] = {c.old_[0], c.old_[1]};
        double new_[2] = {c.new_[0], c.new_[1]};
        EXPECT_EQ(RXS_clip_to_bounds(2, old_, new_, c.bounded, c.lower, c.upper), c.answer);
        if (c.answer < 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(old_[i], c.old_after[i]) << i;
            EXPECT_DOUBLE_EQ(new_[i], c.new_after[i]) << i;
        }
    }
    // One unknown: the step from 1 to 1.5 against the upper bound 1.2 is cut at λ = 0.4.
    double P[1] = {1.0}, Q[1] = {1.5};
    EXPECT_TRUE(RXS_clip_segment(1, P, Q, 0, +1, 1.2));
    EXPECT_EQ(Q[0], 1.2);
    double far_P[1] = {2.0}, far_Q[1] = {3.0};
    EXPECT_FALSE(RXS_clip_segment(1, far_P, far_Q, 0, +1, 1.2));
}

} // namespace
