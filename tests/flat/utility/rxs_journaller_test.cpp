#include "flat/utility/rxs_journal_file.h"
#include "flat/utility/rxs_journaller.h"
#include "flat/utility/rxs_line_wrapper.h"
#include "flat/utility/rxs_string.h"
#include "journal_test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using journal_test::read_file;
using journal_test::scratch_path;

int caller_a = 0;
int caller_b = 0;

void write_text(RXS_journal_file* file, const std::string& text)
{
    file->write_line(text.data(), text.size());
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A safe file on a temporary FILE, read back whole.
struct captured_file {
    std::FILE* file = std::tmpfile();
    RXS_safe_file safe;
    captured_file() { safe.set(file, std::fwrite, std::fflush); }
    ~captured_file() { std::fclose(file); }
    std::string text() const
    {
        std::fflush(file);
        std::string out;
        std::rewind(file);
        for (int c; (c = std::fgetc(file)) != EOF;)
            out.push_back(static_cast<char>(c));
        return out;
    }
};

TEST(LineWrapper, CutsAtTheLastSpaceInReach)
{
    captured_file sink;
    {
        RXS_line_wrapper wrapper(&sink.safe, 120, false);
        std::string words;
        for (int i = 0; i < 40; ++i)
            words += "word" + std::to_string(i % 10) + " ";
        words += "\n";
        wrapper.write(words.data(), words.size());
        wrapper.flush();
    }
    const auto lines = lines_of(sink.text());
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size() + 1, 120u) << i;
        if (i + 1 < lines.size()) {
            ASSERT_EQ(lines[i].back(), '\\') << i;
            // The cut follows a space no further than 3 from the end.
            EXPECT_EQ(lines[i][lines[i].size() - 2], ' ');
            EXPECT_GE(lines[i].size() + 1, 120u / 2);
            joined += lines[i].substr(0, lines[i].size() - 1);
        } else {
            joined += lines[i];
        }
    }
    // 40 words of 6 characters: the first cut is after word 19 (120 chars
    // hold 19 words and the break must sit at or before position 117).
    EXPECT_EQ(lines[0].size(), 19u * 6 + 1);
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "word" + std::to_string(i % 10) + " ";
    EXPECT_EQ(joined, words);
}

TEST(LineWrapper, CutsAtFixedPlaceWithoutSpacesAndMarksComments)
{
    captured_file sink;
    {
        RXS_line_wrapper wrapper(&sink.safe, 120, false);
        const std::string solid(250, 'x');
        wrapper.write(solid.data(), solid.size());
        wrapper.write("\n", 1);
        wrapper.flush();
        wrapper.set_comment(true);
        const std::string note(200, 'y');
        wrapper.write(note.data(), note.size());
        wrapper.write("\n", 1);
    } // the destructor writes out the rest
    const auto lines = lines_of(sink.text());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], std::string(118, 'x') + "\\");
    EXPECT_EQ(lines[1], std::string(118, 'x') + "\\");
    EXPECT_EQ(lines[2], std::string(14, 'x'));
    // Comment mode: "#" first, cut at capacity - 5, continuation "# ".
    EXPECT_EQ(lines[3], "#" + std::string(115, 'y') + "\\");
    EXPECT_EQ(lines[4], "# " + std::string(85, 'y'));
}

TEST(Journaller, NameChecks)
{
    EXPECT_FALSE(RXS_journaller::journal_name_ok(nullptr));
    EXPECT_FALSE(RXS_journaller::journal_name_ok(""));
    EXPECT_TRUE(RXS_journaller::journal_name_ok("a"));
    EXPECT_TRUE(RXS_journaller::journal_name_ok(std::string(4095, 'n').c_str()));
    EXPECT_FALSE(RXS_journaller::journal_name_ok(std::string(4096, 'n').c_str()));
}

