// Backdoor options and functions through the reference host.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/journal_lines.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/foundation/graph_node_receiver.h"
#include "solid/foundation/idimsys_abort_controller.h"
#include "solid/foundation/last_chance_abort_controller.h"
#include "solid/geometry/abort_controller_factory.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/si_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

KSV3_graph* graph_of(const host::solid_system& system)
{
    return KSV3_idimension_system::graph_of(*system.get());
}

KSV3_ksv3_globals& system_globals(const host::solid_system& system)
{
    return system.get()->implementation().master_globals().system_globals();
}

// Two pairs of points, each pair joined by a distance.
struct pairs {
    host::solid_host host;
    host::solid_system system{host};
    std::vector<g_node*> points;
    std::vector<d_node*> distances;
    pairs()
    {
        for (double z : {0.0, 10.0}) {
            points.push_back(system.add(host.add_point({0, 0, z})));
            points.push_back(system.add(host.add_point({3, 4, z})));
            distances.push_back(
                system.add(host.add_dimension(KSV3_DISTANCE, 5.0), points[points.size() - 2], points.back()));
        }
    }
    void partition()
    {
        KSV3_set_option2(system.get(), 30130, 1);
        KSV3_set_minimum_partition_chunk_size(system.get(), 1);
        KSV3_evaluate(system.get(), KSV3_EVALUATE_STANDARD);
    }
};

// Records what a partition enquiry hands over.
struct recording_piece final : KSV3_i_graph_piece {
    std::vector<std::int32_t> enquiries, partitions;
    std::vector<void*> geometry, dimensions;
    void enquiry(std::int32_t index) override { enquiries.push_back(index); }
    void add_geometry(void* application) override { geometry.push_back(application); }
    void add_dimension(void* application) override { dimensions.push_back(application); }
    void add_relative_transform(void*) override {}
    void add_other_geometry(void*) override {}
    void add_interpolation_variable(void*) override {}
    void add_equation(void*) override {}
    void partition(std::int32_t index) override { partitions.push_back(index); }
};

} // namespace

