#include "flat/utility/rxs_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr auto npos = RXS_string::not_found;

std::string text_of(const RXS_string& s)
{
    return std::string(s.cstring(), s.length());
}

TEST(String, ConstructionClampsPositionsAndCounts)
{
    struct row {
        const char* text;
        RXS_string::size_type pos, n;
        const char* expected;
    };
    const row rows[] = {{"hello", 7, npos, ""}, {"hello", 1, 3, "ell"}, {"hello", 0, npos, "hello"},
                        {"hello", 3, 10, "lo"}, {nullptr, 0, npos, ""}, {"", 0, 5, ""}};
    for (const row& c : rows) {
        const RXS_string s(c.text, c.pos, c.n);
        EXPECT_EQ(text_of(s), c.expected) << (c.text ? c.text : "null") << " " << c.pos;
        const RXS_string from_string(RXS_string(c.text), c.pos, c.n);
        EXPECT_EQ(text_of(from_string), c.expected);
    }
    EXPECT_EQ(text_of(RXS_string("hello").mid(3)), "lo");
    EXPECT_EQ(text_of(RXS_string(3, 'z')), "zzz");
    EXPECT_EQ(RXS_string(0, 'z').capacity(), 0u);
    const RXS_string nul_run(2, '\0');
    EXPECT_EQ(nul_run.length(), 2u);
}

TEST(String, StorageGrowsToOneBelowMultiplesOfEight)
{
    RXS_string s;
    s.set("abc");
    EXPECT_EQ(s.capacity(), 7u);
    const char* before = s.cstring();
    s.append("defg");
    EXPECT_EQ(s.cstring(), before); // 7 characters still fit
    s.append('h');
    EXPECT_EQ(s.capacity(), 15u);
    EXPECT_EQ(text_of(s), "abcdefgh");
    s.truncate_right(6);
    EXPECT_EQ(s.capacity(), 15u); // never shrinks while non-empty
    EXPECT_EQ(text_of(s), "ab");
    s.clear();
    EXPECT_EQ(s.capacity(), 0u);
    ASSERT_NE(s.cstring(), nullptr);
    EXPECT_STREQ(s.cstring(), "");
}

TEST(String, EmptinessAndEmbeddedNul)
{
    RXS_string s("abc");
    s.put_at(0, '\0');
    EXPECT_TRUE(s.is_empty());
    EXPECT_EQ(s.length(), 3u);
    EXPECT_EQ(s.get_at(1), 'b');
    RXS_string nul;
    nul = '\0';
    EXPECT_EQ(nul.length(), 1u);
    EXPECT_TRUE(RXS_string().is_empty());
    RXS_string t("x");
    t = static_cast<const char*>(nullptr);
    EXPECT_EQ(t.length(), 0u);
}

TEST(String, CopyAndAssignment)
{
    RXS_string a("alpha");
    RXS_string b(a);
    b[0] = 'A';
    EXPECT_EQ(text_of(a), "alpha");
    EXPECT_EQ(text_of(b), "Alpha");
    const RXS_string& alias = a;
    a = alias;
    EXPECT_EQ(text_of(a), "alpha");
    a.set(b);
    EXPECT_EQ(text_of(a), "Alpha");
    a.set('q');
    EXPECT_EQ(text_of(a), "q");
    a = a.cstring() + 0; // text inside its own storage
    EXPECT_EQ(text_of(a), "q");
    RXS_string long_text("0123456789abcdef");
    long_text = long_text.cstring() + 10;
    EXPECT_EQ(text_of(long_text), "abcdef");
}

TEST(String, CopyTo)
{
    const RXS_string s("abc");
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_FALSE(s.copy_to(buffer, 3));
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_TRUE(s.copy_to(buffer, 4));
    EXPECT_STREQ(buffer, "abc");
    EXPECT_TRUE(RXS_string().copy_to(buffer, 1));
    EXPECT_STREQ(buffer, "");
}

