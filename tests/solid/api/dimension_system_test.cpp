#include "host/solid_host.h"
#include "solid/api/api_call.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/plain_functions.h"
#include "solid/foundation/task_manager_wrapper.h"
#include "solid/foundation/user_settings.h"
#include "solid/foundation/version.h"
#include "solid/geometry/application_frustum.h"
#include "solid/graph/d_node.h"
#include "solid/graph/lnk_callbacks.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct system_deleter {
    void operator()(KSV3_dimension_system* system) const { KSV3_delete_dimension_system(system); }
};
using system_ptr = std::unique_ptr<KSV3_dimension_system, system_deleter>;

// A journal file of the test's own, removed afterwards.
class journal_path {
public:
    explicit journal_path(const char* name)
        : m_path(std::filesystem::temp_directory_path() / (std::string("dimsys_") + name + ".jou"))
    {
        std::filesystem::remove(m_path);
    }
    ~journal_path() { std::filesystem::remove(m_path); }
    std::string name() const { return m_path.string(); }
    // The journal's lines after its header: from the first line naming tag.
    std::vector<std::string> lines_from(const std::string& tag) const
    {
        std::ifstream in(m_path);
        std::vector<std::string> lines;
        std::string line;
        bool started = false;
        while (std::getline(in, line)) {
            started = started || line.find(tag) != std::string::npos;
            if (started)
                lines.push_back(line);
        }
        return lines;
    }

private:
    std::filesystem::path m_path;
};

} // namespace

// Resolutions given at creation, as the host reads them back; a pair that is
// not valid gives 1e-8 in a model of size 1000.
TEST(dimension_system, CreationTakesValidResolutionsAndDefaultsOthers)
{
    struct row {
        double linear, size;
        double expected_linear, expected_size;
    } rows[] = {
        {1e-6, 100.0, 1e-6, 100.0},
        {0.0, 100.0, 1e-8, 1000.0},
        {1e-8, 1e12, 1e-8, 1000.0},
        {-1e-6, 100.0, 1e-8, 1000.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.linear << " " << r.size);
        system_ptr system(KSV3_new_dimension_system2(nullptr, r.linear, r.size));
        double linear = 0.0, size = 0.0;
        KSV3_get_resolution(system.get(), &linear, &size);
        EXPECT_DOUBLE_EQ(linear, r.expected_linear);
        EXPECT_NEAR(size, r.expected_size, r.expected_size * 1e-12);
    }
    system_ptr plain(KSV3_new_dimension_system(nullptr));
    double linear = 0.0;
    KSV3_get_resolution(plain.get(), &linear, nullptr);
    EXPECT_DOUBLE_EQ(linear, 1e-8);
}

// A null application pointer stands for the system itself; the graph,
// its api, the internal system and the frustum all exist after creation.
TEST(dimension_system, CreationWiresTheSystemTogether)
{
    int host_object = 0;
    for (void* application : {static_cast<void*>(nullptr), static_cast<void*>(&host_object)}) {
        system_ptr system(KSV3_new_dimension_system(application));
        KSV3_implementation& implementation = system->implementation();
        KSV3_idimension_system* idim = KSV3_idimension_system::idim_sys_of(*system);
        ASSERT_NE(idim, nullptr);
        EXPECT_EQ(idim->application_pointer(), application != nullptr ? application : system.get());
        EXPECT_EQ(idim->product_pointer(), system.get());
        ASSERT_NE(implementation.graph(), nullptr);
        ASSERT_NE(implementation.graph_api(), nullptr);
        EXPECT_EQ(idim->graph(), implementation.graph());
        EXPECT_EQ(idim->globals(), implementation.graph()->unique_partition()->globals());
        EXPECT_EQ(implementation.graph()->n_partitions(), 1);
        EXPECT_STREQ(implementation.graph()->name(), "KSV");
        EXPECT_NE(implementation.geometry_graph_globals().application_frustum(), nullptr);
        EXPECT_NE(implementation.settings_graph_globals().behaviour_versioning(), nullptr);
        EXPECT_FALSE(idim->initialised(false, false));
    }
    KSV3_delete_dimension_system(nullptr);
}

// The handle counter starts at 1.
TEST(dimension_system, HandlesCountFromOne)
{
    system_ptr system(KSV3_new_dimension_system(nullptr));
    KSV3_ksv3_master_globals& master = system->implementation().master_globals();
    EXPECT_EQ(master.next_handle(), 1);
    EXPECT_EQ(master.next_handle(), 2);
    EXPECT_EQ(master.next_handle(), 3);
}