TEST(Journaller, ReturningToANameAppendsAndWipingForgetsIt)
{
    const std::string first = scratch_path("first.jou");
    const std::string second = scratch_path("second.jou");
    RXS_journaller j;
    ASSERT_TRUE(j.start_journalling(first.c_str(), &caller_a, false));
    EXPECT_STREQ(j.current_name(), first.c_str());
    j.write_string("one\n");
    ASSERT_TRUE(j.start_journalling(first.c_str(), &caller_a, false)); // same file stays open
    j.write_string(RXS_string("two\n"));
    ASSERT_TRUE(j.start_journalling(second.c_str(), &caller_a, false)); // closes the first
    EXPECT_EQ(read_file(first), "one\ntwo\n");
    j.write_string("other\n");
    ASSERT_TRUE(j.start_journalling(first.c_str(), &caller_a, false)); // appends
    j.write_string("three\n");
    EXPECT_TRUE(j.already_opened(first.c_str()));
    EXPECT_TRUE(j.already_opened(&caller_a, second.c_str()));
    EXPECT_FALSE(j.already_opened(&caller_b, second.c_str()));
    EXPECT_TRUE(j.end_journalling(&caller_a));
    EXPECT_EQ(read_file(first), "one\ntwo\nthree\n");
    EXPECT_EQ(read_file(second), "other\n");

    EXPECT_TRUE(j.wipe_memory());
    EXPECT_FALSE(j.already_opened(first.c_str()));
    ASSERT_TRUE(j.start_journalling(first.c_str(), &caller_a, true));
    j.write_string("fresh\n");
    EXPECT_EQ(read_file(first), "fresh\n"); // flushed after each write
    EXPECT_EQ(j.my_jfile(&caller_b), nullptr);
    EXPECT_NE(j.my_jfile(&caller_a), nullptr);
}

TEST(Journaller, CallersShareTheFileUntilTheLastEnds)
{
    const std::string path = scratch_path("shared.jou");
    RXS_journaller j;
    EXPECT_FALSE(j.join_journaller(&caller_b)); // nothing open yet
    ASSERT_TRUE(j.start_journalling(path.c_str(), &caller_a, false));
    EXPECT_TRUE(j.join_journaller(&caller_b));
    EXPECT_FALSE(j.join_journaller(&caller_b));
    RXS_journal_file* file = j.my_jfile(&caller_b);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file, j.my_jfile(&caller_a));
    EXPECT_TRUE(j.end_journalling(&caller_a));
    EXPECT_FALSE(j.end_journalling(&caller_a));
    EXPECT_EQ(j.my_jfile(&caller_b), file); // still open for the second
    EXPECT_TRUE(j.end_journalling(&caller_b));
    EXPECT_EQ(j.current_name(), nullptr);
    EXPECT_EQ(j.my_jfile(&caller_b), nullptr);
}

TEST(Journaller, EmptyNameJournalsNowhereWhileLinesAdvance)
{
    RXS_journaller j;
    EXPECT_EQ(j.last_line(), -1);
    ASSERT_TRUE(j.start_journalling("", &caller_a, false));
    RXS_journal_file* file = j.my_jfile(&caller_a);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->line_wrapper(), nullptr);
    file->write_comment("ignored");
    write_text(file, "ignored");
    file->flush();
    EXPECT_EQ(j.next_line(), 0);
    EXPECT_EQ(j.next_line(), 1);
    EXPECT_EQ(j.last_line(), 1);
    EXPECT_TRUE(j.already_opened(""));
}

TEST(Journaller, UnopenableFileLeavesJournallingOff)
{
    RXS_journaller j;
    const std::string path = scratch_path("missing_directory/x.jou");
    EXPECT_FALSE(j.start_journalling(path.c_str(), &caller_a, false));
    EXPECT_EQ(j.my_jfile(&caller_a), nullptr);
}

TEST(Journaller, HostFileIsNeverClosed)
{
    captured_file host;
    {
        RXS_journaller j;
        ASSERT_TRUE(j.start_journalling(host.safe, &caller_a, false));
        EXPECT_STREQ(j.current_name(), "*** RXS EXTERNAL FILE ***");
        EXPECT_TRUE(j.is_external());
        EXPECT_TRUE(j.already_opened(&caller_a, host.file));
        EXPECT_FALSE(j.already_opened(&caller_b, host.file));
        EXPECT_FALSE(j.already_opened(&caller_a, static_cast<const std::FILE*>(nullptr)));
        ASSERT_TRUE(j.start_journalling(host.safe, &caller_a, false));
        j.my_jfile(&caller_a)->write_comment("hello");
        EXPECT_TRUE(j.end_journalling(&caller_a));
    }
    // Still open: it can be written and read back.
    ASSERT_GE(std::fputs("after\n", host.file), 0);
    EXPECT_EQ(host.text(), "# hello\nafter\n");
}

