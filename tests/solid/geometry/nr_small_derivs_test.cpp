#include "solid/geometry/nr_data.h"
#include "solid/geometry/nr_small_derivs.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class function_data : public KSV3_nr1_data {
public:
    function_data(KSV3_g3_globals* g, std::function<double(double)> f, std::function<double(double)> df)
        : KSV3_nr1_data(g, nullptr), m_f(std::move(f)), m_df(std::move(df))
    {
        parameter.set_range(0.0, 10.0, false);
    }
    bool evaluate(double* f, double* df, double x) override
    {
        *f = m_f(x);
        *df = m_df(x);
        return true;
    }
    // A discontinuity at 7.05 when asked for.
    double step_factor(double x, double dx) const override
    {
        if (with_discontinuity && (x - 7.05) * (x + dx - 7.05) < 0.0)
            return (7.05 - x) / dx;
        return 2.0;
    }
    bool with_discontinuity = false;

private:
    std::function<double(double)> m_f, m_df;
};

struct nr_small_derivs_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
};

TEST_F(nr_small_derivs_test, march_outcomes)
{
    // f = (x - 5)^3 - 1: flat at 5, usable a little way off.
    function_data cubic(
        g, [](double x) { return (x - 5) * (x - 5) * (x - 5) - 1; }, [](double x) { return 3 * (x - 5) * (x - 5); });
    KSV3_nr1_small_derivs_in_single_parameter recovery(&cubic);
    double t = 0.0;
    int side = -1;
    // Upwards the Newton step from f(5) = -1 points up: found.
    EXPECT_TRUE(recovery.march(5.0, true, &t, &side));
    EXPECT_GT(t, 5.0);
    EXPECT_EQ(side, KSV3_DS_UPPER);
    // Downwards the first usable derivative points back up: fails.
    EXPECT_FALSE(recovery.march(5.0, false, &t, &side));
    // At the end it walks towards: fails at once.
    EXPECT_FALSE(recovery.march(10.0, true, &t, &side));
    // Only one march succeeds, so recovery reports it.
    EXPECT_TRUE(recovery.recover(5.0, &t, &side));
    EXPECT_GT(t, 5.0);

    // A constant residual is flat to the end: no discontinuity, no way out.
    function_data flat(
        g, [](double) { return 1.0; }, [](double) { return 0.0; });
    KSV3_nr1_small_derivs_in_single_parameter flat_recovery(&flat);
    EXPECT_FALSE(flat_recovery.march(3.0, true, &t, &side));
    EXPECT_FALSE(flat_recovery.recover(3.0, &t, &side));
}

TEST_F(nr_small_derivs_test, flat_until_a_discontinuity)
{
    // Flat below 7.05, a usable slope above it.
    function_data step(
        g, [](double x) { return x < 7.05 ? -1.0 : x - 8.0; }, [](double x) { return x < 7.05 ? 0.0 : 1.0; });
    step.with_discontinuity = true;
    step.parameter.side = KSV3_DS_LOWER;
    KSV3_nr1_small_derivs_in_single_parameter recovery(&step);
    double t = 0.0;
    int side = -1;
    EXPECT_TRUE(recovery.march(3.0, true, &t, &side));
    EXPECT_GE(t, 7.05);
    EXPECT_EQ(side, KSV3_DS_UPPER);
    // The march leaves the data on the side it started with.
    EXPECT_EQ(step.parameter.side, KSV3_DS_LOWER);
}

// f1 = (x - 1)^3 - 0.001, f2 = 0: flat in x at 1, and no derivatives in y.
class held_data : public KSV3_nr2_data {
public:
    explicit held_data(KSV3_g3_globals* g) : KSV3_nr2_data(g, nullptr)
    {
        parameter[0].set_range(-10, 10, false);
        parameter[1].set_range(-10, 10, false);
        parameter[1].side = KSV3_DS_LOWER;
    }
    bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double x, double) override
    {
        *f1 = (x - 1) * (x - 1) * (x - 1) - 0.001;
        *f2 = 0.0;
        *a = 3 * (x - 1) * (x - 1);
        *b = *c = *d = 0.0;
        return true;
    }
};

TEST_F(nr_small_derivs_test, two_equation_march_keeps_the_fixed_side)
{
    held_data data(g);
    KSV3_nr2_small_derivs_in_single_parameter recovery(&data, 1.0, 4.0);
    recovery.adapter()->free_first();
    double t = 0.0;
    int side = -1;
    EXPECT_TRUE(recovery.march(1.0, true, &t, &side));
    EXPECT_GT(t, 1.0);
    EXPECT_EQ(data.parameter[1].side, KSV3_DS_LOWER);
    // The second unknown has no usable derivative anywhere.
    KSV3_nr2_small_derivs_in_single_parameter second(&data, 1.0, 4.0);
    second.adapter()->free_second();
    EXPECT_FALSE(second.march(4.0, true, &t, &side));
}

} // namespace
