#include "numeric/line_search_minimum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using Tarvo::ksv3::utility::v1::line_search_minimum;

// A line search over a closed-form function of the step fraction t; the
// "state" is the last point evaluated, as for a solver that applies t.
class function_line_search : public line_search_minimum {
public:
    function_line_search(std::function<double(double)> function, double tolerance, bool interval_available = true)
        : m_function(std::move(function)), m_tolerance(tolerance), m_interval_available(interval_available)
    {
    }

    bool start_interval(double* a, double* f_a, double* b, double* f_b) override
    {
        *a = 0.0;
        *b = 1.0;
        *f_a = m_function(0.0);
        *f_b = m_function(1.0);
        return m_interval_available;
    }

    double tolerance() override { return m_tolerance; }

    double evaluate(double t) override
    {
        evaluated.push_back(t);
        return m_function(t);
    }

    bool run(int max_evaluations) { return doit(max_evaluations); }

    // Where the solver's state was left; the full step when nothing was
    // evaluated.
    double state() const { return evaluated.empty() ? 1.0 : evaluated.back(); }

    std::vector<double> evaluated;

private:
    std::function<double(double)> m_function;
    double m_tolerance;
    bool m_interval_available;
};

double parabola(double t)
{
    return (t - 0.3) * (t - 0.3);
}

TEST(LineSearchMinimum, ReturnsAtOnceWithoutEvaluating)
{
    struct early_case {
        const char* name;
        std::function<double(double)> function;
        double tolerance;
        bool interval_available;
        bool expected;
    };
    const early_case cases[] = {
        {"no interval", parabola, 1e-8, false, false},
        {"full step already better", [](double t) { return 1.0 - t; }, 1e-8, true, true},
        {"tolerance wider than the interval", parabola, 1.5, true, true},
    };
    for (const auto& c : cases) {
        function_line_search search(c.function, c.tolerance, c.interval_available);
        EXPECT_EQ(search.run(30), c.expected) << c.name;
        EXPECT_TRUE(search.evaluated.empty()) << c.name;
    }
}

TEST(LineSearchMinimum, FindsTheMinimumAndLeavesTheStateThere)
{
    struct minimum_case {
        const char* name;
        std::function<double(double)> function;
        double minimum;         // closed form
        double first_improving; // the halving that first beats the start
    };
    const minimum_case cases[] = {
        {"parabola", parabola, 0.3, 0.5},
        // exp(2t) - 3t: derivative 2 exp(2t) - 3 vanishes at ln(1.5) / 2.
        {"exponential", [](double t) { return std::exp(2.0 * t) - 3.0 * t; }, 0.5 * std::log(1.5), 0.25},
        {"cosh", [](double t) { return std::cosh(4.0 * (t - 0.45)); }, 0.45, 0.5},
        // Minimum close to the start: four halvings before the first improvement.
        {"near the start", [](double t) { return (t - 0.05) * (t - 0.05); }, 0.05, 0.0625},
    };
    const double tolerance = 1e-8;
    const int max_evaluations = static_cast<int>(std::log2(1.0 / tolerance)) + 1;
    for (const auto& c : cases) {
        function_line_search search(c.function, tolerance);
        EXPECT_TRUE(search.run(max_evaluations)) << c.name;
        ASSERT_FALSE(search.evaluated.empty()) << c.name;
        EXPECT_EQ(search.evaluated.front(), 1.0) << c.name;
        // Halving visits 1, 1/2, 1/4, ... up to the first improvement.
        int halving = 0;
        for (double t = 1.0; t > c.first_improving; t /= 2.0)
            EXPECT_EQ(search.evaluated[++halving], t / 2.0) << c.name;
        EXPECT_LE(static_cast<int>(search.evaluated.size()), max_evaluations + 2) << c.name;
        EXPECT_NEAR(search.state(), c.minimum, 1e-6) << c.name;
        // The state is left at the best point, or within the tolerance of it
        // when the last trial was a tolerance step beside it.
        double best = search.evaluated.front();
        for (const double t : search.evaluated)
            if (c.function(t) < c.function(best))
                best = t;
        EXPECT_LE(std::fabs(search.state() - best), tolerance * (1.0 + 1e-9)) << c.name;
    }
}

TEST(LineSearchMinimum, EqualValuesLeaveTheStateAtTheLargestSuchStep)
{
    // Equal to the start up to t = 0.5, worse beyond.
    function_line_search search([](double t) { return t > 0.5 ? 2.0 : 1.0; }, 1e-8);
    EXPECT_TRUE(search.run(5));
    EXPECT_EQ(search.evaluated, (std::vector<double>{1.0, 0.5, 0.25, 0.125, 0.0625, 0.03125, 0.5}));
}

TEST(LineSearchMinimum, NoImprovementAndNoEqualValueLeavesTheLastHalving)
{
    function_line_search search([](double t) { return 1.0 + t; }, 1e-8);
    // f(1) = 2 is worse than f(0) = 1, so the full step is not taken at once.
    EXPECT_TRUE(search.run(3));
    EXPECT_EQ(search.evaluated, (std::vector<double>{1.0, 0.5, 0.25, 0.125}));
    EXPECT_EQ(search.last_eval(), 0.0); // no Brent round ran
}

} // namespace
