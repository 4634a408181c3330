// Parallel work handed to the host as task arrays, run back through
// run_single_task or serially, and the progress meter.

#include "host/kernel_host.h"
#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_progress_meter.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_task_array_manager.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/journal_capture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A work item: its number, what it answers and how often it ran.
struct work {
    int number;
    TPX_OUTCOME answer;
    std::atomic<int> runs{0};
};

std::mutex order_lock;
std::vector<int> order;

TPX_OUTCOME do_work(void* data)
{
    auto& w = *static_cast<work*>(data);
    ++w.runs;
    std::lock_guard<std::mutex> guard(order_lock);
    order.push_back(w.number);
    return w.answer;
}

TPX_OUTCOME other_work(void* data)
{
    static_cast<work*>(data)->runs += 10;
    return TPX_OUTCOME_OK;
}

TPX_F_OUTCOME runs_nothing(TPX_AP*, int, TPX_TASK**)
{
    return TPX_F_OUTCOME_OK;
}

class tasks : public ::testing::Test {
protected:
    void SetUp() override
    {
        order.clear();
        ASSERT_EQ(TPX_BASE_new(&base, model.ap()), TPX_OUTCOME_OK);
        world = base->api_world()->qvworld();
        model.attach(base);
    }
    void TearDown() override { TPX_BASE_delete(base); }
    void register_misc(TPX_F_OUTCOME (*run)(TPX_AP*, int, TPX_TASK**))
    {
        TPX_MISCF_register misc = host::kernel_host::misc_functions();
        misc.run_multiple_tasks = run;
        TPX_MISC_register_frustum_functions(base, &misc);
    }

    host::kernel_host model;
    journal_capture capture;
    TPX_BASE* base = nullptr;
    QV_world* world = nullptr;
    work items[3] = {{1, TPX_OUTCOME_OK}, {2, TPX_OUTCOME_OK}, {3, TPX_OUTCOME_OK}};
    void* data[3] = {&items[0], &items[1], &items[2]};
};

