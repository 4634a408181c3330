#include "flat/utility/rxs_root_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A test function: value and optional derivative from closures, with an
// evaluation count and an optional status per point.
class test_equation : public RXS_equation1d {
public:
    test_equation(std::function<double(double)> f, std::function<double(double)> df = nullptr)
        : m_f(std::move(f)), m_df(std::move(df))
    {
    }
    bool can_evaluate(int order) const override { return order == 0 || m_df != nullptr; }
    bool evaluate(double x, int order, double* values, int* status) override
    {
        ++evaluations;
        values[0] = m_f(x);
        if (order > 0)
            values[1] = m_df(x);
        if (status)
            *status = status_at(x);
        return true;
    }
    int status_at(double x) override { return marked && marked(x) ? 1 : 0; }
    int start_status() override { return 0; }
    int end_status() override { return 0; }

    int evaluations = 0;
    std::function<bool(double)> marked;

private:
    std::function<double(double)> m_f;
    std::function<double(double)> m_df;
};

TEST(RootFinder, BrentFindsZerosAndTellsJumpsApart)
{
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double x0, x1, expected;
        int result;
    };
    const Case cases[] = {
        {"linear", [](double x) { return x - 3.0; }, 0, 10, 3, RXS_ROOT_FOUND},
        {"cubic far out", [](double x) { return (x - 1000.0) * (x * x + 1.0); }, 0, 2000, 1000, RXS_ROOT_FOUND},
        {"step", [](double x) { return x < 5.0 ? -1.0 : 1.0; }, 0, 10, 5, RXS_ROOT_SIGN_CHANGE},
        {"pole", [](double x) { return 1.0 / (x - 0.3); }, 0, 1, 0.3, RXS_ROOT_SIGN_CHANGE},
        {"reversed bracket", [](double x) { return std::cos(x); }, 3, 0, M_PI / 2, RXS_ROOT_FOUND},
    };
    const double tolerance = 1e-10;
    for (const Case& c : cases) {
        test_equation eq(c.f);
        RXS_root_problem problem(&eq, c.x0, c.x1, tolerance, c.f(c.x0), c.f(c.x1));
        double x = -1.0;
        EXPECT_EQ(RXS_find_root(problem, x), c.result) << c.name;
        EXPECT_NEAR(x, c.expected, tolerance) << c.name;
    }
}

TEST(RootFinder, BrentWithoutSignChangeFails)
{
    test_equation eq([](double x) { return x * x + 1.0; });
    RXS_root_problem problem(&eq, -1, 2, 1e-9, 0, 0);
    problem.known = 0; // the ends are evaluated here
    double x = 42.0;
    EXPECT_EQ(RXS_find_root(problem, x), RXS_ROOT_FAILED);
    EXPECT_EQ(x, 42.0);
    EXPECT_EQ(eq.evaluations, 2);
}

TEST(RootFinder, BrentGivesUpWhenValuesStopShrinking)
{
    // A jump whose values stay at ±1 while the bracket cannot shrink to a zero tolerance in 40 steps.
    test_equation eq([](double x) { return x < 5.0 + M_PI * 1e-3 ? -1.0 : 1.0; });
    RXS_root_problem problem(&eq, 0, 10, 0.0, -1, 1);
    double x = -1.0;
    EXPECT_EQ(RXS_find_root(problem, x), RXS_ROOT_GAVE_UP);
    EXPECT_LE(eq.evaluations, RXS_convergence_monitor::limit);
}