// Each option writes its own switch; a non-zero value is on; options
// without a switch change nothing and are named by number in the journal.
TEST(backdoor_options, EachOptionWritesItsSwitch)
{
    host::solid_host host;
    host::solid_system system(host);
    KSV3_ksv3_graph_globals& graph = *system_globals(system).ksv3_graph_globals();
    struct row {
        KSV3_BD_OPTION option;
        std::function<bool()> read;
        bool initial;
    };
    const std::vector<row> rows = {
        {KSV3_BD_OPTION_allow_splitting, [&] { return graph.allow_splitting(); }, true},
        {KSV3_BD_OPTION_solving_for_lnk, [&] { return graph.solving_for_lnk(); }, false},
        {KSV3_BD_OPTION_allow_super_sets,
         [&] { return graph_of(system)->unique_partition()->globals()->ksv3_partition_globals()->allow_super_sets(); },
         true},
        {KSV3_BD_OPTION_allow_numerics, [&] { return graph.allow_numerics(); }, true},
        {KSV3_BD_OPTION_correct_sorting,
         [&] { return graph_of(system)->unique_partition()->globals()->ksv3_partition_globals()->correct_sorting(); },
         false},
        {KSV3_BD_OPTION_splines_29, [&] { return graph.splines_29(); }, false},
        {KSV3_BD_OPTION_infinite_cones, [&] { return system_globals(system).g3_graph_globals()->infinite_cones(); },
         false},
        {KSV3_BD_OPTION_within_analyse, [] { return KSV3_within_analyse(); }, false},
        {KSV3_BD_OPTION_correct_implied_set_geometries, [&] { return graph.correct_implied_set_geometries(); }, false},
        {KSV3_BD_OPTION_correct_parameter_scaling,
         [&] { return system_globals(system).g3_graph_globals()->correct_parameter_scaling(); }, false},
        {KSV3_BD_OPTION_fix_spline_ends, [&] { return system_globals(system).g3_graph_globals()->fix_spline_ends(); },
         true},
        {KSV3_BD_OPTION_use_rigid_length, [&] { return system_globals(system).g3_graph_globals()->use_rigid_length(); },
         false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(KSV3_BD_OPTION_name(r.option));
        EXPECT_EQ(r.read(), r.initial);
        KSV3_BD_set_option(system.get(), r.option, r.initial ? 0 : 5);
        EXPECT_EQ(r.read(), !r.initial);
        KSV3_BD_set_option(system.get(), r.option, r.initial ? 1 : 0);
        EXPECT_EQ(r.read(), r.initial);
    }
    KSV3_set_within_analyse(2);
    EXPECT_FALSE(KSV3_within_analyse());
    KSV3_set_within_analyse(1);
    EXPECT_TRUE(KSV3_within_analyse());
    KSV3_set_within_analyse(0);
}

TEST(backdoor_options, OptionsWithoutNamesAreJournalledByNumber)
{
    journal_path path("options", "backdoor_");
    host::solid_host host;
    host::solid_system system(host);
    ASSERT_EQ(KSV3_journal2(system.get(), path.name().c_str()), 1);
    KSV3_BD_set_option(system.get(), static_cast<KSV3_BD_OPTION>(15), 1);
    KSV3_BD_set_option(system.get(), static_cast<KSV3_BD_OPTION>(24), 0);
    KSV3_BD_set_option(system.get(), KSV3_BD_OPTION_allow_numerics, 1);
    KSV3_journal2(system.get(), path.name().c_str());
    EXPECT_EQ(lines_with(path.path(), "KSV3_backdoor_set_option ( ERROR-> 15 TRUE").size(), 2u);
    EXPECT_EQ(lines_with(path.path(), "KSV3_backdoor_set_option ( ERROR-> 24 FALSE").size(), 2u);
    EXPECT_EQ(lines_with(path.path(), "KSV3_backdoor_set_option ( KSV3_BD_OPTION_allow_numerics TRUE").size(), 2u);
}

// Disabled, the enquiries answer their neutral values and leave no marker;
// enabling and disabling always leave one.
TEST(backdoor_functions, DisabledFunctionsAnswerNeutrallyWithoutMarkers)
{
    journal_path path("disabled", "backdoor_");
    pairs m;
    ASSERT_EQ(KSV3_journal2(m.system.get(), path.name().c_str()), 1);
    KSV3_always_numerical(m.system.get(), 1);
    EXPECT_TRUE(KSV3_idimension_system::idim_sys_of(*m.system.get())->always_numerical());
    KSV3_backdoor(m.system.get(), 0);
    recording_piece piece;
    EXPECT_EQ(KSV3_n_partitions(m.system.get()), 0u);
    EXPECT_EQ(KSV3_partition_of_index(m.system.get(), 0, piece), KSV3_OUTCOME_FAILED);
    EXPECT_EQ(piece.enquiries, std::vector<std::int32_t>{0});
    EXPECT_EQ(KSV3_find_resolutions_result(m.system.get()), 4);
    KSV3_always_numerical(m.system.get(), 0);
    EXPECT_TRUE(KSV3_idimension_system::idim_sys_of(*m.system.get())->always_numerical());
    KSV3_backdoor(m.system.get(), 1);
    EXPECT_EQ(KSV3_n_partitions(m.system.get()), 1u);
    KSV3_journal2(m.system.get(), path.name().c_str());
    // always_numerical, the two backdoor calls and n_partitions, each a call line and its repeat.
    EXPECT_EQ(lines_with(path.path(), "KSV3_backdoor_function ( )").size(), 8u);
}

// The partition enquiries hand a partition's host nodes to the piece.
TEST(backdoor_functions, PartitionsAreHandedOverByIndexAndByNode)
{
    pairs m;
    recording_piece piece;
    EXPECT_EQ(KSV3_partition_of_index(m.system.get(), 0, piece), KSV3_OUTCOME_FAILED); // not partitioned
    m.partition();
    ASSERT_EQ(KSV3_graph_is_partitioned(m.system.get()), 1);
    ASSERT_EQ(KSV3_n_partitions(m.system.get()), 2u);
    EXPECT_EQ(KSV3_n_g_in_partition(m.system.get(), 1), 2u);
    EXPECT_EQ(KSV3_n_v_in_partition(m.system.get(), 1), 1u);
    EXPECT_EQ(KSV3_partition_of_index(m.system.get(), 2, piece), KSV3_OUTCOME_INVALID_PARAMETERS);
    recording_piece second;
    EXPECT_EQ(KSV3_partition_of_node(m.system.get(), m.distances[1], second), KSV3_OUTCOME_SUCCEEDED);
    const std::size_t index = second.partitions.at(0);
    EXPECT_EQ(second.dimensions, std::vector<void*>{KSV3_application_d_pointer(m.system.get(), m.distances[1])});
    EXPECT_EQ(second.geometry.size(), 2u);
    recording_piece by_point;
    EXPECT_EQ(KSV3_partition_of_node(m.system.get(), m.points[3], by_point), KSV3_OUTCOME_SUCCEEDED);
    EXPECT_EQ(by_point.partitions, std::vector<std::int32_t>{static_cast<std::int32_t>(index)});
    EXPECT_EQ(KSV3_partition_of_node(m.system.get(), static_cast<g_node*>(nullptr), by_point),
              KSV3_OUTCOME_INVALID_PARAMETERS);
}

// A node's scratch integer is written only while it is 0.
TEST(backdoor_functions, FirstScratchIntegerWins)
{
    pairs m;
    KSV3_set_d_int(m.system.get(), m.distances[0], 5);
    KSV3_set_d_int(m.system.get(), m.distances[0], 7);
    KSV3_d_node* d = KSV3_dimension_of(m.distances[0]);
    EXPECT_EQ(d->int_value(d->globals()), 5);
    KSV3_set_g_int(m.system.get(), m.points[0], 3);
    KSV3_basic_g_node* g = KSV3_basic_of(m.points[0]);
    EXPECT_EQ(g->int_value(g->globals()), 3);
    EXPECT_EQ(KSV3_g_enquire_tag(m.system.get(), m.points[0]), 0);
    EXPECT_EQ(KSV3_is_dormant(m.system.get(), m.points[0]), 0);
}

// Behaviour versions go in unchecked and come back as stored.
TEST(backdoor_functions, BehaviourVersionIsStoredDirectly)
{
    host::solid_host host;
    host::solid_system system(host);
    KSV3_set_behaviour_version_directly(system.get(), KSV3_version_info{99, 2, 3});
    KSV3_version_info read{0, 0, 0};
    KSV3_get_behaviour_version(system.get(), &read);
    EXPECT_EQ(read.major, 99);
    EXPECT_EQ(read.minor, 2);
    EXPECT_EQ(read.patch, 3);
    KSV3_get_behaviour_version(system.get(), nullptr);
}

// Analyse comments: the text, "Accept" for -1, "Break" for -2, nothing below.
TEST(backdoor_functions, JournalCommandComments)
{
    journal_path path("comments", "backdoor_");
    host::solid_host host;
    host::solid_system system(host);
    ASSERT_EQ(KSV3_journal2(system.get(), path.name().c_str()), 1);
    KSV3_journal_comment(system.get(), "first");
    KSV3_journal_command_comment(system.get(), -1, "ignored");
    KSV3_journal_command_comment(system.get(), -2, "ignored");
    KSV3_journal_command_comment(system.get(), -3, "never");
    KSV3_journal_command_comment(system.get(), 4, "fourth");
    KSV3_journal2(system.get(), path.name().c_str());
    std::vector<std::string> lines = lines_with(path.path(), "# Analyse: ");
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(std::vector<const char*>{"first", "Accept", "Break", "fourth"}[i]), std::string::npos)
            << lines[i];
    EXPECT_TRUE(lines_with(path.path(), "never").empty());
}

