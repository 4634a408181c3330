#include "solid/foundation/application_data_checking.h"
#include "solid/foundation/journal_file.h"
#include "solid/foundation/resolutions.h"
#include "solid/foundation/user_settings.h"
#include "solid/journal/journaller.h"
#include "test_globals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct resolution_case {
    double linear, size;
    bool accepted;
};

TEST(Resolutions, ValidatedPairsOrDefaults)
{
    const resolution_case cases[] = {
        {1e-8, 1000, true}, {1e-8, 1e11, false}, {1e-16, 1, false},    {1e-3, 1, true},     {1e-6, 1e-9, true},
        {1e20, 1e9, false}, {0.5, 1e-5, true},   {1e-14, 1, true},     {1e-5, 1e10, false}, {1e-5, 1e-10, false},
        {-1e-8, 1, false},  {1e-8, -1, false},   {1e-12, 1000, false},
    };
    for (const resolution_case& c : cases) {
        EXPECT_EQ(KSV3_resolutions::valid(c.linear, c.size), c.accepted) << c.linear << " " << c.size;
        const KSV3_resolutions r(c.linear, c.size);
        EXPECT_DOUBLE_EQ(r.resabs, c.accepted ? c.linear : 1e-8);
        EXPECT_DOUBLE_EQ(r.resnor, c.accepted ? c.linear / c.size : 1e-11);
    }
    KSV3_resolutions r(1e-3, 1);
    r.set_to_default();
    EXPECT_EQ(r.resabs, 1e-8);
    EXPECT_EQ(r.resnor, 1e-11);
}

TEST(ApplicationDataChecking, ModesAreBitSets)
{
    KSV3_application_data_checking checking;
    EXPECT_TRUE(checking.is_checking(KSV3_DATA_CHECKING_DEFAULT));
    EXPECT_FALSE(checking.is_checking(KSV3_DATA_CHECKING_EXTRA));
    EXPECT_EQ(checking.set(KSV3_DATA_CHECKING_ALL), KSV3_OUTCOME_SUCCEEDED);
    EXPECT_TRUE(checking.is_checking(KSV3_DATA_CHECKING_DEFAULT));
    EXPECT_TRUE(checking.is_checking(KSV3_DATA_CHECKING_EXTRA));
    EXPECT_EQ(checking.set(4), KSV3_OUTCOME_INVALID_PARAMETERS);
    EXPECT_EQ(checking.set(-1), KSV3_OUTCOME_INVALID_PARAMETERS);
    EXPECT_EQ(checking.mode(), KSV3_DATA_CHECKING_ALL);
    EXPECT_EQ(checking.set(KSV3_DATA_CHECKING_OFF), KSV3_OUTCOME_SUCCEEDED);
    EXPECT_FALSE(checking.on());
}

TEST(UserSettings, DefaultsAndEquivalence)
{
    KSV3_user_settings a;
    EXPECT_EQ(a.resabs(), 1e-8);
    EXPECT_EQ(a.resnor(), 1e-11);
    EXPECT_EQ(a.minimum_partition_chunk_size(), 64u);
    EXPECT_TRUE(a.application_data_checking_is_on());
    EXPECT_TRUE(a.eval_resolve_not_consistent());
    EXPECT_TRUE(a.drag_resolve_not_consistent());
    KSV3_user_settings b = a;
    b.set_correct_splines(true);
    EXPECT_TRUE(a.equivalent_solving(b));
    b.set_p3_mode(true);
    EXPECT_FALSE(a.equivalent_solving(b));
    b = a;
    b.set_resolutions(1e-6, 100);
    EXPECT_FALSE(a.equivalent_solving(b));
    b.set_resolutions(1e-8, 1e11); // refused: the defaults come back
    EXPECT_TRUE(a.equivalent_solving(b));
    b.set_minimum_partition_chunk_size(65);
    EXPECT_FALSE(a.equivalent_solving(b));
    b = a;
    b.set_application_data_checking(KSV3_DATA_CHECKING_OFF);
    EXPECT_FALSE(a.equivalent_solving(b));
    b = a;
    b.set_option(KSV3_OP_RIGID_TO_FIXED_ON);
    EXPECT_FALSE(a.equivalent_solving(b));
}

