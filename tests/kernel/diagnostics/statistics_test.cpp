// The statistics accumulator: extremes, mean and deviation worked out by
// hand, and the two bin layouts of a histogram request.

#include "kernel/api/tpx_records.h"
#include "kernel/diagnostics/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(statistics, figures_of_the_samples)
{
    TPX_statistics empty;
    EXPECT_EQ(empty.samples(), 0);
    EXPECT_EQ(empty.minimum(), 0.0);
    EXPECT_EQ(empty.maximum(), 0.0);
    EXPECT_EQ(empty.standard_deviation(), 0.0);
    EXPECT_EQ(empty.bin_count(), 0);

    // 2, 4, 4, 4, 5, 5, 7, 9: mean 5, population deviation 2.
    TPX_statistics s;
    for (double v : {4.0, 2.0, 4.0, 9.0, 4.0, 5.0, 5.0, 7.0})
        s.add(v);
    EXPECT_EQ(s.samples(), 8);
    EXPECT_EQ(s.minimum(), 2.0);
    EXPECT_EQ(s.maximum(), 9.0);
    EXPECT_DOUBLE_EQ(s.mean(), 5.0);
    EXPECT_DOUBLE_EQ(s.standard_deviation(), 2.0);
    EXPECT_EQ(s.text().rfind("Samples: 8\n", 0), 0u);
}

TEST(statistics, histogram_layouts)
{
    struct case_t {
        TPX_DEB_STATISTICS_REQUEST request;
        std::vector<double> values;
        std::vector<int> bins;
        int outside;
    };
    const case_t cases[] = {
        // Equal widths of 0.25; the upper bound itself falls in the last bin.
        {{1, 0, 0.0, 1.0, 4.0}, {0.0, 0.1, 0.3, 0.6, 1.0, 1.5, -0.1}, {2, 1, 1, 1}, 2},
        // Equal ratios of 10 from 0.001 to 1.
        {{1, 1, 0.001, 1.0, 3.0}, {0.002, 0.05, 0.06, 0.5, 2.0, 0.0}, {1, 2, 1}, 2},
        // No histogram asked, or none that can be built.
        {{0, 0, 0.0, 1.0, 4.0}, {0.5}, {}, 0},
        {{1, 0, 1.0, 1.0, 4.0}, {0.5}, {}, 0},
        {{1, 1, 0.0, 1.0, 4.0}, {0.5}, {}, 0},
        {{1, 0, 0.0, 1.0, 0.0}, {0.5}, {}, 0},
    };
    for (const auto& c : cases) {
        TPX_statistics s(&c.request);
        for (double v : c.values)
            s.add(v);
        ASSERT_EQ(s.bin_count(), static_cast<int>(c.bins.size())) << c.request.layout;
        for (int i = 0; i < s.bin_count(); ++i)
            EXPECT_EQ(s.bin(i), c.bins[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(s.outside(), c.outside);
    }
    const TPX_DEB_STATISTICS_REQUEST ratio{1, 1, 0.001, 1.0, 3.0};
    TPX_statistics s(&ratio);
    EXPECT_NEAR(s.bound(1), 0.01, 1e-15);
    EXPECT_NEAR(s.bound(2), 0.1, 1e-15);
}

} // namespace
