#include "host/solid_host.h"
#include "solid/api/journal_lines.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/foundation/user_settings.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

KSV3_idimension_system& idim(const host::solid_system& system)
{
    return *KSV3_idimension_system::idim_sys_of(*system.get());
}

const KSV3_user_settings& partition_settings(const host::solid_system& system)
{
    return *system.get()->implementation().graph()->unique_partition()->globals()->user_settings();
}

} // namespace

// A named journal opens once; asking again answers 0, writes its record as
// the journal's last and closes it. The name travels in quotes under the
// second tag.
TEST(configuration_calls, JournalTwiceClosesTheJournal)
{
    journal_path path("twice");
    host::solid_host host;
    host::solid_system system(host);
    EXPECT_EQ(KSV3_journal2(system.get(), path.name().c_str()), 1);
    EXPECT_EQ(KSV3_journal2(system.get(), path.name().c_str()), 0);
    KSV3_set_resolution(system.get(), 1e-6, 100.0); // no journal any more
    const std::vector<std::string> lines = lines_of(path.path());
    ASSERT_GE(lines.size(), 4u);
    const std::string quoted = "\"" + path.name() + "\"";
    const std::vector<std::string> records = lines_with(path.path(), "-> KSV3_journal2 ( " + quoted);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_NE(records[1].find(quoted + " ) : TRUE"), std::string::npos) << records[1];
    EXPECT_NE(records[3].find(quoted + " ) : FALSE"), std::string::npos) << records[3];
    EXPECT_EQ(lines.back(), records[3]);
    EXPECT_TRUE(lines_with(path.path(), "KSV3_set_resolution").empty());
    // Closed, so the next call opens again.
    EXPECT_EQ(KSV3_journal2(system.get(), path.name().c_str()), 1);
}

// The plain journal opens "ksv3.jou" in the working directory and its
// record carries no arguments.
TEST(configuration_calls, PlainJournalOpensTheDefaultFile)
{
    const std::filesystem::path directory = std::filesystem::temp_directory_path() / "config_plain_journal";
    std::filesystem::create_directories(directory);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(directory);
    {
        host::solid_host host;
        host::solid_system system(host);
        EXPECT_EQ(KSV3_journal(system.get()), 1);
        EXPECT_EQ(KSV3_journal(system.get()), 0);
    }
    std::filesystem::current_path(before);
    const std::vector<std::string> records = lines_with(directory / "ksv3.jou", "-> KSV3_journal (");
    std::filesystem::remove_all(directory);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_NE(records[0].find("-> KSV3_journal ( )"), std::string::npos) << records[0];
    EXPECT_NE(records[1].find("-> KSV3_journal ( ) : TRUE"), std::string::npos) << records[1];
    EXPECT_NE(records[3].find("-> KSV3_journal ( ) : FALSE"), std::string::npos) << records[3];
}

// What the journal front end stores for the options the host passes, and
// how the call line lists them.
TEST(configuration_calls, JournalByNameStoresAndListsOptions)
{
    struct row {
        std::uint32_t options;
        int answer;
        std::uint32_t stored;
        const char* listed; // null: no journal to read
    } rows[] = {
        {KSV3_JOU_OPT_ON | KSV3_JOU_OPT_XMIT_INC, 1, KSV3_JOU_OPT_ON | KSV3_JOU_OPT_XMIT | KSV3_JOU_OPT_XMIT_INC,
         "[ KSV3_JOU_OPT_ON | KSV3_JOU_OPT_XMIT_INC ] 3"},
        {KSV3_JOU_OPT_ON | KSV3_JOU_OPT_FRU_OFF, 1, KSV3_JOU_OPT_ON | KSV3_JOU_OPT_FRU_OFF,
         "[ KSV3_JOU_OPT_ON | KSV3_JOU_OPT_FRU_OFF ] 3"},
        {KSV3_JOU_OPT_XMIT, 0, KSV3_JOU_OPT_XMIT, nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.options);
        journal_path path("options");
        host::solid_host host;
        host::solid_system system(host);
        EXPECT_EQ(KSV3_journal_by_name(system.get(), path.name().c_str(), r.options, 3), r.answer);
        EXPECT_EQ(idim(system).get_jou_interface().jou_opts(), r.stored);
        EXPECT_EQ(idim(system).get_jou_interface().jou_value(), 3);
        if (r.listed == nullptr) {
            EXPECT_FALSE(std::filesystem::exists(path.path()));
            continue;
        }
        const std::vector<std::string> records = lines_with(path.path(), "-> KSV3_journal_by_name (");
        ASSERT_EQ(records.size(), 2u);
        EXPECT_NE(records[0].find(r.listed), std::string::npos) << records[0];
        EXPECT_NE(records[1].find(std::string(r.listed) + " ) : TRUE"), std::string::npos) << records[1];
    }
}

// A name that cannot be opened answers 0 and leaves the options at 0.
TEST(configuration_calls, JournalThatCannotOpenStoresNoOptions)
{
    host::solid_host host;
    host::solid_system system(host);
    const std::string bad = (std::filesystem::temp_directory_path() / "no_such_dir_config" / "x.jou").string();
    EXPECT_EQ(KSV3_journal_by_name(system.get(), bad.c_str(), KSV3_JOU_OPT_ON, 2), 0);
    EXPECT_EQ(idim(system).get_jou_interface().jou_opts(), 0u);
    EXPECT_EQ(KSV3_journal_by_name(system.get(), nullptr, KSV3_JOU_OPT_ON, 2), 0);
}

