#include "platform/system_information.h"
#include "solid/foundation/jou_interface.h"
#include "solid/foundation/safe_file.h"
#include "solid/foundation/user_settings.h"
#include "solid/journal/jou_operations.h"
#include "solid/journal/journal_records.h"
#include "solid/journal/journal_system.h"
#include "solid/journal/journaller.h"
#include "tests/solid/foundation/test_globals.h"
#include "tests/solid/journal/journal_sink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A dimension system whose answers the test sets and whose calls it records.
class fake_system : public KSV3_journal_system {
public:
    const void* product_pointer() const override { return reinterpret_cast<const void*>(0xABC0); }
    const char* product_name() const override { return "KSV3"; }
    void* application_pointer() const override { return reinterpret_cast<void*>(0x77); }
    bool splines_29() const override { return splines; }
    KSV3_journal_node_counts node_counts() const override { return counts; }
    void enquire_frustum_slots(const void** slots) const override { slots[4] = reinterpret_cast<const void*>(0x44); }
    void set_entry_function(const char* name) override { entry = name; }
    void debug_xmit(std::string& text, std::int32_t level, std::int32_t line) override
    {
        text = "CLASS level " + std::to_string(level) + " line " + std::to_string(line) + "\n";
    }
    void begin_apply_transforms(bool apply) override { calls.push_back(apply ? "apply" : "no apply"); }
    void end_apply_transforms() override { calls.push_back("end apply"); }
    const char* g_signature_string() const override { return "g 1"; }
    const char* d_signature_string() const override { return "d 2"; }
    const char* solve_signature_string() const override { return "s 3"; }
    const char* checksum_string() const override { return "sum 4"; }
    void calculate_checksum(bool print) override { calls.push_back(print ? "checksum print" : "checksum"); }
    bool checksum_frozen() const override { return frozen; }

    bool splines = false;
    bool frozen = false;
    KSV3_journal_node_counts counts{};
    std::string entry;
    std::vector<std::string> calls;
};

// Journal text with the line buffer's breaks joined again.
std::string joined(std::string text)
{
    for (std::size_t at; (at = text.find("\\\n")) != std::string::npos;)
        text.erase(at, 2);
    return text;
}

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size())
        ++n;
    return n;
}

struct header : ::testing::Test {
    KSV3_file host_file() { return {sink.file.file(), sink.file.write_function(), sink.file.flush_function()}; }
    KSV3_journaller& journaller() { return *globals.graph.my_journaller(); }
    journal_test::sink sink;
    test_support::test_globals globals;
    fake_system system;
    KSV3_jou_interface state{nullptr, nullptr};
    KSV3_jou_operations jou{state, globals, system};
};

TEST_F(header, AnEmptyModelWithDefaultSettings)
{
    // Powers of two, so that the size, resolution over normalised resolution, is exact.
    globals.set_resolutions(0.0009765625, 1024);
    const KSV3_file file = host_file();
    ASSERT_TRUE(jou.open_journal_by_ptr(&file));
    EXPECT_EQ(system.entry, "KSV3 JOURNAL_BY_PTR");
    const std::string text = joined(sink.text);

    const std::string head = "# Journal of the KSV3 3D constraint solver: calls, call-backs and warnings\n"
                             "# KSV3: Version 63.6.1\n"
                             "# KSV3: Build date/time ";
    ASSERT_EQ(text.substr(0, head.size()), head);
    // "Mmm dd yyyy hh:mm:ss" and the newline.
    const std::string build = text.substr(head.size(), 21);
    EXPECT_EQ(build[3], ' ');
    EXPECT_EQ(build[6], ' ');
    EXPECT_EQ(build[11], ' ');
    EXPECT_EQ(build[14], ':');
    EXPECT_EQ(build[20], '\n');

    // The system-information block, line for line; free memory changes between two reads.
    std::string rest = text.substr(head.size() + 21);
    std::istringstream expected(Tarvo::platform::system_information_block());
    for (std::string line; std::getline(expected, line);) {
        const std::string written = rest.substr(0, rest.find('\n'));
        if (line.rfind("# Memory: ", 0) == 0)
            EXPECT_EQ(written.substr(0, written.find("Free")), line.substr(0, line.find("Free")));
        else
            EXPECT_EQ(written, line);
        rest = rest.substr(written.size() + 1);
    }

    const std::string constructor =
        "0 %000000000000ABC0 -> KSV3_dimension_system ( %0000000000000077 0.0009765625 1024 )";
    const std::string start = "# KSV3: start of dummy journal output\n" + constructor + "\n" + constructor + " ( ";
    ASSERT_EQ(rest.substr(0, start.size()), start) << rest;
    rest = rest.substr(rest.find('\n', start.size()) + 1);

    const std::string registration =
        "1 %000000000000ABC0 -> KSV3_register_frustum_functions ( &{ { \"g_identify\" NULL } ";
    ASSERT_EQ(rest.substr(0, registration.size()), registration) << rest;
    EXPECT_NE(rest.find("{ \"circle_center\" %0000000000000044 }"), std::string::npos);
    const std::size_t first_end = rest.find(" )\n");
    const std::size_t result = rest.find("} } ) : TRUE ( ", first_end);
    ASSERT_NE(result, std::string::npos);
    rest = rest.substr(rest.find('\n', result) + 1);
    // No initial-state paragraph, no option calls.
    EXPECT_EQ(rest, "# KSV3: end of dummy journal output\n\n");

    // The same file again: no second header.
    const std::size_t before = sink.text.size();
    EXPECT_TRUE(jou.open_journal_by_ptr(&file));
    EXPECT_EQ(sink.text.size(), before);
    EXPECT_TRUE(jou.close_journal());
    EXPECT_EQ(journaller().my_jfile(globals.idim_sys()), nullptr);
}

