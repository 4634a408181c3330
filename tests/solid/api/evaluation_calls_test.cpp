// Evaluation calls through the reference host: the statuses the host is
// told, the tasks it runs, undo, reset and the journal lines.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/graph_api.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/journal_lines.h"
#include "solid/api/ksv3_globals.h"
#include "solid/geometry/g3_globals.h"
#include "solid/graph/checksum_data.h"
#include "solid/solve/partition.h"
#include "solid/solve/signatures.h"
#include "tests/solid/api/partitioning.h"

#include <array>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int multithread_partitions = 30150;
constexpr int find_resolutions = 80010;

KSV3_graph& graph_of(const host::solid_system& system)
{
    return *KSV3_idimension_system::graph_of(*system.get());
}

// Points joined in pairs by distances: one connected component per pair.
struct pairs_model {
    explicit pairs_model(int pairs)
    {
        for (int i = 0; i < pairs; ++i) {
            host::solid_geometry* a = host.add_point({0.0, 0.0, 10.0 * i});
            host::solid_geometry* b = host.add_point({3.0, 4.0, 10.0 * i});
            points.push_back(system.add(a));
            points.push_back(system.add(b));
            distances.push_back(
                system.add(host.add_dimension(KSV3_DISTANCE, 5.0), points[points.size() - 2], points.back()));
        }
    }
    // Partitioning on, every component a partition of its own.
    void partition()
    {
        ASSERT_LE(partition_every_component(system), KSV3_SET_OPT_OK_NO_CHANGE);
    }
    int calls(const std::string& entry) const
    {
        int n = 0;
        for (const host::solid_call& call : host.calls())
            n += call.entry == entry ? 1 : 0;
        return n;
    }

    host::solid_host host;
    host::solid_system system{host};
    std::vector<g_node*> points;
    std::vector<d_node*> distances;
};

} // namespace

// An evaluation tells the host the status of every geometry and dimension
// it added, and the host hears what the enquiries answer afterwards.
TEST(evaluation_calls, EvaluateReportsEveryStatusToTheHost)
{
    pairs_model m(1);
    m.host.clear_calls();
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    EXPECT_EQ(m.calls("g_status"), 2);
    EXPECT_EQ(m.calls("d_status"), 1);
    EXPECT_TRUE(graph_of(m.system).computed());
    std::vector<host::solid_geometry*> geometry(2);
    KSV3_list_g_nodes(m.system.get(), 2, nullptr, reinterpret_cast<void**>(geometry.data()));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(geometry[static_cast<std::size_t>(i)]->status,
                  KSV3_status_g(m.system.get(), m.points[static_cast<std::size_t>(i)]));
    auto* distance = static_cast<host::solid_dimension*>(KSV3_application_d_pointer(m.system.get(), m.distances[0]));
    EXPECT_EQ(distance->status, KSV3_status_d(m.system.get(), m.distances[0]));
}

// Partitions run as host tasks only when there are two or more and the
// setting allows it; the graph counts the tasks the host ran.
TEST(evaluation_calls, PartitionsRunAsHostTasks)
{
    struct row {
        int pairs;
        bool partitioned;
        bool multithread;
        int partitions;
        int host_tasks;
    };
    for (const row& r :
         {row{3, true, true, 3, 3}, row{3, true, false, 3, 0}, row{3, false, true, 1, 0}, row{1, true, true, 1, 0}}) {
        pairs_model m(r.pairs);
        if (r.partitioned)
            m.partition();
        ASSERT_LE(KSV3_set_option2(m.system.get(), multithread_partitions, r.multithread ? 1 : 0),
                  KSV3_SET_OPT_OK_NO_CHANGE);
        KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
        const KSV3_graph& graph = graph_of(m.system);
        SCOPED_TRACE(testing::Message() << r.pairs << " pairs, partitioned " << r.partitioned);
        EXPECT_EQ(graph.n_partitions(), r.partitions);
        EXPECT_EQ(graph.single_task_count(), r.host_tasks);
        EXPECT_TRUE(graph.computed());
        EXPECT_EQ(m.calls("d_status"), r.pairs);
    }
}

// A host that cannot run task batches gets its partitions evaluated in the
// calling thread, none counted as a host task.
TEST(evaluation_calls, TasksRunInTheCallingThreadWithoutTheHostsRunner)
{
    pairs_model m(3);
    KSV3_frustum_functions functions = host::solid_host::functions();
    functions.run_multiple_tasks = nullptr;
    KSV3_register_frustum_functions(m.system.get(), &functions);
    m.partition();
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    EXPECT_EQ(graph_of(m.system).n_partitions(), 3);
    EXPECT_EQ(graph_of(m.system).single_task_count(), 0);
    EXPECT_TRUE(graph_of(m.system).computed());
    EXPECT_EQ(m.calls("d_status"), 3);
}

