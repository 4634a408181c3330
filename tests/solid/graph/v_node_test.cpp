#include "solid/graph/v_node.h"

#include "graph_test_globals.h"
#include "solid/foundation/abort_controller.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/current_solver_stage.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/copy_d_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/lnk_gather_v_node_stack.h"
#include "solid/graph/status_dependent_bond.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One system with two partitions, each with its own globals and node list.
struct graph_fixture : ::testing::Test {
    std::int32_t counter = 0;
    graph_test::globals system{&counter};
    graph_test::globals globals_a{&counter};
    graph_test::globals globals_b{&counter};
    KSV3_partition partition_a{&globals_a};
    KSV3_partition partition_b{&globals_b};
    KSV3_v_node_list list_a{"dimension_list", &partition_a};
    KSV3_v_node_list list_b{"dimension_list", &partition_b};
    KSV3_node_list geometry_list{"g", -1};

    ~graph_fixture() override
    {
        list_a.erase_list_members();
        list_b.erase_list_members();
        geometry_list.erase_list_members();
    }
    KSV3_v_node* node() { return new KSV3_v_node(&system, &list_a); }
    KSV3_basic_g_node* geometry() { return new KSV3_basic_g_node(&system, &geometry_list); }
    KSV3_d_node* dimension(dimension_type type)
    {
        return new KSV3_d_node(&system, geometry(), geometry(), &list_a, type);
    }
    static std::int32_t entries(KSV3_v_node* n, KSV3_implication_list* (KSV3_v_node::*list)(KSV3_implication_list_type),
                                KSV3_implication_list_type type)
    {
        return (n->*list)(type)->count();
    }
};

TEST_F(graph_fixture, NewNodeStartsUnsetAndTakesItsPartitionsGlobals)
{
    KSV3_v_node* first = node();
    KSV3_v_node* second = node();
    EXPECT_EQ(first->globals(), &globals_a);
    EXPECT_EQ(first->status(), KSV3_NS_UNSET);
    EXPECT_EQ(first->output_status(), KSV3_D_UNKNOWN);
    EXPECT_EQ(first->previous_output_status(), KSV3_D_UNKNOWN);
    EXPECT_EQ(first->text_label(), nullptr);
    // Creation numbers come from the shared counter, incremented first;
    // journal handles from the output counter before incrementing.
    EXPECT_EQ(first->creation_number(), 1);
    EXPECT_EQ(second->creation_number(), 2);
    EXPECT_EQ(first->io_serial(), 0);
    EXPECT_EQ(second->io_serial(), 1);

    first->move_to_list(&list_b);
    EXPECT_EQ(first->globals(), &globals_b);
    EXPECT_EQ(first->partition(), &partition_b);
    KSV3_node_list unowned("loose", -1);
    first->move_to_list(&unowned);
    EXPECT_EQ(first->globals(), &globals_b) << "a list without a partition keeps the globals";
    first->erase();
}

TEST_F(graph_fixture, NodeMadeWithWatermarkTakesIt)
{
    system.ksv3_partition.set_unambiguous_decision_watermark(true);
    EXPECT_TRUE(node()->function_of_ambiguous_decision());
    system.ksv3_partition.set_unambiguous_decision_watermark(false);
    EXPECT_FALSE(node()->function_of_ambiguous_decision());
}

