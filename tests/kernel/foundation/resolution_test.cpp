#include "kernel/foundation/resolution.h"
#include "kernel/foundation/vec2.h"
#include "kernel/foundation/vec3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(Resolution, DefaultsAsPrinted)
{
    const QV_resolution res;
    testing::internal::CaptureStdout();
    res.print_all_members();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "RESOLUTION MEMBERS:\n"
                       "global resabs:\t\t\t1.000000e-06\n"
                       "resabs:\t\t\t\t1.000000e-06\n"
                       "resnor:\t\t\t\t1.000000e-09\n"
                       "finfinity:\t\t\t\t1.000000e+06\n"
                       "global silres:\t\t\t1.000000e-09\n"
                       "silres:\t\t\t\t1.000000e-09\n"
                       "resabs squared:\t\t1.000000e-12\n"
                       "resnor squared:\t\t1.000000e-18\n"
                       "cos resnor:\t\t\t1.000000e+00\n"
                       "sin resnor:\t\t\t1.000000e-09\n"
                       "tan resnor:\t\t\t1.000000e-09\n"
                       "smallest_delta:\t\t1.000000e-15\n"
                       "linear accuracy:\t\t1.000000e-15\n"
                       "old resabs:\t\t\t1.000000e-06\n"
                       "old resnor:\t\t\t1.000000e-09\n"
                       "old silres:\t\t\t1.000000e-09\n"
                       "local mode:\t\t\t0\n");
    EXPECT_DOUBLE_EQ(res.ressize(), 1000.0);
    EXPECT_DOUBLE_EQ(res.rescurvature(), 1e-9 * 0.001 / 1e-6);
    EXPECT_DOUBLE_EQ(res.res_svec_cvec(), 1e-4);
    EXPECT_EQ(res.resabs_confactor(), 1e-7);
    EXPECT_EQ(res.min_resabs(), 1e-6);
}

TEST(Resolution, InfinityRule)
{
    struct Case {
        double linear, angle, infinity;
    };
    // q = 100 resabs / resnor, but never below 1e6 - resabs.
    const Case cases[] = {{1e-6, 1e-9, 1e6}, {1e-3, 1e-6, 1e6}, {1.0, 1e-5, 1e7}, {1e-5, 1e-9, 1e6}};
    for (const Case& c : cases) {
        QV_resolution res;
        res.reset_to(c.linear, c.angle);
        EXPECT_DOUBLE_EQ(res.infinity(), c.infinity) << c.linear << " " << c.angle;
    }
}

TEST(Resolution, SilresFollowsResnorButIsClampedWhenSet)
{
    QV_resolution res;
    res.resnor(0.5);
    EXPECT_EQ(res.surface_normal_res(), 0.5);
    EXPECT_DOUBLE_EQ(res.cos_resnor(), std::cos(0.5));
    res.surface_normal_res(0.5);
    EXPECT_EQ(res.surface_normal_res(), 0.01);
    res.global_surface_normal_res(0.002);
    EXPECT_EQ(res.global_surface_normal_res(), 0.002);
    QV_resolution coarse;
    coarse.reset_to(1e-3, 0.5);
    EXPECT_EQ(coarse.global_surface_normal_res(), 0.5); // unclamped
    EXPECT_EQ(coarse.surface_normal_res(), 0.01);
}

TEST(Resolution, UpdateAndResetScaleAllThree)
{
    QV_resolution res;
    res.update(2e-6);
    EXPECT_EQ(res.resabs(), 2e-6);
    EXPECT_DOUBLE_EQ(res.resnor(), 2e-9);
    EXPECT_DOUBLE_EQ(res.surface_normal_res(), 2e-9);
    EXPECT_DOUBLE_EQ(res.ressize(), 1000.0);
    EXPECT_TRUE(res.local_mode());
    res.reset();
    EXPECT_EQ(res.resabs(), 1e-6);
    EXPECT_EQ(res.resnor(), 1e-9);
    EXPECT_EQ(res.surface_normal_res(), 1e-9);
    EXPECT_FALSE(res.local_mode());
    res.resabs(0.5e-6); // a smaller local resabs is not local mode
    EXPECT_FALSE(res.local_mode());
    res.global_resabs(3e-6);
    EXPECT_EQ(res.resabs(), 3e-6);
    EXPECT_DOUBLE_EQ(res.resabs_squared(), 9e-12);
    EXPECT_EQ(res.resabs_confactor(), 1e-7);
    res.global_resabs(1e-7);
    EXPECT_DOUBLE_EQ(res.resabs_confactor(), 1e-8);
    res.set_measured_size(2000.0);
    EXPECT_DOUBLE_EQ(res.linear_accuracy(), 2e-12);
}

TEST(Resolution, StrictTests)
{
    const QV_resolution res;
    EXPECT_FALSE(res.zero_length(1e-6));
    EXPECT_FALSE(res.not_zero_length(1e-6));
    EXPECT_TRUE(res.zero_length(-0.9e-6));
    EXPECT_TRUE(res.not_zero_length(-1.1e-6));
    EXPECT_FALSE(res.zero_angle(1e-9));
    EXPECT_FALSE(res.not_zero_angle(1e-9));
    EXPECT_TRUE(res.zero_length(QV_vec3(0.5e-6, 0.5e-6, 0.5e-6))); // |v|^2 = 0.75e-12
    EXPECT_FALSE(res.coincident(QV_vec3(0, 0, 0), QV_vec3(0, 1e-6, 0)));
    EXPECT_TRUE(res.coincident(QV_vec3(1, 1, 1), QV_vec3(1, 1 + 0.9e-6, 1)));
    const QV_vec3 x(1, 0, 0);
    const QV_vec3 nearly_x(1, 0.5e-9, 0);
    const QV_vec3 tilted(1, 5e-9, 0);
    EXPECT_TRUE(res.parallel(x, nearly_x));
    EXPECT_FALSE(res.parallel(x, tilted));
    EXPECT_TRUE(res.roughly_parallel(x, tilted));
    const QV_vec3 y(0.5e-9, 1, 0);
    EXPECT_TRUE(res.perpendicular(x, y));
    EXPECT_FALSE(res.not_perpendicular(x, y));
    EXPECT_FALSE(res.perpendicular(x, QV_vec3(5e-9, 1, 0)));
    EXPECT_TRUE(res.roughly_perpendicular(x, QV_vec3(5e-9, 1, 0)));
    EXPECT_TRUE(res.unit_vector(QV_vec3(0, 0, 1 + 0.5e-6)));
    EXPECT_FALSE(res.unit_vector(QV_vec3(0, 0, 1 + 2e-6)));
    EXPECT_TRUE(res.unit_vector(QV_vec2(0.6, 0.8)));
    EXPECT_EQ(res.length_sign(1e-6), 0);
    EXPECT_EQ(res.length_sign(2e-6), 1);
    EXPECT_EQ(res.angle_sign(-2e-9), -1);
    EXPECT_EQ(res.small_angle(true), 1e-15);
    EXPECT_EQ(res.small_angle(false), 1e-9);
}

} // namespace
