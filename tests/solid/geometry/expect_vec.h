#pragma once
// Coordinate-wise comparison of a computed vector with the expected one.

#include "solid/foundation/vec_3d.h"

#include <gtest/gtest.h>

namespace test_support {

inline void expect_vec(const KSV3_vec_3d& actual, const KSV3_vec_3d& expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace test_support
