#include "flat/utility/rxs_resolution.h"
#include "flat/utility/rxs_vec2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Resolution, DerivedValues)
{
    const RXS_resolution r(1e-6, 1e-9);
    EXPECT_DOUBLE_EQ(r.resabs_squared(), 1e-12);
    EXPECT_DOUBLE_EQ(r.resabs_cucuconfactor(), 1e-12);
    EXPECT_DOUBLE_EQ(r.resnor_squared(), 1e-18);
    EXPECT_DOUBLE_EQ(r.min_resabs(), 1e-6);
    EXPECT_DOUBLE_EQ(r.respar(), 1e-6);
    EXPECT_DOUBLE_EQ(r.tangent_length_res(), 1e-6);
    EXPECT_DOUBLE_EQ(r.ressize(), 1000.0);
    EXPECT_DOUBLE_EQ(r.rescurvature(), 1e-6);
    EXPECT_DOUBLE_EQ(r.resabs_confactor(), 1e-7);
    EXPECT_DOUBLE_EQ(r.res_svec_cvec(), 1e-4);
    EXPECT_EQ(r.resmachine(), 1e-16);

    const RXS_resolution fine(5e-7, 1e-9);
    EXPECT_DOUBLE_EQ(fine.min_resabs(), 5e-7);
    EXPECT_DOUBLE_EQ(fine.resabs_confactor(), 5e-8);
    const RXS_resolution coarse(1e-3, 1e-6);
    EXPECT_DOUBLE_EQ(coarse.min_resabs(), 1e-6);
}

TEST(Resolution, SettersKeepSquaresInStep)
{
    RXS_resolution r(1e-6, 1e-9);
    r.set_resabs(2e-6);
    r.set_resnor(3e-3);
    EXPECT_DOUBLE_EQ(r.resabs_squared(), 4e-12);
    EXPECT_DOUBLE_EQ(r.resnor_squared(), 9e-6);
}

TEST(Resolution, MachineResolutionByTrial)
{
    // 0.1^16 by the power function, within rounding of 1e-16.
    EXPECT_NEAR(RXS_resolution::calculate_RXS_RES_MACHINE(), 1e-16, 1e-30);
}

TEST(Resolution, ToleranceTestsAreStrict)
{
    const double resabs = 0.5; // a power of two, so the boundary is exact
    const RXS_resolution r(resabs, 1e-3);
    const RXS_vec2 origin(0.0, 0.0);
    EXPECT_FALSE(r.coincident(origin, RXS_vec2(resabs, 0.0), false));
    EXPECT_TRUE(r.coincident(origin, RXS_vec2(0.4999, 0.0), false));
    EXPECT_FALSE(r.coincident(origin, RXS_vec2(1e-15, 0.0), true));
    EXPECT_TRUE(r.coincident(origin, RXS_vec2(1e-17, 0.0), true));
    EXPECT_TRUE(r.zero_length(origin, false));
    EXPECT_TRUE(r.zero_length(origin, true));
    EXPECT_FALSE(r.zero_length(resabs, false));
    EXPECT_TRUE(r.zero_length(-0.25, false));
    EXPECT_FALSE(r.zero_length(-0.25, true));
    EXPECT_FALSE(r.zero_angle(1e-3, false));
    EXPECT_TRUE(r.zero_angle(0.9e-3, false));

    EXPECT_EQ(r.length_sign(resabs), 0);
    EXPECT_EQ(r.length_sign(2 * resabs), 1);
    EXPECT_EQ(r.length_sign(-2 * resabs), -1);
    EXPECT_EQ(r.angle_sign(1e-3), 0);
    EXPECT_EQ(r.angle_sign(-2e-3), -1);
}

TEST(Resolution, ParallelUsesSquaredAngularResolution)
{
    const RXS_resolution r(1e-6, 1e-3);
    const RXS_vec2 x(1.0, 0.0);
    struct row {
        double sin_a;
        bool parallel;
        bool perpendicular;
    };
    // parallel: |sin a| < resnor^2 = 1e-6; perpendicular: |sin a| < resnor = 1e-3.
    const row rows[] = {{5e-7, true, true}, {2e-6, false, true}, {5e-4, false, true}, {2e-3, false, false}};
    for (const row& c : rows) {
        const double cos_a = std::sqrt(1.0 - c.sin_a * c.sin_a);
        EXPECT_EQ(r.parallel(x, RXS_vec2(cos_a, c.sin_a), false), c.parallel) << c.sin_a;
        EXPECT_EQ(r.perpendicular(x, RXS_vec2(c.sin_a, cos_a), false), c.perpendicular) << c.sin_a;
    }
    EXPECT_FALSE(r.parallel(x, RXS_vec2(1.0, 1e-15), true));
    EXPECT_TRUE(r.parallel(x, RXS_vec2(1.0, 1e-17), true));
}

} // namespace