TEST(String, AppendInsertAndTruncate)
{
    RXS_string s("abc");
    s += RXS_string("de");
    s += 'f';
    s += static_cast<const char*>(nullptr);
    s.append('\0');
    EXPECT_EQ(s.length(), 7u);
    EXPECT_EQ(std::string(s.cstring(), 7), std::string("abcdef\0", 7));

    RXS_string t("abc");
    t.insert(1, t);
    EXPECT_EQ(text_of(t), "abc");
    t.insert(5, "x");
    EXPECT_EQ(text_of(t), "abc");
    t.insert(1, RXS_string());
    EXPECT_EQ(text_of(t), "abc");
    t.insert(3, RXS_string("Z"));
    t.insert(0, "<<");
    t.insert(3, "-");
    EXPECT_EQ(text_of(t), "<<a-bcZ");
    t.insert(2, t.cstring() + 1);
    EXPECT_EQ(text_of(t), "<<a-bcZ");
    RXS_string empty;
    empty.insert(0, RXS_string("in"));
    EXPECT_EQ(text_of(empty), "in");
    RXS_string self("ab");
    self.append(self);
    self += self.cstring() + 1;
    EXPECT_EQ(text_of(self), "ababbab");

    struct row {
        int op;
        RXS_string::size_type pos, n;
        const char* expected;
    };
    // op 0: truncate_left(n), 1: truncate_right(n), 2: truncate_mid(pos, n)
    const row rows[] = {{0, 0, 2, "cdef"}, {0, 0, 99, ""},     {1, 0, 2, "abcd"},  {1, 0, 99, ""},
                        {2, 1, 2, "adef"}, {2, 4, 99, "abcd"}, {2, 9, 1, "abcdef"}};
    for (const row& c : rows) {
        RXS_string u("abcdef");
        if (c.op == 0)
            u.truncate_left(c.n);
        else if (c.op == 1)
            u.truncate_right(c.n);
        else
            u.truncate_mid(c.pos, c.n);
        EXPECT_EQ(text_of(u), c.expected) << c.op << " " << c.pos << " " << c.n;
        if (u.length() == 0) {
            EXPECT_EQ(u.capacity(), 0u);
        }
    }
    RXS_string v("abc");
    v.truncate();
    EXPECT_EQ(v.capacity(), 0u);
}

TEST(String, CaseReverseAndConsecutives)
{
    RXS_string s("MiXed 12");
    EXPECT_EQ(text_of(RXS_string(s).make_lower()), "mixed 12");
    EXPECT_EQ(text_of(RXS_string(s).make_upper()), "MIXED 12");
    EXPECT_EQ(text_of(RXS_string("abc").make_reverse()), "cba");
    EXPECT_EQ(text_of(RXS_string().make_reverse()), "");

    struct row {
        const char* in;
        const char* out;
    };
    const row rows[] = {{"a//b///c/", "a/b/c/"}, {"//", "/"}, {"abc", "abc"}, {"/", "/"}, {"x//", "x/"}};
    for (const row& c : rows) {
        RXS_string t(c.in);
        const auto capacity = t.capacity();
        t.remove_consecutives('/');
        EXPECT_EQ(text_of(t), c.out) << c.in;
        EXPECT_EQ(t.capacity(), capacity);
        EXPECT_EQ(t.cstring()[t.length()], '\0');
    }
}

TEST(String, Formatting)
{
    RXS_string s("old");
    s.set_format("%d-%s-%.2f", 42, "x", 1.5);
    EXPECT_EQ(text_of(s), "42-x-1.50");
    s.append_format("|%c", 'z');
    EXPECT_EQ(text_of(s), "42-x-1.50|z");
    s.set_format("a%cb", '\0'); // a NUL ends the text
    EXPECT_EQ(text_of(s), "a");

    for (const int length : {1023, 1024, 5000}) {
        const std::string expected(static_cast<std::size_t>(length), 'q');
        RXS_string f;
        f.set_format("%s", expected.c_str());
        EXPECT_EQ(text_of(f), expected) << length;
        f.append_format("%s", "!");
        EXPECT_EQ(f.length(), static_cast<RXS_string::size_type>(length) + 1);
    }
}

TEST(String, ExtractionAndSpans)
{
    const RXS_string s("hello world");
    EXPECT_EQ(text_of(s.left(5)), "hello");
    EXPECT_EQ(text_of(s.left(50)), "hello world");
    EXPECT_EQ(text_of(s.right(5)), "world");
    EXPECT_EQ(text_of(s.right(50)), "hello world");
    EXPECT_EQ(text_of(s.mid(6, 3)), "wor");
    EXPECT_EQ(text_of(s.span_including("leh")), "hell");
    EXPECT_EQ(text_of(s.span_including("xyz")), "");
    EXPECT_EQ(text_of(s.span_excluding(" o")), "hell");
    EXPECT_EQ(text_of(s.span_excluding("")), "hello world");
}

