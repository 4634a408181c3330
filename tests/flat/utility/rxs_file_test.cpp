#include "flat/utility/rxs_deb_xmit_file.h"
#include "flat/utility/rxs_file.h"
#include "flat/utility/rxs_string.h"
#include "journal_test_files.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using journal_test::read_file;
using journal_test::scratch_path;

TEST(File, WriteThenReadBack)
{
    const std::string path = scratch_path("plain.txt");
    {
        RXS_file out;
        EXPECT_FALSE(out.close()); // nothing open
        ASSERT_TRUE(out.open(path.c_str(), "w"));
        EXPECT_GE(out.puts("alpha "), 0);
        EXPECT_GE(out.puts(RXS_string("beta")), 0);
        EXPECT_EQ(out.putch('\n'), '\n');
        EXPECT_EQ(out.print("%d-%s\n", 42, "x"), 5);
        const char raw[] = {'r', 'a', 'w'};
        EXPECT_EQ(out.write(raw, 1, 3), 3u);
        EXPECT_EQ(out.flush(), 0);
        EXPECT_EQ(read_file(path), "alpha beta\n42-x\nraw");
        EXPECT_TRUE(out.close());
        EXPECT_FALSE(out.close());
    }
    RXS_file in;
    ASSERT_TRUE(in.open(path.c_str(), "r"));
    EXPECT_EQ(in.getch(), 'a');
    char line[32];
    ASSERT_NE(in.gets(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "lpha beta\n");
    char rest[16] = {};
    EXPECT_EQ(in.read(rest, 1, sizeof rest), 8u);
    EXPECT_EQ(std::string(rest, 8), "42-x\nraw");
    EXPECT_NE(in.eof(), 0);
    EXPECT_EQ(in.error(), 0);
    RXS_file missing;
    EXPECT_FALSE(missing.open(scratch_path("no/such/file").c_str(), "r"));
}

TEST(File, FlushDisabledWritesNothingOut)
{
    const std::string path = scratch_path("unflushed.txt");
    RXS_file out(false);
    ASSERT_TRUE(out.open(path.c_str(), "w"));
    out.puts("held");
    EXPECT_EQ(out.flush(), 1);
    EXPECT_EQ(read_file(path), ""); // still in the runtime's buffer
    out.close();
    EXPECT_EQ(read_file(path), "held");
}

TEST(DebXmitFile, WritesTextsWithoutSeparators)
{
    std::ostringstream stream;
    RXS_deb_xmit_file sink(stream, true);
    sink.puts("a", "b", "c");
    sink.puts("1", "2", "3", "4", "5", "6");
    sink.puts(RXS_string("end"));
    sink.flush();
    EXPECT_EQ(stream.str(), "abc123456end");
    RXS_deb_xmit_file quiet(stream, false);
    quiet.puts("!");
    quiet.flush();
    EXPECT_EQ(stream.str(), "abc123456end!");
}

} // namespace