// The host's own sink: a null record or file stores options 0; a good one
// receives the records until a call without ON ends it.
TEST(configuration_calls, JournalByPtrWritesToTheHostsSink)
{
    host::solid_host host;
    host::solid_system system(host);
    KSV3_file no_file{nullptr, &std::fwrite, &std::fflush};
    for (const KSV3_file* file : {static_cast<const KSV3_file*>(nullptr), static_cast<const KSV3_file*>(&no_file)}) {
        EXPECT_EQ(KSV3_journal_by_ptr(system.get(), file, KSV3_JOU_OPT_ON | KSV3_JOU_OPT_XMIT_INC, 2), 0);
        EXPECT_EQ(idim(system).get_jou_interface().jou_opts(), 0u);
    }

    journal_path path("sink");
    std::FILE* stream = std::fopen(path.name().c_str(), "w");
    ASSERT_NE(stream, nullptr);
    KSV3_file sink{stream, &std::fwrite, &std::fflush};
    EXPECT_EQ(KSV3_journal_by_ptr(system.get(), &sink, KSV3_JOU_OPT_ON, 2), 1);
    EXPECT_EQ(idim(system).get_jou_interface().jou_opts(), static_cast<std::uint32_t>(KSV3_JOU_OPT_ON));
    KSV3_set_resolution(system.get(), 1e-6, 100.0);
    EXPECT_EQ(KSV3_journal_by_ptr(system.get(), &sink, KSV3_JOU_OPT_OFF, 2), 0);
    KSV3_set_resolution(system.get(), 1e-7, 100.0); // after the end: not in the sink
    std::fclose(stream);

    EXPECT_EQ(lines_with(path.path(), "-> KSV3_journal_by_ptr (").size(), 4u);
    const std::vector<std::string> resolutions = lines_with(path.path(), "-> KSV3_set_resolution (");
    ASSERT_EQ(resolutions.size(), 2u);
    EXPECT_NE(resolutions[0].find("9.9999999999999995e-07 100"), std::string::npos) << resolutions[0];
    const std::vector<std::string> closing = lines_with(path.path(), "[ KSV3_JOU_OPT_OFF ] 2 ) : FALSE");
    EXPECT_EQ(closing.size(), 1u);
}

// Data-checking modes: the four modes are taken, anything else is refused
// and the old mode kept.
TEST(configuration_calls, DataCheckingTakesOnlyItsFourModes)
{
    host::solid_host host;
    host::solid_system system(host);
    struct row {
        int mode;
        KSV3_outcome outcome;
        int kept; // the mode afterwards
    } rows[] = {
        {KSV3_DATA_CHECKING_ALL, KSV3_OUTCOME_SUCCEEDED, KSV3_DATA_CHECKING_ALL},
        {4, KSV3_OUTCOME_INVALID_PARAMETERS, KSV3_DATA_CHECKING_ALL},
        {KSV3_DATA_CHECKING_OFF, KSV3_OUTCOME_SUCCEEDED, KSV3_DATA_CHECKING_OFF},
        {-1, KSV3_OUTCOME_INVALID_PARAMETERS, KSV3_DATA_CHECKING_OFF},
        {KSV3_DATA_CHECKING_EXTRA, KSV3_OUTCOME_SUCCEEDED, KSV3_DATA_CHECKING_EXTRA},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.mode);
        EXPECT_EQ(KSV3_set_application_data_checking(system.get(), r.mode), r.outcome);
        EXPECT_TRUE(partition_settings(system).application_data_checking_is_checking(r.kept));
        EXPECT_EQ(partition_settings(system).application_data_checking_is_on(), r.kept != KSV3_DATA_CHECKING_OFF);
    }
}

// An older option code reaches the partitions as its key does, and both
// members are journalled by their names.
TEST(configuration_calls, OlderOptionCodesReachThePartitions)
{
    journal_path path("option_code");
    host::solid_host host;
    host::solid_system system(host);
    constexpr int rigid_to_fixed = 30010;
    ASSERT_EQ(KSV3_journal_by_name(system.get(), path.name().c_str(), KSV3_JOU_OPT_ON, 2), 1);
    int value = -1;
    KSV3_set_option(system.get(), KSV3_OP_RIGID_TO_FIXED_ON);
    KSV3_option_state(system.get(), rigid_to_fixed, &value);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(partition_settings(system).compute_rigid_to_fixed());
    KSV3_set_option(system.get(), KSV3_OP_RIGID_TO_FIXED_OFF);
    EXPECT_FALSE(partition_settings(system).compute_rigid_to_fixed());
    KSV3_set_application_data_checking(system.get(), 7);
    KSV3_journal_by_name(system.get(), path.name().c_str(), KSV3_JOU_OPT_OFF, 2);

    const std::vector<std::string> options = lines_with(path.path(), "-> KSV3_set_option (");
    ASSERT_EQ(options.size(), 4u);
    EXPECT_NE(options[0].find("KSV3_OP_RIGID_TO_FIXED_ON )"), std::string::npos) << options[0];
    EXPECT_NE(options[1].find("KSV3_OP_RIGID_TO_FIXED_ON )"), std::string::npos) << options[1];
    const std::vector<std::string> checking = lines_with(path.path(), "-> KSV3_set_application_data_checking (");
    ASSERT_EQ(checking.size(), 2u);
    EXPECT_NE(checking[1].find(") : KSV3_OUTCOME_INVALID_PARAMETERS"), std::string::npos) << checking[1];
}