TEST(String, Searches)
{
    const RXS_string banana("banana");
    struct row {
        const char* needle;
        RXS_string::size_type first, last;
    };
    const row rows[] = {{"a", 1, 5}, {"b", 0, 0},         {"ana", 1, 3},
                        {"", 0, 6},  {"nab", npos, npos}, {"bananas", npos, npos}};
    for (const row& c : rows) {
        EXPECT_EQ(banana.find(RXS_string(c.needle)), c.first) << c.needle;
        EXPECT_EQ(banana.reverse_find(RXS_string(c.needle)), c.last) << c.needle;
    }
    EXPECT_EQ(banana.find('n'), 2u);
    EXPECT_EQ(banana.reverse_find('n'), 4u);
    EXPECT_EQ(banana.find('z'), npos);
    EXPECT_EQ(banana.reverse_find('z'), npos);
    EXPECT_EQ(RXS_string("abc").find(RXS_string("abcd")), npos);
    EXPECT_EQ(RXS_string().find(RXS_string()), 0u);
    EXPECT_EQ(banana.find_one_of("xn"), 2u);
    EXPECT_EQ(banana.find_one_of(""), npos);
    EXPECT_EQ(banana.find_one_of("xyz"), npos);

    EXPECT_EQ(RXS_string("abc").mismatch(RXS_string("abd")), 2u);
    EXPECT_EQ(RXS_string("ab").mismatch(RXS_string("abc")), 2u);
    EXPECT_EQ(RXS_string("abc").mismatch(RXS_string("ab")), 2u);
    EXPECT_EQ(RXS_string("abc").mismatch(RXS_string("abc")), npos);
    EXPECT_EQ(RXS_string("").mismatch(RXS_string("")), npos);
}

TEST(String, ComparisonOrdersSignedBytes)
{
    const RXS_string high("\xE9");
    EXPECT_LT(high.compare("A"), 0);
    EXPECT_TRUE(high < "A");
    EXPECT_TRUE(RXS_string("ab") < RXS_string("abc"));
    EXPECT_TRUE(RXS_string("abc") > "ab");
    EXPECT_EQ(RXS_string("b").compare(RXS_string("a")), 1);
    EXPECT_EQ(RXS_string("a").compare(RXS_string("b")), -1);
    EXPECT_TRUE(RXS_string("x") == 'x');
    EXPECT_TRUE('x' == RXS_string("x"));
    RXS_string nul;
    nul = '\0';
    EXPECT_TRUE(nul == '\0');
    EXPECT_FALSE(nul == "");
    EXPECT_TRUE(RXS_string() == static_cast<const char*>(nullptr));
    EXPECT_TRUE(RXS_string() == "");
    EXPECT_EQ(RXS_string().compare(static_cast<const char*>(nullptr)), 0);

    // Every relation, in both operand orders, on a less-than pair.
    const RXS_string a("abc");
    const char* b = "abd";
    EXPECT_TRUE(a < b && a <= b && a != b && !(a > b) && !(a >= b) && !(a == b));
    EXPECT_TRUE(b > a && b >= a && b != a && !(b < a) && !(b <= a) && !(b == a));
    EXPECT_TRUE('a' < a && a > 'a' && 'b' > a && a <= 'b' && 'b' >= a);
    EXPECT_TRUE(a <= RXS_string("abc") && a >= RXS_string("abc"));
}

TEST(String, Concatenation)
{
    EXPECT_EQ(text_of('x' + RXS_string("yz")), "xyz");
    EXPECT_EQ(text_of(RXS_string("yz") + 'x'), "yzx");
    EXPECT_EQ(text_of("ab" + RXS_string("cd")), "abcd");
    EXPECT_EQ(text_of(RXS_string("ab") + "cd"), "abcd");
    EXPECT_EQ(text_of(RXS_string("ab") + RXS_string("cd")), "abcd");
    EXPECT_EQ(text_of(RXS_string("ab") + static_cast<const char*>(nullptr)), "ab");
    EXPECT_EQ((RXS_string("a") + '\0').length(), 2u);
}

TEST(String, EqualIgnoringCase)
{
    EXPECT_TRUE(RXS_equal_ignore_case(RXS_string("Abc"), RXS_string("aBC")));
    EXPECT_FALSE(RXS_equal_ignore_case(RXS_string("abc"), RXS_string("abcd")));
    EXPECT_TRUE(RXS_equal_ignore_case("ABC", RXS_string("abc")));
    EXPECT_TRUE(RXS_equal_ignore_case(nullptr, RXS_string()));
    EXPECT_FALSE(RXS_equal_ignore_case("abd", RXS_string("abc")));
}

} // namespace
