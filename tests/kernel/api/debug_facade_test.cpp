// The debug facade's switches, keywords and timing.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class debug_facade : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
        w = base->api_world()->qvworld();
    }
    void TearDown() override { TPX_BASE_delete(base); }
    void computed() { w->hidden_line_state = w->hidden_line_state_2 = w->collision_state = QV_RESULT_VALID; }

    TPX_BASE* base = nullptr;
    QV_world* w = nullptr;
};

struct switch_case {
    const char* name;
    TPX_OUTCOME (*set)(TPX_BASE*, int);
    bool QV_world::*field;
};

TEST_F(debug_facade, switches_invalidate_hidden_line_only_on_a_change)
{
    const switch_case cases[] = {
        {"allow_boxing", TPX_DEB_allow_boxing, &QV_world::allow_boxing},
        {"assert_on", TPX_DEB_assert_on, &QV_world::assert_on},
        {"verify_on", TPX_DEB_verify_on, &QV_world::verify_on},
        {"new_algorithm", TPX_DEB_set_new_algorithm, &QV_world::new_algorithm},
        {"approx_gensil", TPX_DEB_set_approx_gensil, &QV_world::approx_gensil},
        {"hidden_line_salvaging", TPX_DEB_set_hidden_line_salvaging, &QV_world::hidden_line_salvaging},
    };
    for (const auto& c : cases) {
        computed();
        const bool held = w->*c.field;
        EXPECT_EQ(c.set(base, held ? 1 : 0), TPX_OUTCOME_OK);
        EXPECT_EQ(w->hidden_line_state, QV_RESULT_VALID) << c.name;
        EXPECT_EQ(c.set(base, held ? 0 : 7), TPX_OUTCOME_OK);
        EXPECT_EQ(w->*c.field, !held) << c.name;
        EXPECT_EQ(w->hidden_line_state, QV_RESULT_SETTING_CHANGED) << c.name;
        EXPECT_EQ(w->hidden_line_state_2, QV_RESULT_SETTING_CHANGED) << c.name;
        EXPECT_EQ(w->collision_state, QV_RESULT_VALID) << c.name;
    }
    computed();
    TPX_DEB_set_frustum_silhouettes(base, 1);
    EXPECT_TRUE(w->frustum_silhouettes);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_VALID);
    TPX_DEB_force_full_compute_hidden_line(base);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_SETTING_CHANGED);
}

TEST_F(debug_facade, limited_range_and_debug_vector)
{
    double centre[3] = {1, 2, 3};
    TPX_DEB_set_limited_range(base, 5.0, centre);
    EXPECT_EQ(w->limited_range[0], 5.0);
    EXPECT_EQ(w->limited_range[3], 3.0);
    TPX_DEB_set_limited_range(base, -1.0, centre);
    EXPECT_EQ(w->limited_range[0], -1.0);
    EXPECT_EQ(w->limited_range[1], 0.0);
    EXPECT_EQ(w->limited_range[3], 0.0);

    double vector[3] = {0, 1, 0};
    EXPECT_EQ(TPX_DEB_set_debug_vector(base, vector, TPX_DEB_DEBUG_VECTOR_1_ON), TPX_OUTCOME_OK);
    EXPECT_EQ(w->debug_vector_unused, 0);
    EXPECT_EQ(w->debug_vector[1], 1.0);
    double other[3] = {5, 5, 5};
    EXPECT_EQ(TPX_DEB_set_debug_vector(base, other, TPX_DEB_DEBUG_VECTOR_NONE), TPX_OUTCOME_OK);
    EXPECT_EQ(w->debug_vector_unused, 1);
    EXPECT_EQ(w->debug_vector[1], 1.0);
    EXPECT_EQ(TPX_DEB_set_debug_vector(base, other, static_cast<TPX_DEB_DEBUG_VECTOR_OPT>(3)), TPX_OUTCOME_ERROR);
    EXPECT_EQ(w->debug_vector_unused, 1);
}

TEST_F(debug_facade, keywords_change_their_settings)
{
    EXPECT_EQ(TPX_DEB_control_switch(base, "PARALLEL_HIDDEN_LINE_OFF"), TPX_OUTCOME_OK);
    EXPECT_FALSE(w->parallel_hidden_line);
    EXPECT_TRUE(w->parallel_silhouettes);
    EXPECT_EQ(TPX_DEB_control_switch(base, "PARALLEL_HIDDEN_LINE_ON"), TPX_OUTCOME_OK);
    EXPECT_TRUE(w->parallel_hidden_line);
    EXPECT_EQ(TPX_DEB_control_switch(base, "PARALLEL_SET_SET_CLAP_OFF"), TPX_OUTCOME_OK);
    EXPECT_FALSE(w->parallel_set_set_clap);
    EXPECT_EQ(TPX_DEB_control_switch(base, "SIMPLIFY_XMT:2"), TPX_OUTCOME_OK);
    EXPECT_EQ(w->simplify_xmt_level, 2);
    EXPECT_EQ(TPX_DEB_control_switch(base, "SIMPLIFY_DEFAULT"), TPX_OUTCOME_OK);
    EXPECT_EQ(w->simplify_xmt_level, 5);
    EXPECT_EQ(TPX_DEB_control_switch(base, "NO_RB_SILHOUETTES"), TPX_OUTCOME_OK);
    EXPECT_FALSE(w->rb_silhouettes);
    EXPECT_EQ(TPX_DEB_control_switch(base, "999"), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_DEB_control_switch(base, "NO_SUCH_KEYWORD"), TPX_OUTCOME_ERROR);
    EXPECT_EQ(TPX_DEB_control_switch(base, nullptr), TPX_OUTCOME_ERROR);
}

TEST_F(debug_facade, marking_is_not_installed)
{
    int out = 9;
    EXPECT_EQ(TPX_DEB_mark(base, nullptr, &out), TPX_OUTCOME_NOT_INSTALLED);
    EXPECT_EQ(out, 0);
}

std::vector<std::string> labels;
double now = 0.0;

void clock(double* time)
{
    now += 1.0;
    *time = now;
}

void report(const char* label, double)
{
    labels.push_back(label);
}

TEST_F(debug_facade, performance_times_model_definition_calls_until_switched_back)
{
    labels.clear();
    TPX_timing_functions timing{clock, report, 0};
    ASSERT_EQ(TPX_DEB_performance(base, &timing), TPX_OUTCOME_OK);
    double linear = 0.0, size = 0.0;
    TPX_MD_get_resolution(base, &linear, &size);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NE(labels[0].find("TPX_MD::get_resolution"), std::string::npos);
    // Other facades open no timing scope.
    TPX_MISC_set_progress_report_frequency(base, 0);
    EXPECT_EQ(labels.size(), 1u);
    TPX_DEB_performance(base, nullptr);
    TPX_MD_get_resolution(base, &linear, &size);
    EXPECT_EQ(labels.size(), 1u);
}

} // namespace
