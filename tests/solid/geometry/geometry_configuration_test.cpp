#include "solid/geometry/geometry.h"

#include "geometry_host_fixture.h"

#include <cmath>

namespace {

struct configuration_fixture : test_support::geometry_host_fixture {};

TEST_F(configuration_fixture, SingleGeometries)
{
    double value = 0.0;
    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    EXPECT_TRUE(circle->single_s_index(&value, true));
    EXPECT_EQ(value, 2.0);
    KSV3_geometry curve(&globals, nullptr, KSV3_GT_SPLINE_CURVE, nullptr);
    EXPECT_TRUE(curve.single_s_index(&value, false));
    EXPECT_EQ(value, 2.0);
    EXPECT_FALSE(curve.single_s_index(&value, true));
    EXPECT_EQ(value, -3.0);
    auto set = on(host.add_set(), KSV3_GT_SET);
    EXPECT_FALSE(set->single_s_index(&value, false));
    EXPECT_EQ(value, -3.0);
}

// The model size is resabs / resnor = 1e-8 / 1e-11 = 1000.
TEST_F(configuration_fixture, Pairs)
{
    auto line = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto near = on(host.add_point({5, 1e-9, 0}), KSV3_GT_POINT);
    auto far = on(host.add_point({5, 500, 0}), KSV3_GT_POINT);
    auto close = on(host.add_point({5, 0.5, 0}), KSV3_GT_POINT);
    EXPECT_EQ(near->pair_s_index_value(*line), -3.0);
    EXPECT_EQ(far->pair_s_index_value(*line), 2.0);            // capped
    EXPECT_NEAR(line->pair_s_index_value(*close), 0.5, 1e-12); // 0.5 x 1000 / 1000
    EXPECT_EQ(near->pair_s_index_value(*far), -3.0);
    auto diagonal = on(host.add_cylinder({0, 0, 0}, {1, 1, 0}, 1), KSV3_GT_CYLINDER);
    EXPECT_NEAR(line->pair_s_index_value(*diagonal), std::sqrt(0.5), 1e-15);
    EXPECT_EQ(line->pair_s_index_value(*line), -3.0);
    auto along = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto tilted = on(host.add_plane({0, 0, 0}, {1, 0, 2}), KSV3_GT_PLANE);
    EXPECT_EQ(line->pair_s_index_value(*along), -3.0);
    EXPECT_NEAR(tilted->pair_s_index_value(*line), 1 / std::sqrt(5.0), 1e-15);
    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    EXPECT_EQ(circle->pair_s_index_value(*line), 0.0);
}

} // namespace
