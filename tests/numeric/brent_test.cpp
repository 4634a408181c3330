#include "numeric/brent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using Tarvo::ksv3::utility::v1::brent;
using Tarvo::ksv3::utility::v1::brent_stepper;

// A search on a closed-form function. The function may be switched to
// another one at a given evaluation, which then reports the change, and an
// evaluation may be made to fail.
class function_brent : public brent {
public:
    function_brent(std::function<double(double)> function, double low, double high, double value_tolerance,
                   int max_steps)
        : brent(max_steps), m_function(std::move(function)), m_low(low), m_high(high), m_tolerance(value_tolerance)
    {
    }

    bool evaluate(double* x, double* f, bool* changed) override
    {
        const int index = static_cast<int>(evaluated.size());
        evaluated.push_back(*x);
        if (index == failing_evaluation)
            return false;
        if (index == switch_evaluation) {
            m_function = switched_function;
            if (changed != nullptr)
                *changed = true;
        }
        *f = m_function(*x);
        return true;
    }

    double tolerance() override { return m_tolerance; }

    bool initial_bracket(double* a, double* b, double* fa, double* fb) override
    {
        *a = m_low;
        *b = m_high;
        if (!bracket_evaluates_itself)
            return false;
        *fa = m_function(*a);
        *fb = m_function(*b);
        return true;
    }

    // One step after setting up the bracket, as a deriving solver would.
    brent_stepper::result first_step(double* x, double* f)
    {
        initialise();
        return take_step(x, f);
    }

    std::vector<double> evaluated;
    int failing_evaluation = -1;
    int switch_evaluation = -1;
    std::function<double(double)> switched_function;
    bool bracket_evaluates_itself = false;

private:
    std::function<double(double)> m_function;
    double m_low;
    double m_high;
    double m_tolerance;
};

double linear(double x)
{
    return x - 0.3;
}

double cubic(double x)
{
    return x * x * x - 2.0 * x - 5.0;
}

// A sign change without a zero: only bisection can narrow it.
double step_at_three_tenths(double x)
{
    return x < 0.3 ? -1.0 : 1.0;
}

// Zero on [0.25, 0.35]; with a value tolerance of 0 no zero ever converges.
double plateau(double x)
{
    if (x < 0.25)
        return -1.0;
    return x > 0.35 ? 1.0 : 0.0;
}

