#include "solid/geometry/dir_3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Dir3d, DefaultsAndConstants)
{
    const KSV3_dir_3d d;
    EXPECT_TRUE(std::isnan(d.x()));
    EXPECT_EQ(d.par_class(), -1);
    EXPECT_EQ(d.dir_class(), -1);
    EXPECT_FALSE(d.defined());
    EXPECT_EQ(x_dir().x(), 1.0);
    EXPECT_EQ(y_dir().y(), 1.0);
    EXPECT_EQ(z_dir().z(), 1.0);
    EXPECT_EQ(z_dir().x(), 0.0);
    const KSV3_dir_3d classed(z_dir(), 4, 9);
    EXPECT_TRUE(classed.defined());
    const KSV3_dir_3d down = -classed;
    EXPECT_EQ(down.z(), -1.0);
    EXPECT_EQ(down.par_class(), 4);
    EXPECT_EQ(down.dir_class(), 9);
}

TEST(Dir3d, ClassKeepingCopy)
{
    KSV3_dir_3d target(x_dir(), 4, 9);
    target = KSV3_dir_3d(y_dir(), -1, 2);
    EXPECT_EQ(target.y(), 1.0);
    EXPECT_EQ(target.par_class(), 4); // the source has none: kept
    EXPECT_EQ(target.dir_class(), 2);
    target = KSV3_dir_3d(z_dir(), 6, -1);
    EXPECT_EQ(target.par_class(), 6);
    EXPECT_EQ(target.dir_class(), -1);
}

TEST(Dir3d, NormalisationOfVectors)
{
    KSV3_dir_3d d(x_dir(), 3, 3);
    EXPECT_DOUBLE_EQ(normal(KSV3_vec_3d(3, 4, 0), &d), 5.0);
    EXPECT_DOUBLE_EQ(d.x(), 0.6);
    EXPECT_DOUBLE_EQ(d.y(), 0.8);
    EXPECT_EQ(d.par_class(), 3);
    EXPECT_DOUBLE_EQ(normal(KSV3_vec_3d(0, 0, -2), nullptr), 2.0);
    // The zero vector gives z with no direction class, keeping the parallel class.
    EXPECT_EQ(normal(KSV3_vec_3d(0, 0, 0), &d), 0.0);
    EXPECT_EQ(d.x(), 0.0);
    EXPECT_EQ(d.z(), 1.0);
    EXPECT_EQ(d.par_class(), 3);
    EXPECT_EQ(d.dir_class(), -1);
    const KSV3_dir_3d fresh = normal(nullptr, KSV3_vec_3d(0, -5, 0));
    EXPECT_EQ(fresh.y(), -1.0);
    EXPECT_EQ(fresh.par_class(), -1);
}

} // namespace
