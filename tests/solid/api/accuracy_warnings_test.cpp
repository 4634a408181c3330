// Accuracy warnings of the last solve through the public api.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/api/model_errors.h"
#include "solid/graph/g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

constexpr int model_checking = 30170;

// Two host-fixed points with model checking on and two warnings between
// them, as a solve of rigid geometry would have left them.
struct warned_model {
    host::solid_host host;
    host::solid_system system{host};
    g_node* a = system.add(host.add_point({0, 0, 0}));
    g_node* b = system.add(host.add_point({1, 0, 0}));
    KSV3_partition& partition = *KSV3_idimension_system::graph_of(*system.get())->unique_partition();

    warned_model()
    {
        KSV3_set_option2(system.get(), model_checking, 1);
        KSV3_fix(system.get(), a);
        KSV3_fix(system.get(), b);
        partition.initialise(true);
    }
    KSV3_model_errors* record() const { return partition.globals()->ksv3_partition_globals()->model_errors(); }
    // The geometry placed, as a finished solve leaves it.
    void place()
    {
        for (g_node* node : {a, b})
            KSV3_basic_of(node)->move_to_list(partition.resolved_list());
    }
    void warn(KSV3_rigid_accuracy_warning kind, double value)
    {
        record()->add({KSV3_basic_of(a)->gnode(), KSV3_application_g_pointer(system.get(), a),
                       static_cast<KSV3_dimension_to>(0), KSV3_basic_of(b)->gnode(),
                       KSV3_application_g_pointer(system.get(), b), static_cast<KSV3_dimension_to>(0), kind, value});
    }
};

} // namespace

// The count tells every warning; the first max are written in the order found.
TEST(accuracy_warnings, ListedInTheOrderFound)
{
    warned_model m;
    ASSERT_NE(m.record(), nullptr);
    m.place();
    m.warn(KSV3_RAW_NEAR_PARALLEL, 0.25);
    m.warn(KSV3_RAW_NEAR_COINCIDENCE, 0.5);
    int count = -1;
    EXPECT_EQ(KSV3_list_accuracy_warnings(m.system.get(), 0, nullptr, &count, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr),
              KSV3_AWR_SUCCEEDED);
    EXPECT_EQ(count, 2);
    g_node* first[2] = {nullptr, nullptr};
    void* second_pointers[2] = {nullptr, nullptr};
    KSV3_rigid_accuracy_warning kinds[2] = {KSV3_RAW_INACCURATE_DIRECTION_BETWEEN,
                                            KSV3_RAW_INACCURATE_DIRECTION_BETWEEN};
    double values[2] = {0.0, 0.0};
    EXPECT_EQ(KSV3_list_accuracy_warnings(m.system.get(), 1, nullptr, &count, first, nullptr, nullptr, nullptr,
                                          second_pointers, nullptr, kinds, values),
              KSV3_AWR_SUCCEEDED);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first[0], m.a);
    EXPECT_EQ(second_pointers[0], KSV3_application_g_pointer(m.system.get(), m.b));
    EXPECT_EQ(kinds[0], KSV3_RAW_NEAR_PARALLEL);
    EXPECT_EQ(values[0], 0.25);
    EXPECT_EQ(first[1], nullptr); // nothing beyond max
    EXPECT_EQ(kinds[1], KSV3_RAW_INACCURATE_DIRECTION_BETWEEN);
}

// Without model checking there is nothing to list; with geometry left to
// place the last solve did not finish.
TEST(accuracy_warnings, OptionOffOrUnfinishedSolve)
{
    warned_model m;
    int count = -1;
    EXPECT_EQ(KSV3_list_accuracy_warnings(m.system.get(), 0, nullptr, &count, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr),
              KSV3_AWR_NOT_EVALUATED);
    EXPECT_EQ(count, 0);
    KSV3_set_option2(m.system.get(), model_checking, 0);
    EXPECT_EQ(KSV3_list_accuracy_warnings(m.system.get(), 0, nullptr, &count, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr),
              KSV3_AWR_OPTION_NOT_SET);
}

// Each set of a warning is listed once per partition; geometry in no set
// counts as one null set.
TEST(accuracy_warnings, InaccurateSetsListedOnce)
{
    warned_model m;
    host::solid_geometry* host_set = m.host.add_set();
    g_node* set = m.system.add(host_set);
    ASSERT_NE(set, nullptr);
    KSV3_basic_of(m.a)->gnode()->join_set(KSV3_basic_of(set)->set_gnode());
    m.partition.initialise(true);
    KSV3_basic_of(set)->move_to_list(m.partition.resolved_list());
    m.place();
    m.warn(KSV3_RAW_NEAR_PARALLEL, 0.25);
    m.warn(KSV3_RAW_NEAR_PERPENDICULAR, 0.5);
    int count = -1;
    g_node* sets[3] = {nullptr, nullptr, m.a};
    void* pointers[3] = {nullptr, nullptr, m.a};
    EXPECT_EQ(KSV3_list_inaccurate_sets(m.system.get(), 3, &count, sets, pointers), KSV3_AWR_SUCCEEDED);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(sets[0], set);
    EXPECT_EQ(pointers[0], host_set);
    EXPECT_EQ(sets[1], nullptr);
    EXPECT_EQ(pointers[1], nullptr);
    EXPECT_EQ(sets[2], m.a); // beyond the count: untouched
    EXPECT_EQ(KSV3_list_inaccurate_sets(m.system.get(), 0, &count, nullptr, nullptr), KSV3_AWR_SUCCEEDED);
    EXPECT_EQ(count, 2);
}

// With a set only the warnings touching it are listed.
TEST(accuracy_warnings, FilteredBySet)
{
    warned_model m;
    g_node* c = m.system.add(m.host.add_point({2, 0, 0}));
    g_node* set = m.system.add(m.host.add_set());
    KSV3_basic_of(m.a)->gnode()->join_set(KSV3_basic_of(set)->set_gnode());
    m.partition.initialise(true);
    for (g_node* node : {c, set})
        KSV3_basic_of(node)->move_to_list(m.partition.resolved_list());
    m.place();
    m.warn(KSV3_RAW_NEAR_PARALLEL, 0.25); // a, in the set, with b
    m.record()->add({KSV3_basic_of(m.b)->gnode(), nullptr, static_cast<KSV3_dimension_to>(0), KSV3_basic_of(c)->gnode(),
                     nullptr, static_cast<KSV3_dimension_to>(0), KSV3_RAW_NEAR_COINCIDENCE, 0.5});
    int count = -1;
    KSV3_rigid_accuracy_warning kinds[2] = {KSV3_RAW_INACCURATE_DIRECTION_BETWEEN,
                                            KSV3_RAW_INACCURATE_DIRECTION_BETWEEN};
    EXPECT_EQ(KSV3_list_accuracy_warnings(m.system.get(), 2, set, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, kinds, nullptr),
              KSV3_AWR_SUCCEEDED);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(kinds[0], KSV3_RAW_NEAR_PARALLEL);
    // Unfiltered, only warnings between fixed geometry count: c is free.
    EXPECT_EQ(KSV3_list_accuracy_warnings(m.system.get(), 0, nullptr, &count, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr),
              KSV3_AWR_SUCCEEDED);
    EXPECT_EQ(count, 1);
}