// A null table is ignored rather than read.
TEST(backdoor_functions, NullRegistrationTablesAreIgnored)
{
    host::solid_host host;
    host::solid_system system(host);
    KSV3_register_backdoor_frustum_functions(system.get(), nullptr);
    KSV3_register_optional(system.get(), nullptr);
    g_node* a = system.add(host.add_point({0, 0, 0}));
    EXPECT_NE(a, nullptr); // the frustum still answers
}

// The last-chance solving limit reaches every partition's abort controller,
// only while the backdoor is enabled.
TEST(backdoor_functions, LastChanceLimitReachesEveryPartition)
{
    pairs m;
    m.partition();
    const KSV3_graph& graph = *graph_of(m.system);
    ASSERT_EQ(graph.n_partitions(), 2);
    const auto multipliers = [&graph] {
        std::vector<int> found;
        for (const KSV3_partition_share& partition : graph.partitions()) {
            const auto* controller = dynamic_cast<KSV3_idimsys_abort_controller*>(partition->abort_controller());
            found.push_back(controller != nullptr ? controller->last_chance_threshold_multiplier() : -1);
        }
        return found;
    };
    KSV3_set_last_chance_solving_limit(m.system.get(), 7);
    EXPECT_EQ(multipliers(), (std::vector<int>{7, 7}));
    KSV3_backdoor(m.system.get(), 0);
    KSV3_set_last_chance_solving_limit(m.system.get(), 3);
    EXPECT_EQ(multipliers(), (std::vector<int>{7, 7}));
}