TEST_F(graph_fixture, StatusCopyFollowsApplyTransformsStatus)
{
    KSV3_v_node* n = node();
    n->set_status(KSV3_NS_RESOLVED);
    globals_a.g3_partition.set_apply_transforms(KSV3_AT_STATUS_3);
    EXPECT_EQ(n->status(), KSV3_NS_UNSET);
    n->set_status(KSV3_NS_NOT_SOLVED);
    globals_a.g3_partition.set_apply_transforms(KSV3_AT_STATUS_4);
    EXPECT_EQ(n->status(), KSV3_NS_UNSET);
    globals_a.g3_partition.set_apply_transforms(KSV3_AT_STATUS_5);
    EXPECT_EQ(n->status(), KSV3_NS_RESOLVED) << "other values use the normal copy";

    // The jiggled status is worse, so the normal one takes it.
    n->use_this_status(KSV3_AT_STATUS_3);
    EXPECT_EQ(n->status(), KSV3_NS_NOT_SOLVED);
    n->set_status(KSV3_NS_UNDER_DEFINED);
    n->copy_normal_status_to_jiggled();
    globals_a.g3_partition.set_apply_transforms(KSV3_AT_STATUS_4);
    EXPECT_EQ(n->status(), KSV3_NS_UNDER_DEFINED);
    globals_a.g3_partition.set_apply_transforms(KSV3_AT_STATUS_0);
    // A better held status leaves the normal one alone.
    n->set_status(KSV3_NS_OVER_DEFINED);
    n->use_this_status(KSV3_AT_STATUS_3);
    EXPECT_EQ(n->status(), KSV3_NS_OVER_DEFINED);
}

TEST_F(graph_fixture, SetWorseStatusOnlyLowers)
{
    KSV3_v_node* n = node();
    n->set_status(KSV3_NS_RESOLVED);
    n->set_worse_status(KSV3_NS_RESOLVED);
    EXPECT_EQ(n->status(), KSV3_NS_RESOLVED);
    n->set_worse_status(KSV3_NS_WELL_DEFINED);
    EXPECT_EQ(n->status(), KSV3_NS_RESOLVED);
    n->set_worse_status(KSV3_NS_NOT_CONSISTENT);
    EXPECT_EQ(n->status(), KSV3_NS_NOT_CONSISTENT);
    // A not-consistent status counts as resolved and resets to resolved.
    EXPECT_TRUE(n->resolved());
    EXPECT_FALSE(n->computed());
    n->reset_status();
    EXPECT_TRUE(n->computed());
    n->set_status(KSV3_NS_UNDER_DEFINED);
    n->reset_status();
    EXPECT_EQ(n->status(), KSV3_NS_UNDER_DEFINED);
}

struct counting_controller : KSV3_i_idimsys_abort_controller {
    int queries = 0;
    bool generic_user_query() override { return false; }
    bool aborted() override { return false; }
    bool intensive_aborted() override { return false; }
    bool overdefined_any_user_query() override { return ++queries > 0; }
    bool overdefined_regions_user_query() override { return false; }
    void abort() override {}
    void reset() override {}
    void reset_for_computation() override {}
    void reset_for_jiggled_computation() override {}
    void set_last_chance_threshold_multiplier(int) override {}
    const KSV3_backdoor_user_aborted_call_log& get_aborted_call_log() override { throw 0; }
};

TEST_F(graph_fixture, UnresolvableNodeMarksPartitionOnlyInPreprocessing)
{
    counting_controller controller;
    partition_a.set_abort_controller(&controller);
    KSV3_v_node* n = node();
    n->set_status(KSV3_NS_NOT_RESOLVABLE);
    EXPECT_FALSE(partition_a.overdefined_found());

    partition_a.set_in_preprocessing(true);
    n->set_status(KSV3_NS_OVER_DEFINED);
    EXPECT_FALSE(partition_a.overdefined_found()) << "over-defined is not one of the three failures";
    for (KSV3_node_status s : {KSV3_NS_NOT_RESOLVABLE, KSV3_NS_UNSOLVABLE_A, KSV3_NS_UNSOLVABLE_B})
        n->set_status(s);
    EXPECT_TRUE(partition_a.overdefined_found());
    EXPECT_EQ(controller.queries, 3);
}

TEST_F(graph_fixture, InitialiseUnresolvesAndSavesOutputStatusWhenRecording)
{
    KSV3_v_node* n = node();
    n->set_output_status(KSV3_D_SOLVED);
    n->set_ignore(true);
    n->initialise();
    EXPECT_EQ(n->status(), KSV3_NS_UNRESOLVED);
    EXPECT_FALSE(n->ignore());
    EXPECT_EQ(n->previous_output_status(), KSV3_D_UNKNOWN);

    globals_a.set_undo_recording(true);
    n->initialise();
    EXPECT_EQ(n->previous_output_status(), KSV3_D_SOLVED);
    EXPECT_EQ(n->intermediate_output_status(), KSV3_D_SOLVED);
}