TEST(Brent, SearchOutcomes)
{
    struct search_case {
        const char* name;
        double (*function)(double);
        double low, high, value_tolerance;
        int max_steps;
        brent::result expected;
        double root; // expected position where one is reported
        double position_slack;
        int max_steps_taken;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const search_case cases[] = {
        {"linear", linear, 0.0, 1.0, 1e-12, 20, brent::root_found, 0.3, 1e-12, 3},
        {"cubic", cubic, 2.0, 3.0, 1e-12, 20, brent::root_found, 2.0945514815423265, 1e-12, 12},
        {"cos", [](double x) { return std::cos(x) - x; }, 0.0, 1.0, 1e-13, 20, brent::root_found, 0.7390851332151607,
         1e-13, 12},
        {"reversed ends", cubic, 3.0, 2.0, 1e-12, 20, brent::root_found, 2.0945514815423265, 1e-12, 12},
        {"no sign change", [](double x) { return x * x + 1.0; }, -1.0, 1.0, 1e-12, 20, brent::not_bracketed, nan, 0.0,
         0},
        {"low end is a root", [](double x) { return x - 1e-13; }, 0.0, 1.0, 1e-12, 20, brent::root_found, 0.0, 0.0, 0},
        {"high end is a root", [](double x) { return x - 1.0 + 1e-13; }, 0.0, 1.0, 1e-12, 20, brent::root_found, 1.0,
         0.0, 0},
        {"no steps allowed", cubic, 2.0, 3.0, 1e-12, 0, brent::iteration_limit, nan, 0.0, 0},
        {"too few steps", cubic, 2.0, 3.0, 0.0, 2, brent::iteration_limit, nan, 0.0, 2},
        {"zero at an end never converged", [](double x) { return x; }, 0.0, 1.0, 0.0, 20, brent::not_bracketed, nan,
         0.0, 0},
        {"zero plateau never converged", plateau, 0.0, 1.0, 0.0, 20, brent::bracket_lost, nan, 0.0, 2},
        {"no zero value", step_at_three_tenths, 0.0, 1.0, 0.5, 200, brent::interval_converged, 0.3, 1e-14, 60},
    };
    for (const auto& c : cases) {
        function_brent search(c.function, c.low, c.high, c.value_tolerance, c.max_steps);
        double x = nan;
        double f = nan;
        int steps = -1;
        EXPECT_EQ(search.doit(&x, &f, &steps), c.expected) << c.name;
        EXPECT_LE(steps, c.max_steps_taken) << c.name;
        EXPECT_GE(steps, 0) << c.name;
        if (c.expected == brent::iteration_limit) {
            EXPECT_EQ(steps, c.max_steps) << c.name;
        }
        if (std::isnan(c.root))
            continue;
        EXPECT_NEAR(x, c.root, c.position_slack) << c.name;
        EXPECT_EQ(f, c.function(x)) << c.name;
        if (c.expected == brent::root_found) {
            EXPECT_LT(std::fabs(f), c.value_tolerance) << c.name;
        }
    }
}

TEST(Brent, NotBracketedEvaluatesOnlyTheEnds)
{
    function_brent search([](double x) { return x * x + 1.0; }, -1.0, 1.0, 1e-12, 20);
    EXPECT_EQ(search.doit(nullptr, nullptr, nullptr), brent::not_bracketed);
    EXPECT_EQ(search.evaluated, (std::vector<double>{-1.0, 1.0}));
}

TEST(Brent, BracketSuppliedWithValuesIsNotEvaluatedAgain)
{
    function_brent search(linear, 0.0, 1.0, 1e-12, 20);
    search.bracket_evaluates_itself = true;
    double x = 0.0;
    EXPECT_EQ(search.doit(&x, nullptr, nullptr), brent::root_found);
    EXPECT_NEAR(x, 0.3, 1e-12);
    ASSERT_FALSE(search.evaluated.empty());
    EXPECT_GT(search.evaluated.front(), 0.0);
    EXPECT_LT(search.evaluated.front(), 1.0);
}

TEST(Brent, FailedEvaluationEndsTheSearch)
{
    // Evaluations 0 and 1 set up the bracket; 2 is the first step.
    for (const int failing : {0, 1, 2, 3}) {
        function_brent search(cubic, 2.0, 3.0, 1e-14, 20);
        search.failing_evaluation = failing;
        int steps = -1;
        EXPECT_EQ(search.doit(nullptr, nullptr, &steps), brent::evaluation_failed) << failing;
        EXPECT_EQ(static_cast<int>(search.evaluated.size()), failing + 1) << failing;
        EXPECT_EQ(steps, failing < 2 ? 0 : failing - 2) << failing;
    }
}

// On [0, 1] with f = x - 0.3 the first step is a secant step to 0.3. If that
// evaluation switches the function, the end that still brackets the new root
// together with 0.3 is evaluated again and the search goes on to the new root.
TEST(Brent, ChangedFunctionRefreshesOneEnd)
{
    struct refresh_case {
        double new_root;
        double refreshed_end;
    };
    for (const refresh_case c : {refresh_case{0.6, 1.0}, refresh_case{0.1, 0.0}}) {
        const auto shifted = [root = c.new_root](double x) { return x - root; };
        function_brent stepper(linear, 0.0, 1.0, 1e-12, 20);
        stepper.switch_evaluation = 2;
        stepper.switched_function = shifted;
        EXPECT_EQ(stepper.first_step(nullptr, nullptr), brent_stepper::stepped_refreshed) << c.new_root;
        ASSERT_EQ(stepper.evaluated.size(), 4u) << c.new_root;
        EXPECT_NEAR(stepper.evaluated[2], 0.3, 1e-15) << c.new_root;
        EXPECT_EQ(stepper.evaluated[3], c.refreshed_end) << c.new_root;
        double low = -1.0;
        double high = -1.0;
        stepper.current_bound(&low, &high);
        EXPECT_LE(low, c.new_root);
        EXPECT_GE(high, c.new_root);

        function_brent search(linear, 0.0, 1.0, 1e-12, 20);
        search.switch_evaluation = 2;
        search.switched_function = shifted;
        double x = 0.0;
        EXPECT_EQ(search.doit(&x, nullptr, nullptr), brent::root_found) << c.new_root;
        EXPECT_NEAR(x, c.new_root, 1e-12) << c.new_root;
    }
}

TEST(Brent, CurrentBound)
{
    function_brent search(linear, 0.9, 0.2, 1e-12, 20);
    search.initialise();
    double low = -1.0;
    double high = -1.0;
    search.current_bound(&low, &high);
    EXPECT_EQ(low, 0.2);
    EXPECT_EQ(high, 0.9);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    function_brent broken(linear, nan, 1.0, 1e-12, 20);
    broken.initialise();
    low = -1.0;
    high = -1.0;
    broken.current_bound(&low, &high);
    EXPECT_EQ(low, -1.0);
    EXPECT_EQ(high, -1.0);
}

} // namespace
