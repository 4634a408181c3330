// The kernel handle: creation with default and host memory functions, the
// application pointer the call-backs receive, the journalled destruction and
// the world's settings with their invalidation rules.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/journal_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

int host_blocks = 0;
bool refuse = false;

void* host_allocate(std::uint64_t size)
{
    if (refuse)
        return nullptr;
    ++host_blocks;
    return std::malloc(size);
}

void host_deallocate(void* block)
{
    --host_blocks;
    std::free(block);
}

TEST(kernel_handle, without_application_pointer_the_call_backs_get_the_api_world)
{
    TPX_BASE* base = nullptr;
    ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(static_cast<void*>(base->api_world()->qvworld()->application_pointer),
              static_cast<void*>(base->api_world()));
    EXPECT_EQ(TPX_BASE_delete(base), TPX_OUTCOME_OK);

    int host = 0;
    ASSERT_EQ(TPX_BASE_new(&base, reinterpret_cast<TPX_AP*>(&host)), TPX_OUTCOME_OK);
    EXPECT_EQ(static_cast<void*>(base->api_world()->qvworld()->application_pointer), static_cast<void*>(&host));
    TPX_BASE_delete(base);
    EXPECT_EQ(TPX_BASE_delete(nullptr), TPX_OUTCOME_OK);
}

TEST(kernel_handle, host_memory_holds_the_world_until_the_handle_is_deleted)
{
    TPX_MEMORY_FUNCTIONS functions{host_allocate, host_deallocate, nullptr, nullptr};
    TPX_BASE* base = nullptr;
    host_blocks = 0;
    ASSERT_EQ(TPX_BASE_new_mem(&base, &functions, nullptr), TPX_OUTCOME_OK);
    // The handle itself came from the defaults; the world and its parts from
    // the host.
    EXPECT_GT(host_blocks, 0);
    TPX_BASE_delete(base);
    EXPECT_EQ(host_blocks, 0);
    // The defaults are back: a block taken now is not the host's.
    void* block = TPX_core_memory::singleton().allocate(8);
    EXPECT_EQ(host_blocks, 0);
    TPX_core_memory::singleton().deallocate(block);
}

TEST(kernel_handle, world_that_cannot_be_allocated_gives_no_handle)
{
    TPX_MEMORY_FUNCTIONS functions{host_allocate, host_deallocate, nullptr, nullptr};
    TPX_BASE* base = reinterpret_cast<TPX_BASE*>(&functions);
    refuse = true;
    EXPECT_EQ(TPX_BASE_new_mem(&base, &functions, nullptr), TPX_OUTCOME_ERROR);
    refuse = false;
    EXPECT_EQ(base, nullptr);
}

TEST(kernel_handle, deletion_journals_facades_then_handle)
{
    journal_capture capture;
    TPX_BASE* base = nullptr;
    ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1);
    const std::size_t start = capture.text.size();
    TPX_BASE_delete(base);

    std::vector<std::string> tags;
    const std::string after = capture.text.substr(start);
    for (const char* tag : {"TPX_DEB__destructor", "TPX_GU__destructor", "TPX_MISC__destructor", "TPX_MD__destructor",
                            "TPX_BASE__destructor"})
        tags.push_back(tag);
    std::size_t at = 0;
    for (const auto& tag : tags) {
        const std::size_t found = after.find(tag + " ( )", at);
        ASSERT_NE(found, std::string::npos) << tag;
        at = found + 1;
    }
}

TEST(kernel_handle, facade_calls_leave_the_nesting_as_they_found_it)
{
    journal_capture capture;
    TPX_BASE* base = nullptr;
    ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1);
    TPX_journal_file* jfile = base->api_world()->jfile(1);
    ASSERT_NE(jfile, nullptr);
    const int before = jfile->nesting;
    const std::size_t start = capture.text.size();
    TPX_MISC_set_application_data_checking(base, 0);
    EXPECT_EQ(jfile->nesting, before);
    EXPECT_EQ(journal_capture{capture.text.substr(start)}.lines().size(), 2u);
    TPX_MISC_stop_journalling(base);
    TPX_BASE_delete(base);
}

class world_settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
        w = base->api_world()->qvworld();
    }
    void TearDown() override { TPX_BASE_delete(base); }

    // Puts every state word on "valid".
    void computed()
    {
        w->hidden_line_state = w->hidden_line_state_2 = w->collision_state = QV_RESULT_VALID;
        w->clap_valid = true;
    }

    TPX_BASE* base = nullptr;
    QV_world* w = nullptr;
};

TEST_F(world_settings, new_world_resolution_is_a_micron_in_a_size_of_1000)
{
    double linear = 0.0, size = 0.0;
    ASSERT_EQ(TPX_MD_get_resolution(base, &linear, &size), TPX_OUTCOME_OK);
    EXPECT_EQ(linear, 1e-6);
    EXPECT_NEAR(size, 1000.0, 1000.0 * 1e-15);
    TPX_MD_set_resolution(base, 1e-4, 10.0);
    TPX_MD_get_resolution(base, &linear, &size);
    EXPECT_EQ(linear, 1e-4);
    EXPECT_NEAR(size, 10.0, 10.0 * 1e-15);
}

