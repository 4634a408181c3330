// Layout of journal lines: prefix, nesting, result part and elapsed time,
// line breaking, task prefixes, messages and comments.

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/tpx_journal_file.h"
#include "tests/kernel/api/journal_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

// True when line is prefix followed by "(", a number of seconds and ")".
bool timed(const std::string& line, const std::string& prefix)
{
    const std::string open = prefix + " ( ";
    if (line.rfind(open, 0) != 0 || line.size() < open.size() + 3 || line.substr(line.size() - 2) != " )")
        return false;
    const std::string seconds = line.substr(open.size(), line.size() - 2 - open.size());
    char* end = nullptr;
    const double value = std::strtod(seconds.c_str(), &end);
    return *end == '\0' && value >= 0.0 && value < 60.0;
}

const int object = 0;
const std::string object_text = pointer_text(&object);

TEST(journal_file, call_and_result_lines_share_the_number_and_end_with_the_time)
{
    captured_journal journal;
    journal.counter = 11;
    {
        QV_JOURNAL entry(journal.file, "TPX_MD__set_facet_tolerance", &object);
        entry << 0.5 << jendl;
        entry << 0.5 << returning << TPX_OUTCOME_OK << jendl;
    }
    const auto lines = journal.capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "12 " + object_text + " -> TPX_MD__set_facet_tolerance ( 0.5 )");
    EXPECT_TRUE(timed(lines[1], "12 " + object_text + " -> TPX_MD__set_facet_tolerance ( 0.5 ) : TPX_OUTCOME_OK"))
        << lines[1];
    EXPECT_EQ(journal.counter, 12);
    // One flush per completed line.
    EXPECT_EQ(journal.capture.flushes, 2);
}

TEST(journal_file, entry_without_result_repeats_its_call_line_with_the_time)
{
    captured_journal journal;
    {
        QV_JOURNAL entry(journal.file, "TPX_BASE__destructor", nullptr);
        entry << jendl;
        entry << jendl;
    }
    const auto lines = journal.capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1 TPX_BASE__destructor ( )");
    EXPECT_TRUE(timed(lines[1], "1 TPX_BASE__destructor ( )")) << lines[1];
}

TEST(journal_file, nested_entries_are_indented_four_blanks_per_level_up_to_sixteen)
{
    captured_journal journal;
    {
        QV_JOURNAL level1(journal.file, "outer", nullptr);
        level1 << jendl;
        QV_JOURNAL level2(journal.file, "inner", nullptr);
        level2 << jendl;
        QV_JOURNAL level3(journal.file, "deeper", nullptr);
        level3 << jendl;
        QV_JOURNAL level4(journal.file, "l4", nullptr);
        QV_JOURNAL level5(journal.file, "l5", nullptr);
        QV_JOURNAL level6(journal.file, "l6", nullptr);
        level6 << jendl;
        EXPECT_EQ(journal.file->nesting, 6);
    }
    EXPECT_EQ(journal.file->nesting, 0);
    const auto lines = journal.capture.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "1 outer ( )");
    EXPECT_EQ(lines[1], "    2 inner ( )");
    EXPECT_EQ(lines[2], "        3 deeper ( )");
    EXPECT_EQ(lines[3], "                4 l6 ( )");
}

TEST(journal_file, commented_entry_starts_with_a_blank_and_a_hash)
{
    captured_journal journal;
    {
        QV_JOURNAL entry(journal.file, "TPX_info", nullptr, true);
        entry << jendl;
    }
    ASSERT_EQ(journal.capture.lines().size(), 1u);
    EXPECT_EQ(journal.capture.lines()[0], " #1 TPX_info ( )");
}

// A line of exactly 256 characters before its line feed: the prefix "1 t ( ",
// then words, then ")".
TEST(journal_file, long_line_breaks_at_its_last_blank_in_the_upper_half)
{
    captured_journal journal;
    {
        QV_JOURNAL entry(journal.file, "t", nullptr);
        // "1 t (" is 5 characters; each " " + 9 x's adds 10; " )" ends it.
        for (int i = 0; i < 24; ++i)
            entry << "xxxxxxxxx";
        entry << "xxxxxxx"; // 5 + 240 + 8 + 2 = 255
        entry << "y";       // glued below to make 256
        entry << jendl;
    }
    // Worked out: the full line before breaking.
    std::string full = "1 t (";
    for (int i = 0; i < 24; ++i)
        full += " xxxxxxxxx";
    full += " xxxxxxx y )";
    ASSERT_EQ(full.size(), 257u);
    // 257 characters overflow the 256 buffer; the last blank at an index of at
    // most 253 is before "y" (index 253).
    const std::size_t cut = full.rfind(' ', 253);
    const std::string expected = full.substr(0, cut + 1) + "\\\n" + full.substr(cut + 1) + "\n";
    EXPECT_EQ(journal.capture.text, expected);
}