// The single-task entry refuses a missing batch and indices outside the
// batch it was handed, and runs those inside it.
std::vector<KSV3_task_outcome> task_answers;
KSV3_f_outcome run_with_bad_indices(void* system, std::int32_t count, void* batch)
{
    auto* dimension_system = static_cast<KSV3_dimension_system*>(system);
    task_answers.push_back(KSV3_run_single_task(dimension_system, nullptr, 0));
    task_answers.push_back(KSV3_run_single_task(dimension_system, batch, -1));
    task_answers.push_back(KSV3_run_single_task(dimension_system, batch, count));
    for (std::int32_t i = 0; i < count; ++i)
        task_answers.push_back(KSV3_run_single_task(dimension_system, batch, i));
    return KSV3_F_OUTCOME_OK;
}

TEST(evaluation_calls, RunSingleTaskRefusesWhatIsNotInTheBatch)
{
    pairs_model m(2);
    KSV3_frustum_functions functions = host::solid_host::functions();
    functions.run_multiple_tasks = &run_with_bad_indices;
    KSV3_register_frustum_functions(m.system.get(), &functions);
    m.partition();
    task_answers.clear();
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    EXPECT_EQ(task_answers,
              (std::vector<KSV3_task_outcome>{KSV3_TASK_OUTCOME_INVALID, KSV3_TASK_OUTCOME_INVALID,
                                              KSV3_TASK_OUTCOME_INVALID, KSV3_TASK_OUTCOME_OK, KSV3_TASK_OUTCOME_OK}));
    EXPECT_EQ(graph_of(m.system).single_task_count(), 4); // every call with a batch counts
    EXPECT_TRUE(graph_of(m.system).computed());
}

// Undo before any evaluation does nothing; after one it tells the host the
// statuses again, and a second undo to previous sends nothing more.
TEST(evaluation_calls, UndoOnlyAfterAnEvaluationAndOnce)
{
    pairs_model m(1);
    m.host.clear_calls();
    KSV3_undo_evaluation(m.system.get(), KSV3_UNDO_TO_PREVIOUS);
    EXPECT_EQ(m.calls("d_status"), 0);
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    m.host.clear_calls();
    KSV3_undo_evaluation(m.system.get(), KSV3_UNDO_TO_INITIAL);
    EXPECT_EQ(m.calls("d_status"), 1);
    EXPECT_TRUE(graph_of(m.system).undone());
    m.host.clear_calls();
    KSV3_undo_evaluation(m.system.get(), KSV3_UNDO_TO_PREVIOUS);
    EXPECT_EQ(m.calls("d_status"), 0);
}

// Reset merges the partitions and brings the model back unevaluated.
TEST(evaluation_calls, ResetLeavesOneUnevaluatedPartition)
{
    pairs_model m(2);
    m.partition();
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    ASSERT_EQ(graph_of(m.system).n_partitions(), 2);
    KSV3_reset(m.system.get());
    EXPECT_EQ(graph_of(m.system).n_partitions(), 1);
    EXPECT_TRUE(graph_of(m.system).initialised());
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 4);
}

// A re-evaluation of an unevaluated model, or in another mode than the
// last, is full; the older form answers 1 exactly when a re-evaluation of
// the same model is incremental.
TEST(evaluation_calls, ReEvaluateIsFullOnAnUnevaluatedModelOrANewMode)
{
    pairs_model m(1);
    EXPECT_EQ(KSV3_re_evaluate(m.system.get(), 0, KSV3_EVALUATE_STANDARD), KSV3_FULL);
    const int old = KSV3_old_re_evaluate(m.system.get(), 0);
    EXPECT_EQ(old, KSV3_re_evaluate(m.system.get(), 0, KSV3_EVALUATE_STANDARD) == KSV3_INCREMENTAL ? 1 : 0);
    EXPECT_EQ(KSV3_re_evaluate(m.system.get(), 0, KSV3_EVALUATE_RELAXATION), KSV3_FULL);
    EXPECT_TRUE(graph_of(m.system).computed());
}

// Without the search switched on the answer is 2; with it on, a request
// that does not want the search leaves 3.
TEST(evaluation_calls, FindResolutionsResultTellsWhySearchDidNotRun)
{
    pairs_model m(1);
    KSV3_graph_api& api = *m.system.get()->implementation().graph_api();
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    EXPECT_EQ(api.find_resolutions_result(), 2);
    ASSERT_LE(KSV3_set_option2(m.system.get(), find_resolutions, 1), KSV3_SET_OPT_OK_NO_CHANGE);
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    ASSERT_TRUE(graph_of(m.system).computed());
    KSV3_re_evaluate(m.system.get(), 0, KSV3_EVALUATE_STANDARD);
    EXPECT_EQ(api.find_resolutions_result(), 3);
}

