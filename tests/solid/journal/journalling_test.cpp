#include "solid/foundation/journal_file.h"
#include "solid/graph/help_point.h"
#include "solid/journal/journaller.h"
#include "solid/journal/journalling.h"
#include "tests/solid/journal/journal_sink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace {

// A help point that answers fixed values through the virtual members the journal reads.
class fixed_help_point : public KSV3_help_point {
public:
    fixed_help_point(bool vector, bool parameter, bool uv)
        : KSV3_help_point(nullptr), m_vector(vector), m_parameter(parameter), m_uv(uv)
    {
    }
    bool has_vector() const override { return m_vector; }
    KSV3_vec_3d vector() const override { return {1, 2, 3}; }
    bool has_parameter() const override { return m_parameter; }
    double parameter() const override { return 0.25; }
    bool has_uv_parameters() const override { return m_uv; }
    void uv_parameters(double* u, double* v) const override
    {
        *u = 0.5;
        *v = 0.75;
    }

private:
    bool m_vector, m_parameter, m_uv;
};

const void* address(std::uintptr_t value)
{
    return reinterpret_cast<const void*>(value);
}

using journalling = journal_test::call_fixture;

TEST_F(journalling, ValuesAreWrittenInTheirFixedForms)
{
    const std::int32_t seven = 7, one = 1;
    const std::uint32_t big = 4000000000u;
    const double half = 0.5;
    void* const some = const_cast<void*>(address(0x20));
    void* const none = nullptr;
    const std::int32_t ints[] = {1, 2, 3};
    const double doubles[] = {0.5, 2};
    const void* const pointers[] = {address(0x10), nullptr};
    const double xyz[] = {0, 0, 1};
    const double six[] = {1, 2, 3, 4, 5, 6};
    const double identity[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double sixteen[16];
    for (int i = 0; i < 16; ++i)
        sixteen[i] = i + 1;
    const fixed_help_point with_vector(true, false, false), with_parameter(false, true, false),
        with_uv(false, false, true);

    struct {
        const char* what;
        std::function<void(KSV3_journalling&)> write;
        std::string expected;
    } const cases[] = {
        {"int", [](KSV3_journalling& j) { j << -5; }, "-5"},
        {"unsigned", [&](KSV3_journalling& j) { j << big; }, "4000000000"},
        {"double 0.1", [](KSV3_journalling& j) { j << 0.1; }, "0.10000000000000001"},
        {"double 1000", [](KSV3_journalling& j) { j << 1000.0; }, "1000"},
        {"double 1e-8", [](KSV3_journalling& j) { j << 1e-8; }, "1e-08"},
        {"char", [](KSV3_journalling& j) { j << 'x'; }, "x"},
        {"text", [](KSV3_journalling& j) { j << "abc"; }, "abc"},
        {"pointer", [](KSV3_journalling& j) { j << address(0x1000); }, "%0000000000001000"},
        {"wide pointer", [](KSV3_journalling& j) { j << address(0x1D2F3A4B560); }, "%000001D2F3A4B560"},
        {"null pointer", [](KSV3_journalling& j) { j << address(0); }, "NULL"},
        {"false", [](KSV3_journalling& j) { boolean(j, 0); }, "FALSE"},
        {"true", [](KSV3_journalling& j) { boolean(j, 1); }, "TRUE"},
        {"boolean 2", [](KSV3_journalling& j) { boolean(j, 2); }, "2"},
        {"boolean contents", [&](KSV3_journalling& j) { boolean_contents(j, &one); }, "&TRUE"},
        {"null boolean contents", [](KSV3_journalling& j) { boolean_contents(j, nullptr); }, "NULL"},
        {"int contents", [&](KSV3_journalling& j) { contents(j, &seven); }, "&7"},
        {"unsigned contents", [&](KSV3_journalling& j) { contents(j, &big); }, "&4000000000"},
        {"double contents", [&](KSV3_journalling& j) { contents(j, &half); }, "&0.5"},
        {"pointer contents", [&](KSV3_journalling& j) { contents(j, &some); }, "&%0000000000000020"},
        {"null pointer contents", [&](KSV3_journalling& j) { contents(j, &none); }, "&NULL"},
        {"null contents", [](KSV3_journalling& j) { contents(j, static_cast<const double*>(nullptr)); }, "NULL"},
        {"enum error", [](KSV3_journalling& j) { enum_error(j, 3); }, "ERROR-> 3"},
        {"pointer error", [](KSV3_journalling& j) { pointer_error(j, nullptr); }, "ERROR-> NULL"},
        {"quoted letter", [](KSV3_journalling& j) { quote(j, 'a'); }, "'a'"},
        {"quoted NUL", [](KSV3_journalling& j) { quote(j, '\0'); }, "'\\0'"},
        {"quoted tab", [](KSV3_journalling& j) { quote(j, '\t'); }, "'\\\t'"},
        {"quoted question mark", [](KSV3_journalling& j) { quote(j, '?'); }, "'\\?'"},
        {"quoted text", [](KSV3_journalling& j) { quote(j, "a\tb\n\"c"); }, "\"a\\\tb\\\n\\\"c\""},
        {"null quoted text", [](KSV3_journalling& j) { quote(j, static_cast<const char*>(nullptr)); }, "NULL"},
        {"bytes with NUL",
         [](KSV3_journalling& j) {
             j << KSV3_jarray_char_cptr{"a\0b", 3};
         },
         "\"a\\0b\""},
        {"null bytes",
         [](KSV3_journalling& j) {
             j << KSV3_jarray_char_cptr{nullptr, 0};
         },
         "NULL"},
        {"null bytes with a length",
         [](KSV3_journalling& j) {
             j << KSV3_jarray_char_cptr{nullptr, 3};
         },
         "ERROR-> NULL"},
        {"int array",
         [&](KSV3_journalling& j) {
             j << KSV3_jarray_int{ints, 3};
         },
         "[ 1 2 3 ]"},
        {"empty array",
         [&](KSV3_journalling& j) {
             j << KSV3_jarray_int{ints, 0};
         },
         "[ ]"},
        {"null array",
         [](KSV3_journalling& j) {
             j << KSV3_jarray_int{nullptr, 3};
         },
         "NULL"},
        {"double array",
         [&](KSV3_journalling& j) {
             j << KSV3_jarray_double{doubles, 2};
         },
         "[ 0.5 2 ]"},
        {"pointer array",
         [&](KSV3_journalling& j) {
             j << KSV3_jarray_void_cptr{pointers, 2};
         },
         "[ %0000000000000010 NULL ]"},
        {"vector2", [&](KSV3_journalling& j) { vector2(j, six); }, "&( 1 2 )"},
        {"vector3", [&](KSV3_journalling& j) { vector3(j, xyz); }, "&( 0 0 1 )"},
        {"vector6", [&](KSV3_journalling& j) { vector6(j, six); }, "&( 1 2 3 4 5 6 )"},
        {"null vector", [](KSV3_journalling& j) { vector3(j, nullptr); }, "NULL"},
        {"transform2", [&](KSV3_journalling& j) { transform2(j, identity); }, "[ [ 1 0 0 ] [ 0 1 0 ] [ 0 0 1 ] ]"},
        {"transform3", [&](KSV3_journalling& j) { transform3(j, sixteen); },
         "[ [ 1 2 3 4 ] [ 5 6 7 8 ] [ 9 10 11 12 ] [ 13 14 15 16 ] ]"},
        {"null transform", [](KSV3_journalling& j) { transform3(j, nullptr); }, "NULL"},
        {"help vector", [&](KSV3_journalling& j) { j << with_vector; }, "{ 1 &( 1 2 3 ) 0 0 }"},
        {"help parameter", [&](KSV3_journalling& j) { j << with_parameter; }, "{ 0 1 0.25 0 }"},
        {"help uv", [&](KSV3_journalling& j) { j << with_uv; }, "{ 0 0 1 0.5 0.75 }"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(call_line(c.write), "0 KSV3_t ( " + c.expected + " )\n") << c.what;
}

TEST_F(journalling, ACallWithoutArgumentsAndOneOnAProduct)
{
    {
        KSV3_journalling j("KSV3_x", nullptr, 12, &file());
        j << jendl;
    }
    {
        KSV3_journalling j("KSV3_add_bias_to_g", address(0x1D2F3A4B560), 13, &file());
        j << address(0x40) << 2.5 << jendl;
    }
    EXPECT_EQ(sink.text, "12 KSV3_x ( )\n"
                         "13 %000001D2F3A4B560 -> KSV3_add_bias_to_g ( %0000000000000040 2.5 )\n");
}

TEST_F(journalling, NoSpaceJoinsAQuotedName)
{
    KSV3_journalling j("KSV3_journal2", nullptr, 3, &file());
    j << no_space << '"' << no_space << "a b.jou" << no_space << '"' << jendl;
    EXPECT_EQ(sink.text, "3 KSV3_journal2 (\"a b.jou\" )\n");
}

TEST_F(journalling, TheResultLineRepeatsTheArgumentsAndEndsWithTheDuration)
{
    KSV3_journalling j("KSV3_f", nullptr, 5, &file());
    j << 2 << jendl;
    EXPECT_EQ(sink.text, "5 KSV3_f ( 2 )\n");
    sink.text.clear();
    j << 2 << returning;
    boolean(j, 1) << jendl;
    const std::string head = "5 KSV3_f ( 2 ) : TRUE ( ", tail = " )\n";
    ASSERT_GT(sink.text.size(), head.size() + tail.size()) << sink.text;
    EXPECT_EQ(sink.text.substr(0, head.size()), head);
    EXPECT_EQ(sink.text.substr(sink.text.size() - tail.size()), tail);
    // The duration: whole seconds, a point and exactly seven decimals.
    const std::string duration = sink.text.substr(head.size(), sink.text.size() - head.size() - tail.size());
    const std::size_t point = duration.find('.');
    ASSERT_NE(point, std::string::npos) << duration;
    EXPECT_EQ(duration.size() - point - 1, 7u) << duration;
    EXPECT_EQ(duration.find_first_not_of("0123456789."), std::string::npos) << duration;
}

TEST_F(journalling, CallBackLinesAreIndentedByTheNesting)
{
    struct {
        int nesting;
        const char* blanks;
    } const cases[] = {
        {2, "    "}, {3, "        "}, {4, "            "}, {5, "                "}, {7, "                "}};
    for (const auto& c : cases) {
        for (int i = 1; i < c.nesting; ++i)
            file().increment_nesting();
        sink.text.clear();
        KSV3_journalling j("KSV3_circle_center", nullptr, 9, &file());
        j << 1 << jendl;
        EXPECT_EQ(sink.text, std::string(c.blanks) + "9 KSV3_circle_center ( 1 )\n") << c.nesting;
        for (int i = 1; i < c.nesting; ++i)
            file().decrement_nesting();
    }
}

TEST_F(journalling, TheRecordOwnsItsLineUntilItEnds)
{
    KSV3_journalling j("KSV3_t", nullptr, 0, &file());
    EXPECT_EQ(file().line_state().current_line, nullptr);
    j << 1;
    EXPECT_EQ(file().line_state().current_line, &j);
    EXPECT_TRUE(sink.text.empty()); // nothing leaves before the line ends
    j << jendl;
    EXPECT_EQ(file().line_state().current_line, nullptr);
    EXPECT_EQ(sink.flushes, 1);
    EXPECT_EQ(j.state(), KSV3_journalling::ENDED);
}

TEST_F(journalling, ALineLeftOpenIsEndedAndItsLockReleased)
{
    try {
        KSV3_journalling j("KSV3_t", nullptr, 4, &file());
        j << 1;
        throw 0;
    } catch (int) {
    }
    EXPECT_EQ(sink.text, "4 KSV3_t ( 1 )\n");
    EXPECT_EQ(file().line_state().current_line, nullptr);
    // Another thread can take the line lock again.
    std::thread other([this] {
        file().lock_file_for_line_write();
        file().unlock_file_for_line_write();
    });
    other.join();
}

TEST_F(journalling, WithoutAFileNothingIsWritten)
{
    const double xyz[] = {1, 2, 3};
    const std::int32_t one = 1;
    KSV3_journalling j("KSV3_t", nullptr, 0, nullptr);
    j << 1 << 2.0 << "x" << address(0x10) << KSV3_jarray_char_cptr{"ab", 2} << no_space;
    boolean_contents(j, &one);
    vector3(j, xyz);
    transform2(j, nullptr);
    quote(j, 'q');
    j << returning << jendl;
    EXPECT_TRUE(sink.text.empty());
    EXPECT_EQ(sink.flushes, 0);
}

} // namespace