// The link of a dimension at a geometry and the set instance of a geometry
// take scratch integers too; a set instance tells whether it is dormant.
TEST(backdoor_functions, LinksAndSetInstancesTakeScratchIntegers)
{
    pairs m;
    KSV3_d_node& d = *KSV3_dimension_of(m.distances[0]);
    KSV3_set_h_int(m.system.get(), m.distances[0], m.points[1], 4);
    EXPECT_EQ(d.end_a()->int_value(d.globals()) + d.end_o()->int_value(d.globals()), 4);
    const KSV3_h_node* at_second = d.end_a()->gnode() == KSV3_basic_of(m.points[1])->gnode() ? d.end_a() : d.end_o();
    EXPECT_EQ(at_second->int_value(d.globals()), 4);
    KSV3_set_h_int(m.system.get(), m.distances[0], m.points[2], 9); // not an end of the dimension
    EXPECT_EQ(d.end_a()->int_value(d.globals()) + d.end_o()->int_value(d.globals()), 4);

    KSV3_g_node& first = *KSV3_basic_of(m.points[0])->gnode();
    KSV3_g_node& second = *KSV3_basic_of(m.points[2])->gnode();
    KSV3_node_list sets{"sets", -1};
    auto* set = new KSV3_set_g_node(first.globals(), &sets);
    set->add_member(&first);
    set->add_dormant_member(&second);
    KSV3_set_ap_int(m.system.get(), m.points[0], 6);
    EXPECT_EQ(first.si_node(true)->int_value(first.globals()), 6);
    EXPECT_EQ(KSV3_dormant_in_set(m.system.get(), m.points[0]), 0);
    EXPECT_EQ(KSV3_dormant_in_set(m.system.get(), m.points[2]), 1);
    EXPECT_EQ(KSV3_dormant_in_set(m.system.get(), m.points[1]), 0) << "no set instance";
    KSV3_backdoor(m.system.get(), 0);
    EXPECT_EQ(KSV3_dormant_in_set(m.system.get(), m.points[2]), 0);
    first.set_si_node(nullptr);
    second.set_si_node(nullptr);
    first.join_set(nullptr);
    second.join_set(nullptr);
    sets.erase_list_members();
}

// interp_computes is switched whether or not the backdoor is enabled.
TEST(backdoor_functions, InterpComputesWorksAlways)
{
    pairs m;
    KSV3_g3_graph_globals& settings = *system_globals(m.system).g3_graph_globals();
    KSV3_backdoor(m.system.get(), 0);
    KSV3_interp_computes(m.system.get(), 1);
    EXPECT_TRUE(settings.interp_computes());
    KSV3_interp_computes(m.system.get(), 0);
    EXPECT_FALSE(settings.interp_computes());
}

namespace {

// Whether the partition's factory now makes last-chance controllers that
// leave the subdiagram numerics uninterrupted.
bool makes_no_subdiagram_controllers(const KSV3_partition& partition)
{
    const auto made = partition.abort_controller_factory()->make_last_chance_controller(nullptr);
    return dynamic_cast<const KSV3_no_subdiagram_nr_last_chance_abort_controller*>(made.get()) != nullptr;
}

std::vector<KSV3_basic_g_node*> unknown_nodes(const KSV3_partition& partition)
{
    std::vector<KSV3_basic_g_node*> nodes;
    for (KSV3_node_iter it(const_cast<KSV3_partition&>(partition).unknown_list()); it.cur() != nullptr; it.next())
        nodes.push_back(static_cast<KSV3_basic_g_node*>(it.cur()));
    return nodes;
}

} // namespace

