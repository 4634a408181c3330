// Switching the journal on and off through the handle: named files, files the
// host supplies, the header's dummy section and the footer.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_jou_data.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/journal_capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class journal_switch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK); }
    void TearDown() override { TPX_BASE_delete(base); }

    QV_world& world() { return *base->api_world()->qvworld(); }

    // The tags of the entries' lines, in order ("-" for lines that are not
    // entries).
    static std::vector<std::string> tags(std::string text)
    {
        // Broken lines are joined first.
        for (std::size_t at; (at = text.find("\\\n")) != std::string::npos;)
            text.erase(at, 2);
        std::vector<std::string> result;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#') {
                result.push_back("-");
                continue;
            }
            std::istringstream tokens(line);
            std::string token, previous;
            while (tokens >> token && token != "(")
                previous = token;
            result.push_back(previous);
        }
        return result;
    }

    // Outlives the handle, which journals its own destruction into it.
    journal_capture capture;
    TPX_BASE* base = nullptr;
};

std::string file_text(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

TEST_F(journal_switch, named_file_gets_header_call_and_footer)
{
    const std::string path = ::testing::TempDir() + "kernel_journal_named.jou";
    ASSERT_EQ(TPX_MISC_start_journalling(base, path.c_str(), 1), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MISC_stop_journalling(base), TPX_OUTCOME_OK);
    const std::string text = file_text(path);

    EXPECT_EQ(text.rfind("# TPX: Journal file.", 0), 0u);
    EXPECT_NE(text.find("\n# TPX: Version 63.6.1\n"), std::string::npos);
    EXPECT_NE(text.find("\n# TPX: start of dummy journal output\n"), std::string::npos);
    EXPECT_NE(text.find("\n# TPX: end of dummy journal output\n\n"), std::string::npos);
    EXPECT_NE(text.find("TPX_MISC__start_journalling ( \"" + path + "\" 1 ) : TPX_OUTCOME_OK"), std::string::npos);
    EXPECT_NE(text.find("TPX_MISC__stop_journalling ( ) : TPX_OUTCOME_OK"), std::string::npos);
    const std::string footer = "# TPX: end of journal file.\n\n";
    ASSERT_GE(text.size(), footer.size());
    EXPECT_EQ(text.substr(text.size() - footer.size()), footer);
}

TEST_F(journal_switch, default_world_replays_its_facades_and_registrations)
{
    TPX_FILE file = capture.host_file();
    ASSERT_EQ(TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1), TPX_OUTCOME_OK);

    std::vector<std::string> entries;
    for (const auto& tag : tags(capture.text))
        if (tag != "-" && (entries.empty() || entries.back() != tag))
            entries.push_back(tag);
    const std::vector<std::string> expected = {"TPX_BASE__constructor",
                                               "TPX_MD__constructor",
                                               "TPX_MD__register_frustum_functions",
                                               "TPX_MISC__constructor",
                                               "TPX_MISC__register_frustum_functions",
                                               "TPX_GU__constructor",
                                               "TPX_GU__register_frustum_functions",
                                               "TPX_DEB__constructor",
                                               "TPX_MD__set_resolution",
                                               "TPX_MISC__journal_by_ptr"};
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(capture.text.find("Warning"), std::string::npos);
}

TEST_F(journal_switch, header_names_changed_settings)
{
    TPX_MISC_set_progress_report_frequency(base, 4);
    TPX_MISC_set_application_data_checking(base, 3);
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1);
    EXPECT_NE(capture.text.find("TPX_MISC__set_progress_report_frequency ( 4 ) : TPX_OUTCOME_OK"), std::string::npos);
    EXPECT_NE(capture.text.find("TPX_MISC__set_application_data_checking ( 3 ) : TPX_OUTCOME_OK"), std::string::npos);
}

TEST_F(journal_switch, level_without_public_calls_writes_only_direct_lines)
{
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 2);
    for (const auto& tag : tags(capture.text))
        EXPECT_EQ(tag, "-");
    EXPECT_NE(capture.text.find("# TPX: end of dummy journal output\n\n"), std::string::npos);
}

TEST_F(journal_switch, options_without_on_journal_the_call_then_close)
{
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON | TPX_JOU_OPT_SHOW_UNREGISTERED_FUNCTIONS, 3);
    EXPECT_TRUE(world().show_unregistered_functions);
    const std::size_t before = capture.text.size();

    EXPECT_EQ(TPX_MISC_journal_by_ptr(base, &file, 0, 1), TPX_OUTCOME_OK);
    const std::string after = capture.text.substr(before);
    EXPECT_NE(after.find("TPX_MISC__journal_by_ptr ( &{"), std::string::npos);
    EXPECT_NE(after.find("[ TPX_JOU_OPT_OFF ] 1 ) : TPX_OUTCOME_OK"), std::string::npos);
    EXPECT_EQ(after.substr(after.size() - 29), "# TPX: end of journal file.\n\n");
    EXPECT_FALSE(world().show_unregistered_functions);
    EXPECT_EQ(world().journal_data()->is_journalling_on(), 0);
}

