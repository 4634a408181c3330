#include "solid/foundation/journal_file.h"
#include "solid/journal/journal_lines.h"
#include "solid/journal/journaller.h"
#include "tests/solid/journal/journal_sink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string read_file(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string temp_name(const char* leaf)
{
    const std::string name = ::testing::TempDir() + leaf;
    std::remove(name.c_str());
    return name;
}

const int system_id = 0;
const int assembly_id = 0;

TEST(JournallerFiles, ReopeningAUsedNameAppends)
{
    const std::string name = temp_name("journal reopen.jou");
    KSV3_journaller journaller;
    ASSERT_TRUE(journaller.start_journalling(name.c_str(), &system_id));
    EXPECT_STREQ(journaller.file_name(), name.c_str());
    KSV3_write_comment(*journaller.my_jfile(&system_id), "first");
    EXPECT_TRUE(journaller.end_journalling(&system_id));
    EXPECT_EQ(journaller.file_name(), nullptr);
    EXPECT_TRUE(journaller.already_opened(name.c_str()));

    ASSERT_TRUE(journaller.start_journalling(name.c_str(), &system_id));
    KSV3_write_comment(*journaller.my_jfile(&system_id), "second");
    journaller.end_journalling(&system_id);
    EXPECT_EQ(read_file(name), "# first\n# second\n");

    // Forgetting the names makes the next open start the file afresh.
    EXPECT_TRUE(journaller.wipe_memory());
    EXPECT_FALSE(journaller.already_opened(name.c_str()));
    ASSERT_TRUE(journaller.start_journalling(name.c_str(), &system_id));
    KSV3_write_comment(*journaller.my_jfile(&system_id), "third");
    EXPECT_TRUE(journaller.wipe_memory());
    EXPECT_EQ(journaller.my_jfile(&system_id), nullptr);
    EXPECT_EQ(read_file(name), "# third\n");
}

TEST(JournallerFiles, ASecondNameClosesTheFirstFile)
{
    const std::string first = temp_name("journal one.jou");
    const std::string second = temp_name("journal two.jou");
    KSV3_journaller journaller;
    ASSERT_TRUE(journaller.start_journalling(first.c_str(), &system_id));
    KSV3_journal_file* file = journaller.my_jfile(&system_id);
    file->line_buffer().append("pending", 7, nullptr);

    // The same name again: true, and nothing is reopened or written.
    EXPECT_TRUE(journaller.start_journalling(first.c_str(), &assembly_id));
    EXPECT_EQ(journaller.my_jfile(&system_id), file);
    EXPECT_EQ(read_file(first), "");

    ASSERT_TRUE(journaller.start_journalling(second.c_str(), &system_id));
    EXPECT_EQ(read_file(first), "pending"); // flushed and closed
    EXPECT_STREQ(journaller.file_name(), second.c_str());
    // Both callers stay recorded on the new file.
    EXPECT_EQ(journaller.my_jfile(&assembly_id), journaller.my_jfile(&system_id));
}

TEST(JournallerFiles, FailuresLeaveTheSystemNotJournalling)
{
    KSV3_journaller journaller;
    EXPECT_FALSE(journaller.start_journalling("/nonexistent-directory/ksv3.jou", &system_id));
    EXPECT_EQ(journaller.my_jfile(&system_id), nullptr);
    EXPECT_FALSE(journaller.already_opened("/nonexistent-directory/ksv3.jou"));
    EXPECT_FALSE(journaller.start_journalling(static_cast<const char*>(nullptr), &system_id));
    EXPECT_FALSE(journaller.start_journalling(KSV3_safe_file(), &system_id));
    EXPECT_EQ(journaller.my_jfile(&system_id), nullptr);
    EXPECT_FALSE(journaller.join_journaller(&assembly_id)); // nothing open to join
}