TEST(journal_file, line_without_blanks_in_its_upper_half_breaks_after_254_characters)
{
    captured_journal journal;
    const std::string word(300, 'w');
    {
        QV_JOURNAL entry(journal.file, "t", nullptr);
        entry << word.c_str() << jendl;
    }
    const std::string full = "1 t ( " + word + " )";
    const std::string expected = full.substr(0, 254) + "\\\n" + full.substr(254) + "\n";
    EXPECT_EQ(journal.capture.text, expected);
}

TEST(journal_file, lines_of_a_running_task_name_the_task_and_a_nested_task)
{
    captured_journal journal;
    TPX_TASK outer_task{}, inner_task{};
    {
        QV_JOURNAL entry(journal.file, "work", nullptr);
        entry.set_current_task(&outer_task);
        entry << jendl;
        entry.set_current_task(&inner_task);
        QV_JOURNAL inner(journal.file, "inner", nullptr);
        inner << jendl;
        entry.set_current_task(nullptr);
        entry.set_current_task(nullptr);
        // The inner entry still lives, so this line is indented too.
        entry << returning << jendl;
    }
    const auto lines = journal.capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "1 " + pointer_text(&outer_task) + " -> work ( )");
    EXPECT_EQ(lines[1], "    2 " + pointer_text(&outer_task) + " -> " + pointer_text(&inner_task) + " -> inner ( )");
    EXPECT_TRUE(timed(lines[2], "    1 work ( ) :")) << lines[2];
}

TEST(journal_file, task_slots_belong_to_their_thread)
{
    captured_journal journal;
    TPX_TASK task{};
    QV_JOURNAL::set_thread_task(&task);
    std::thread other([&] {
        QV_JOURNAL entry(journal.file, "elsewhere", nullptr);
        entry << jendl;
    });
    other.join();
    QV_JOURNAL::set_thread_task(nullptr);
    ASSERT_EQ(journal.capture.lines().size(), 1u);
    EXPECT_EQ(journal.capture.lines()[0], "1 elsewhere ( )");
}

struct message_case {
    int calls;
    const char* expected;
};

TEST(journal_file, warnings_name_the_calls_they_are_about)
{
    const message_case cases[] = {
        {1, "### WARNING (call 42): \n### text\n"},
        {3, "### WARNING (calls 40 to 42): \n### text\n"},
        {0, "\n### WARNING: text\n"},
    };
    for (const auto& c : cases) {
        captured_journal journal;
        journal.counter = 42;
        QV_JOURNAL entry(journal.file, "t", nullptr);
        entry.application_error_message(journal.file, "text", c.calls);
        EXPECT_EQ(journal.capture.text, c.expected) << c.calls;
    }
}

TEST(journal_file, information_waits_for_the_next_line_end)
{
    captured_journal journal;
    journal.counter = 7;
    QV_JOURNAL entry(journal.file, "t", nullptr);
    entry.application_info_message(journal.file, "note", 1);
    EXPECT_EQ(journal.capture.text, "");
    entry << jendl;
    EXPECT_EQ(journal.capture.text, "### INFO (call 7): \n### note\n8 t ( )\n");
}

TEST(journal_file, comments_are_whole_lines)
{
    captured_journal journal;
    QV_JOURNAL entry(journal.file, "t", nullptr);
    EXPECT_TRUE(entry.comment("RES_LINEAR", "1e-06"));
    EXPECT_TRUE(entry.comment("---- TPX Options ----", nullptr));
    EXPECT_EQ(journal.capture.text, "# RES_LINEAR 1e-06\n# ---- TPX Options ----\n");
}

TEST(journal_file, default_counter_continues_across_journals)
{
    journal_capture first, second;
    TPX_journal_file* a = TPX_journal_file::create(first.safe_file(), nullptr);
    TPX_journal_file* b = TPX_journal_file::create(second.safe_file(), nullptr);
    {
        QV_JOURNAL one(a, "a", nullptr);
        one << jendl;
        QV_JOURNAL two(b, "b", nullptr);
        two << jendl;
        EXPECT_EQ(two.command_number(), one.command_number() + 1);
    }
    TPX_journal_file::destroy(a);
    TPX_journal_file::destroy(b);
}

} // namespace