TEST(RootFinder, NewtonStartGuess)
{
    // f = x² − 2 on [0, 2] with everything known: the fitted quadratic is f itself.
    test_equation square([](double x) { return x * x - 2.0; }, [](double x) { return 2.0 * x; });
    RXS_root_problem known(&square, 0, 2, 1e-12, -2, 2, 0, 4);
    double lo, hi, x;
    bool swapped;
    RXS_root_start_guess(known, lo, hi, x, swapped);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 2.0);
    EXPECT_FALSE(swapped);
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-15);
    EXPECT_EQ(square.evaluations, 0);

    // A decreasing function: lo is the end with the smaller value, x1.
    test_equation line([](double x) { return 3.0 - x; }, [](double) { return -1.0; });
    RXS_root_problem values_only(&line, 0, 10, 1e-12, 3, -7);
    RXS_root_start_guess(values_only, lo, hi, x, swapped);
    EXPECT_EQ(lo, 10.0);
    EXPECT_EQ(hi, 0.0);
    EXPECT_TRUE(swapped);
    EXPECT_EQ(x, 5.0); // no x² term: the middle
    EXPECT_EQ(line.evaluations, 2);
}

TEST(RootFinder, NewtonConverges)
{
    struct Case {
        const char* name;
        std::function<double(double)> f, df;
        double x0, x1, expected;
    };
    const Case cases[] = {
        // Start at the middle 5 (no x² term); one Newton step lands on 3 exactly.
        {"linear", [](double x) { return x - 3.0; }, [](double) { return 1.0; }, 0, 10, 3},
        {"square", [](double x) { return x * x - 2.0; }, [](double x) { return 2.0 * x; }, 0, 2, std::sqrt(2.0)},
        {"falling", [](double x) { return std::exp(-x) - 0.5; }, [](double x) { return -std::exp(-x); }, 0, 3,
         std::log(2.0)},
    };
    for (const Case& c : cases) {
        test_equation eq(c.f, c.df);
        RXS_root_problem problem(&eq, c.x0, c.x1, 1e-10, c.f(c.x0), c.f(c.x1), c.df(c.x0), c.df(c.x1));
        double x = -1.0;
        EXPECT_EQ(RXS_find_root(problem, x), RXS_ROOT_FOUND) << c.name;
        EXPECT_NEAR(x, c.expected, 1e-10) << c.name;
        EXPECT_LE(eq.evaluations, RXS_convergence_monitor::limit + 1) << c.name;
    }
}

TEST(RootFinder, NewtonStepsAwayFromMarkedPoints)
{
    // Points beyond 0.8 are marked as boundary points; the zero at 0.5 is still found.
    test_equation eq([](double x) { return x - 0.5; }, [](double) { return 1.0; });
    eq.marked = [](double x) { return x > 0.8; };
    RXS_root_problem problem(&eq, 0, 1, 1e-10, -0.5, 0.5, 1, 1);
    double x = -1.0;
    EXPECT_EQ(RXS_find_root(problem, x), RXS_ROOT_FOUND);
    EXPECT_NEAR(x, 0.5, 1e-10);

    // Both ends marked and the first trial point too: nothing to lean on.
    test_equation everywhere([](double x) { return x - 0.5; }, [](double) { return 1.0; });
    everywhere.marked = [](double) { return true; };
    RXS_root_problem cornered(&everywhere, 0, 1, 1e-10, -0.5, 0.5, 1, 1);
    EXPECT_EQ(RXS_find_root(cornered, x), RXS_ROOT_GAVE_UP);
}

TEST(RootFinder, MonitorJudgesOnlyAfterItsWarmUp)
{
    RXS_convergence_monitor steady;
    for (int i = 0; i < 39; ++i)
        steady.push(1.0); // large values, but no judgement yet
    EXPECT_FALSE(steady.gave_up());
    steady.push(1.0);
    EXPECT_TRUE(steady.gave_up());

    RXS_convergence_monitor shrinking;
    double v = 1e-3;
    for (int i = 0; i < 60; ++i, v *= 0.8)
        shrinking.push(v);
    EXPECT_FALSE(shrinking.gave_up()); // recent/older = 0.64 < 0.9
    for (int i = 0; i < 30; ++i, v *= 0.8)
        shrinking.push(v);
    EXPECT_TRUE(shrinking.gave_up()); // the limit of 80 values
}

} // namespace
