#include "solid/foundation/task_manager_wrapper.h"
#include "solid/foundation/journal_file.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/system_geometry_globals.h"
#include "solid/journal/journaller.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<int> run_order;

class recorded_task : public KSV3_task {
public:
    explicit recorded_task(int id, bool finishes = true) : m_id(id), m_finishes(finishes) {}
    ~recorded_task() override { ++deleted; }
    void run() override
    {
        set_run_state(KSV3_TASK_RUNNING);
        run_order.push_back(m_id);
        if (m_finishes)
            set_run_state(KSV3_TASK_FINISHED);
    }
    static int deleted;

private:
    int m_id;
    bool m_finishes;
};
int recorded_task::deleted = 0;

// Host call-backs: one that runs the batch backwards as a host may, one that
// fails, one that cannot run tasks.
int host_calls = 0;
KSV3_f_outcome host_runs_backwards(void* system, std::int32_t count, void* batch)
{
    ++host_calls;
    EXPECT_EQ(system, &run_order);
    auto* tasks = static_cast<KSV3_int_task_manager*>(batch);
    for (std::int32_t i = count - 1; i >= 0; --i)
        EXPECT_EQ(tasks->run_task(i), KSV3_TASK_OUTCOME_OK);
    return KSV3_F_OUTCOME_OK;
}
KSV3_f_outcome host_fails(void*, std::int32_t, void*)
{
    ++host_calls;
    return KSV3_F_OUTCOME_ERROR;
}
KSV3_f_outcome host_cannot(void*, std::int32_t, void*)
{
    ++host_calls;
    return KSV3_F_OUTCOME_NOT_IMPLEMENTED;
}

struct task_fixture : ::testing::Test {
    void SetUp() override
    {
        run_order.clear();
        host_calls = 0;
        recorded_task::deleted = 0;
    }
    // The host registers only the task entry (null: not registered).
    void register_host(KSV3_run_multiple_tasks_function host)
    {
        KSV3_frustum_functions table{};
        table.run_multiple_tasks = host;
        frustum.set_functions(&table);
    }
    test_support::system_geometry_globals globals;
    KSV3_application_frustum frustum{&globals, nullptr, &run_order};
};

void add_three(KSV3_task_manager_wrapper& wrapper)
{
    for (int id = 1; id <= 3; ++id)
        wrapper.add_task(new recorded_task(id));
}

