#include "flat/utility/rxs_journal.h"
#include "flat/utility/rxs_journal_file.h"
#include "flat/utility/rxs_journaller.h"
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

std::string pointer_text(const void* p)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%%%p", p);
    return buffer;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A journaller writing to its own scratch file, for one caller.
struct journal_fixture : ::testing::Test {
    RXS_journaller journaller;
    int system = 0;
    std::string path;

    void SetUp() override
    {
        path = scratch_path(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".jou");
        ASSERT_TRUE(journaller.start_journalling(path.c_str(), &system, false));
    }
    // Ends journalling so that everything is on disk, and answers the lines.
    std::vector<std::string> written()
    {
        journaller.end_journalling(&system);
        return lines_of(read_file(path));
    }
};

// Whether text is an elapsed time as "(%f)" writes it: "(digits.dddddd)".
bool is_elapsed_time(const std::string& text)
{
    const auto dot = text.find('.');
    if (text.size() < 10 || text.front() != '(' || text.back() != ')' || dot == std::string::npos)
        return false;
    if (text.size() - dot - 2 != 6)
        return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (i != dot && (text[i] < '0' || text[i] > '9'))
            return false;
    return true;
}

TEST_F(journal_fixture, CallAndResultLinesShareTheirNumber)
{
    int object = 0;
    {
        RXS_journal j(&journaller, &system, "KSV_add", &object);
        ASSERT_TRUE(j.good());
        j << 3 << 2.5 << "name" << jendl;
        j << 3 << 2.5 << "name" << returning << 7 << jendl;
    }
    const auto lines = written();
    ASSERT_EQ(lines.size(), 2u);
    const std::string head = "0 " + pointer_text(&object) + " -> KSV_add ( 3 2.5 name";
    EXPECT_EQ(lines[0], head + " )");
    ASSERT_EQ(lines[1].substr(0, head.size()), head);
    const std::string tail = lines[1].substr(head.size());
    ASSERT_EQ(tail.substr(0, 7), " ) : 7 ");
    EXPECT_TRUE(is_elapsed_time(tail.substr(7))) << lines[1];
}

TEST_F(journal_fixture, NestingIndentsAndTasksShowInTheHeader)
{
    int task = 0;
    {
        RXS_journal outer(&journaller, &system, "KSV_outer", nullptr);
        RXS_journal inner(&journaller, &system, "KSV_inner", nullptr);
        inner << 1 << jendl;
        RXS_journal third(&journaller, &system, "KSV_3", nullptr);
        RXS_journal fourth(&journaller, &system, "KSV_4", nullptr);
        RXS_journal fifth(&journaller, &system, "KSV_5", nullptr);
        RXS_journal sixth(&journaller, &system, "KSV_6", nullptr);
        sixth.set_current_task(4, &task);
        sixth << jendl;
        sixth.set_current_task(0, nullptr);
        outer << jendl;
    }
    const auto lines = written();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "    1 KSV_inner ( 1 )");
    EXPECT_EQ(lines[1], "                5 [ " + pointer_text(&task) + " : 4 ] KSV_6 ( )");
    // Indentation follows the nesting when the line is written: six live journals.
    EXPECT_EQ(lines[2], "                0 KSV_outer ( )");
}

