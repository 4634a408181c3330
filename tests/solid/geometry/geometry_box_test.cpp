#include "solid/geometry/geometry_box.h"

#include "solid/foundation/resolutions.h"
#include "solid/foundation/vec_3d.h"

#include <gtest/gtest.h>

namespace {

TEST(GeometryBox, ValidFromTwoPointsWithLargestExtent)
{
    const KSV3_resolutions resolutions;
    KSV3_geometry_box box(&resolutions, false);
    EXPECT_FALSE(box.valid());
    box.add(KSV3_vec_3d(1.0, -2.0, 3.0));
    EXPECT_FALSE(box.valid());
    box.add(KSV3_vec_3d(4.0, 5.0, 2.0));
    ASSERT_TRUE(box.valid());
    EXPECT_EQ(box.max_side(), 7.0); // y from -2 to 5
    box.reset();
    EXPECT_FALSE(box.valid());
}

TEST(GeometryBox, MergesBoxesAndLimitsToTheModelSize)
{
    const KSV3_resolutions resolutions; // model size 1000
    KSV3_geometry_box limited(&resolutions, true);
    limited.add(KSV3_vec_3d(0.0, 0.0, 0.0));
    limited.add(KSV3_vec_3d(2000.0, 0.0, 0.0)); // beyond the model size: ignored
    EXPECT_FALSE(limited.valid());
    limited.add(KSV3_vec_3d(0.0, 0.0, 10.0));
    EXPECT_EQ(limited.max_side(), 10.0);

    KSV3_geometry_box merged(&resolutions, true);
    merged.add(KSV3_geometry_box(&resolutions, false)); // empty: nothing
    EXPECT_FALSE(merged.valid());
    KSV3_geometry_box far(&resolutions, false);
    far.add(KSV3_vec_3d(-3000.0, 1.0, 1.0)); // merged boxes are not limited
    merged.add(far);
    merged.add(limited);
    ASSERT_TRUE(merged.valid());
    EXPECT_EQ(merged.max_side(), 3000.0);
}

} // namespace