TEST_F(task_fixture, CallingThreadRunsTasksInOrder)
{
    {
        KSV3_task_manager_wrapper wrapper(nullptr, &frustum);
        add_three(wrapper);
        EXPECT_FALSE(wrapper.all_tasks_ran_ok());
        EXPECT_TRUE(wrapper.execute());
        EXPECT_TRUE(wrapper.all_tasks_ran_ok());
    }
    EXPECT_EQ(run_order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(host_calls, 0);
    EXPECT_EQ(recorded_task::deleted, 3);
}

struct host_case {
    KSV3_run_multiple_tasks_function host;
    bool executed;
    std::vector<int> order;
    int host_calls;
};

TEST_F(task_fixture, HostAnswersDecideWhoRunsTheBatch)
{
    const host_case cases[] = {
        {&host_runs_backwards, true, {3, 2, 1}, 1},
        {nullptr, true, {1, 2, 3}, 0}, // not registered: run here
        {&host_cannot, true, {1, 2, 3}, 1},
        {&host_fails, false, {}, 1},
    };
    for (const host_case& c : cases) {
        SetUp();
        register_host(c.host);
        KSV3_task_manager_wrapper wrapper(nullptr, &frustum);
        add_three(wrapper);
        wrapper.use_frustum();
        EXPECT_EQ(wrapper.execute(), c.executed);
        EXPECT_EQ(run_order, c.order);
        EXPECT_EQ(host_calls, c.host_calls);
        EXPECT_EQ(wrapper.all_tasks_ran_ok(), c.executed);
    }
}

TEST_F(task_fixture, UnfinishedTaskIsSeen)
{
    KSV3_task_manager_wrapper wrapper(nullptr, &frustum);
    wrapper.add_task(new recorded_task(1));
    wrapper.add_task(new recorded_task(2, false));
    EXPECT_TRUE(wrapper.execute());
    EXPECT_FALSE(wrapper.all_tasks_ran_ok());
}

TEST_F(task_fixture, BadIndicesAndEmptyBatches)
{
    KSV3_task_manager_wrapper wrapper(nullptr, &frustum);
    add_three(wrapper);
    EXPECT_EQ(wrapper.batch()->run_task(-1), KSV3_TASK_OUTCOME_INVALID);
    EXPECT_EQ(wrapper.batch()->run_task(3), KSV3_TASK_OUTCOME_INVALID);
    EXPECT_TRUE(run_order.empty());
    EXPECT_EQ(wrapper.batch()->run_task(1), KSV3_TASK_OUTCOME_OK);
    EXPECT_EQ(run_order, std::vector<int>{2});
    wrapper.batch()->delete_tasks();
    EXPECT_EQ(recorded_task::deleted, 3);
    EXPECT_EQ(wrapper.batch()->task_count(), 0);

    KSV3_task_manager_wrapper empty(nullptr, &frustum);
    register_host(&host_fails);
    EXPECT_TRUE(empty.execute());
    EXPECT_TRUE(empty.all_tasks_ran_ok());
}

TEST_F(task_fixture, UnknownModeRunsNothing)
{
    KSV3_task_manager_wrapper wrapper(nullptr, &frustum);
    add_three(wrapper);
    wrapper.batch()->set_mode(5);
    EXPECT_FALSE(wrapper.execute());
    EXPECT_TRUE(run_order.empty());
}

} // namespace

namespace {

std::string journal_text;
std::size_t record_write(const void* data, std::size_t size, std::size_t count, std::FILE*)
{
    journal_text.append(static_cast<const char*>(data), size * count);
    return count;
}
int record_flush(std::FILE*)
{
    return 0;
}

// A hand-off to the host leaves its call and result lines in the journal:
// the batch's address and task count, then the host's answer by name.
TEST_F(task_fixture, HandOffIsJournalled)
{
    journal_text.clear();
    KSV3_journaller* journaller = globals.graph.my_journaller();
    ASSERT_TRUE(journaller->start_journalling(KSV3_safe_file(stdout, &record_write, &record_flush),
                                              globals.idim_sys()));
    struct journal_case {
        KSV3_run_multiple_tasks_function host;
        const char* outcome;
    } const cases[] = {
        {&host_runs_backwards, "KSV3_F_OUTCOME_OK"},
        {&host_cannot, "KSV3_F_OUTCOME_NOT_IMPLEMENTED"},
        {&host_fails, "KSV3_F_OUTCOME_ERROR"},
        {nullptr, "KSV3_F_OUTCOME_NOT_REGISTERED"},
    };
    for (const journal_case& c : cases) {
        journal_text.clear();
        register_host(c.host);
        KSV3_task_manager_wrapper wrapper(nullptr, &frustum);
        add_three(wrapper);
        wrapper.use_frustum();
        wrapper.execute();
        char address[32];
        std::snprintf(address, sizeof address, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(wrapper.batch()));
        const std::string head = std::string(" KSV3_run_multiple_tasks ( 3 ") + address + " )";
        EXPECT_NE(journal_text.find(head + "\n"), std::string::npos) << journal_text;
        EXPECT_NE(journal_text.find(head + " : " + c.outcome + " ("), std::string::npos) << journal_text;
    }
    // Batches run in the calling thread never reach the host's entry.
    journal_text.clear();
    KSV3_task_manager_wrapper here(nullptr, &frustum);
    add_three(here);
    EXPECT_TRUE(here.execute());
    EXPECT_EQ(journal_text.find("KSV3_run_multiple_tasks"), std::string::npos) << journal_text;
    EXPECT_TRUE(journaller->end_journalling(globals.idim_sys()));
}

} // namespace