// Each call journals its own tag with its arguments on the call line and
// again on the result line.
TEST(evaluation_calls, CallsAreJournalledUnderTheirTags)
{
    journal_path path("evaluate", "evaluation_");
    pairs_model m(1);
    ASSERT_EQ(KSV3_journal2(m.system.get(), path.name().c_str()), 1);
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    KSV3_evaluate_soft(m.system.get(), 1, m.points.data(), KSV3_EVALUATE_RELAXATION);
    KSV3_re_evaluate(m.system.get(), 1, KSV3_EVALUATE_STANDARD);
    KSV3_undo_evaluation(m.system.get(), KSV3_UNDO_TO_INITIAL);
    KSV3_reset(m.system.get());
    KSV3_journal2(m.system.get(), path.name().c_str());
    struct row {
        const char* tag;
        const char* argument;
    };
    for (const row& r :
         {row{"-> KSV3_evaluate (", "KSV3_EVALUATE_STANDARD"}, row{"-> KSV3_evaluate2 (", "KSV3_EVALUATE_RELAXATION"},
          row{"-> KSV3_re_evaluate (", "KSV3_EVALUATE_STANDARD"},
          row{"-> KSV3_undo_evaluation (", "KSV3_UNDO_TO_INITIAL"}, row{"-> KSV3_reset (", ""}}) {
        const std::vector<std::string> lines = lines_with(path.path(), r.tag);
        ASSERT_EQ(lines.size(), 2u) << r.tag;
        for (const std::string& line : lines)
            EXPECT_NE(line.find(r.argument), std::string::npos) << line;
    }
    const std::vector<std::string> result = lines_with(path.path(), "-> KSV3_re_evaluate (");
    EXPECT_NE(result[1].find("KSV3_FULL"), std::string::npos) << result[1];
}

namespace {

std::vector<std::array<int, 20>> signatures;
void record_signature(int c0, int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int c9, int c10, int c11,
                      int c12, int c13, int c14, int c15, int c16, int c17, int c18, int c19)
{
    signatures.push_back({c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19});
}

} // namespace

// After each evaluation the host's signature function hears the solve
// signature: 8 first, the number of host-run tasks last.
TEST(evaluation_calls, SolveSignatureReachesTheHost)
{
    pairs_model m(3);
    m.partition();
    KSV3_register functions{};
    functions.solve_signature = &record_signature;
    KSV3_register_optional(m.system.get(), &functions);
    signatures.clear();
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    ASSERT_LE(KSV3_set_option2(m.system.get(), multithread_partitions, 0), KSV3_SET_OPT_OK_NO_CHANGE);
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    ASSERT_EQ(signatures.size(), 2u);
    EXPECT_EQ(signatures[0][0], 8);
    EXPECT_EQ(signatures[0][19], 3);
    EXPECT_EQ(signatures[1][0], 8);
    EXPECT_EQ(signatures[1][19], 0);
}

// The partitions' counters add up in the graph's signature.
TEST(evaluation_calls, SolveSignatureAddsThePartitions)
{
    pairs_model m(2);
    m.partition();
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    KSV3_graph& graph = graph_of(m.system);
    ASSERT_EQ(graph.n_partitions(), 2);
    graph.partitions()[0]->add_to_degree_of_singularity(2);
    graph.partitions()[1]->add_to_degree_of_singularity(3);
    for (const KSV3_partition_share& partition : graph.partitions())
        partition->update_solve_signature();
    const KSV3_solve_signature_values signature = graph.solve_signature();
    EXPECT_EQ(signature.value[0], 8);
    EXPECT_EQ(signature.value[8], 5);
    EXPECT_EQ(signature.value[16], 2); // one active distance in each
    EXPECT_EQ(signature.value[19], 2);
}

namespace {

std::vector<std::array<int, 9>> transform_signatures;
void record_transform_signature(const int* counters)
{
    std::array<int, 9> copy{};
    for (std::size_t i = 0; i < copy.size(); ++i)
        copy[i] = counters[i];
    transform_signatures.push_back(copy);
}

int sum_of_counts(const std::array<std::int32_t, 12>& values)
{
    int sum = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        sum += values[i];
    return sum;
}

} // namespace