// The abort behaviour reaches every partition's factory while the backdoor
// is enabled; a fresh factory starts again from behaviour 0.
TEST(backdoor_functions, AbortBehaviourReachesEveryPartition)
{
    pairs m;
    m.partition();
    KSV3_graph& graph = *graph_of(m.system);
    ASSERT_EQ(graph.n_partitions(), 2);
    const auto modes = [&graph] {
        std::vector<bool> found;
        for (const KSV3_partition_share& partition : graph.partitions())
            found.push_back(makes_no_subdiagram_controllers(*partition.get()));
        return found;
    };
    EXPECT_EQ(modes(), (std::vector<bool>{false, false}));
    KSV3_set_abort_behaviour(m.system.get(), 3);
    EXPECT_EQ(modes(), (std::vector<bool>{true, true}));
    KSV3_backdoor(m.system.get(), 0);
    KSV3_set_abort_behaviour(m.system.get(), 0);
    EXPECT_EQ(modes(), (std::vector<bool>{true, true}));

    const KSV3_i_idimsys_abort_controller* before = graph.partitions()[0]->abort_controller();
    graph.allocate_abort_controller_factory();
    EXPECT_EQ(modes(), (std::vector<bool>{false, false}));
    EXPECT_NE(graph.partitions()[0]->abort_controller(), nullptr);
    EXPECT_NE(graph.partitions()[0]->abort_controller(), before);
}

// Entering or leaving classic assembly solving gives every partition a
// controller of the matching kind; other changes keep the controller.
TEST(backdoor_functions, ClassicSolvingReplacesAbortControllers)
{
    pairs m;
    KSV3_idimension_system& idim = *KSV3_idimension_system::idim_sys_of(*m.system.get());
    const KSV3_partition& partition = *graph_of(m.system)->unique_partition();
    const auto classic = [&partition] {
        return dynamic_cast<const KSV3_vkt_classic_idimsys_abort_controller*>(partition.abort_controller()) != nullptr;
    };
    EXPECT_FALSE(classic());
    idim.set_solving_for_vkt(KSV3_SOLVING_FOR_VKT_CLASSIC);
    EXPECT_TRUE(classic());
    idim.set_solving_for_vkt(KSV3_SOLVING_FOR_VKT_DOD);
    EXPECT_FALSE(classic());
    const KSV3_i_idimsys_abort_controller* kept = partition.abort_controller();
    idim.set_solving_for_vkt(KSV3_SOLVING_FOR_VKT_NONE);
    EXPECT_EQ(partition.abort_controller(), kept);
}

// journal_replay is switched whether or not the backdoor is enabled.
TEST(backdoor_functions, JournalReplayWorksAlways)
{
    pairs m;
    KSV3_g3_graph_globals& settings = *system_globals(m.system).g3_graph_globals();
    EXPECT_FALSE(settings.journal_replay());
    KSV3_backdoor(m.system.get(), 0);
    KSV3_set_journal_replay(m.system.get(), 2);
    EXPECT_TRUE(settings.journal_replay());
    KSV3_set_journal_replay(m.system.get(), 0);
    EXPECT_FALSE(settings.journal_replay());
}

// A received model takes the order of its ordering indices (the first node
// met keeps a shared index), the indexed nodes' creation numbers are
// lifted above the others', and every index is cleared; versions before
// 132 reverse the list without reading the indices.
TEST(backdoor_functions, DebugReceiveOrdersByIndex)
{
    pairs m;
    const KSV3_partition& partition = *graph_of(m.system)->unique_partition();
    const std::vector<KSV3_basic_g_node*> before = unknown_nodes(partition);
    ASSERT_GE(before.size(), 4u);

    KSV3_process_debug_receive(m.system.get(), 131, 0);
    EXPECT_EQ(unknown_nodes(partition), std::vector<KSV3_basic_g_node*>(before.rbegin(), before.rend()));
    KSV3_process_debug_receive(m.system.get(), 131, 0);
    ASSERT_EQ(unknown_nodes(partition), before);

    // Indices 2, 1 and 1 on the last three nodes.
    KSV3_basic_g_node* last = before.back();
    KSV3_basic_g_node* second_last = before[before.size() - 2];
    KSV3_basic_g_node* third_last = before[before.size() - 3];
    for (auto [node, index] : {std::pair{last, 2}, std::pair{second_last, 1}, std::pair{third_last, 1}})
        KSV3_set_g_int(m.system.get(), KSV3_handle_of(node), index);
    std::int32_t low = third_last->creation_number();
    std::int32_t top = 0;
    for (const KSV3_basic_g_node* node : before) {
        if (node == last || node == second_last || node == third_last)
            low = std::min(low, node->creation_number());
        else
            top = std::max(top, node->creation_number());
    }
    const std::int32_t shift = top - low + 1;
    std::vector<std::int32_t> expected_numbers;
    for (const KSV3_basic_g_node* node : before)
        expected_numbers.push_back(node->creation_number() +
                                   (node == last || node == second_last || node == third_last ? std::max(shift, 0) : 0));

    KSV3_process_debug_receive(m.system.get(), 200, 1);
    std::vector<KSV3_basic_g_node*> expected = {third_last, last};
    for (KSV3_basic_g_node* node : before)
        if (node != last && node != third_last)
            expected.push_back(node);
    EXPECT_EQ(unknown_nodes(partition), expected);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i]->creation_number(), expected_numbers[i]) << i;
        EXPECT_EQ(before[i]->int_value(before[i]->globals()), 0) << i;
    }
}

