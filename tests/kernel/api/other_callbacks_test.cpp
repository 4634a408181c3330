// The checked wrappers of the geometry, hidden-line, collision,
// interpenetration and miscellaneous call-backs.

#include "host/kernel_host.h"
#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/journal_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class other_callbacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, model.ap()), TPX_OUTCOME_OK);
        manager = base->api_world()->qvworld()->callback_manager;
    }
    void TearDown() override { TPX_BASE_delete(base); }
    void journal(unsigned int options, int level)
    {
        file = capture.host_file();
        TPX_MISC_journal_by_ptr(base, &file, options, level);
        start = capture.text.size();
    }
    bool journal_has(const std::string& text) const { return capture.text.find(text, start) != std::string::npos; }
    std::string ap_text() { return pointer_text(model.ap()); }

    host::kernel_host model;
    journal_capture capture;
    TPX_FILE file{};
    std::size_t start = 0;
    TPX_BASE* base = nullptr;
    QV_FQV_manager* manager = nullptr;
};

TEST_F(other_callbacks, host_without_miscellaneous_table)
{
    journal(TPX_JOU_OPT_ON, 3);
    TPX_TASK task{};
    TPX_TASK* tasks[1] = {&task};
    EXPECT_EQ(manager->QV_FQV_run_multiple_tasks(model.ap(), 1, tasks), TPX_F_OUTCOME_NOT_REGISTERED);
    int stop = 0;
    EXPECT_EQ(manager->QV_FQV_abort(model.ap(), &stop), TPX_F_OUTCOME_NOT_REGISTERED);
    EXPECT_EQ(stop, 0);
    EXPECT_FALSE(journal_has("TPX_MISCF_run_multiple_tasks"));

    int block = 0;
    EXPECT_EQ(manager->QV_FQV_free_array(model.ap(), &block), TPX_F_OUTCOME_NOT_REGISTERED);
    EXPECT_TRUE(journal_has("### Unregistered frustum function is required: TPX_MISCF_free_array\n"));
    EXPECT_TRUE(model.messages().empty());
}

TPX_F_OUTCOME run_all(TPX_AP*, int count, TPX_TASK** tasks)
{
    for (int i = 0; i < count; ++i)
        tasks[i]->outcome = tasks[i]->function(tasks[i]->data);
    return TPX_F_OUTCOME_OK;
}

TPX_OUTCOME count_run(void* data)
{
    ++*static_cast<int*>(data);
    return TPX_OUTCOME_OK;
}

TEST_F(other_callbacks, task_batch_is_journalled_as_count_and_addresses)
{
    TPX_MISCF_register misc = host::kernel_host::misc_functions();
    misc.run_multiple_tasks = run_all;
    TPX_MISC_register_frustum_functions(base, &misc);
    journal(TPX_JOU_OPT_ON, 2);
    int runs = 0;
    TPX_TASK a{count_run, &runs, TPX_OUTCOME_NOT_COMPUTED}, b = a, c = a;
    TPX_TASK* tasks[3] = {&a, &b, &c};
    EXPECT_EQ(manager->QV_FQV_run_multiple_tasks(model.ap(), 3, tasks), TPX_F_OUTCOME_OK);
    EXPECT_EQ(runs, 3);
    const std::string arguments =
        ap_text() + " 3 [ " + pointer_text(&a) + " " + pointer_text(&b) + " " + pointer_text(&c) + " ]";
    EXPECT_TRUE(journal_has("TPX_MISCF_run_multiple_tasks ( " + arguments + " )\n"));
    EXPECT_TRUE(journal_has("TPX_MISCF_run_multiple_tasks ( " + arguments + " ) : TPX_F_OUTCOME_OK"));
}

int crossing_flag_seen = -1;
TPX_F_OUTCOME no_crossings(TPX_AP*, TPX_AG*, void*, double*, double*, double, double*, double, TPX_AG*, void*, double*,
                           int flag, int* count, TPX_F_CUXSU_TYPE**, int**, double**, double**, double**, double**)
{
    crossing_flag_seen = flag;
    *count = 0;
    return TPX_F_OUTCOME_OK;
}

TEST_F(other_callbacks, curve_surface_flag_is_a_boolean_then_a_number)
{
    TPX_GUF_register geometry{};
    TPX_GUF_INITIALIZE_REGISTER(&geometry);
    geometry.curve_x_generic_surface = no_crossings;
    TPX_GU_register_frustum_functions(base, &geometry);
    journal(TPX_JOU_OPT_ON, 2);
    double start[3] = {0, 0, 0}, end[3] = {1, 0, 0};
    int count = -1;
    TPX_F_CUXSU_TYPE* types = nullptr;
    int* ints = nullptr;
    double *points = nullptr, *t = nullptr, *u = nullptr, *v = nullptr;
    EXPECT_EQ(manager->QV_FQV_curve_x_generic_surface(model.ap(), nullptr, nullptr, nullptr, start, 0.0, end, 1.0,
                                                      nullptr, nullptr, nullptr, 1, &count, &types, &ints, &points, &t,
                                                      &u, &v),
              TPX_F_OUTCOME_OK);
    EXPECT_EQ(crossing_flag_seen, 1);
    const std::string inputs = ap_text() + " NULL NULL NULL [ 0 0 0 ] 0 [ 1 0 0 ] 1 NULL NULL NULL";
    EXPECT_TRUE(journal_has("TPX_GUF_CURVE_x_generic_surface ( " + inputs + " TRUE "));
    EXPECT_TRUE(journal_has(inputs + " 1 &0 NULL NULL NULL NULL NULL NULL ) : TPX_F_OUTCOME_OK"));
}

TEST_F(other_callbacks, call_backs_stay_out_of_a_journal_without_the_call_back_bit)
{
    TPX_MISCF_register misc = host::kernel_host::misc_functions();
    TPX_MISC_register_frustum_functions(base, &misc);
    journal(TPX_JOU_OPT_ON, 1);
    manager->QV_FQV_progress_report(model.ap(), 50);
    EXPECT_EQ(manager->QV_FQV_free_array(model.ap(), std::malloc(4)), TPX_F_OUTCOME_OK);
    EXPECT_FALSE(journal_has("TPX_MISCF_"));
}

TEST_F(other_callbacks, hidden_line_defaults_are_journalled_only_when_asked)
{
    int suppress = 0;
    journal(TPX_JOU_OPT_ON, 3);
    EXPECT_EQ(manager->QV_FQV_edge_suppress(model.ap(), nullptr, &suppress), TPX_F_OUTCOME_NOT_REGISTERED);
    EXPECT_FALSE(journal_has("TPX_QVF_EDGE_suppress"));

    journal(TPX_JOU_OPT_ON | TPX_JOU_OPT_SHOW_UNREGISTERED_FUNCTIONS, 3);
    TPX_FACE_VISIBILITY_HINT hint = TPX_FACE_VISIBILITY_HINT_UNKNOWN;
    EXPECT_EQ(manager->QV_FQV_face_visibility_hint(model.ap(), nullptr, nullptr, &hint), TPX_F_OUTCOME_NOT_REGISTERED);
    EXPECT_TRUE(journal_has("TPX_QVF_FACE_visibility_hint ( " + ap_text() +
                            " NULL NULL &TPX_FACE_VISIBILITY_HINT_UNKNOWN ) : TPX_F_OUTCOME_NOT_REGISTERED"));
}

} // namespace