TEST_F(journal_fixture, ValueTokens)
{
    int object = 0;
    const double ds[] = {1.5, 2};
    const int is[] = {-1, 4};
    unsigned int us[] = {7u};
    const void* ps[] = {&object, nullptr};
    const double v6[] = {1, 2, 3, 4, 5, 6};
    const double m3[] = {1, 0, 5, 0, 1, 7, 0, 0, 1};
    const double m4[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const int ival = 5;
    const unsigned int uval = 6;
    const double dval = 0.1;
    const void* pval = &object;
    const void* nullp = nullptr;
    struct row {
        void (*write)(RXS_journal&, const void* data);
        std::string expected;
    };
    struct data {
        const double* ds;
        const int* is;
        unsigned int* us;
        const void* const* ps;
        const double* v6;
        const double* m3;
        const double* m4;
        const int* ival;
        const unsigned int* uval;
        const double* dval;
        const void* const* pval;
        const void* const* nullp;
    } d{ds, is, us, ps, v6, m3, m4, &ival, &uval, &dval, &pval, &nullp};
    const row rows[] = {
        {[](RXS_journal& j, const void*) { j << 42u << -7 << 'c'; }, "42 -7 c"},
        {[](RXS_journal& j, const void*) { j << 0.1 << 1e300; }, "0.10000000000000001 1.0000000000000001e+300"},
        {[](RXS_journal& j, const void*) { j << RXS_string("txt") << static_cast<const void*>(nullptr); }, "txt NULL"},
        {[](RXS_journal& j, const void* p) { j << RXS_jarray_double(static_cast<const data*>(p)->ds, 2); },
         "[ 1.5 2 ]"},
        {[](RXS_journal& j, const void* p) { j << RXS_jarray_int(static_cast<const data*>(p)->is, 2); }, "[ -1 4 ]"},
        {[](RXS_journal& j, const void* p) { j << RXS_jarray_uint(static_cast<const data*>(p)->us, 1); }, "[ 7 ]"},
        {[](RXS_journal& j, const void* p) { j << RXS_jarray_int(static_cast<const data*>(p)->is, 0); }, "[ ]"},
        {[](RXS_journal& j, const void*) { j << RXS_jarray_int(nullptr, 0); }, "NULL"},
        {[](RXS_journal& j, const void*) { j << RXS_jarray_int(nullptr, 3); }, "ERROR-> NULL"},
        {[](RXS_journal& j, const void*) { KRB_boolean(KRB_boolean(KRB_boolean(j, 0), 1), 2); }, "FALSE TRUE 2"},
        {[](RXS_journal& j, const void* p) { vector2(j, static_cast<const data*>(p)->v6); }, "&( 1 2 )"},
        {[](RXS_journal& j, const void* p) { vector6(j, static_cast<const data*>(p)->v6); }, "&( 1 2 3 4 5 6 )"},
        {[](RXS_journal& j, const void*) { vector3(j, nullptr); }, "NULL"},
        {[](RXS_journal& j, const void* p) { transform2(j, static_cast<const data*>(p)->m3); },
         "[ [ 1 0 5 ] [ 0 1 7 ] [ 0 0 1 ] ]"},
        {[](RXS_journal& j, const void* p) { transform3(j, static_cast<const data*>(p)->m4); },
         "[ [ 1 2 3 4 ] [ 5 6 7 8 ] [ 9 10 11 12 ] [ 13 14 15 16 ] ]"},
        {[](RXS_journal& j, const void* p) {
             contents(j, static_cast<const data*>(p)->ival);
             contents(j, static_cast<const data*>(p)->uval);
             contents(j, static_cast<const data*>(p)->dval);
             contents(j, static_cast<const data*>(p)->nullp);
             contents(j, static_cast<const int*>(nullptr));
         },
         "&5 &6 &0.10000000000000001 &NULL NULL"},
        {[](RXS_journal& j, const void*) { enum_error(pointer_error(j, nullptr), 9); }, "ERROR-> NULL ERROR-> 9"},
        {[](RXS_journal& j, const void*) { j << "a" << no_space << "b"; }, "ab"},
        {[](RXS_journal& j, const void*) { quote(quote(quote(j, '\0'), 'x'), '?'); }, "'\\0' 'x' '\\?'"},
        {[](RXS_journal& j, const void*) { quote(j, "a\"b\\c\td"); }, "\"a\\\"b\\\\c\\\td\""},
        {[](RXS_journal& j, const void*) { quote(j, static_cast<const char*>(nullptr)); }, "NULL"},
    };
    for (const row& r : rows) {
        RXS_journal j(&journaller, &system, "KSV_f", nullptr);
        r.write(j, &d);
        j << returning << jendl;
    }
    {
        RXS_journal j(&journaller, &system, "KSV_p", nullptr);
        j << RXS_jarray_void_cptr(ps, 2) << static_cast<const void*>(&object);
        contents(j, d.pval);
        j << returning << jendl;
    }
    const auto lines = written();
    ASSERT_EQ(lines.size(), std::size(rows) + 1);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const std::string head = std::to_string(i) + " KSV_f ( ";
        // One line per entry: its jendl starts the clock, so it shows no time.
        EXPECT_EQ(lines[i], head + rows[i].expected + " ) :") << i;
    }
    const std::string p = pointer_text(&object);
    EXPECT_EQ(lines.back().substr(0, lines.back().find(") :") + 3),
              std::to_string(std::size(rows)) + " KSV_p ( [ " + p + " NULL ] " + p + " &" + p + " ) :");
}