TEST_F(header, ANonEmptyModelAndChangedSettings)
{
    system.counts = {3, 2, 1, 0};
    system.splines = true;
    KSV3_user_settings& settings = *globals.user_settings();
    ASSERT_EQ(settings.set_option2(30010, 1), KSV3_SET_OPT_OK_CHANGE);
    settings.set_p3_mode(true);
    const KSV3_file file = host_file();
    ASSERT_TRUE(jou.open_journal_by_ptr(&file));
    const std::string text = joined(sink.text);

    EXPECT_NE(text.find("# The initial state of this KSV3 is non-empty. \n# Number of geometry nodes: 3\n"
                        "# Number of dimension nodes: 2\n# Number of radius nodes: 1\n# Number of equation nodes: 0\n"),
              std::string::npos);
    const std::string option = "2 %000000000000ABC0 -> KSV3_set_option2 ( 30010 1 )";
    const std::string p3 = "3 %000000000000ABC0 -> KSV3_set_p3_mode ( TRUE )";
    const std::size_t at = text.find(option + "\n" + option + " ( ");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(count_of(text, p3), 2u);
    EXPECT_GT(text.find(p3), at);
    const std::string tail = "### KSV3: Splines 29 is on\n# KSV3: end of dummy journal output\n\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

std::string read_file(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(header, OpeningByNameWritesAHeaderEachTime)
{
    const std::string name = ::testing::TempDir() + "header twice.jou";
    std::remove(name.c_str());
    ASSERT_TRUE(jou.open_journal_by_name(name.c_str()));
    ASSERT_TRUE(jou.open_journal_by_name(name.c_str()));
    EXPECT_TRUE(jou.close_journal());
    EXPECT_EQ(count_of(read_file(name), "# KSV3: Version 63.6.1\n"), 2u);
    std::remove(name.c_str());

    EXPECT_FALSE(jou.open_journal_by_name("/nonexistent-directory/x.jou"));
    const KSV3_file no_handle{nullptr, nullptr, nullptr};
    EXPECT_FALSE(jou.open_journal_by_ptr(&no_handle));
    EXPECT_FALSE(jou.open_journal_by_ptr(nullptr));
}

TEST_F(header, SnapshotsFollowTheJournalOptions)
{
    const KSV3_file file = host_file();
    ASSERT_TRUE(jou.open_journal_by_ptr(&file));
    jou.set_frust_journalling(false);
    EXPECT_FALSE(journaller().frust_journal());
    jou.set_frust_journalling(true);

    struct {
        const char* what;
        std::uint32_t options;
        std::int32_t kind;
        bool is_start, incremental, journal_start;
        std::string expected;
        std::vector<std::string> calls;
    } const cases[] = {
        {"incremental start without the incremental bit", 5, 2, true, true, false, "", {"checksum"}},
        {"incremental start",
         9,
         2,
         true,
         true,
         false,
         "# KSV3: Start of journal xmt frustum calls\n# KSV3: End of journal xmt frustum calls\n"
         "\n#XMIT START start_re_eval_1\nCLASS level 3 line 1\n#XMIT END\n\n#DIAGNOSTIC sum 4\n",
         {"no apply", "checksum", "end apply"}},
        {"end of an evaluation",
         5,
         1,
         false,
         false,
         false,
         "# KSV3: Start of journal xmt frustum calls\n# KSV3: End of journal xmt frustum calls\n"
         "\n#XMIT START end_eval_0\nCLASS level 3 line 1\n#XMIT END\n\n"
         "#DIAGNOSTIC g 1\n#DIAGNOSTIC d 2\n#DIAGNOSTIC s 3\n#DIAGNOSTIC sum 4\n",
         {"apply", "checksum print", "end apply"}},
        {"end of an autodefinition",
         5,
         26,
         false,
         false,
         false,
         "# KSV3: Start of journal xmt frustum calls\n# KSV3: End of journal xmt frustum calls\n"
         "\n#XMIT START end_autodefine_0\nCLASS level 3 line 1\n#XMIT END\n\n"
         "#DIAGNOSTIC g 1\n#DIAGNOSTIC d 2\n#DIAGNOSTIC s 3\n#DIAGNOSTIC sum 4\n",
         {"no apply", "checksum print", "end apply"}},
        {"journal start without its bit", 5, 8, true, false, true, "", {"checksum"}},
        {"journal start",
         3,
         8,
         true,
         false,
         true,
         "# KSV3: Start of journal xmt frustum calls\n# KSV3: End of journal xmt frustum calls\n"
         "\n#XMIT START start_journal_1\nCLASS level 3 line 1\n#XMIT END\n\n#DIAGNOSTIC sum 4\n",
         {"no apply", "checksum", "end apply"}},
        {"end block without its bit", 1, 1, false, false, false, "", {}},
    };
    for (const auto& c : cases) {
        jou.set_jou_opts(c.options, 3);
        sink.text.clear();
        system.calls.clear();
        jou.xmit_into_journal(c.kind, c.is_start, c.incremental, c.journal_start);
        EXPECT_EQ(sink.text, c.expected) << c.what;
        EXPECT_EQ(system.calls, c.calls) << c.what;
    }

    // A frozen checksum is not computed at the start of an evaluation.
    system.frozen = true;
    system.calls.clear();
    jou.set_jou_opts(1, 3);
    jou.xmit_into_journal(0, true, false, false);
    EXPECT_TRUE(system.calls.empty());
}

} // namespace