TEST_F(world_settings, zero_precision_changes_no_tolerance_but_invalidates_results)
{
    computed();
    w->collision_setup_changed = false;
    double linear = 0.0, angular = 0.0;
    w->get_precision(&linear, &angular);
    EXPECT_EQ(w->set_precision(0.0, 0.0), TPX_OUTCOME_OK);
    double linear_after = 0.0, angular_after = 0.0;
    w->get_precision(&linear_after, &angular_after);
    EXPECT_EQ(linear_after, linear);
    EXPECT_EQ(angular_after, angular);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_EQ(w->collision_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_FALSE(w->clap_valid);
    EXPECT_FALSE(w->collision_setup_changed);
}

TEST_F(world_settings, new_world_holds_its_defaults)
{
    EXPECT_EQ(w->hidden_line_state, 0);
    EXPECT_EQ(w->hidden_line_state_2, 0);
    EXPECT_EQ(w->collision_state, 0);
    EXPECT_FALSE(w->clap_valid);
    EXPECT_EQ(w->tag_counter, 0);
    EXPECT_EQ(w->application_data_checking, 1);
    EXPECT_EQ(w->clap_solution_ordering, 1);
    EXPECT_TRUE(w->cop_exact_ratio && w->cop_finite_vector && w->tolerant_algorithm);
    EXPECT_EQ(w->simplify_xmt_level, 5);
    EXPECT_TRUE(w->parallel_silhouettes && w->parallel_hidden_line && w->parallel_qv_heuristics &&
                w->parallel_face_face_collision && w->parallel_face_edge_collision && w->parallel_set_set_collision &&
                w->parallel_set_set_clap);
}

TEST_F(world_settings, clearance_options_act_only_on_a_real_change)
{
    w->clap_valid = true;
    w->set_clap_option(TPX_CLAP_OPTION_CONTAINMENT_ON);
    EXPECT_TRUE(w->clap_containment);
    EXPECT_FALSE(w->clap_valid);
    w->clap_valid = true;
    w->set_clap_option(TPX_CLAP_OPTION_CONTAINMENT_ON);
    EXPECT_TRUE(w->clap_valid);
    w->set_clap_option(static_cast<TPX_CLAP_OPTION>(8));
    EXPECT_TRUE(w->clap_valid);
    w->set_clap_option(TPX_CLAP_OPTION_SOLUTION_ORDERING_CREATION);
    EXPECT_EQ(w->clap_solution_ordering, 0);
    EXPECT_FALSE(w->clap_valid);
}

TEST_F(world_settings, path_option_on_a_never_computed_world_keeps_state_zero)
{
    w->set_cop_option(TPX_COP_OPTION_PATH_MODE_SEMI_INFINITE);
    EXPECT_FALSE(w->cop_finite_vector);
    EXPECT_EQ(w->collision_state, 0);
    computed();
    w->set_cop_option(TPX_COP_OPTION_PATH_MODE_FINITE_VECTOR);
    EXPECT_EQ(w->collision_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_VALID);
}

TEST_F(world_settings, small_edge_removal_on_marks_collisions_even_never_computed)
{
    w->small_edge_removal(TPX_SMALL_EDGE_REMOVAL_BOXED);
    EXPECT_EQ(w->collision_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_TRUE(w->collision_setup_changed);
    w->collision_state = QV_RESULT_VALID;
    w->small_edge_removal(TPX_SMALL_EDGE_REMOVAL_BOXED);
    EXPECT_EQ(w->collision_state, QV_RESULT_VALID);
    w->small_edge_removal(7);
    EXPECT_EQ(w->small_edge_removal_mode, 1);
    w->small_edge_removal(TPX_SMALL_EDGE_REMOVAL_OFF);
    EXPECT_EQ(w->small_edge_removal_mode, 0);
}

TEST_F(world_settings, doubles_within_1e_16_are_the_same_setting)
{
    computed();
    w->set_facet_clap_min_overlap(0.5e-16);
    EXPECT_EQ(w->facet_clap_min_overlap, 0.0);
    EXPECT_TRUE(w->clap_valid);
    w->set_facet_tolerance(1e-3);
    EXPECT_EQ(w->facet_tolerance, 1e-3);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_EQ(w->hidden_line_state_2, QV_RESULT_SETTING_CHANGED);
    EXPECT_EQ(w->collision_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_FALSE(w->clap_valid);
}

TEST_F(world_settings, model_change_keeps_hidden_line_incremental)
{
    computed();
    w->mark_model_changed();
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_MODEL_CHANGED);
    EXPECT_EQ(w->hidden_line_state_2, QV_RESULT_MODEL_CHANGED);
    EXPECT_EQ(w->collision_state, QV_RESULT_SETTING_CHANGED);
}

TEST_F(world_settings, sheet_stitching_invalidates_hidden_line_on_either_change)
{
    computed();
    w->set_sheet_edge_stitching(false, 0.0);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_VALID);
    w->set_sheet_edge_stitching(false, 0.01);
    EXPECT_EQ(w->hidden_line_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_EQ(w->stitching_tolerance, 0.01);
    EXPECT_EQ(w->collision_state, QV_RESULT_VALID);
}

TEST_F(world_settings, tags_count_up_from_one)
{
    EXPECT_EQ(w->new_tag(), 1);
    EXPECT_EQ(w->new_tag(), 2);
    EXPECT_EQ(w->tag_counter, 2);
}

} // namespace
