#include "kernel/foundation/linear_system.h"
#include "kernel/foundation/relaxer.h"
#include "kernel/foundation/resolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A one-variable relaxer over a residual function and its derivative.
class relaxer_1d : public QV_relaxer {
public:
    relaxer_1d(const QV_resolution* res, std::function<double(double)> f, std::function<double(double)> df)
        : QV_relaxer(1, &m_system, res), m_f(std::move(f)), m_df(std::move(df))
    {
    }
    std::int32_t evaluate(std::int32_t order) override
    {
        r[0] = m_f(x[0]);
        if (order == 1)
            J[0][0] = m_df(x[0]);
        return order;
    }

private:
    QV_linear_system_1x1 m_system;
    std::function<double(double)> m_f, m_df;
};

TEST(Relaxer, NewtonConvergesInOneVariable)
{
    const QV_resolution res;
    relaxer_1d root(
        &res, [](double x) { return x * x - 2.0; }, [](double x) { return 2.0 * x; });
    root.x[0] = 1.0;
    ASSERT_TRUE(root.relax());
    EXPECT_NEAR(root.x[0], std::sqrt(2.0), 1e-12);
}

TEST(Relaxer, HalvingRescuesADivergingNewtonStep)
{
    // Plain Newton on atan diverges from 1.5 (beyond about 1.39); halving brings it back to 0.
    const QV_resolution res;
    relaxer_1d root(
        &res, [](double x) { return std::atan(x); }, [](double x) { return 1.0 / (1.0 + x * x); });
    root.x[0] = 1.5;
    ASSERT_TRUE(root.relax());
    EXPECT_NEAR(root.x[0], 0.0, 1e-12);
}

TEST(Relaxer, EleventhHalvingFailsAndRestoresThePreviousPoint)
{
    // Every point but 0 is worse, and the Jacobian lies: halving never helps.
    const QV_resolution res;
    relaxer_1d stuck(
        &res, [](double x) { return 1.0 + 10.0 * x * x; }, [](double) { return 1.0; });
    stuck.x[0] = 0.0;
    EXPECT_FALSE(stuck.relax());
    EXPECT_EQ(stuck.x[0], 0.0);
}

TEST(Relaxer, BoundedStepStopsExactlyAtTheBound)
{
    const QV_resolution res;
    relaxer_1d bounded(
        &res, [](double x) { return x - 1.05; }, [](double) { return 1.0; });
    bounded.bounded = true;
    bounded.bounded_variable[0] = true;
    bounded.lower[0] = 0.0;
    bounded.upper[0] = 1.0;
    bounded.x[0] = 0.95;
    ASSERT_TRUE(bounded.relax());
    EXPECT_EQ(bounded.x[0], 1.0);
    EXPECT_TRUE(bounded.is_at_bound);
}

TEST(Relaxer, SingularJacobianFails)
{
    const QV_resolution res;
    relaxer_1d flat(
        &res, [](double) { return 1.0; }, [](double) { return 0.0; });
    flat.x[0] = 3.0;
    EXPECT_FALSE(flat.relax());
    EXPECT_EQ(flat.x[0], 0.0); // the previous point of a first pass is the constructor's 0
}

// x^2 + y^2 = 4 and x = y, with optional bounds on both.
class circle_diagonal : public QV_relaxer {
public:
    explicit circle_diagonal(const QV_resolution* res) : QV_relaxer(2, &m_system, res) {}
    std::int32_t evaluate(std::int32_t order) override
    {
        r[0] = x[0] * x[0] + x[1] * x[1] - 4.0;
        r[1] = x[0] - x[1];
        if (order == 1) {
            J[0][0] = 2.0 * x[0], J[0][1] = 2.0 * x[1];
            J[1][0] = 1.0, J[1][1] = -1.0;
        }
        return order;
    }

private:
    QV_linear_system_2x2 m_system;
};

TEST(Relaxer, TwoVariablesAndClipping)
{
    const QV_resolution res;
    circle_diagonal free(&res);
    free.x[0] = 1.0, free.x[1] = 2.0;
    ASSERT_TRUE(free.relax());
    EXPECT_NEAR(free.x[0], std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(free.x[1], std::sqrt(2.0), 1e-12);

    // Starting outside both upper bounds with a step that crosses both fails.
    circle_diagonal outside(&res);
    outside.bounded = true;
    outside.bounded_variable[0] = outside.bounded_variable[1] = true;
    outside.upper[0] = outside.upper[1] = 0.5;
    outside.lower[0] = outside.lower[1] = -0.5;
    outside.x[0] = 0.6, outside.x[1] = 3.0;
    EXPECT_FALSE(outside.relax());
}

TEST(LinearSystem, SingularityThreshold)
{
    struct Case {
        double det;
        bool solves;
    };
    for (const Case& c : {Case{1e-21, false}, Case{1e-19, true}}) {
        const double J[4] = {c.det, 0.0, 0.0, 1.0};
        const double r[2] = {c.det, -2.0};
        double dx[2] = {0.0, 0.0};
        QV_linear_system_2x2 system;
        system.matrix = J, system.rhs = r, system.solution = dx;
        EXPECT_EQ(system.solve(nullptr), c.solves) << c.det;
        if (c.solves) {
            EXPECT_NEAR(dx[0], -1.0, 1e-12);
            EXPECT_NEAR(dx[1], 2.0, 1e-12);
        }
    }
}

} // namespace
