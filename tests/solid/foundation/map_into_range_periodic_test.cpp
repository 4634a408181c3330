#include "solid/foundation/angle_helpers.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

TEST(map_into_range, shifts_by_whole_periods_into_half_open_range)
{
    struct row {
        double x, a, b, expected;
    };
    const row rows[] = {
        {-pi / 2, 0, 2 * pi, 3 * pi / 2}, {5 * pi, 0, 2 * pi, pi}, {2 * pi, 0, 2 * pi, 0}, {0, 0, 2 * pi, 0},
        {3 * pi / 2, -pi, pi, -pi / 2},   {7.5, 3, 1, 1.5},        {-2.5, 1, 3, 1.5},      {42.0, 2, 2, 42.0},
    };
    for (const row& r : rows)
        EXPECT_NEAR(KSV3_map_into_range(r.x, r.a, r.b), r.expected, 1e-12) << r.x << " in " << r.a << ", " << r.b;
    EXPECT_DOUBLE_EQ(KSV3_safe_acos(1.0 + 1e-15), 0.0);
    EXPECT_DOUBLE_EQ(KSV3_safe_acos(-2.0), pi);
}

} // namespace