TEST_F(journal_fixture, QuotedNewlineAndLongStrings)
{
    {
        RXS_journal j(&journaller, &system, "KSV_q", nullptr);
        quote(j, '\n');
        j << returning << jendl;
        const std::string long_text(3000, 'k');
        quote(j, long_text.c_str());
        j << returning << jendl;
    }
    written();
    const std::string text = read_file(path);
    EXPECT_NE(text.find("( '\\\n' ) :"), std::string::npos);
    // The 2048 kept characters and two quotes, wrapped over several lines.
    std::string joined;
    for (const std::string& line : lines_of(text.substr(text.find("\n", text.find("' ) :")) + 1))) {
        std::string segment = line;
        if (!segment.empty() && segment.back() == '\\')
            segment.pop_back();
        joined += segment;
    }
    EXPECT_NE(joined.find("\"" + std::string(2048, 'k') + "\""), std::string::npos) << joined.size();
    EXPECT_EQ(joined.find(std::string(2049, 'k')), std::string::npos);
}

TEST_F(journal_fixture, CommentAndDebugLines)
{
    int object = 0;
    {
        RXS_journal j(&journaller, &system, "GQS_loop_status", &object);
        EXPECT_FALSE(j.is_comment());
        j << comment;
        EXPECT_TRUE(j.is_comment());
        j << "a"
          << "note" << jendl;
        EXPECT_FALSE(j.is_comment());
        j.begin_commented_entry() << 4 << jendl;
        RXS_journal nested(&journaller, &system, "GQS_loop_status", nullptr);
        nested.begin_commented_entry() << jendl;
    }
    const auto lines = written();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "# a note");
    EXPECT_EQ(lines[1], "#de 0: " + pointer_text(&object) + " -> GQS_loop_status ( 4 )");
    EXPECT_EQ(lines[2], "    #de 1: GQS_loop_status ( )");
}

TEST_F(journal_fixture, OffJournalsWriteNothingButTakeLineNumbers)
{
    int stranger = 0;
    {
        RXS_journal off(&journaller, &system, false, "KSV_off", nullptr);
        EXPECT_TRUE(off.fail());
        EXPECT_TRUE(!off);
        off << 1 << jendl;
        RXS_journal unknown(&journaller, &stranger, "KSV_unknown", nullptr);
        EXPECT_FALSE(unknown.on());
        EXPECT_EQ(static_cast<void*>(unknown), nullptr);
        unknown.begin_commented_entry() << 2 << returning << jendl;
        RXS_journal on(&journaller, &system, "KSV_on", nullptr);
        EXPECT_EQ(static_cast<void*>(on), journaller.my_jfile(&system));
        on << jendl;
    }
    const auto lines = written();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "2 KSV_on ( )");
    EXPECT_EQ(RXS_journal::format_double(0.1), "0.10000000000000001");
    EXPECT_STREQ(RXS_journal::double_format_string(), "%.17g");
}

TEST(JournalNullFile, EntriesAdvanceWithoutWriting)
{
    RXS_journaller journaller;
    int system = 0;
    ASSERT_TRUE(journaller.start_journalling("", &system, false));
    RXS_journal j(&journaller, &system, "KSV_null", nullptr);
    EXPECT_TRUE(j.on());
    j << 1 << jendl << 2 << returning << 3 << jendl;
    EXPECT_EQ(j.line_number(), 0);
    EXPECT_EQ(journaller.my_jfile(&system)->nesting(), 1);
}

} // namespace

namespace {

TEST_F(journal_fixture, LinesOfConcurrentEntriesNeverInterleave)
{
    constexpr int per_thread = 1000;
    auto writer = [this](const char* name) {
        for (int i = 0; i < per_thread; ++i) {
            RXS_journal j(&journaller, &system, name, nullptr);
            if (j)
                j << i << "payload" << i << jendl;
        }
    };
    std::thread a(writer, "KSV_a");
    std::thread b(writer, "KSV_b");
    a.join();
    b.join();
    const auto lines = written();
    ASSERT_EQ(lines.size(), 2u * per_thread);
    int seen_a = 0, seen_b = 0;
    for (const std::string& line : lines) {
        // "<number> KSV_x ( i payload i )", whole.
        std::istringstream in(line);
        int number = -1, first = -1, second = -2;
        std::string name, open, payload, close;
        in >> number >> name >> open >> first >> payload >> second >> close;
        ASSERT_TRUE(in && open == "(" && payload == "payload" && close == ")" && first == second) << line;
        seen_a += name == "KSV_a";
        seen_b += name == "KSV_b";
    }
    EXPECT_EQ(seen_a, per_thread);
    EXPECT_EQ(seen_b, per_thread);
    EXPECT_EQ(journaller.last_line(), 2 * per_thread - 1);
}

} // namespace
