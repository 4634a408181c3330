#include "kernel/foundation/resolution.h"
#include "kernel/hidden_line/one_d_equation.h"
#include "kernel/hidden_line/one_d_solver.h"
#include "kernel/proximity/zero_run_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

class lambda_equation : public QV_1d_equation {
public:
    lambda_equation(std::function<double(double)> f, std::function<double(double)> df) : m_f(f), m_df(df) {}
    bool can_evaluate(int n) const override { return n <= 1; }
    bool evaluate(double t, int n, double* out) override
    {
        ++calls;
        out[0] = m_f(t);
        if (n >= 1)
            out[1] = m_df(t);
        return true;
    }
    int calls = 0;

private:
    std::function<double(double)> m_f, m_df;
};

TEST(OneDSolver, NewtonAndBrentFindTheBracketedRoot)
{
    const QV_resolution res;
    lambda_equation cosine([](double t) { return std::cos(t); }, [](double t) { return -std::sin(t); });
    QV_1d_solver newton(cosine, 1.0, 2.0, 1e-10, std::cos(1.0), -std::sin(1.0), std::cos(2.0), -std::sin(2.0));
    ASSERT_EQ(newton.solve(res), QV_1d_solver::converged);
    EXPECT_NEAR(newton.parameter(), std::numbers::pi / 2, 1e-10);
    QV_1d_solver brent(cosine, 1.0, 2.0, 1e-10, std::cos(1.0), std::cos(2.0));
    ASSERT_EQ(brent.solve(res), QV_1d_solver::converged);
    EXPECT_NEAR(brent.parameter(), std::numbers::pi / 2, 1e-10);
}

TEST(OneDSolver, SameSignEnds)
{
    const QV_resolution res;
    // (t - 0.5)^2 touches zero inside [0, 1]: derivatives point towards each other.
    lambda_equation touching([](double t) { return (t - 0.5) * (t - 0.5); }, [](double t) { return 2 * (t - 0.5); });
    QV_1d_solver found(touching, 0.0, 1.0, 1e-9, 0.25, -1.0, 0.25, 1.0);
    ASSERT_EQ(found.solve(res), QV_1d_solver::converged);
    EXPECT_NEAR(found.parameter(), 0.5, 1e-3); // |f| < resabs within about 1e-3 of 0.5
    // Lifted above resabs: the minimum is no root.
    lambda_equation lifted([](double t) { return (t - 0.5) * (t - 0.5) + 1e-3; },
                           [](double t) { return 2 * (t - 0.5); });
    QV_1d_solver missed(lifted, 0.0, 1.0, 1e-9, 0.251, -1.0, 0.251, 1.0);
    EXPECT_EQ(missed.solve(res), QV_1d_solver::failed);
    // Without derivatives, ends of one sign fail at once.
    QV_1d_solver plain(touching, 0.0, 1.0, 1e-9, 0.25, 0.25);
    EXPECT_EQ(plain.solve(res), QV_1d_solver::failed);
}

TEST(ZeroRunSolver, FindsTheEndOfTheZeroRun)
{
    // Zero up to 0.3, then rising with slope 2.
    lambda_equation ramp([](double t) { return t < 0.3 ? 0.0 : 2.0 * (t - 0.3); },
                         [](double t) { return t < 0.3 ? 0.0 : 2.0; });
    // Every other step is a midpoint: 40 steps halve a unit bracket at least 20 times.
    const double conv = 1e-5, tol = 1e-6;
    QV_zero_run_solver plain(ramp, 0.0, 1.0, conv, tol, 1.4);
    ASSERT_EQ(plain.solve(), QV_zero_run_solver::converged);
    EXPECT_NEAR(plain.parameter(), 0.3 + tol / 2, conv); // where |f| reaches the value tolerance
    QV_zero_run_solver with_slope(ramp, 0.0, 1.0, conv, tol, 1.4, 2.0);
    ASSERT_EQ(with_slope.solve(), QV_zero_run_solver::converged);
    EXPECT_NEAR(with_slope.parameter(), 0.3 + tol / 2, conv);
    QV_zero_run_solver too_fine(ramp, 0.0, 1.0, 1e-30, tol, 1.4);
    EXPECT_EQ(too_fine.solve(), QV_zero_run_solver::failed); // 40 steps cannot reach 1e-30
}

} // namespace
