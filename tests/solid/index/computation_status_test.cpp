#include "solid/index/computation_status.h"

#include <gtest/gtest.h>

namespace {

TEST(computation_status, failures_beat_successes_and_the_larger_magnitude_wins)
{
    const struct {
        std::int32_t a, b, joined;
    } rows[] = {
        {1, 2, 2},   {2, 1, 2},   {-4, 3, -4}, {3, -4, -4}, {-4, -7, -7}, {-7, -4, -7}, {0, 1, 1},   {1, 0, 1},
        {0, -6, -6}, {-6, 0, -6}, {3, 3, 3},   {-6, 6, -6}, {6, -6, -6},  {0, 0, 0},    {-3, 1, -3},
    };
    for (const auto& r : rows)
        EXPECT_EQ(KSV3_combine_status(r.a, r.b), r.joined) << r.a << " " << r.b;
}

} // namespace