// The wobble ends with super sets allowed, even when they were switched
// off, and every geometry back on the unknown list.
TEST(backdoor_functions, WobbleTurnsSuperSetsBackOn)
{
    pairs m;
    KSV3_partition& partition = *graph_of(m.system)->unique_partition();
    KSV3_BD_set_option(m.system.get(), KSV3_BD_OPTION_allow_super_sets, 0);
    ASSERT_FALSE(partition.globals()->ksv3_partition_globals()->allow_super_sets());
    const std::vector<KSV3_basic_g_node*> before = unknown_nodes(partition);
    ASSERT_FALSE(before.empty());
    KSV3_wobble_model(m.system.get(), "ignored");
    EXPECT_TRUE(partition.globals()->ksv3_partition_globals()->allow_super_sets());
    EXPECT_EQ(unknown_nodes(partition), before);
}

// The jiggled-compute answer needs every partition computing jiggled; then
// it is the node's jiggled-computed bit.
TEST(backdoor_functions, JiggledComputeAnswersFromTheNode)
{
    pairs m;
    KSV3_partition& partition = *graph_of(m.system)->unique_partition();
    KSV3_basic_g_node& node = *KSV3_basic_of(m.points[0]);
    node.set_jiggled_computed(true);
    EXPECT_EQ(KSV3_jiggled_compute_succeeded(m.system.get(), m.points[0]), KSV3_JIGGLED_COMPUTE_NO_ANSWER);
    partition.set_do_jiggled_compute(true);
    EXPECT_EQ(KSV3_jiggled_compute_succeeded(m.system.get(), m.points[0]), KSV3_JIGGLED_COMPUTE_SUCCEEDED);
    node.set_jiggled_computed(false);
    EXPECT_EQ(KSV3_jiggled_compute_succeeded(m.system.get(), m.points[0]), KSV3_JIGGLED_COMPUTE_FAILED);
    EXPECT_EQ(KSV3_jiggled_compute_succeeded(m.system.get(), static_cast<g_node*>(nullptr)),
              KSV3_JIGGLED_COMPUTE_NO_ANSWER);
    KSV3_backdoor(m.system.get(), 0);
    EXPECT_EQ(KSV3_jiggled_compute_succeeded(m.system.get(), m.points[0]), KSV3_JIGGLED_COMPUTE_NO_ANSWER);
}

// A variable node is found in its partition like a geometry.
TEST(backdoor_functions, VariableNodesAreFoundInTheirPartition)
{
    pairs m;
    v_node* variable = KSV3_add_v(m.system.get(), m.host.add_variable(1.0));
    ASSERT_NE(variable, nullptr);
    m.partition();
    recording_piece piece;
    EXPECT_EQ(KSV3_partition_of_node(m.system.get(), variable, piece), KSV3_OUTCOME_SUCCEEDED);
    ASSERT_EQ(piece.partitions.size(), 1u);
    // The variable's partition counts it with the geometry.
    const int index = piece.partitions[0];
    const KSV3_partition& partition = *graph_of(m.system)->partitions()[static_cast<std::size_t>(index)].get();
    EXPECT_EQ(KSV3_n_g_in_partition(m.system.get(), index),
              static_cast<std::size_t>(partition.list_g_nodes(0, nullptr, nullptr)) + 1u);
    EXPECT_EQ(KSV3_enquire_node_aborted_status(m.system.get(), variable), 0);
    EXPECT_EQ(KSV3_partition_of_node(m.system.get(), static_cast<e_node*>(nullptr), piece),
              KSV3_OUTCOME_INVALID_PARAMETERS);
    EXPECT_EQ(KSV3_is_dormant(m.system.get(), static_cast<r_node*>(nullptr)), 0);
}
