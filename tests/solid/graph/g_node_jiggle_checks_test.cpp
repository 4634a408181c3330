#include "g_node_test_fixture.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/jiggle_iterator.h"

#include <cmath>

namespace {

using fixture = graph_test::g_node_fixture;

TEST(bounded_angle_jiggle, ChangedOrUnboundedStatesCountAsJiggled)
{
    const std::int32_t at_upper[] = {1, 0};
    const std::int32_t moved_off[] = {0, 0};
    const std::int32_t at_lower[] = {-1, 0};
    const std::int32_t none[] = {0, 0};
    EXPECT_TRUE(KSV3_g_node::bounded_jiggled(0, nullptr, nullptr));
    EXPECT_TRUE(KSV3_g_node::bounded_jiggled(2, at_upper, moved_off));
    EXPECT_TRUE(KSV3_g_node::bounded_jiggled(2, at_upper, at_lower));
    EXPECT_TRUE(KSV3_g_node::bounded_jiggled(2, none, none));
    EXPECT_FALSE(KSV3_g_node::bounded_jiggled(2, at_upper, at_upper));
    EXPECT_FALSE(KSV3_g_node::bounded_jiggled(2, at_lower, at_lower));
}

TEST_F(fixture, LastJiggleShiftDirectionFollowsTheStoredFactor)
{
    KSV3_g_node& line = node(KSV3_GT_LINE);
    KSV3_jiggle_iterator jiggler;
    for (int step = 0; step < 3; ++step) {
        ++jiggler;
        line.set_jiggle_factor(jiggler);
        // The shift of scale n is along (1.23456789 a, 1.87654321 (1 - a/2),
        // 1.29384756 (1.5 - a)) with a = n + 1 and n = (factor + 10) / 10.
        const double a = (jiggler.factor() + 10) / 10.0 + 1.0;
        const KSV3_vec_3d shift(1.23456789 * a, 1.87654321 * (1 - 0.5 * a), 1.29384756 * (1.5 - a));
        const KSV3_vec_3d expected = shift / length(shift);
        const KSV3_vec_3d got = line.last_jiggle_translation_dir().vec_3d();
        EXPECT_NEAR(got.x, expected.x, 1e-12) << step;
        EXPECT_NEAR(got.y, expected.y, 1e-12) << step;
        EXPECT_NEAR(got.z, expected.z, 1e-12) << step;
    }
}

} // namespace
