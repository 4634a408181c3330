#include "numeric/pivot_info.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::ksv3::matrix::v1::faster_pivot_info;
using Tarvo::ksv3::matrix::v1::pivot_info;

struct candidate {
    int row;
    double pivot;
    double score;
    int order;
};

struct comparison {
    const char* name;
    candidate first;
    candidate second;
    bool plain_prefers_first;  // pivot_info: first better_than second
    bool faster_prefers_first; // faster_pivot_info: first better_than second
};

// Expected preferences worked out from the rules: plain prefers the larger
// pivot, then the larger score, then the lower order (pivots and scores within
// 2.22e-15 count as equal); faster first compares scores when both pivots are
// at least one.
const comparison comparisons[] = {
    {"no row never wins", {-1, 9.0, 9.0, 0}, {0, 1.0, 1.0, 5}, false, false},
    {"larger pivot", {1, 0.5, 1.0, 3}, {2, 0.25, 7.0, 1}, true, true},
    {"smaller pivot", {1, 0.25, 7.0, 1}, {2, 0.5, 1.0, 3}, false, false},
    {"pivots within 1e-15, larger score", {1, 0.5 + 1e-15, 2.0, 3}, {2, 0.5, 1.0, 1}, true, true},
    {"pivots within 1e-15, smaller score", {1, 0.5, 1.0, 1}, {2, 0.5 + 1e-15, 2.0, 3}, false, false},
    {"pivots and scores equal, earlier order", {1, 0.5, 1.0, 1}, {2, 0.5, 1.0 + 1e-15, 3}, true, true},
    {"pivots and scores equal, later order", {1, 0.5, 1.0, 3}, {2, 0.5, 1.0, 1}, false, false},
    {"unit pivots, larger score beats larger pivot", {1, 1.0, 3.0, 3}, {2, 4.0, 1.0, 1}, false, true},
    {"unit pivots, equal scores, larger pivot", {1, 4.0, 1.0, 3}, {2, 1.0, 1.0, 1}, true, true},
    {"unit pivots, all equal, earlier order", {1, 2.0, 1.0, 1}, {2, 2.0, 1.0, 2}, true, true},
    {"pivot just below one falls back to pivot size", {1, 0.999, 3.0, 1}, {2, 4.0, 1.0, 2}, false, false},
    {"pivot one within ten epsilons counts as one", {1, 1.0 - 1e-15, 3.0, 1}, {2, 4.0, 1.0, 2}, false, true},
    {"beats the sentinel", {0, 1e-300, 0.0, 0}, {0, -1.7976931348623157e308, -1.7976931348623157e308, -1}, true, true},
};

TEST(PivotInfo, Preferences)
{
    for (const auto& c : comparisons) {
        const pivot_info plain_first(c.first.row, 0, c.first.pivot, c.first.score, c.first.order);
        const pivot_info plain_second(c.second.row, 0, c.second.pivot, c.second.score, c.second.order);
        EXPECT_EQ(plain_first.better_than(plain_second), c.plain_prefers_first) << c.name;
        const faster_pivot_info faster_first(c.first.row, 0, c.first.pivot, c.first.score, c.first.order);
        const faster_pivot_info faster_second(c.second.row, 0, c.second.pivot, c.second.score, c.second.order);
        const pivot_info& through_base = faster_first;
        EXPECT_EQ(through_base.better_than(faster_second), c.faster_prefers_first) << c.name;
    }
}

} // namespace