TEST(JournalFile, CommentsIndentForNestingAndWrapWithoutHash)
{
    captured_file sink;
    {
        RXS_journal_file file(&sink.safe, false);
        file.write_comment("top");
        file.increment_nesting();
        file.increment_nesting();
        file.write_comment("two");
        for (int i = 0; i < 5; ++i)
            file.increment_nesting();
        file.write_comment("seven");
        file.decrement_nesting();
        EXPECT_EQ(file.nesting(), 6);
        std::string words;
        for (int i = 0; i < 30; ++i)
            words += "comment" + std::to_string(i % 10) + " ";
        file.write_comment(words.c_str());
    }
    const auto lines = lines_of(sink.text());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "# top");
    EXPECT_EQ(lines[1], "    # two");
    EXPECT_EQ(lines[2], "                # seven");
    EXPECT_EQ(lines[3].substr(0, 18), "                # ");
    EXPECT_EQ(lines[3].back(), '\\');
    EXPECT_NE(lines[4][0], '#');
}

TEST(JournalFile, TransmitMarkersNumberProcessWide)
{
    captured_file one;
    captured_file two;
    RXS_journal_file first(&one.safe, false);
    RXS_journal_file second(&two.safe, false);
    std::istringstream empty;
    std::istringstream data(std::string(250, 'd'));

    // Counters are process-wide: learn the current number from a first write.
    first.write_xmit(RXS_XMIT_START_EVAL, empty);
    const std::string head = one.text();
    const auto at = head.find("start_eval_");
    ASSERT_NE(at, std::string::npos);
    const int n = std::stoi(head.substr(at + 11));

    second.write_xmit(RXS_XMIT_START_EVAL, data);
    second.write_xmit(RXS_XMIT_END_EVAL, empty);
    const std::string expected = "\n#XMIT START start_eval_" + std::to_string(n + 1) + "\n" + std::string(250, 'd') +
                                 "#XMIT END\n\n" + "\n#XMIT START end_eval_" + std::to_string(n + 1) + "\n" +
                                 "#XMIT END\n\n";
    EXPECT_EQ(two.text(), expected);

    captured_file three;
    RXS_journal_file third(&three.safe, false);
    third.write_xmit(RXS_XMIT_START_CONFIGURE, empty);
    const std::string configure = three.text();
    const auto c = configure.find("start_configure_");
    ASSERT_NE(c, std::string::npos);
    const std::string number = configure.substr(c + 16, configure.find('\n', c) - c - 16);
    third.write_xmit(RXS_XMIT_END_CONFIGURE_TRANSFORMS_ON, empty);
    third.write_xmit(static_cast<RXS_xmit_in_jou>(99), empty);
    EXPECT_NE(three.text().find("end_configure_transforms_on_" + number + "\n"), std::string::npos);
    EXPECT_NE(three.text().find("#XMIT START _0\n"), std::string::npos);
}

TEST(JournalFile, TasksArePerThread)
{
    captured_file sink;
    RXS_journal_file file(&sink.safe, false);
    std::size_t id = 0;
    void* task = &id;
    EXPECT_FALSE(file.get_current_task(&id, &task));
    EXPECT_EQ(id, static_cast<std::size_t>(-1)); // the building thread starts at -1
    EXPECT_EQ(task, nullptr);

    int t1 = 0, t2 = 0;
    file.set_current_task(1, &t1);
    file.set_current_task(2, &t2);
    EXPECT_TRUE(file.get_current_task(&id, &task));
    EXPECT_EQ(id, 2u);
    EXPECT_EQ(task, &t2);
    EXPECT_TRUE(file.get_last_task(&id, &task));
    EXPECT_EQ(id, 1u);
    file.set_current_task(0, nullptr); // back to the last task
    EXPECT_TRUE(file.get_current_task(&id, &task));
    EXPECT_EQ(task, &t1);
    EXPECT_FALSE(file.get_last_task(&id, &task));
    EXPECT_EQ(id, 0u);

    std::size_t other_id = 7;
    void* other_task = &t1;
    bool other_has = true;
    std::thread([&] { other_has = file.get_current_task(&other_id, &other_task); }).join();
    EXPECT_FALSE(other_has);
    EXPECT_EQ(other_id, 0u);
    EXPECT_EQ(other_task, nullptr);
    EXPECT_TRUE(file == sink.file);
}

} // namespace
