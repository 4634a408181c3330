// Where the resolution search finds room for a resolution among measured values.
#include "solid/resolve/resolution_search.h"

#include <gtest/gtest.h>

using gaps = KSV3_resolution_search::gap_list;

TEST(resolution_search, GapsOpenAtRatiosAbove500FromTheLargestDown)
{
    struct row {
        const char* what;
        std::vector<double> values;
        double floor;
        gaps expected;
    };
    const row rows[] = {
        {"two gaps, smallest first", {1e-4, 1.0, 1e-9}, 0.0, {{1e-9, 1e-4}, {1e-4, 1.0}}},
        {"ratios of 100 give none", {1.0, 1e-2, 1e-4}, 0.0, {}},
        {"a ratio of exactly 500 gives none", {500.0, 1.0}, 0.0, {}},
        {"zero opens a gap", {1e-3, 0.0}, 0.0, {{0.0, 1e-3}}},
        {"equal zeros open none", {0.0, 0.0}, 0.0, {}},
        {"the walk ends after the first value below the floor", {1.0, 1e-4, 1e-9, 1e-15}, 1e-6,
         {{1e-9, 1e-4}, {1e-4, 1.0}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(KSV3_resolution_search::find_gaps(r.values, r.floor), r.expected);
    }
}

// Gaps (1e-9, 1e-4) and (1e-4, 1): a resolution keeps a factor 10 from each side.
TEST(resolution_search, PlacingUpTakesTheFirstGapThatFits)
{
    const gaps two = {{1e-9, 1e-4}, {1e-4, 1.0}};
    struct row {
        const char* what;
        double x, maximum;
        bool placed;
        double candidate;
    };
    const row rows[] = {
        {"inside the first gap stays", 1e-6, 1.0, true, 1e-6},
        {"low in the first gap rises to its floor", 5e-9, 1.0, true, 1e-8},
        {"below every gap rises to the first floor", 1e-12, 1.0, true, 1e-8},
        {"between the gaps rises to the second floor", 5e-5, 1.0, true, 1e-3},
        {"above every gap fails at the last ceiling", 0.5, 1.0, false, 0.1},
        {"a floor above the maximum fails", 5e-5, 1e-4, false, 5e-5},
        {"the start is lowered to the maximum", 0.5, 0.05, true, 0.05},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        double candidate = -1.0;
        EXPECT_EQ(KSV3_resolution_search::place_up(two, r.x, r.maximum, &candidate), r.placed);
        EXPECT_DOUBLE_EQ(candidate, r.candidate);
    }
}

TEST(resolution_search, PlacingDownTakesTheFirstGapFromTheTop)
{
    const gaps two = {{1e-9, 1e-4}, {1e-4, 1.0}};
    struct row {
        const char* what;
        double x;
        bool placed;
        double candidate;
    };
    const row rows[] = {
        {"inside the top gap stays", 0.05, true, 0.05},
        {"high in the top gap drops below its ceiling", 0.5, true, 0.1},
        {"above every gap drops below the top ceiling", 5.0, true, 0.1},
        {"just above the lower gap drops into it", 5e-4, true, 1e-5},
        {"below every gap fails at the lowest floor", 5e-9, false, 1e-8},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        double candidate = -1.0;
        EXPECT_EQ(KSV3_resolution_search::place_down(two, r.x, &candidate), r.placed);
        EXPECT_DOUBLE_EQ(candidate, r.candidate);
    }
    double candidate = -1.0;
    EXPECT_FALSE(KSV3_resolution_search::place_down({}, 1e-3, &candidate));
}
