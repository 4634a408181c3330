#include "solid/foundation/jou_interface.h"
#include "solid/foundation/journal_file.h"
#include "solid/foundation/safe_file.h"
#include "solid/foundation/write_xmit_data.h"
#include "solid/journal/journaller.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A host sink that records every write and flush.
std::vector<std::string> writes;
int flushes = 0;
std::size_t record_write(const void* data, std::size_t size, std::size_t count, std::FILE*)
{
    writes.emplace_back(static_cast<const char*>(data), size * count);
    return count;
}
int record_flush(std::FILE*)
{
    ++flushes;
    return 0;
}

struct sink_fixture : ::testing::Test {
    void SetUp() override
    {
        writes.clear();
        flushes = 0;
    }
    KSV3_safe_file sink{stdout, &record_write, &record_flush};
    std::string all() const
    {
        std::string text;
        for (const std::string& w : writes)
            text += w;
        return text;
    }
};

TEST_F(sink_fixture, DeletionWritesThePendingLineOnce)
{
    auto* file = new KSV3_journal_file(sink, nullptr, "ksv3.jou");
    EXPECT_STREQ(file->file_name(), "ksv3.jou");
    file->line_buffer().append("partial", 7, nullptr);
    EXPECT_TRUE(writes.empty());
    delete file;
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0], "partial");
    EXPECT_EQ(flushes, 1);

    writes.clear();
    delete new KSV3_journal_file(sink, nullptr, nullptr);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(flushes, 1);
}

TEST_F(sink_fixture, NestingCountUnderItsLock)
{
    KSV3_journal_file file(sink, nullptr, nullptr);
    EXPECT_EQ(file.file_name(), nullptr);
    file.increment_nesting();
    file.increment_nesting();
    EXPECT_EQ(file.nesting(), 2);
    file.decrement_nesting();
    EXPECT_EQ(file.nesting(), 1);
    file.lock_file_for_line_write();
    file.lock_file_for_line_write(); // re-entrant for its owner
    file.unlock_file_for_line_write();
    file.unlock_file_for_line_write();
}

TEST_F(sink_fixture, ShortWarningIsOneLine)
{
    KSV3_journal_file file(sink, nullptr, nullptr);
    file.write_warning("KSV3", "ERROR: (call 12): no geometry");
    EXPECT_EQ(all(), "### KSV3: ERROR: (call 12): no geometry\n");
    EXPECT_EQ(flushes, 1);
}

TEST_F(sink_fixture, LongWarningBreaksAfterABlank)
{
    KSV3_journal_file file(sink, nullptr, nullptr);
    // Words of nine letters and a blank: ten characters each.
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += "abcdefghi ";
    file.write_warning("KSV3", text.c_str());
    const std::string out = all();
    std::istringstream lines(out);
    std::string line, joined;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_LE(line.size(), 99u) << line;
        EXPECT_EQ(line.compare(0, 4, "### "), 0) << line;
        if (line.back() == '\\') {
            EXPECT_EQ(line[line.size() - 2], ' ') << "a break falls just after a blank";
            line.pop_back();
        }
        joined += count == 1 ? line : line.substr(4);
    }
    EXPECT_EQ(count, 3);
    EXPECT_EQ(joined, "### KSV3: " + text);
}

TEST_F(sink_fixture, TextWithoutBlanksBreaksHard)
{
    KSV3_journal_file file(sink, nullptr, nullptr);
    const std::string text(150, 'x');
    file.write_warning("KSV3", text.c_str());
    // 97 characters of the first line fit before the break point.
    const std::string first = "### KSV3: " + std::string(88, 'x') + "\\\n";
    ASSERT_EQ(all().compare(0, first.size(), first), 0) << all();
    EXPECT_EQ(all().substr(first.size()), "### " + std::string(62, 'x') + "\n");
}

