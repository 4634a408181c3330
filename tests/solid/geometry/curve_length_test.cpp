#include "solid/geometry/i_geom_data.h"

#include "geometry_test_globals.h"
#include "solid/foundation/geo_3d.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/gl_integral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A curve given by its first derivative, with optional discontinuities.
class speed_cache : public KSV3_base_geom_data {
public:
    speed_cache(KSV3_geometry* g, std::function<KSV3_vec_3d(double)> derivative)
        : KSV3_base_geom_data(g, nullptr), m_derivative(std::move(derivative))
    {
    }
    void parametric_curve_evaluator(double t, KSV3_vec_3d*, KSV3_vec_3d* first, KSV3_vec_3d*, KSV3_vec_3d*,
                                    KSV3_discontinuity_side, bool) override
    {
        if (first != nullptr)
            *first = m_derivative(t);
    }
    KSV3_discontinuity_data* discons() const override { return m_discons.get(); }

    std::unique_ptr<KSV3_discontinuity_data> m_discons;

private:
    std::function<KSV3_vec_3d(double)> m_derivative;
};

// A parametric curve geometry measured through its own value, which reads
// the speed cache above.
struct speed_curve {
    speed_curve(KSV3_g3_globals* globals, std::function<KSV3_vec_3d(double)> derivative)
        : geometry(std::make_unique<KSV3_geometry>(globals, nullptr, KSV3_GT_PARAMETRIC_CURVE, nullptr))
    {
        auto owned = std::make_unique<speed_cache>(geometry.get(), std::move(derivative));
        cache = owned.get();
        geometry->set_cache(std::move(owned));
    }
    bool curve_length_calc(double accuracy, double t0, double t1, double* length, KSV3_curve_length_info* info)
    {
        return cache->curve_length_calc(accuracy, t0, t1, length, info);
    }

    std::unique_ptr<KSV3_geometry> geometry;
    speed_cache* cache;
};

double parabola_length(double t) // integral of sqrt(1 + 4 t^2)
{
    return 0.5 * t * std::sqrt(1 + 4 * t * t) + 0.25 * std::asinh(2 * t);
}

TEST(curve_length, CurveLengthIntegratesTheSpeed)
{
    test_support::geometry_globals globals;
    speed_curve helix(&globals, [](double t) { return KSV3_vec_3d(-2 * std::sin(t), 2 * std::cos(t), 0.5); });
    speed_curve parabola(&globals, [](double t) { return KSV3_vec_3d(1, 2 * t, 0); });
    // Unit speed along x below t = 1, speed 3 along y above it.
    speed_curve kinked(&globals, [](double t) { return t < 1 ? KSV3_vec_3d(1, 0, 0) : KSV3_vec_3d(0, 3, 0); });
    const double kink[] = {1.0};
    kinked.cache->m_discons = std::make_unique<KSV3_discontinuity_data>(kinked.geometry.get(), KSV3_PARAMETRIC_BOUNDED,
                                                                        1, kink, 2.0, 0.0, 1e-12);
    struct row {
        speed_curve* curve;
        double accuracy, t0, t1, expected;
    } rows[] = {
        {&helix, 1e-9, 0.0, 2 * M_PI, 2 * M_PI * std::sqrt(4.25)},
        {&parabola, 1e-9, -1.0, 2.0, parabola_length(2.0) - parabola_length(-1.0)},
        {&kinked, 1e-9, 0.0, 2.0, 1.0 + 3.0},
        {&kinked, 1e-9, 0.5, 1.5, 0.5 + 1.5},
        {&parabola, 1e-6, 1.0, 1.0 + 1e-9, 0.0}, // shorter than the accuracy
    };
    for (const row& r : rows) {
        double length = -1.0;
        ASSERT_TRUE(r.curve->curve_length_calc(r.accuracy, r.t0, r.t1, &length, nullptr));
        EXPECT_NEAR(length, r.expected, 1e-10 * std::max(1.0, r.expected)) << r.t0 << " " << r.t1;
    }
}

// Beyond t = 0.5 the curve cannot be evaluated (its speed is not a number).
TEST(curve_length, CurveLengthFailsWhereAPieceFails)
{
    test_support::geometry_globals globals;
    speed_curve cusp(&globals, [](double t) { return KSV3_vec_3d(std::sqrt(0.5 - t), 0, 0); });
    double length = -1.0;
    EXPECT_FALSE(cusp.curve_length_calc(1e-9, 0.0, 1.0, &length, nullptr));
    EXPECT_EQ(length, -1.0);
}

// An interval given the wrong way round, or empty, has no length to measure.
TEST(curve_length, CurveLengthOfAnEmptyOrReversedIntervalFails)
{
    test_support::geometry_globals globals;
    speed_curve line(&globals, [](double) { return KSV3_vec_3d(1, 0, 0); });
    for (const double t1 : {1.0, 0.5}) {
        double length = -1.0;
        EXPECT_FALSE(line.curve_length_calc(1e-9, 1.0, t1, &length, nullptr)) << t1;
        EXPECT_EQ(length, 0.0);
    }
}

// Discontinuities closer together than the accuracy: each short span joins
// the next, so the whole unit-speed curve is measured, none of it dropped.
TEST(curve_length, ShortSpansJoinTheNextSpan)
{
    test_support::geometry_globals globals;
    speed_curve line(&globals, [](double t) { return KSV3_vec_3d(std::cos(t), std::sin(t), 0); });
    std::vector<double> close;
    for (int i = 1; i < 1000; ++i)
        close.push_back(0.0009 * i);
    line.cache->m_discons = std::make_unique<KSV3_discontinuity_data>(
        line.geometry.get(), KSV3_PARAMETRIC_BOUNDED, static_cast<int>(close.size()), close.data(), 1.0, 0.0, 1e-12);
    double length = -1.0;
    ASSERT_TRUE(line.curve_length_calc(1e-3, 0.0, 1.0, &length, nullptr));
    EXPECT_NEAR(length, 1.0, 1e-12);
}

// Without discontinuities the accepted pieces are recorded and tile the interval.
TEST(curve_length, WholeIntervalRecordsItsPieces)
{
    test_support::geometry_globals globals;
    speed_curve parabola(&globals, [](double t) { return KSV3_vec_3d(1, 2 * t, 0); });
    KSV3_curve_length_info info;
    double length = -1.0;
    ASSERT_TRUE(parabola.curve_length_calc(1e-9, -1.0, 2.0, &length, &info));
    EXPECT_NEAR(length, parabola_length(2.0) - parabola_length(-1.0), 1e-10);
    ASSERT_FALSE(info.segments().empty());
    EXPECT_EQ(info.segments().front().first, -1.0);
    EXPECT_EQ(info.segments().back().second, 2.0);
    for (std::size_t i = 1; i < info.segments().size(); ++i)
        EXPECT_EQ(info.segments()[i].first, info.segments()[i - 1].second);
}

} // namespace
