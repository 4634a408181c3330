#include "solid/graph/g_node.h"

#include <gtest/gtest.h>

namespace {

TEST(g_node_placement, GradeFollowsWeakestSupportAndFailureKind)
{
    struct row {
        const char* name;
        std::int32_t r;
        KSV3_compute_accuracy worst;
        bool other_status_3;
        bool rescue_allowed;
        std::int32_t status;
        bool numerical;
        bool analytic;
    } rows[] = {
        {"success, weakest support 1", 1, 1, false, false, 4, false, true},
        {"success, weakest support 0", 2, 0, false, false, 4, false, true},
        {"success, weakest support 2", 1, 2, false, false, 3, false, true},
        {"success, weakest support 3", 2, 3, false, false, 3, false, true},
        {"success, full support", 2, 4, false, false, 2, false, true},
        {"reduced accuracy, full support", 3, 5, false, false, 3, false, true},
        {"no solution", -7, 4, false, true, -2, false, false},
        {"no solution beside status 3", -7, 4, true, true, -3, false, false},
        {"failed geometry -8", -8, 4, true, true, -2, false, false},
        {"failed geometry -10", -10, 4, false, false, -2, false, false},
        {"regeneration failed", -9, 4, true, true, -1, false, false},
        {"degenerate, no rescue", -6, 4, false, false, -1, false, false},
        {"degenerate -5, no rescue", -5, 4, false, false, -1, false, false},
        {"degenerate, rescue", -6, 4, false, true, 0, true, false},
        {"degenerate -5, rescue", -5, 1, false, true, 0, true, false},
        {"not handled", -4, 4, false, false, 0, true, false},
        {"not handled, rescue", -4, 4, true, true, 0, true, false},
        {"unchanged -3", -3, 1, true, true, -3, false, false},
        {"unchanged -1", -1, 1, false, true, -1, false, false},
        {"unchanged 0", 0, 1, false, true, 0, false, false},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        const KSV3_placement_grade g = KSV3_g_node::grade_placement(c.r, c.worst, c.other_status_3, c.rescue_allowed);
        EXPECT_EQ(g.numerical, c.numerical);
        EXPECT_EQ(g.analytic, c.analytic);
        if (!c.numerical) {
            EXPECT_EQ(g.status, c.status);
        }
    }
}

// Five steps run five passes; a sixth, unstepped, only when the fifth failed;
// nothing follows the sixth.
TEST(g_node_placement, SteppedPassesEndOnLastStepOrAfterOneRetry)
{
    using end = KSV3_placement_pass_end;
    for (std::int32_t r : {-7, -1, 0, 1, 2}) {
        SCOPED_TRACE(r);
        for (std::int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(KSV3_g_node::placement_pass_end(k, 5, true, r), end::next_pass);
        EXPECT_EQ(KSV3_g_node::placement_pass_end(4, 5, true, r), r > 0 ? end::finished : end::unstepped_retry);
        EXPECT_EQ(KSV3_g_node::placement_pass_end(5, 5, false, r), end::finished);
        // Without stepping the single pass ends the computation whatever r.
        EXPECT_EQ(KSV3_g_node::placement_pass_end(0, 1, false, r), end::finished);
    }
    // A record of one step still retries unstepped after a failure.
    EXPECT_EQ(KSV3_g_node::placement_pass_end(0, 1, true, -2), end::unstepped_retry);
}

} // namespace
