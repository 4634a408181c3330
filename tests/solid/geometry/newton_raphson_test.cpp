#include "solid/geometry/newton_raphson.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// One unknown with the residual and derivative given as functions.
class function_data : public KSV3_nr1_data {
public:
    function_data(KSV3_g3_globals* g, KSV3_nr_info* info, std::function<double(double)> f,
                  std::function<double(double)> df)
        : KSV3_nr1_data(g, info), m_f(std::move(f)), m_df(std::move(df))
    {
    }
    bool evaluate(double* f, double* df, double x) override
    {
        ++evaluations;
        *f = m_f(x);
        *df = m_df(x);
        return true;
    }
    int evaluations = 0;

private:
    std::function<double(double)> m_f, m_df;
};

struct newton_raphson_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    KSV3_nr_info info;
};

TEST_F(newton_raphson_test, one_unknown)
{
    struct row {
        const char* name;
        std::function<double(double)> f, df;
        double lo, hi;
        bool periodic;
        double start;
        bool result;
        int status;
        double expected;
    };
    const row rows[] = {
        {"square root of 2", [](double x) { return x * x - 2; }, [](double x) { return 2 * x; }, 0, 10, false, 1, true,
         1, std::sqrt(2.0)},
        {"sine, periodic", [](double x) { return std::sin(x); }, [](double x) { return std::cos(x); }, 0, 2 * pi, true,
         2.5, true, 1, pi},
        {"arc tangent overshoots", [](double x) { return std::atan(x); }, [](double x) { return 1 / (1 + x * x); }, -10,
         10, false, 1.5, true, 1, 0.0},
        // f' = 0 at the start: the recovery marches up to a usable derivative.
        {"flat start", [](double x) { return x * x * x - 1; }, [](double x) { return 3 * x * x; }, -5, 5, false, 0.0,
         true, 1, 1.0},
        // The root -5 lies below the range: clamped to 0 twice.
        {"root beyond the range", [](double x) { return x + 5; }, [](double) { return 1.0; }, 0, 10, false, 1.0, false,
         4, 0.0},
        {"constant", [](double) { return 1.0; }, [](double) { return 0.0; }, 0, 10, false, 3.0, false, 9, 3.0},
    };
    for (const row& r : rows) {
        info = KSV3_nr_info();
        info.report_bound_stop = true;
        function_data data(g, &info, r.f, r.df);
        data.parameter.set_range(r.lo, r.hi, r.periodic);
        double x = -99;
        EXPECT_EQ(KSV3_newton_raphson(&x, &data, r.start), r.result) << r.name;
        EXPECT_EQ(info.status, r.status) << r.name;
        EXPECT_NEAR(x, r.expected, 1e-12) << r.name;
    }
    // A converged start is returned at once.
    function_data at_root(
        g, &info, [](double x) { return x - 2; }, [](double) { return 1.0; });
    at_root.parameter.set_range(0, 10, false);
    double x = 0;
    EXPECT_TRUE(KSV3_newton_raphson(&x, &at_root, 2.0));
    EXPECT_EQ(at_root.evaluations, 1);
    EXPECT_EQ(x, 2.0);
    // Stops at a bound are reported: the output is moved to the bound.
    info = KSV3_nr_info();
    info.report_bound_stop = true;
    function_data beyond(
        g, &info, [](double x) { return x - 20; }, [](double) { return 1.0; });
    beyond.parameter.set_range(0, 10, false);
    EXPECT_FALSE(KSV3_newton_raphson(&x, &beyond, 1.0));
    EXPECT_EQ(info.status, 5);
    EXPECT_EQ(x, 10.0);
    EXPECT_TRUE(beyond.stopped_at_bound());
}

TEST_F(newton_raphson_test, one_unknown_failed_evaluation_and_acceptable_start)
{
    struct failing : KSV3_nr1_data {
        using KSV3_nr1_data::KSV3_nr1_data;
        bool evaluate(double*, double*, double) override { return false; }
    } broken(g, &info);
    double x = 7;
    EXPECT_FALSE(KSV3_newton_raphson(&x, &broken, 1.0));
    EXPECT_EQ(info.status, 12);
    EXPECT_EQ(x, 7.0);

    // Never converges, but the start is acceptable: it comes back.
    struct accept_start : function_data {
        using function_data::function_data;
        bool acceptable_at(double x) const override { return x == 3.0; }
    } flat(
        g, &info, [](double) { return 1.0; }, [](double) { return 0.0; });
    flat.parameter.set_range(0, 10, false);
    EXPECT_TRUE(KSV3_newton_raphson(&x, &flat, 3.0));
    EXPECT_EQ(info.status, 3); // the final point is the start, and acceptable
    EXPECT_EQ(x, 3.0);
}

TEST_F(newton_raphson_test, one_equation_in_two_unknowns)
{
    // f = x^2 + y^2 - 1: the minimum-norm steps go to the unit circle.
    struct circle : KSV3_nr1x2_data {
        using KSV3_nr1x2_data::KSV3_nr1x2_data;
        bool evaluate(double* f, double* a, double* b, double x, double y) override
        {
            *f = x * x + y * y - 1;
            *a = 2 * x;
            *b = 2 * y;
            return true;
        }
    } data(g, &info);
    data.parameter[0].set_range(-10, 10, false);
    data.parameter[1].set_range(-10, 10, false);
    double x = 0, y = 0;
    EXPECT_TRUE(KSV3_newton_raphson(&x, &y, &data, 2.0, 0.5));
    EXPECT_EQ(info.status, 1);
    EXPECT_NEAR(x * x + y * y, 1.0, 1e-15);
    EXPECT_NEAR(y / x, 0.25, 1e-12); // along the gradient from (2, 0.5)
    // A zero gradient stops at once.
    EXPECT_FALSE(KSV3_newton_raphson(&x, &y, &data, 0.0, 0.0));
    EXPECT_EQ(info.status, 7);
}