TEST_F(graph_fixture, ToggleStatusSwapsWithTheUndoPoint)
{
    KSV3_v_node* n = node();
    n->set_output_status(KSV3_D_OVER_DEFINED);
    n->record_previous_output_status();
    n->set_output_status(KSV3_D_SOLVED);
    // Not recording: the previous status is sent again, and stays.
    n->toggle_status(KSV3_UNDO_TO_INITIAL);
    EXPECT_EQ(n->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_EQ(n->previous_output_status(), KSV3_D_OVER_DEFINED);

    globals_a.set_undo_recording(true);
    n->set_output_status(KSV3_D_SOLVED);
    n->toggle_status(KSV3_UNDO_TO_INITIAL);
    EXPECT_EQ(n->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_EQ(n->previous_output_status(), KSV3_D_SOLVED);

    n->set_inter_from_current();
    n->set_output_status(KSV3_D_NOT_SOLVED);
    n->toggle_status(KSV3_UNDO_TO_PREVIOUS);
    EXPECT_EQ(n->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_EQ(n->intermediate_output_status(), KSV3_D_NOT_SOLVED);
}

TEST_F(graph_fixture, WorstAbortedStatusByPrecedence)
{
    // 1 beats 2 beats 3 beats 0, whichever side holds it.
    const int cases[][3] = {{0, 0, 0}, {0, 3, 3}, {3, 2, 2}, {2, 3, 2}, {2, 1, 1}, {1, 3, 1}, {3, 0, 3}};
    KSV3_v_node* n = node();
    for (const auto& c : cases) {
        n->reset_aborted_status();
        n->set_worst_aborted_status(c[0]);
        n->set_worst_aborted_status(c[1]);
        EXPECT_EQ(n->aborted_status(), c[2]) << c[0] << " then " << c[1];
    }
}

TEST_F(graph_fixture, ImplicationsArePairedAndErasedTogether)
{
    KSV3_v_node* a = node();
    KSV3_v_node* b = node();
    a->add_to_all_implies(b);
    a->add_to_all_implies(b);
    a->add_to_all_implies(nullptr);
    EXPECT_EQ(entries(a, &KSV3_v_node::implies_list, KSV3_IMPLICATION_IMPLIES), 1);
    EXPECT_EQ(entries(b, &KSV3_v_node::implied_by_list, KSV3_IMPLICATION_IMPLIES), 1);
    EXPECT_EQ(entries(b, &KSV3_v_node::implies_list, KSV3_IMPLICATION_IMPLIES), 0);
    EXPECT_EQ(entries(b, &KSV3_v_node::implied_by_list, KSV3_IMPLICATION_LNK), 0) << "kinds stay apart";
    EXPECT_STREQ(b->implied_by_list(KSV3_IMPLICATION_IMPLIES)->name(), "implied_by");

    // Erasing the implied-by entry takes the implies entry with it.
    b->implied_by_list(KSV3_IMPLICATION_IMPLIES)->head()->erase();
    EXPECT_EQ(entries(a, &KSV3_v_node::implies_list, KSV3_IMPLICATION_IMPLIES), 0);

    a->replacement_for_lnk(b);
    EXPECT_EQ(entries(b, &KSV3_v_node::implied_by_list, KSV3_IMPLICATION_LNK), 1);
    b->erase();
    EXPECT_EQ(entries(a, &KSV3_v_node::implies_list, KSV3_IMPLICATION_LNK), 0);
}

TEST_F(graph_fixture, GatherReplacementsWalksACycleOnce)
{
    // a -> b -> c -> a, and c -> d.
    KSV3_v_node* a = node();
    KSV3_v_node* b = node();
    KSV3_v_node* c = node();
    KSV3_v_node* d = node();
    a->replacement_for_lnk(b);
    b->replacement_for_lnk(c);
    c->replacement_for_lnk(a);
    c->replacement_for_lnk(d);

    KSV3_v_node_stack found;
    a->gather_replacement_bonds(found, false);
    std::vector<KSV3_v_node*> gathered;
    for (std::int32_t i = 0; i < found.size(); ++i)
        gathered.push_back(found[i]);
    EXPECT_EQ(gathered, (std::vector<KSV3_v_node*>{d, c, b})) << "newest on top";

    // Backwards from a: a replaces c and c replaces b; d is not reached.
    KSV3_lnk_gather_v_node_stack back;
    a->gather_replaces_bonds(back.stack(), false);
    EXPECT_EQ(back.stack().size(), 2);
    EXPECT_TRUE(back.stack().contains(b) && back.stack().contains(c));

    // The marks are gone: a second walk finds the same nodes.
    KSV3_v_node_stack again;
    a->gather_replacement_bonds(again, false);
    EXPECT_EQ(again.size(), 3);
}

TEST_F(graph_fixture, GatherFollowingAllGoesOnOnlyThroughCoincidencesAndConcentrics)
{
    KSV3_v_node* start = node();
    KSV3_d_node* coincident = dimension(COINCIDENT);
    KSV3_d_node* distance = dimension(DISTANCE);
    KSV3_d_node* behind_coincident = dimension(ANGLE);
    KSV3_d_node* behind_distance = dimension(ANGLE);
    start->replacement_for_lnk(coincident);
    start->replacement_for_lnk(distance);
    coincident->replacement_for_lnk(behind_coincident);
    distance->replacement_for_lnk(behind_distance);

    KSV3_v_node_stack found;
    start->gather_replacement_bonds(found, true);
    EXPECT_EQ(found.size(), 3);
    EXPECT_TRUE(found.contains(behind_coincident));
    EXPECT_FALSE(found.contains(behind_distance));
}

TEST_F(graph_fixture, WorseOutputStatusSpreadsAlongBondsUntilNodesAreAsBad)
{
    // a implies b's status, b implies c's, c implies d's.
    KSV3_v_node* a = node();
    KSV3_v_node* b = node();
    KSV3_v_node* c = node();
    KSV3_v_node* d = node();
    a->will_imply_status_of(b, 0);
    b->will_imply_status_of(c, 0);
    c->will_imply_status_of(d, 0);
    for (KSV3_v_node* n : {a, b, c, d})
        n->set_output_status(KSV3_D_SOLVED);

    // Between-fixed is kept but not passed on.
    a->set_worse_output_status(KSV3_D_BETWEEN_FIXED, nullptr);
    EXPECT_EQ(a->output_status(), KSV3_D_BETWEEN_FIXED);
    EXPECT_EQ(b->output_status(), KSV3_D_SOLVED);

    a->set_worse_output_status(KSV3_D_OVER_DEFINED, nullptr);
    EXPECT_EQ(a->output_status(), KSV3_D_BETWEEN_FIXED) << "over-defined ranks better than between-fixed";
    for (KSV3_v_node* n : {b, c, d}) {
        EXPECT_EQ(n->output_status(), KSV3_D_OVER_DEFINED);
        EXPECT_EQ(n->propagated_output_status(), KSV3_D_OVER_DEFINED);
    }

    // c already passed on something worse, so not-solved reaches c but not d.
    for (KSV3_v_node* n : {b, c, d})
        n->set_output_status(KSV3_D_SOLVED);
    b->set_propagated_output_status(KSV3_D_UNKNOWN);
    b->set_worse_output_status(KSV3_D_NOT_SOLVED, nullptr);
    EXPECT_EQ(b->output_status(), KSV3_D_NOT_SOLVED);
    EXPECT_EQ(c->output_status(), KSV3_D_NOT_SOLVED);
    EXPECT_EQ(d->output_status(), KSV3_D_SOLVED);
}

TEST_F(graph_fixture, StatusForLnkVisitsACycleOnce)
{
    KSV3_v_node* a = node();
    KSV3_v_node* b = node();
    a->will_imply_status_of(b, 0);
    b->will_imply_status_of(a, 0);
    a->set_status(KSV3_NS_RESOLVED);
    b->set_status(KSV3_NS_NOT_CHANGED);
    KSV3_v_node_stack visited;
    a->set_status_for_lnk(KSV3_NS_NOT_SOLVED, visited);
    EXPECT_EQ(visited.size(), 2);
    EXPECT_EQ(a->status(), KSV3_NS_NOT_SOLVED);
    EXPECT_EQ(b->status(), KSV3_NS_NOT_CHANGED) << "a better status is not raised";
}

TEST_F(graph_fixture, BondsNameEachNodeOnceAndVanishWithEitherNode)
{
    KSV3_v_node* a = node();
    KSV3_v_node* b = node();
    a->will_imply_status_of(b, 0);
    a->will_imply_status_of(b, 1);
    ASSERT_EQ(a->status_dependent_bonds()->count(), 1);
    EXPECT_EQ(static_cast<KSV3_status_dependent_bond*>(a->status_dependent_bonds()->head())->flag(), 0);
    EXPECT_EQ(b->dependees()->count(), 1);
    // The implied node lists the implying one among what it implies.
    EXPECT_TRUE(b->implies_list(KSV3_IMPLICATION_IMPLIES)->names(a));
    EXPECT_EQ(entries(b, &KSV3_v_node::implies_list, KSV3_IMPLICATION_IMPLIES), 1);

    b->erase();
    EXPECT_EQ(a->status_dependent_bonds()->count(), 0);
    EXPECT_EQ(entries(a, &KSV3_v_node::implied_by_list, KSV3_IMPLICATION_IMPLIES), 0);

    KSV3_v_node* c = node();
    c->will_imply_status_of(a, 1);
    c->erase();
    EXPECT_EQ(a->dependees()->count(), 0);
}

TEST_F(graph_fixture, MergingBondListsDropsNodesAlreadyNamed)
{
    KSV3_v_node* keeper = node();
    KSV3_v_node* donor = node();
    KSV3_v_node* x = node();
    KSV3_v_node* y = node();
    keeper->will_imply_status_of(x, 0);
    donor->will_imply_status_of(x, 1);
    donor->will_imply_status_of(y, 1);

    keeper->will_imply_status_of(donor->status_dependent_bonds());
    EXPECT_TRUE(donor->status_dependent_bonds()->empty());
    KSV3_status_dependent_bond_list* bonds = keeper->status_dependent_bonds();
    ASSERT_EQ(bonds->count(), 2);
    EXPECT_EQ(static_cast<KSV3_status_dependent_bond*>(bonds->head())->node(), x);
    EXPECT_EQ(static_cast<KSV3_status_dependent_bond*>(bonds->head()->next())->node(), y);
    // The dropped bond took its dependee with it.
    EXPECT_EQ(x->dependees()->count(), 1);
    EXPECT_EQ(y->dependees()->count(), 1);

    // Merging a list whose every bond is already present adds nothing.
    donor->will_imply_status_of(y, 0);
    keeper->will_imply_status_of(donor->status_dependent_bonds());
    EXPECT_EQ(bonds->count(), 2);
    EXPECT_EQ(y->dependees()->count(), 1);
}

TEST_F(graph_fixture, TextLabelIsCopied)
{
    KSV3_v_node* n = node();
    char label[] = "edge 3";
    n->set_text_label(label);
    label[0] = 'X';
    EXPECT_STREQ(n->text_label(), "edge 3");
    n->set_text_label(nullptr);
    EXPECT_EQ(n->text_label(), nullptr);
}

} // namespace

namespace {

struct fixed_stage : KSV3_i_current_solver_stage {
    stage now = none;
    stage current() const override { return now; }
};

TEST_F(graph_fixture, ResetForComputeKeepsAbortedStatusOnlyWhileComputing)
{
    fixed_stage stage;
    partition_a.set_solver_stage(&stage);
    KSV3_v_node* n = node();
    // (stage, aborted status before, aborted status after)
    struct reset_case {
        KSV3_i_current_solver_stage::stage stage;
        int before, after;
    };
    const reset_case cases[] = {
        {KSV3_i_current_solver_stage::resolving, 1, 1},      {KSV3_i_current_solver_stage::resolving, 2, 0},
        {KSV3_i_current_solver_stage::preprocessing, 3, 0},  {KSV3_i_current_solver_stage::compute, 2, 2},
        {KSV3_i_current_solver_stage::status_compute, 3, 3}, {KSV3_i_current_solver_stage::none, 0, 0},
    };
    for (const reset_case& c : cases) {
        stage.now = c.stage;
        n->reset_aborted_status();
        n->set_worst_aborted_status(c.before);
        n->set_status(KSV3_NS_NOT_SOLVED);
        n->reset_for_compute();
        EXPECT_EQ(n->aborted_status(), c.after) << c.stage << " " << c.before;
        EXPECT_EQ(n->status(), KSV3_NS_RESOLVED);
    }
}

} // namespace

namespace {

struct status_report {
    KSV3_d_node_status old_status;
    KSV3_d_node_status new_status;
    void* dimension;
};
std::vector<status_report> reports;

struct reported_fixture : graph_fixture {
    reported_fixture()
    {
        reports.clear();
        KSV3_frustum_functions table{};
        table.d_status = [](KSV3_d_node_status old_status, KSV3_d_node_status new_status, void* ad) {
            reports.push_back({old_status, new_status, ad});
        };
        frustum.set_functions(&table);
    }
    // Erased dimensions report to the host through the frustum, so they go
    // while it is there.
    ~reported_fixture() override
    {
        list_a.erase_list_members();
        list_b.erase_list_members();
    }
    KSV3_dimension_data_ptr host_data() { return KSV3_dimension_data_ptr(new KSV3_dimension_data(&host, &frustum)); }
    KSV3_dimension_data_ptr internal_data(bool persistent)
    {
        auto dimension = std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 2.0);
        if (persistent)
            dimension->set_persistent();
        return KSV3_dimension_data_ptr(new KSV3_dimension_data(std::move(dimension)));
    }

    int application = 0;
    int dimension_system = 0;
    int host = 0; // the host's dimension
    KSV3_application_frustum frustum{&system, &application, &dimension_system};
};

TEST_F(reported_fixture, DimensionDataDecidesUserSystemAndExternal)
{
    struct row {
        int data; // 0 none, 1 host, 2 persistent internal, 3 solver's internal
        bool external, user, system;
    };
    const row rows[] = {
        {0, false, false, true}, {1, true, true, false}, {2, false, false, false}, {3, false, false, true}};
    for (const row& r : rows) {
        KSV3_v_node* n = node();
        if (r.data == 1)
            n->set_dimension_data(host_data());
        else if (r.data > 1)
            n->set_dimension_data(internal_data(r.data == 2));
        EXPECT_EQ(n->external(), r.external) << r.data;
        EXPECT_EQ(n->user(), r.user) << r.data;
        EXPECT_EQ(n->system(false), r.system) << r.data;
        EXPECT_EQ(n->application_pointer(), r.data == 1 ? &host : nullptr);
        EXPECT_EQ(n->frustum_pointer(), n->application_pointer());
        // An imported node answers its imported-system flag when asked to.
        n->set_imported();
        EXPECT_FALSE(n->system(true)) << r.data;
        n->set_imported_system();
        EXPECT_TRUE(n->system(true)) << r.data;
        EXPECT_EQ(n->system(false), r.system) << r.data;
    }
}

TEST_F(reported_fixture, DimensionDataIsSharedAndFollowsThePartitionsGlobals)
{
    KSV3_dimension_data_ptr data = host_data();
    auto* first = new KSV3_v_node(&system, &list_a);
    first->set_dimension_data(data);
    EXPECT_EQ(data->globals(), &globals_a) << "the node took its partition's globals first";
    auto* second = new KSV3_v_node(&system, &list_a);
    second->set_dimension_data(first->dimension_data_ptr());
    EXPECT_EQ(second->dimension_data(), first->dimension_data());
    second->move_to_list(&list_b);
    EXPECT_EQ(data->globals(), &globals_b);

    // A copy answers its original's dimension.
    auto* original = dimension(DISTANCE);
    original->set_dimension_data(data);
    auto* copy = new KSV3_copy_d_node(&system, geometry(), geometry(), original, &list_a);
    EXPECT_EQ(copy->dimension_data(), data.get());
    EXPECT_EQ(copy->application_pointer(), &host);
    EXPECT_TRUE(copy->user());
}

TEST_F(reported_fixture, OutputStatusReachesTheHostWithTheStatusItReplaces)
{
    KSV3_v_node* n = node();
    n->set_dimension_data(host_data());
    n->set_output_status(KSV3_D_NOT_SOLVED);
    n->record_previous_output_status();
    n->set_inter_from_current();
    n->set_output_status(KSV3_D_BETWEEN_FIXED);
    n->set_inter_from_current();
    n->set_output_status(KSV3_D_NOT_CONSISTENT_DIMENSIONS);

    n->apply_output_status(KSV3_UNDO_TO_INITIAL);
    n->apply_output_status(KSV3_UNDO_TO_PREVIOUS);
    n->apply_output_status(static_cast<KSV3_undo_mode>(2));
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].old_status, KSV3_D_NOT_SOLVED);
    EXPECT_EQ(reports[1].old_status, KSV3_D_BETWEEN_FIXED);
    EXPECT_EQ(reports[2].old_status, KSV3_D_UNKNOWN);
    for (const status_report& r : reports) {
        EXPECT_EQ(r.new_status, KSV3_D_NOT_CONSISTENT_DIMENSIONS);
        EXPECT_EQ(r.dimension, &host);
    }

    // A host of behaviour 240 hears the plain not-consistent status, and
    // not-changed for a dimension between fixed geometry.
    reports.clear();
    ASSERT_EQ(globals_a.user_settings()->set_option2(30000, 240), KSV3_SET_OPT_OK_CHANGE);
    n->apply_output_status(KSV3_UNDO_TO_PREVIOUS);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].old_status, KSV3_D_NOT_CHANGED);
    EXPECT_EQ(reports[0].new_status, KSV3_D_NOT_CONSISTENT);

    // The solver's own nodes tell the host nothing.
    reports.clear();
    KSV3_v_node* own = node();
    own->set_dimension_data(internal_data(false));
    own->apply_output_status(KSV3_UNDO_TO_INITIAL);
    node()->apply_output_status(KSV3_UNDO_TO_INITIAL);
    EXPECT_TRUE(reports.empty());
}

} // namespace

