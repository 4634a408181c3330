#pragma once
// Helpers shared by the tests of the solver-made geometry: coordinate checks,
// unit directions and a rigid move whose effect is known in closed form.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/transform_3d.h"

#include <gtest/gtest.h>

namespace test_support {

inline void expect_vec(const KSV3_vec_3d& v, double x, double y, double z, double tolerance = 1e-12)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

// The unit direction along (x, y, z).
inline KSV3_dir_3d dir(double x, double y, double z)
{
    const KSV3_vec_3d v(x, y, z);
    return KSV3_dir_3d(&v);
}

// A quarter turn about z followed by the shift (1, 2, 3):
// (x, y, z) goes to (1 - y, 2 + x, 3 + z).
inline KSV3_transform_3d quarter_turn_and_shift()
{
    const double rows[4][4] = {{0, -1, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}};
    KSV3_transform_3d t;
    t.set_transform(rows);
    return t;
}

} // namespace test_support