// f1 = x^2 + y^2 - 4, f2 = y - k x (k = 1 unless set), or with a flat second
// unknown when flat is set: f1 = x - 1, f2 = 0.
class two_equations : public KSV3_nr2_data {
public:
    using KSV3_nr2_data::KSV3_nr2_data;
    bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double x, double y) override
    {
        if (flat) {
            *f1 = x - 1;
            *f2 = 0;
            *a = 1;
            *b = *c = *d = 0;
            return true;
        }
        *f1 = x * x + y * y - 4;
        *f2 = y - x;
        *a = 2 * x;
        *b = 2 * y;
        *c = -1;
        *d = 1;
        return true;
    }
    bool flat = false;
};

TEST_F(newton_raphson_test, two_equations_in_two_unknowns)
{
    two_equations data(g, &info);
    data.parameter[0].set_range(-10, 10, false);
    data.parameter[1].set_range(-10, 10, false);
    double x = 0, y = 0;
    int level = 5;
    EXPECT_TRUE(KSV3_newton_raphson(&x, &y, &data, 1.0, 0.5, KSV3_current_accuracy(&level)));
    EXPECT_EQ(info.status, 1);
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-14);
    EXPECT_NEAR(y, std::sqrt(2.0), 1e-14);
    EXPECT_EQ(level, 4);
    // A singular Jacobian in which only x has usable derivatives moves x alone.
    data.flat = true;
    EXPECT_TRUE(KSV3_newton_raphson(&x, &y, &data, 4.0, 0.5, KSV3_current_accuracy()));
    EXPECT_EQ(info.status, 1);
    EXPECT_NEAR(x, 1.0, 1e-15);
    EXPECT_EQ(y, 0.5);
}

// r = (x - 1, y - 2, z^2 - 4) for three unknowns; a fourth adds w - 7.
template <class Data, int N> class square : public Data {
public:
    using Data::Data;
    bool evaluate(typename Data::vector& r, typename Data::matrix& j, const typename Data::vector& x) override
    {
        for (int i = 0; i < N; ++i)
            for (int k = 0; k < N; ++k)
                j(i, k) = 0.0;
        r[0] = x[0] - shift;
        r[1] = x[1] - 2;
        r[2] = x[2] * x[2] - 4;
        j(0, 0) = 1;
        j(1, 1) = 1;
        j(2, 2) = 2 * x[2];
        if (N == 4) {
            r[3] = x[3] - 7;
            j(3, 3) = 1;
        }
        return true;
    }
    double shift = 1.0;
};

TEST_F(newton_raphson_test, three_and_four_unknowns)
{
    square<KSV3_nr3_data, 3> three(g, &info);
    for (KSV3_nr_parameter& p : three.parameter)
        p.set_range(-10, 10, false);
    KSV3_nr3_data::vector start(3), x(3);
    start[0] = 0;
    start[1] = 0;
    start[2] = 1;
    EXPECT_TRUE(KSV3_newton_raphson(g, x, &three, start));
    EXPECT_NEAR(x[0], 1.0, 1e-15);
    EXPECT_NEAR(x[1], 2.0, 1e-15);
    EXPECT_NEAR(x[2], 2.0, 1e-15);

    square<KSV3_nr4_data, 4> four(g, &info);
    for (KSV3_nr_parameter& p : four.parameter)
        p.set_range(-10, 10, false);
    KSV3_nr4_data::vector start4(4), x4(4);
    start4[2] = 1;
    EXPECT_TRUE(KSV3_newton_raphson(x4, &four, start4));
    EXPECT_NEAR(x4[2], 2.0, 1e-15);
    EXPECT_NEAR(x4[3], 7.0, 1e-15);

    // The first root lies below the first unknown's range [0, 10]: clamped
    // there twice.
    info = KSV3_nr_info();
    three.shift = -5.0;
    three.parameter[0].set_range(0, 10, false);
    start[0] = 1;
    EXPECT_FALSE(KSV3_newton_raphson(g, x, &three, start));
    EXPECT_EQ(info.status, 4);
    EXPECT_EQ(x[0], 0.0);
}

TEST_F(newton_raphson_test, data_manager_owns_one_data_object)
{
    KSV3_nr_data_manager manager;
    EXPECT_EQ(manager.data(), nullptr);
    auto* data = new KSV3_nr1_data(g, &info);
    manager.set_data(data); // deleted with the manager
    EXPECT_EQ(manager.data(), data);
    // Base answers of a data object.
    EXPECT_TRUE(data->converged(0.5e-15));
    EXPECT_FALSE(data->converged(2e-15));
    EXPECT_EQ(data->step_factor(0.0, 1.0), 2.0);
    EXPECT_TRUE(data->derivative_too_small(1.0, 1e-16));
    EXPECT_TRUE(data->derivative_too_small(1e12, 1.0)); // step longer than the range
    EXPECT_FALSE(data->derivative_too_small(1.0, 1.0));
    // The one-unknown data keeps one saved side at a time.
    data->parameter.side = KSV3_DS_LOWER;
    data->save_side();
    data->parameter.side = KSV3_DS_UPPER;
    data->save_side();
    data->restore_side();
    EXPECT_EQ(data->parameter.side, KSV3_DS_LOWER);
}

} // namespace