TEST_F(tasks, without_host_runner_tasks_run_in_order_in_this_thread)
{
    TPX_task_array_manager array(world, 3, data, do_work);
    EXPECT_EQ(array.run_tasks(nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(array.ran_serially);
}

TEST_F(tasks, host_runs_every_task_through_run_single_task)
{
    register_misc(host::kernel_host::misc_functions().run_multiple_tasks);
    TPX_task_array_manager array(world, 3, data, do_work);
    EXPECT_EQ(array.run_tasks(nullptr), TPX_OUTCOME_OK);
    EXPECT_FALSE(array.ran_serially);
    for (const auto& item : items)
        EXPECT_EQ(item.runs, 1);
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(tasks, tasks_the_host_left_unrun_fail_the_array_with_one_warning)
{
    register_misc(runs_nothing);
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON | TPX_JOU_OPT_XMIT, 3);
    TPX_task_array_manager array(world, 3, data, do_work);
    EXPECT_EQ(array.run_tasks(nullptr), TPX_OUTCOME_ERROR);
    const std::string warning = "### Not all tasks have been executed.\n";
    const std::size_t first = capture.text.find(warning);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(capture.text.find(warning, first + 1), std::string::npos);
    TPX_MISC_stop_journalling(base);
}

TEST_F(tasks, serial_run_stops_after_an_abort)
{
    items[1].answer = TPX_OUTCOME_ABORTED;
    TPX_task_array_manager array(world, 3, data, do_work);
    EXPECT_EQ(array.run_tasks(nullptr), TPX_OUTCOME_ABORTED);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(items[2].runs, 0);
}

TEST_F(tasks, failed_task_makes_the_array_fail)
{
    items[2].answer = TPX_OUTCOME_ERROR;
    TPX_task_array_manager array(world, 3, data, do_work);
    EXPECT_EQ(array.run_tasks(nullptr), TPX_OUTCOME_ERROR);
}

TEST_F(tasks, second_run_with_another_function_runs_every_task_again)
{
    TPX_task_array_manager array(world, 3, data, do_work);
    ASSERT_EQ(array.run_tasks(nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(array.run_tasks(other_work), TPX_OUTCOME_OK);
    for (const auto& item : items)
        EXPECT_EQ(item.runs, 11);
    // The same function again: the array has run, so every task runs again.
    EXPECT_EQ(array.run_tasks(nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(items[0].runs, 21);
}

TEST_F(tasks, empty_array_answers_ok_without_the_host)
{
    register_misc(runs_nothing);
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 3);
    TPX_task_array_manager array(world, 0, nullptr, do_work);
    EXPECT_EQ(array.run_tasks(nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(capture.text.find("TPX_MISCF_run_multiple_tasks"), std::string::npos);
    TPX_MISC_stop_journalling(base);
}

TEST_F(tasks, single_task_runs_once_and_its_lines_name_it)
{
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1);
    TPX_TASK task{do_work, &items[1], TPX_OUTCOME_NOT_COMPUTED};
    EXPECT_EQ(TPX_MISC_run_single_task(base, &task), TPX_TASK_OUTCOME_OK);
    EXPECT_EQ(TPX_MISC_run_single_task(base, &task), TPX_TASK_OUTCOME_OK);
    EXPECT_EQ(items[1].runs, 1);
    EXPECT_NE(capture.text.find("TPX_MISC__run_single_task ( " + pointer_text(&task) +
                                " TPX_OUTCOME_OK ) : " + "TPX_TASK_OUTCOME_OK"),
              std::string::npos);

    items[0].answer = TPX_OUTCOME_ABORTED;
    TPX_TASK aborting{do_work, &items[0], TPX_OUTCOME_NOT_COMPUTED};
    EXPECT_EQ(TPX_MISC_run_single_task(base, &aborting), TPX_TASK_OUTCOME_ABORTED);
    TPX_MISC_stop_journalling(base);
}

TEST(progress_meter, weights_by_kind_of_work)
{
    QV_progress_meter meter;
    meter.set_weight(1, 4, 1, 0);
    EXPECT_EQ(meter.weights, nullptr);
    EXPECT_EQ(meter.run_count, 0);
    meter.set_weight(0, 4, 1, 4);
    meter.set_weight(7, 4, 1, 2);
    meter.step(3);  // slot 0: 1/4
    meter.step(9);  // slot 1: 1/2
    meter.step(12); // no weight
    EXPECT_DOUBLE_EQ(meter.progress, 0.75);
    meter.reset();
    EXPECT_EQ(meter.progress, 0.0);
    EXPECT_EQ(meter.weights, nullptr);
    meter.step(0);
    EXPECT_EQ(meter.progress, 0.0);
}

} // namespace

namespace {

TPX_OUTCOME journalled_work(void* data)
{
    // Each task makes a call into the host of its own while it runs.
    auto* world = static_cast<QV_world*>(data);
    world->callback_manager->QV_FQV_free_array(world->application_pointer, nullptr);
    return TPX_OUTCOME_OK;
}

TEST_F(tasks, lines_of_tasks_on_host_threads_never_interleave)
{
    register_misc(host::kernel_host::misc_functions().run_multiple_tasks);
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON | TPX_JOU_OPT_XMIT, 3);
    const std::size_t start = capture.text.size();
    constexpr int count = 8;
    void* worlds[count];
    for (auto& w : worlds)
        w = world;
    TPX_task_array_manager array(world, count, worlds, journalled_work);
    EXPECT_EQ(array.run_tasks(nullptr), TPX_OUTCOME_OK);
    TPX_MISC_stop_journalling(base);

    // Every line is whole: it ends with ")" after its arguments, or is the
    // footer; a line of one task names exactly one task.
    const auto lines = journal_capture{capture.text.substr(start)}.lines();
    int task_lines = 0;
    for (const auto& line : lines) {
        if (line.empty() || line[0] == '#')
            continue;
        EXPECT_EQ(line.back(), ')') << line;
        if (line.find("TPX_MISCF_free_array") != std::string::npos) {
            ++task_lines;
            // A wrapper line has no object: its one prefix is the task.
            int arrows = 0;
            for (std::size_t at = 0; (at = line.find(" -> ", at)) != std::string::npos; ++at)
                ++arrows;
            EXPECT_EQ(arrows, 1) << line;
            bool names_a_task = false;
            for (int i = 0; i < count; ++i)
                names_a_task |= line.find(pointer_text(array.task(i)) + " -> ") != std::string::npos;
            EXPECT_TRUE(names_a_task) << line;
        }
    }
    EXPECT_EQ(task_lines, 2 * count);
}

} // namespace
