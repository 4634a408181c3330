#include "solid/index/geometry_type_from_g_type.h"

#include <gtest/gtest.h>

namespace {

TEST(GeometryTypeFromGType, EveryHostTypeMaps)
{
    struct pair {
        int host;
        int solver;
    };
    for (const pair& p : {pair{KSV3_POINT, 0}, pair{KSV3_LINE, 1}, pair{KSV3_CIRCLE, 2}, pair{KSV3_PLANE, 4},
                          pair{KSV3_CYLINDER, 5}, pair{KSV3_SPHERE, 6}, pair{KSV3_SWEEP_SURFACE, 12},
                          pair{KSV3_PARAMETRIC_SURFACE, 14}, pair{KSV3_PARAMETRIC_CURVE, 9},
                          pair{KSV3_SPLINE_CURVE, 10}, pair{KSV3_SET, 18}, pair{KSV3_TORUS, 7}, pair{KSV3_CONE, 8},
                          pair{KSV3_ELLIPSE, 3}, pair{KSV3_SPLINE_SURFACE, 15}, pair{KSV3_SPIN_SURFACE, 13},
                          pair{KSV3_LINEAR_PATTERN, 21}, pair{17, 31}, pair{KSV3_CIRCULAR_PATTERN, 22},
                          pair{KSV3_SWEEP_SPLINE_SURFACE, 16}, pair{KSV3_EQUAL_DISTANCE, 23},
                          pair{KSV3_SPIN_SPLINE_SURFACE, 17}, pair{22, 32}, pair{-1, 32}})
        EXPECT_EQ(KSV3_geometry_type_from_g_type(static_cast<KSV3_g_type>(p.host)), p.solver) << p.host;
}

} // namespace