namespace {

TEST_F(graph_fixture, ContactReplacementsAreMarkedAndPaired)
{
    KSV3_v_node* replaced = node();
    KSV3_d_node* contact = dimension(DISTANCE);
    KSV3_d_node* other = dimension(ANGLE);
    KSV3_v_node* plain = node();
    replaced->contact_replaced_by(contact);
    EXPECT_TRUE(contact->lnk_contact());
    EXPECT_TRUE(replaced->lnk_replacements_list()->names(contact));
    EXPECT_TRUE(contact->lnk_replaces_list()->names(replaced));
    EXPECT_EQ(replaced->lnk_replacements_list()->name(), std::string("replacements"));

    KSV3_v_node_stack stack;
    stack.push(nullptr);
    stack.push(plain);
    stack.push(other);
    KSV3_v_node* later = node();
    later->contact_replaced_by(stack);
    EXPECT_TRUE(other->lnk_contact());
    EXPECT_TRUE(later->lnk_replacements_list()->names(other));
    EXPECT_TRUE(later->lnk_replacements_list()->names(plain)) << "a vertex node is recorded without a mark";
    EXPECT_EQ(later->lnk_replacements_list()->count(), 2) << "stops at the null";
    EXPECT_EQ(contact->actual_d_node(), contact);
    EXPECT_EQ(plain->actual_d_node(), nullptr);
}

} // namespace