TEST(JournallerCallers, TheLastCallerClosesTheFile)
{
    journal_test::sink sink;
    KSV3_journaller journaller;
    ASSERT_TRUE(journaller.start_journalling(sink.file, &system_id));
    EXPECT_STREQ(journaller.file_name(), "*** KSV3 EXTERNAL FILE ***");
    EXPECT_TRUE(journaller.already_journalling(sink.file, &system_id));
    EXPECT_FALSE(journaller.already_journalling(KSV3_safe_file(stderr, nullptr, nullptr), &system_id));
    EXPECT_FALSE(journaller.already_journalling(sink.file, &assembly_id));

    EXPECT_TRUE(journaller.join_journaller(&assembly_id));
    EXPECT_FALSE(journaller.join_journaller(&assembly_id)); // recorded once only
    const int stranger = 0;
    EXPECT_FALSE(journaller.end_journalling(&stranger));
    EXPECT_NE(journaller.my_jfile(&system_id), nullptr);
    EXPECT_EQ(journaller.my_jfile(&stranger), nullptr);

    EXPECT_TRUE(journaller.end_journalling(&system_id));
    EXPECT_EQ(journaller.my_jfile(&system_id), nullptr);
    ASSERT_NE(journaller.my_jfile(&assembly_id), nullptr);
    KSV3_write_blank(*journaller.my_jfile(&assembly_id));
    EXPECT_TRUE(journaller.end_journalling(&assembly_id));
    EXPECT_EQ(journaller.my_jfile(&assembly_id), nullptr);
    EXPECT_EQ(sink.text, "\n");
    // The same supplied file again opens without truncating anything: the host keeps it.
    ASSERT_TRUE(journaller.start_journalling(sink.file, &system_id));
    EXPECT_TRUE(journaller.start_journalling(sink.file, &system_id));
}

TEST(JournallerCallers, CallNumbersStartAtZeroAndNeverReset)
{
    KSV3_journaller journaller;
    EXPECT_EQ(journaller.last_line(), -1);
    EXPECT_EQ(journaller.next_line(), 0);
    EXPECT_EQ(journaller.next_line(), 1);
    *journaller.line_pointer() = 41;
    EXPECT_EQ(journaller.next_line(), 42);
    journaller.wipe_memory();
    EXPECT_EQ(journaller.last_line(), 42);
}

TEST(JournallerCallers, WriteStringBypassesTheLineBuffer)
{
    journal_test::sink sink;
    KSV3_journaller journaller;
    ASSERT_TRUE(journaller.start_journalling(sink.file, &system_id));
    const std::string long_line(150, 'x');
    journaller.write_string(long_line.c_str());
    EXPECT_EQ(sink.text, long_line); // no break, one write
    EXPECT_EQ(sink.writes.size(), 1u);
    EXPECT_EQ(sink.flushes, 1);
}

struct lines : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(journaller.start_journalling(sink.file, &system_id)); }
    KSV3_journal_file& file() { return *journaller.my_jfile(&system_id); }
    void nest(int depth)
    {
        for (int i = 0; i < depth; ++i)
            file().increment_nesting();
    }
    journal_test::sink sink;
    KSV3_journaller journaller;
};

TEST_F(lines, CommentsAreIndentedByTheNesting)
{
    struct {
        int nesting;
        const char* blanks;
    } const cases[] = {{0, ""},
                       {1, ""},
                       {2, "    "},
                       {3, "        "},
                       {4, "            "},
                       {5, "                "},
                       {7, "                "}};
    for (const auto& c : cases) {
        sink.text.clear();
        nest(c.nesting);
        KSV3_write_comment(file(), "KSV3: start of dummy journal output");
        EXPECT_EQ(sink.text, std::string(c.blanks) + "# KSV3: start of dummy journal output\n") << c.nesting;
        for (int i = 0; i < c.nesting; ++i)
            file().decrement_nesting();
    }
}