TEST(PartitionGlobals, CopiesShareTheCounterAndOwnTheirSettings)
{
    std::int32_t counter = 10;
    KSV3_ksv_partition_globals master(1);
    master.set_creation_counter(&counter);
    master.set_user_settings(KSV3_user_settings());
    master.set_integers_reserved(1);
    master.set_rollback_mode(true);
    master.set_solving_snaps(KSV3_SNAP_SOLVING_DBR);
    master.flag_controller().allocate_bit();

    KSV3_ksv_partition_globals copy(master, 5);
    EXPECT_EQ(copy.tag(), 5);
    EXPECT_EQ(copy.flag_controller().tag(), 5);
    EXPECT_TRUE(copy.flag_controller().flags_released());
    EXPECT_FALSE(copy.rollback_mode());
    EXPECT_FALSE(copy.solving_snaps());
    EXPECT_EQ(copy.integers_reserved(), 1);
    EXPECT_NE(copy.user_settings(), master.user_settings());
    EXPECT_EQ(master.next_creation_number(), 11);
    EXPECT_EQ(copy.next_creation_number(), 12);
    EXPECT_EQ(master.last_creation_number(), 12);

    EXPECT_TRUE(master.solving_snaps());
    EXPECT_TRUE(master.solving_snaps_dbr());
    EXPECT_FALSE(copy.equivalent_solving(master)); // master holds a flag bit
    master.flag_controller().check_all_flags_released();
    EXPECT_TRUE(copy.equivalent_solving(master));
    copy.user_settings()->set_option2(30010, 1);
    EXPECT_FALSE(copy.equivalent_solving(master));
    EXPECT_FALSE(master.user_settings()->compute_rigid_to_fixed());

    KSV3_ksv_partition_globals assigned(9);
    assigned = copy;
    EXPECT_EQ(assigned.tag(), 5);
    EXPECT_NE(assigned.user_settings(), copy.user_settings());
    EXPECT_TRUE(assigned.user_settings()->compute_rigid_to_fixed());
}

TEST(KsvGlobals, SettingsGoThroughTheCurrentPartition)
{
    test_support::test_globals globals;
    globals.set_resolutions(1e-6, 10);
    EXPECT_DOUBLE_EQ(globals.resabs(), 1e-6);
    EXPECT_DOUBLE_EQ(globals.resnor(), 1e-7);
    EXPECT_EQ(globals.set_option2(30150, 0), KSV3_SET_OPT_OK_CHANGE);
    std::int32_t value = -5;
    EXPECT_EQ(globals.option_state(30150, &value), KSV3_SET_OPT_OK_NO_CHANGE);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(globals.option_default(30150, &value), KSV3_SET_OPT_OK_NO_CHANGE);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(globals.partition.user_settings()->multithread_partitions());

    // A second partition's copy does not see later changes of the first.
    KSV3_ksv_partition_globals other(globals.partition, 2);
    globals.set_option(KSV3_OP_ANALYSE_OVERDEFINED_ON);
    globals.set_p3_mode(true);
    globals.set_minimum_partition_chunk_size(8);
    EXPECT_EQ(globals.set_application_data_checking(7), KSV3_OUTCOME_INVALID_PARAMETERS);
    EXPECT_EQ(globals.set_application_data_checking(KSV3_DATA_CHECKING_ALL), KSV3_OUTCOME_SUCCEEDED);
    EXPECT_TRUE(globals.user_settings()->analyse_overdefined());
    EXPECT_TRUE(globals.user_settings()->p3_mode_active());
    EXPECT_EQ(globals.user_settings()->minimum_partition_chunk_size(), 8u);
    EXPECT_FALSE(other.user_settings()->analyse_overdefined());
    globals.set_ksv_partition_globals(&other);
    EXPECT_FALSE(globals.user_settings()->analyse_overdefined());
    EXPECT_DOUBLE_EQ(globals.resabs(), 1e-6);
}

// A sink that collects what reaches it.
std::string written;
int flushes = 0;
std::size_t collect(const void* data, std::size_t size, std::size_t count, std::FILE*)
{
    written.append(static_cast<const char*>(data), size * count);
    return count;
}
int count_flush(std::FILE*)
{
    ++flushes;
    return 0;
}

TEST(KsvGlobals, WarningsNeedTheSystemsOpenJournal)
{
    test_support::test_globals globals;
    written.clear();
    EXPECT_FALSE(globals.journalling_and_application_data_checking_is_checking(KSV3_DATA_CHECKING_DEFAULT));
    KSV3_journaller* journaller = globals.graph.my_journaller();
    const KSV3_safe_file sink(stdout, &collect, &count_flush);
    ASSERT_TRUE(journaller->start_journalling(sink, globals.idim_sys()));
    EXPECT_NE(globals.graph.jfile(globals.idim_sys()), nullptr);
    EXPECT_EQ(globals.graph.jfile(&written), nullptr); // not a journalling caller
    EXPECT_TRUE(globals.journalling_and_application_data_checking_is_checking(KSV3_DATA_CHECKING_DEFAULT));
    EXPECT_FALSE(globals.journalling_and_application_data_checking_is_checking(KSV3_DATA_CHECKING_EXTRA));
    globals.journal_warning("WARNING: (call 3): bad data");
    EXPECT_EQ(written, "### KSV3: WARNING: (call 3): bad data\n");
    EXPECT_EQ(globals.graph.jfrustfile(globals.idim_sys()), globals.graph.jfile(globals.idim_sys()));
    journaller->set_frust_journal(false);
    EXPECT_EQ(globals.graph.jfrustfile(globals.idim_sys()), nullptr);
    EXPECT_TRUE(journaller->end_journalling(globals.idim_sys()));
    EXPECT_EQ(globals.graph.jfile(globals.idim_sys()), nullptr);
}

} // namespace