TEST_F(journal_switch, starting_a_named_journal_leaves_the_supplied_one_without_footer)
{
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1);
    const std::string path = ::testing::TempDir() + "kernel_journal_second.jou";
    ASSERT_EQ(TPX_MISC_start_journalling(base, path.c_str(), 1), TPX_OUTCOME_OK);
    EXPECT_EQ(capture.text.find("end of journal file"), std::string::npos);
    EXPECT_EQ(file_text(path).rfind("# TPX: Journal file.", 0), 0u);
}

TEST_F(journal_switch, stopping_with_nothing_open_writes_nothing)
{
    EXPECT_EQ(TPX_MISC_stop_journalling(base), TPX_OUTCOME_OK);
    EXPECT_EQ(world().journal_data()->is_journalling_on(), 0);
}

TEST_F(journal_switch, unopenable_name_answers_error_and_stays_off)
{
    const std::string path = ::testing::TempDir() + "no_such_directory/journal.jou";
    EXPECT_EQ(TPX_MISC_start_journalling(base, path.c_str(), 1), TPX_OUTCOME_ERROR);
    EXPECT_EQ(world().journal_data()->is_journalling_on(), 0);
    EXPECT_EQ(TPX_MISC_start_journalling(base, nullptr, 1), TPX_OUTCOME_ERROR);
}

TEST_F(journal_switch, other_component_shares_its_file_and_counter)
{
    int counter = 100;
    TPX_JOU_DATA_impl& journal = *world().journal_data()->implementation();
    ASSERT_TRUE(journal.start_journalling_for_lnk(capture.safe_file(), &counter));
    EXPECT_TRUE(journal.already_journalling_for_lnk(capture.safe_file()));
    EXPECT_EQ(capture.text, "");
    TPX_MISC_set_application_data_checking(base, 2);
    EXPECT_EQ(capture.text.rfind("101 ", 0), 0u) << capture.text;
    EXPECT_EQ(counter, 101);
    ASSERT_TRUE(journal.stop_journalling_for_lnk());
    EXPECT_EQ(capture.text.substr(capture.text.size() - 29), "# TPX: end of journal file.\n\n");
    EXPECT_FALSE(journal.is_journalling_on());
}

} // namespace

namespace {

class header_with_collision_service : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
        // The collision service stores itself in the world while it exists;
        // any object stands in for it here.
        base->api_world()->set_ic(reinterpret_cast<TPX_IC*>(&stand_in));
    }
    void TearDown() override
    {
        base->api_world()->set_ic(nullptr);
        TPX_BASE_delete(base);
    }
    std::string header()
    {
        TPX_FILE file = capture.host_file();
        TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1);
        return capture.text;
    }
    QV_world& world() { return *base->api_world()->qvworld(); }

    int stand_in = 0;
    journal_capture capture;
    TPX_BASE* base = nullptr;
};

TEST_F(header_with_collision_service, default_settings_replay_its_constructor_registration_and_algorithm)
{
    const std::string text = header();
    EXPECT_NE(text.find(pointer_text(&stand_in) + " -> TPX_IC__constructor ( "), std::string::npos);
    EXPECT_NE(text.find(pointer_text(&stand_in) + " -> TPX_IC__register_frustum_functions ( &{ { \"consider_pair\" "
                                                  "NULL } } ) : TPX_OUTCOME_OK"),
              std::string::npos);
    EXPECT_NE(text.find("TPX_IC__set_tolerant_algorithm ( TRUE ) : TPX_OUTCOME_OK"), std::string::npos);
    EXPECT_EQ(text.find("TPX_IC__set_options"), std::string::npos);
    EXPECT_EQ(text.find("TPX_IC__set_clap_option"), std::string::npos);
}

TEST_F(header_with_collision_service, changed_collision_settings_are_replayed)
{
    world().collision_options[1] = true; // find contacts
    world().collision_options[3] = true; // consider wire-wire
    world().set_clap_option(TPX_CLAP_OPTION_CONTACT_ON);
    world().set_cop_option(TPX_COP_OPTION_PATH_MODE_SEMI_INFINITE);
    world().tolerant_algorithm = false;
    const std::string text = header();
    EXPECT_NE(text.find("TPX_IC__set_options ( [ TPX_COLL_OPT_FIND_CONTACTS | TPX_COLL_OPT_CONSIDER_WIRE_WIRE ] ) : "
                        "TPX_OUTCOME_OK"),
              std::string::npos);
    EXPECT_NE(text.find("TPX_IC__set_clap_option ( TPX_CLAP_OPTION_CONTACT_ON ) : TPX_OUTCOME_OK"), std::string::npos);
    EXPECT_NE(text.find("TPX_IC__set_cop_option ( TPX_COP_OPTION_PATH_MODE_SEMI_INFINITE ) : TPX_OUTCOME_OK"),
              std::string::npos);
    EXPECT_EQ(text.find("TPX_IC__set_tolerant_algorithm"), std::string::npos);
}

TEST_F(header_with_collision_service, geometry_already_added_is_warned_right_after_the_start_line)
{
    world().new_tag();
    const std::string text = header();
    EXPECT_NE(text.find("# TPX: start of dummy journal output\n# TPX: Warning - geometry already added to TPX!\n"),
              std::string::npos);
}

} // namespace
