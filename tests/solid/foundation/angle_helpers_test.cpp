#include "solid/foundation/angle_helpers.h"
#include "solid/foundation/numeric_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

TEST(AngleHelpers, MapsIntoHalfOpenRange)
{
    struct Case {
        double value, a, b, expected;
    };
    const Case cases[] = {
        {7.0, 0.0, two_pi, 7.0 - two_pi},
        {-0.5, 0.0, two_pi, two_pi - 0.5},
        {two_pi, 0.0, two_pi, 0.0},
        {7.0, two_pi, 0.0, 7.0 - two_pi}, // bounds in either order
        {-7.0, -1.0, 1.0, -1.0},          // -7 + 3 * 2
        {3.0, 1.0, 1.0, 3.0},             // empty range: unchanged
        {25.5, -10.0, 10.0, 5.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(KSV3_map_into_range(c.value, c.a, c.b), c.expected, 1e-12)
            << c.value << " into [" << c.a << ", " << c.b << ")";
}

TEST(AngleHelpers, HugeValuesStillLandInRange)
{
    for (const double value : {1e300, -1e300, 1e17}) {
        const double r = KSV3_map_into_range(value, 0.0, two_pi);
        EXPECT_GE(r, 0.0) << value;
        EXPECT_LT(r, two_pi) << value;
    }
}

TEST(AngleHelpers, SafeInverseTrigonometryClamps)
{
    EXPECT_EQ(KSV3_safe_acos(1.0000000001), 0.0);
    EXPECT_DOUBLE_EQ(KSV3_safe_acos(-3.0), std::numbers::pi);
    EXPECT_DOUBLE_EQ(KSV3_safe_asin(-1.5), -std::numbers::pi / 2.0);
    EXPECT_DOUBLE_EQ(KSV3_safe_asin(0.5), std::numbers::pi / 6.0);
}

TEST(AngleHelpers, FiniteDifferenceStepIsTwoToMinus26)
{
    EXPECT_EQ(KSV3_sqrt_machine_epsilon, std::ldexp(1.0, -26));
}

} // namespace
