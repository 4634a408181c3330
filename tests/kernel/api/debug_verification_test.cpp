// Verification mode through the debug facade: the switch, the recorded
// collision verdicts and the closest-approach verdict.

#include "journal_capture.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/proximity/verification_results.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class debug_verification : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
        w = base->api_world()->qvworld();
        ASSERT_EQ(TPX_MD_add_set(base, nullptr, &a), TPX_OUTCOME_OK);
        ASSERT_EQ(TPX_MD_add_set(base, nullptr, &b), TPX_OUTCOME_OK);
    }
    void TearDown() override { TPX_BASE_delete(base); }

    // A collision run's verdicts: one confirmation and two failures.
    void record_verdicts()
    {
        w->verification_results->record(cast_TPX_instance_set(a), cast_TPX_instance_set(b), 0);
        w->verification_results->record(cast_TPX_instance_set(a), cast_TPX_instance_set(b), -2);
        w->verification_results->record(cast_TPX_instance_set(b), cast_TPX_instance_set(a), 1);
    }

    TPX_BASE* base = nullptr;
    QV_world* w = nullptr;
    TPX_NODE* a = nullptr;
    TPX_NODE* b = nullptr;
};

TEST_F(debug_verification, verdicts_are_kept_by_mode_and_read_most_recent_first)
{
    int result = 5, count = 5;
    EXPECT_EQ(TPX_DEB_cl_ap_verification_result(base, &result), TPX_OUTCOME_NOT_COMPUTED);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(TPX_DEB_cl_ap_verification_result(base, nullptr), TPX_OUTCOME_UNEXPECTED_ENTITY);
    EXPECT_EQ(TPX_DEB_collision_verification_results(base, 0, nullptr, nullptr, nullptr, &count),
              TPX_OUTCOME_NOT_COMPUTED);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(TPX_DEB_collision_verification_results(base, 0, nullptr, nullptr, nullptr, nullptr),
              TPX_OUTCOME_UNEXPECTED_ENTITY);

    // Failures only: the confirmation is not kept.
    EXPECT_EQ(TPX_DEB_set_verification_mode(base, 1), TPX_OUTCOME_OK);
    record_verdicts();
    TPX_NODE* first[3] = {};
    TPX_NODE* second[3] = {};
    int verdicts[3] = {7, 7, 7};
    EXPECT_EQ(TPX_DEB_collision_verification_results(base, 1, first, second, verdicts, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(verdicts[0], 7); // no room: nothing written
    EXPECT_EQ(TPX_DEB_collision_verification_results(base, 3, first, second, verdicts, &count), TPX_OUTCOME_OK);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(first[0], b);
    EXPECT_EQ(second[0], a);
    EXPECT_EQ(verdicts[0], 1);
    EXPECT_EQ(first[1], a);
    EXPECT_EQ(verdicts[1], -2);

    // Bit 2 keeps every verdict from now on, on the same record.
    EXPECT_EQ(TPX_DEB_set_verification_mode(base, 2), TPX_OUTCOME_OK);
    record_verdicts();
    EXPECT_EQ(TPX_DEB_collision_verification_results(base, 0, nullptr, nullptr, nullptr, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 5);
    // Bit 1 does not turn an existing record back to failures only.
    EXPECT_EQ(TPX_DEB_set_verification_mode(base, 1 | 4), TPX_OUTCOME_OK);
    record_verdicts();
    EXPECT_EQ(TPX_DEB_collision_verification_results(base, 0, nullptr, nullptr, nullptr, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 8);

    // Closest-approach verification is on with bit 4.
    w->cl_ap_verification_result = -4;
    EXPECT_EQ(TPX_DEB_cl_ap_verification_result(base, &result), TPX_OUTCOME_OK);
    EXPECT_EQ(result, -4);

    EXPECT_EQ(TPX_DEB_set_verification_mode(base, 0), TPX_OUTCOME_OK);
    EXPECT_EQ(w->verification_results, nullptr);
    EXPECT_EQ(TPX_DEB_cl_ap_verification_result(base, &result), TPX_OUTCOME_NOT_COMPUTED);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(TPX_DEB_collision_verification_results(base, 0, nullptr, nullptr, nullptr, &count),
              TPX_OUTCOME_NOT_COMPUTED);
}

TEST_F(debug_verification, journal_writes_the_arrays_only_when_filled)
{
    captured_journal journal;
    TPX_FILE file = journal.capture.host_file();
    ASSERT_EQ(TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1), TPX_OUTCOME_OK);
    TPX_DEB_set_verification_mode(base, 2);
    record_verdicts();
    TPX_NODE* first[3] = {};
    TPX_NODE* second[3] = {};
    int verdicts[3] = {};
    int count = 0;
    TPX_DEB_collision_verification_results(base, 1, first, second, verdicts, &count);
    TPX_DEB_collision_verification_results(base, 3, first, second, verdicts, &count);
    int result = 0;
    TPX_DEB_cl_ap_verification_result(base, &result);
    TPX_MISC_stop_journalling(base);
    const std::string& text = journal.capture.text;
    EXPECT_NE(text.find("[ ] [ ] [ ] &3"), std::string::npos) << text;
    EXPECT_NE(text.find("[ 1 -2 0 ] &3"), std::string::npos) << text;
    EXPECT_NE(text.find("TPX_DEB__cl_ap_verification_results"), std::string::npos);
}

} // namespace