TEST_F(lines, NamedCommentsAndBlankLines)
{
    KSV3_write_comment(file(), "DIAGNOSTIC", "g 1 2 3");
    KSV3_write_comment(file(), "DIAGNOSTIC", nullptr);
    KSV3_write_blank(file());
    EXPECT_EQ(sink.text, "#DIAGNOSTIC g 1 2 3\n\n");
    EXPECT_EQ(sink.flushes, 2);
}

TEST_F(lines, AWordLongerThanALineBreaksHard)
{
    const std::string word(120, 'w');
    KSV3_write_comment(file(), word.c_str());
    EXPECT_EQ(sink.text, "# " + std::string(96, 'w') + "\\\n" + std::string(24, 'w') + "\n");
}

TEST_F(lines, ALongLineBreaksAfterItsLastBlankPastTheMiddle)
{
    // "# ", then 60 a's, a blank and 60 b's: the only blank is at position 62,
    // past the middle (50) and before 97, so the first line ends there.
    const std::string text = std::string(60, 'a') + " " + std::string(60, 'b');
    KSV3_write_comment(file(), text.c_str());
    EXPECT_EQ(sink.text, "# " + std::string(60, 'a') + " \\\n" + std::string(60, 'b') + "\n");

    // A blank before the middle is not used: position 42 < 50 breaks hard at 97.
    sink.text.clear();
    const std::string early = std::string(40, 'a') + " " + std::string(80, 'b');
    KSV3_write_comment(file(), early.c_str());
    const std::string whole = "# " + early;
    EXPECT_EQ(sink.text, whole.substr(0, 98) + "\\\n" + whole.substr(98) + "\n");
}

TEST_F(lines, TransmitBlocksAreNamedAndNumberedByKind)
{
    struct {
        int kind;
        const char* head;
    } const cases[] = {
        {0, "start_eval_1"},
        {1, "end_eval_1"},
        {0, "start_eval_2"},
        {2, "start_re_eval_1"},
        {3, "end_re_eval_2"},
        {4, "start_move_eval_1"},
        {5, "end_move_eval_1"},
        {6, "start_dyn_eval_1"},
        {7, "end_dyn_eval_1"},
        {8, "start_journal_1"},
        {9, "lnk_start_1"},
        {10, "lnk_continue_2"},
        {11, "lnk_end_3"},
        {12, "start_autoconstrain_1"},
        {13, "end_autoconstrain_1"},
        {14, "vkt_continue_2"},
        {15, "start_add_bonds_3"},
        {16, "end_add_bonds_3"},
        {17, "start_add_desired_4"},
        {18, "end_add_desired_4"},
        {19, "start_autodefine_5"},
        {20, "end_autodefine_5"},
        {21, "start_vkt_solve_6"},
        {22, "end_vkt_solve_6"},
        {23, "end_vkt_find_rel_7"},
        {24, "add_bonds_data_8"},
        {25, "start_autodefine_1"},
        {26, "end_autodefine_1"},
        {27, "start_configure_model_2"},
        {28, "end_configure_model_2"},
    };
    for (const auto& c : cases) {
        sink.text.clear();
        KSV3_write_xmit(file(), c.kind, "CLASS x\n");
        EXPECT_EQ(sink.text, std::string("\n#XMIT START ") + c.head + "\nCLASS x\n#XMIT END\n\n") << c.kind;
    }
}

TEST_F(lines, TransmitContentGoesOutUnbrokenInChunks)
{
    // 250 characters without a blank: the line buffer would break them; the block must not.
    const std::string content(249, 'c');
    KSV3_write_xmit(file(), 8, content + "\n");
    EXPECT_EQ(sink.text, "\n#XMIT START start_journal_1\n" + content + "\n#XMIT END\n\n");
    // Head, three chunks (100, 100, 50), end.
    ASSERT_EQ(sink.writes.size(), 5u);
    EXPECT_EQ(sink.writes[1], 100u);
    EXPECT_EQ(sink.writes[2], 100u);
    EXPECT_EQ(sink.writes[3], 50u);
}

} // namespace