// An output sends one transform signature for the whole graph (version 1,
// length 9), then the statuses, and leaves every partition's transforms
// switched off; an undo outputs again.
TEST(evaluation_calls, OutputSendsOneTransformSignatureAndSwitchesTransformsOff)
{
    pairs_model m(3);
    m.partition();
    KSV3_register functions{};
    functions.transform_signature = &record_transform_signature;
    KSV3_register_optional(m.system.get(), &functions);
    transform_signatures.clear();
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    const KSV3_graph& graph = graph_of(m.system);
    ASSERT_EQ(graph.n_partitions(), 3);
    ASSERT_EQ(transform_signatures.size(), 1u);
    EXPECT_EQ(transform_signatures[0][0], 1);
    EXPECT_EQ(transform_signatures[0][1], 9);
    for (const KSV3_partition_share& partition : graph.partitions())
        EXPECT_EQ(partition->globals()->apply_transforms(), KSV3_AT_STATUS_0);
    KSV3_undo_evaluation(m.system.get(), KSV3_UNDO_TO_INITIAL);
    EXPECT_EQ(transform_signatures.size(), 2u);
}

// The checksum and the signatures combine every partition: six points and
// three distances over three partitions; each line is headed by the call's
// entry name and the solve signature line ends with the host-run tasks.
TEST(evaluation_calls, SignatureLinesCombineThePartitions)
{
    pairs_model m(3);
    m.partition();
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    KSV3_graph& graph = graph_of(m.system);
    ASSERT_EQ(graph.n_partitions(), 3);
    EXPECT_EQ(graph.checksum().count(), 6);
    EXPECT_EQ(graph.g_signature().values()[0], 1);
    EXPECT_EQ(sum_of_counts(graph.g_signature().values()), 6);
    EXPECT_EQ(sum_of_counts(graph.d_signature().values()), 3);

    const std::string entry = graph.idim_sys()->entry_function();
    ASSERT_FALSE(entry.empty());
    const std::string solve = graph.solve_signature_string();
    EXPECT_EQ(solve.rfind(entry + " KSV_SOLVE_SIGNATURE: 8,", 0), 0u) << solve;
    EXPECT_EQ(solve.substr(solve.size() - 2), ",3") << "three tasks run by the host";
    EXPECT_EQ(std::string(graph.g_signature_string()).rfind(entry + " KSV_G_SIGNATURE: 1,", 0), 0u);
    EXPECT_EQ(std::string(graph.d_signature_string()).rfind(entry + " KSV_D_SIGNATURE: 1,", 0), 0u);
    EXPECT_EQ(std::string(graph.checksum_string()).rfind(entry + " KSV_CHECKSUM: ", 0), 0u);
    EXPECT_STREQ(graph.idim_sys()->g_signature_string(), graph.g_signature_string());
}

// Undoing reads the host's geometry afresh and marks every partition's
// cache as updated for an undo.
TEST(evaluation_calls, UndoRefreshesEveryPartitionsCache)
{
    pairs_model m(2);
    m.partition();
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    const KSV3_graph& graph = graph_of(m.system);
    ASSERT_EQ(graph.n_partitions(), 2);
    for (const KSV3_partition_share& partition : graph.partitions())
        ASSERT_NE(partition->get_cache_update_status(), 6);
    KSV3_undo_evaluation(m.system.get(), KSV3_UNDO_TO_INITIAL);
    for (const KSV3_partition_share& partition : graph.partitions())
        EXPECT_EQ(partition->get_cache_update_status(), 6);
}

namespace {

std::vector<int> achieved_calls;

void record_achieved(int version, int count, bool* achieved)
{
    achieved_calls = {version, count};
    for (int i = 0; i < count; ++i)
        achieved_calls.push_back(achieved[i] ? 1 : 0);
}

} // namespace

// A transformation-achieved signature becomes the graph's line, headed by
// the entry name, and its marks reach the host's function as bools.
TEST(evaluation_calls, TransformationAchievedSignatureLineAndOutput)
{
    pairs_model m(1);
    KSV3_graph& graph = graph_of(m.system);
    KSV3_idimension_system& idim = *graph.idim_sys();
    KSV3_register functions{};
    functions.transformation_achieved = &record_achieved;
    KSV3_register_optional(m.system.get(), &functions);
    KSV3_transformation_achieved_signature signature(nullptr);
    for (bool achieved : {true, false, true})
        signature.add(achieved);
    idim.set_entry_function("KSV3 EVALUATE");
    achieved_calls.clear();
    idim.output_transformation_achieved_sig(signature);
    EXPECT_STREQ(graph.transformation_achieved_signature_string(), "KSV3 EVALUATE KSV_TRANSFORMATION_ACHIEVED_SIG: 1,3,1,0,1 ");
    EXPECT_EQ(achieved_calls, (std::vector<int>{1, 3, 1, 0, 1}));

    achieved_calls.clear();
    idim.output_transformation_achieved_sig(KSV3_transformation_achieved_signature(nullptr));
    EXPECT_STREQ(graph.transformation_achieved_signature_string(), "KSV3 EVALUATE KSV_TRANSFORMATION_ACHIEVED_SIG: 1,0");
    EXPECT_TRUE(achieved_calls.empty()) << "no marks, no call";
}
