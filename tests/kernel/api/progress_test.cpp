// Progress reports and abort checks of the world's computations, through the
// host's miscellaneous call-backs.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> reports;
int abort_asks = 0;
int abort_on_ask = 0; // the ask that answers yes; 0 never

TPX_F_OUTCOME report(TPX_AP*, int progress)
{
    reports.push_back(progress);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME ask_abort(TPX_AP*, int* flag)
{
    ++abort_asks;
    *flag = abort_asks == abort_on_ask ? 1 : 0;
    return TPX_F_OUTCOME_OK;
}

class progress : public ::testing::Test {
protected:
    void SetUp() override
    {
        reports.clear();
        abort_asks = 0;
        abort_on_ask = 0;
        ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
        w = base->api_world()->qvworld();
        TPX_MISCF_register misc{};
        misc.progress_report = report;
        misc.abort = ask_abort;
        w->miscf_registry->register_me(misc, nullptr);
    }
    void TearDown() override { TPX_BASE_delete(base); }
    // Ten pair steps of 8 percent, then five of 4 percent.
    void run_pairs()
    {
        w->plan_pair_progress(8, 10);
        for (int i = 0; i < 10; ++i)
            w->advance_progress(8);
        w->plan_pair_progress(9, 5);
        for (int i = 0; i < 5; ++i)
            w->advance_progress(9);
    }

    TPX_BASE* base = nullptr;
    QV_world* w = nullptr;
};

TEST_F(progress, four_reports_per_run_come_after_each_quarter)
{
    TPX_MISC_set_progress_report_frequency(base, 4);
    run_pairs();
    EXPECT_DOUBLE_EQ(w->progress_meter.progress, 100.0);
    // Worked out: 8 % steps pass 25 at 32, 50 at 56, 75 at 80; the 4 % steps
    // reach 100.
    EXPECT_EQ(reports, (std::vector<int>{32, 56, 80, 100}));
}

TEST_F(progress, no_frequency_no_reports)
{
    run_pairs();
    EXPECT_TRUE(reports.empty());
}

TEST_F(progress, abort_is_asked_every_ten_percent_and_latches)
{
    // 8 % steps pass a multiple of ten on reaching 16, 24, 32, 40, 56, 64, 72 and 80:
    // eight asks; the 4 % steps pass 90 and 100: two more.
    run_pairs();
    EXPECT_EQ(abort_asks, 10);
    EXPECT_FALSE(w->user_aborted);

    abort_asks = 0;
    abort_on_ask = 2;
    w->plan_pair_progress(8, 10);
    bool stopped_at = false;
    int steps = 0;
    while (!stopped_at && steps < 10) {
        stopped_at = w->advance_progress(8);
        ++steps;
    }
    // Asked at 16 (no) and 24 (yes): the third step stops the run.
    EXPECT_TRUE(stopped_at);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(w->user_aborted);
    // Once set it is answered without asking.
    EXPECT_TRUE(w->advance_progress(4));
    EXPECT_EQ(abort_asks, 2);
}

TEST_F(progress, missing_abort_never_stops)
{
    TPX_MISCF_register none{};
    w->miscf_registry->register_me(none, nullptr);
    w->plan_pair_progress(8, 2);
    EXPECT_FALSE(w->advance_progress(4));
    EXPECT_FALSE(w->is_user_aborted());
}

} // namespace