// Every call consumes a call number, journalled or not; a member without a
// result writes its call line twice, one with a result adds ") :" and it.
TEST(dimension_system, CallsAreJournalledOnTheRoad)
{
    journal_path path("road");
    system_ptr system(KSV3_new_dimension_system(nullptr));
    double linear = 0.0;
    KSV3_get_resolution(system.get(), &linear, nullptr);
    KSV3_get_resolution(system.get(), &linear, nullptr);
    ASSERT_EQ(KSV3_journal_by_name(system.get(), path.name().c_str(), KSV3_JOU_OPT_ON, 2), 1);
    KSV3_set_resolution(system.get(), 1e-6, 100.0);
    KSV3_version_info version{};
    EXPECT_EQ(KSV3_get_version(system.get(), &version), 1);
    EXPECT_EQ(version.major, 63);
    EXPECT_EQ(version.minor, 6);
    EXPECT_EQ(version.patch, 1);
    system.reset();

    const std::vector<std::string> lines = path.lines_from("KSV3_set_resolution");
    ASSERT_EQ(lines.size(), 6u);
    // Calls 1 and 2 went unjournalled; opening wrote the header's call-back
    // registration (3) and its own record (4), so these are 5, 6 and 7.
    EXPECT_EQ(lines[0].rfind("5 ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("-> KSV3_set_resolution ( 9.9999999999999995e-07 100 )"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind(lines[0], 0), 0u) << lines[1]; // the same again, then the elapsed time
    EXPECT_EQ(lines[1].find(") :"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("6 ", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find("-> KSV3_get_version ("), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("&{ 63 6 1 } ) : TRUE"), std::string::npos) << lines[3];
    EXPECT_EQ(lines[4].rfind("7 ", 0), 0u) << lines[4];
    EXPECT_NE(lines[4].find("-> KSV3_delete_dimension_system ( )"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("-> KSV3_delete_dimension_system ( )"), std::string::npos) << lines[5];
}

// The resolution changes only when it differs from what the system reports;
// a change throws away the state of the last evaluation.
TEST(dimension_system, SetResolutionInitialisesOnlyOnAChange)
{
    struct row {
        double linear, size; // 0 for the current value
        bool initialises;
    } rows[] = {{0.0, 0.0, false}, {0.0, 500.0, true}, {1e-7, 0.0, true}};
    for (row r : rows) {
        SCOPED_TRACE(testing::Message() << r.linear << " " << r.size);
        system_ptr system(KSV3_new_dimension_system(nullptr));
        KSV3_idimension_system& idim = *KSV3_idimension_system::idim_sys_of(*system);
        double current_linear = 0.0, current_size = 0.0;
        KSV3_get_resolution(system.get(), &current_linear, &current_size);
        r.linear = r.linear == 0.0 ? current_linear : r.linear;
        r.size = r.size == 0.0 ? current_size : r.size;
        ASSERT_FALSE(idim.initialised(false, false));
        KSV3_set_resolution(system.get(), r.linear, r.size);
        EXPECT_EQ(idim.initialised(false, false), r.initialises);
        double linear = 0.0, size = 0.0;
        KSV3_get_resolution(system.get(), &linear, &size);
        EXPECT_DOUBLE_EQ(linear, r.linear);
        EXPECT_NEAR(size, r.size, r.size * 1e-12);
    }
}

// Initialising twice initialises once; forcing, an evaluation or an unmark
// make the next one initialise again. The assembly component hears each.
TEST(dimension_system, InitialiseOnlyWhenNotInitialised)
{
    static int heard = 0;
    heard = 0;
    system_ptr system(KSV3_new_dimension_system(nullptr));
    KSV3_idimension_system& idim = *KSV3_idimension_system::idim_sys_of(*system);
    KSV3_lnk_callbacks callbacks;
    callbacks.user_data = &heard;
    callbacks.initialise_fn = [](void*) { ++heard; };
    idim.globals()->set_lnk_callbacks(callbacks);
    KSV3_partition& partition = *idim.unique_partition();
    EXPECT_TRUE(partition.raw());
    idim.initialise();
    idim.initialise();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(partition.initialised());
    EXPECT_TRUE(idim.initialised(false, false));
    idim.initialise(false, true);
    EXPECT_EQ(heard, 2);
    partition.mark_computed(); // an evaluation ran
    idim.initialise();
    EXPECT_EQ(heard, 3);
    EXPECT_TRUE(partition.initialised());
    idim.unmark_as_initialised();
    idim.initialise();
    EXPECT_EQ(heard, 4);
}

// Options go to the master settings and reach the working partition.
TEST(dimension_system, OptionsReachThePartitions)
{
    system_ptr system(KSV3_new_dimension_system(nullptr));
    constexpr int partitioning_active = 30130;
    int value = -1;
    EXPECT_NE(KSV3_option_state(system.get(), partitioning_active, &value), KSV3_SET_OPT_INVALID_KEY);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(KSV3_set_option2(system.get(), partitioning_active, 1), KSV3_SET_OPT_OK_CHANGE);
    EXPECT_EQ(KSV3_set_option2(system.get(), partitioning_active, 7), KSV3_SET_OPT_INVALID_VALUE);
    KSV3_option_state(system.get(), partitioning_active, &value);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(
        system->implementation().graph()->unique_partition()->globals()->user_settings()->partitioning_active());
    KSV3_option_default(system.get(), partitioning_active, &value);
    EXPECT_EQ(value, 0);
}

TEST(dimension_system, EntryFunctionKeepsFortyNineCharacters)
{
    system_ptr system(KSV3_new_dimension_system(nullptr));
    KSV3_idimension_system& idim = *KSV3_idimension_system::idim_sys_of(*system);
    const std::string sixty(60, 'x');
    idim.set_entry_function(sixty.c_str());
    EXPECT_EQ(std::string(idim.entry_function()), std::string(49, 'x'));
    idim.set_entry_function("KSV3 EVALUATE");
    EXPECT_STREQ(idim.entry_function(), "KSV3 EVALUATE");
}

TEST(dimension_system, RunSingleTaskOfNoBatchIsInvalid)
{
    system_ptr system(KSV3_new_dimension_system(nullptr));
    EXPECT_EQ(KSV3_idimension_system::idim_sys_of(*system)->run_single_task(nullptr, 0), KSV3_TASK_OUTCOME_INVALID);
}

// The host's solve signature function gets values 1 to 5, the sum of 6 and
// 7, values 8 to 10, value 6, then values 11 to 20.
TEST(dimension_system, SolveSignatureReachesTheHostInItsOrder)
{
    static std::vector<int> seen;
    system_ptr system(KSV3_new_dimension_system(nullptr));
    KSV3_idimension_system& idim = *KSV3_idimension_system::idim_sys_of(*system);
    KSV3_solve_signature_values signature{};
    for (int i = 0; i < 20; ++i)
        signature.value[i] = 100 + i + 1;   // value n is 100 + n
    idim.output_solve_signature(signature); // nothing registered: nothing happens
    KSV3_register functions{};
    functions.solve_signature = [](int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k, int l,
                                   int m, int n, int o, int p, int q, int r, int s,
                                   int t) { seen = {a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t}; };
    idim.register_optional(functions);
    idim.output_solve_signature(signature);
    const std::vector<int> expected = {101, 102, 103, 104, 105, 106 + 107, 108, 109, 110, 106,
                                       111, 112, 113, 114, 115, 116,       117, 118, 119, 120};
    EXPECT_EQ(seen, expected);
}

// Switching the apply-transforms status keeps the one before as the last.
TEST(dimension_system, TransformSwitchKeepsTheLastStatus)
{
    system_ptr system(KSV3_new_dimension_system(nullptr));
    KSV3_ksv3_master_globals& master = system->implementation().master_globals();
    KSV3_set_transform_switch(master, KSV3_AT_STATUS_2);
    KSV3_set_transform_switch(master, KSV3_AT_STATUS_3);
    const KSV3_ksv3_globals& partition = *system->implementation().graph()->unique_partition()->globals();
    EXPECT_EQ(partition.apply_transforms(), KSV3_AT_STATUS_3);
    EXPECT_EQ(partition.last_apply_transforms(), KSV3_AT_STATUS_2);
    EXPECT_EQ(master.system_globals().last_apply_transforms(), KSV3_AT_STATUS_2);
}

// The internal system lists the geometry nodes of every partition; with
// count 0 and no array it only counts.
TEST(dimension_system, BasicGeometryNodesAreListed)
{
    host::solid_host host;
    host::solid_system system(host);
    std::vector<g_node*> added;
    for (int i = 0; i < 3; ++i)
        added.push_back(system.add(host.add_point({double(i), 0, 0})));
    const KSV3_idimension_system& idim = *KSV3_idimension_system::idim_sys_of(*system.get());
    EXPECT_EQ(idim.list_basic_g_nodes(0, nullptr, true, 0), 3);
    std::vector<KSV3_basic_g_node*> nodes(4, nullptr);
    EXPECT_EQ(idim.list_basic_g_nodes(2, nodes.data(), false, 0), 3);
    EXPECT_NE(nodes[1], nullptr);
    EXPECT_EQ(nodes[2], nullptr);
    // Shuffling reorders but keeps every node.
    KSV3_idimension_system::idim_sys_of(*system.get())->shuffle_lists(true);
    EXPECT_EQ(idim.list_basic_g_nodes(0, nullptr, true, 0), 3);
}

// A dimension can be given another host pointer; without a frustum it keeps
// reading through the system's own.
TEST(dimension_system, ApplicationPointerOfADimensionChanges)
{
    host::solid_host host;
    host::solid_system system(host);
    g_node* a = system.add(host.add_point({0, 0, 0}));
    g_node* b = system.add(host.add_point({1, 0, 0}));
    d_node* d = system.add(host.add_dimension(KSV3_DISTANCE, 1.0), a, b);
    host::solid_dimension* other = host.add_dimension(KSV3_DISTANCE, 2.0);
    KSV3_idimension_system& idim = *KSV3_idimension_system::idim_sys_of(*system.get());
    idim.change_app_pointer(KSV3_dimension_of(d), other, nullptr);
    EXPECT_EQ(KSV3_application_d_pointer(system.get(), d), other);
    EXPECT_EQ(
        KSV3_dimension_of(d)->frustum(),
        static_cast<KSV3_base_frustum*>(system.get()->implementation().geometry_graph_globals().application_frustum()));
    idim.change_app_pointer(static_cast<KSV3_v_node*>(nullptr), other, nullptr); // ignored
}

// An api a product supplies is never deleted by the system.
TEST(dimension_system, ReplacedGraphApiIsNotOwned)
{
    static int deleted = 0;
    struct product_api : KSV3_graph_api {
        ~product_api() override { ++deleted; }
    };
    product_api* api = new product_api();
    {
        system_ptr system(KSV3_new_dimension_system(nullptr));
        KSV3_implementation& implementation = system->implementation();
        implementation.replace_graph_api(api);
        EXPECT_EQ(implementation.graph_api(), api);
        EXPECT_EQ(api->graph(), implementation.graph());
    }
    EXPECT_EQ(deleted, 0);
    delete api;
    EXPECT_EQ(deleted, 1);
}

namespace {

// A task that counts its runs.
class counting_task : public KSV3_task {
public:
    explicit counting_task(std::atomic<int>& runs) : m_runs(runs) {}
    void run() override
    {
        set_run_state(KSV3_TASK_RUNNING);
        ++m_runs;
        set_run_state(KSV3_TASK_FINISHED);
    }

private:
    std::atomic<int>& m_runs;
};

} // namespace

// A batch handed to the host comes back task by task through the
// single-task entry, from the host's threads; the graph counts each.
TEST(dimension_system, HostRunsTasksThroughTheSingleTaskEntry)
{
    host::solid_host host;
    host::solid_system system(host);
    KSV3_implementation& implementation = system.get()->implementation();
    std::atomic<int> runs{0};
    {
        KSV3_task_manager_wrapper batch(&implementation.master_globals().system_globals(),
                                        implementation.geometry_graph_globals().application_frustum());
        for (int i = 0; i < 4; ++i)
            batch.add_task(new counting_task(runs));
        batch.use_frustum();
        EXPECT_TRUE(batch.execute());
        EXPECT_TRUE(batch.all_tasks_ran_ok());
        struct row {
            int index;
            KSV3_task_outcome expected;
        } rows[] = {{-1, KSV3_TASK_OUTCOME_INVALID}, {4, KSV3_TASK_OUTCOME_INVALID}, {3, KSV3_TASK_OUTCOME_OK}};
        for (const row& r : rows)
            EXPECT_EQ(KSV3_run_single_task(system.get(), batch.batch(), r.index), r.expected);
    }
    EXPECT_EQ(runs.load(), 5);
    EXPECT_EQ(implementation.graph()->single_task_count(), 7);
    EXPECT_EQ(KSV3_run_single_task(system.get(), nullptr, 0), KSV3_TASK_OUTCOME_INVALID);
    EXPECT_EQ(implementation.graph()->single_task_count(), 7);
}