TEST(SafeFile, UnopenablePathKeepsTheFunctions)
{
    const KSV3_safe_file bad("/nonexistent-directory/ksv3.jou", "w");
    EXPECT_EQ(bad.file(), nullptr);
    EXPECT_EQ(bad.write_function(), &std::fwrite);
    EXPECT_EQ(bad.flush_function(), &std::fflush);
    const KSV3_safe_file none;
    EXPECT_EQ(none.file(), nullptr);
    EXPECT_EQ(none.write_function(), &std::fwrite);

    KSV3_file record{};
    KSV3_file_construct_full(&record, stderr, &record_write, &record_flush);
    EXPECT_EQ(record.file, stderr);
    EXPECT_EQ(record.write, &record_write);
    EXPECT_EQ(record.flush, &record_flush);
}

TEST(Journaller, OpensExactlyTheNamedFile)
{
    const std::string name = ::testing::TempDir() + "ksv3 journal; $(name).jou";
    std::remove(name.c_str());
    int system = 0, assembly = 0;
    {
        KSV3_journaller journaller;
        EXPECT_EQ(journaller.my_jfile(&system), nullptr);
        ASSERT_TRUE(journaller.start_journalling(name.c_str(), &system));
        EXPECT_TRUE(journaller.start_journalling(name.c_str(), &assembly)); // joins the open journal
        KSV3_journal_file* file = journaller.my_jfile(&system);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(journaller.my_jfile(&assembly), file);
        EXPECT_EQ(file->file_name(), nullptr); // the journaller keeps the name
        EXPECT_STREQ(journaller.file_name(), name.c_str());
        file->write_warning("KSV3", "written");
        EXPECT_TRUE(journaller.end_journalling(&system));
        EXPECT_EQ(journaller.my_jfile(&system), nullptr);
        EXPECT_EQ(journaller.my_jfile(&assembly), file);
        EXPECT_FALSE(journaller.end_journalling(&system));
        EXPECT_TRUE(journaller.end_journalling(&assembly));
        EXPECT_EQ(journaller.my_jfile(&assembly), nullptr);
        EXPECT_EQ(journaller.next_line(), 0);
        EXPECT_EQ(journaller.next_line(), 1);
        EXPECT_EQ(journaller.last_line(), 1);
    }
    std::ifstream in(name);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "### KSV3: written\n");
    std::remove(name.c_str());
    KSV3_journaller journaller;
    EXPECT_FALSE(journaller.start_journalling("/nonexistent-directory/ksv3.jou", &system));
    EXPECT_EQ(journaller.my_jfile(&system), nullptr);
}

TEST(WriteXmitData, CountersStartAtZero)
{
    KSV3_write_xmit_data data;
    EXPECT_EQ(data.next_eval_num(), 1);
    EXPECT_EQ(data.next_eval_num(), 2);
    EXPECT_EQ(data.current_eval_num(), 2);
    EXPECT_EQ(data.current_dyn_eval_num(), 0);
    EXPECT_EQ(data.next_dyn_eval_num(), 1);
    EXPECT_EQ(data.next_move_eval_num(), 1);
    EXPECT_EQ(data.current_move_eval_num(), 1);
    EXPECT_EQ(data.next_re_eval_num(), 1);
    EXPECT_EQ(data.next_start_jou_num(), 1);
    EXPECT_EQ(data.next_lnk_xmit(), 1);
    EXPECT_EQ(data.next_vkt_xmit(), 1);
    EXPECT_EQ(data.current_vkt_xmit(), 1);
    EXPECT_EQ(data.current_udm_xmit(), 0);
    EXPECT_EQ(data.next_udm_xmit(), 1);
    KSV3_write_xmit_data copy;
    copy = data;
    EXPECT_EQ(copy.current_eval_num(), 2);
}

TEST(JouInterface, StartsWithOptionsZeroAndValueTwo)
{
    KSV3_jou_interface front(nullptr, nullptr);
    EXPECT_EQ(front.jou_opts(), 0u);
    EXPECT_EQ(front.jou_value(), 2);
    front.set_jou_opts(0x5, 7);
    KSV3_jou_interface copy(front);
    EXPECT_EQ(copy.jou_opts(), 0x5u);
    EXPECT_EQ(copy.jou_value(), 7);
}

} // namespace
