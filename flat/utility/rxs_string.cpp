#include "flat/utility/rxs_string.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using size_type = RXS_string::size_type;

constexpr const char* format_error_text = "*** vsnprintf Error ***";
constexpr int format_buffer_size = 1024;

size_type text_length(const char* text)
{
    return text ? std::strlen(text) : 0;
}

// Orders two byte runs position by position as signed 8-bit values; a
// shorter run that is a prefix of the other is less.
int compare_bytes(const char* a, size_type na, const char* b, size_type nb)
{
    const size_type n = std::min(na, nb);
    for (size_type i = 0; i < n; ++i) {
        const auto ca = static_cast<signed char>(a[i]);
        const auto cb = static_cast<signed char>(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (na == nb)
        return 0;
    return na < nb ? -1 : 1;
}

std::strong_ordering as_ordering(int c)
{
    return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

// The characters of set, marked in a table indexed by byte value.
struct char_set {
    bool member[256] = {};
    explicit char_set(const char* set)
    {
        for (const char* p = set; p && *p; ++p)
            member[static_cast<unsigned char>(*p)] = true;
    }
    bool has(char c) const { return member[static_cast<unsigned char>(c)]; }
};

void put_text(RXS_string& out, bool append, const char* text)
{
    if (append)
        out.append(text);
    else
        out.set(text);
}

// The printf-style text of fmt and args: a local buffer for the common short
// result, the heap for the rest.
void format_into(RXS_string& out, bool append, const char* fmt, va_list args)
{
    char local[format_buffer_size];
    va_list again;
    va_copy(again, args);
    const int needed = std::vsnprintf(local, sizeof local, fmt, args);
    if (needed < 0) {
        va_end(again);
        put_text(out, append, format_error_text);
        return;
    }
    if (needed < format_buffer_size) {
        va_end(again);
        put_text(out, append, local);
        return;
    }
    const auto heap = std::make_unique<char[]>(static_cast<std::size_t>(needed) + 1);
    const int second = std::vsnprintf(heap.get(), static_cast<std::size_t>(needed) + 1, fmt, again);
    va_end(again);
    put_text(out, append, second == needed ? heap.get() : format_error_text);
}

} // namespace

RXS_string::RXS_string(size_type n, char c)
{
    if (n == 0)
        return;
    set_length(n);
    std::memset(m_text, c, n);
}

RXS_string::RXS_string(const char* text, size_type pos, size_type n)
{
    const size_type total = text_length(text);
    const size_type start = std::min(pos, total);
    assign(text ? text + start : nullptr, std::min(n, total - start));
}

RXS_string::RXS_string(const RXS_string& s, size_type pos, size_type n)
{
    const size_type start = std::min(pos, s.m_length);
    assign(s.m_text ? s.m_text + start : nullptr, std::min(n, s.m_length - start));
}

RXS_string::~RXS_string()
{
    delete[] m_text;
}

RXS_string& RXS_string::operator=(const RXS_string& s)
{
    if (this != &s)
        assign(s.m_text, s.m_length);
    return *this;
}

RXS_string& RXS_string::operator=(const char* text)
{
    if (owns(text)) {
        const RXS_string copy(text);
        assign(copy.m_text, copy.m_length);
    } else {
        assign(text, text_length(text));
    }
    return *this;
}

RXS_string& RXS_string::operator=(char c)
{
    assign(&c, 1);
    return *this;
}

const char* RXS_string::cstring() const
{
    return m_text ? m_text : "";
}

bool RXS_string::copy_to(char* dst, size_type size) const
{
    if (size <= m_length)
        return false;
    const char* text = cstring();
    std::memcpy(dst, text, std::strlen(text) + 1);
    return true;
}

RXS_string& RXS_string::append(const RXS_string& s)
{
    append_bytes(s.m_text, s.m_length);
    return *this;
}

RXS_string& RXS_string::append(char c)
{
    append_bytes(&c, 1);
    return *this;
}

RXS_string& RXS_string::append(const char* text)
{
    if (owns(text)) {
        const RXS_string copy(text);
        append_bytes(copy.m_text, copy.m_length);
    } else {
        append_bytes(text, text_length(text));
    }
    return *this;
}

RXS_string& RXS_string::insert(size_type pos, const RXS_string& s)
{
    if (pos <= m_length && &s != this)
        insert_bytes(pos, s.m_text, s.m_length);
    return *this;
}

RXS_string& RXS_string::insert(size_type pos, const char* text)
{
    if (pos <= m_length && !owns(text))
        insert_bytes(pos, text, text_length(text));
    return *this;
}

RXS_string& RXS_string::clear()
{
    set_length(0);
    return *this;
}

RXS_string& RXS_string::truncate_left(size_type n)
{
    erase(0, std::min(n, m_length));
    return *this;
}

RXS_string& RXS_string::truncate_right(size_type n)
{
    const size_type k = std::min(n, m_length);
    erase(m_length - k, k);
    return *this;
}

RXS_string& RXS_string::truncate_mid(size_type pos, size_type n)
{
    const size_type start = std::min(pos, m_length);
    erase(start, std::min(n, m_length - start));
    return *this;
}

RXS_string& RXS_string::make_lower()
{
    for (size_type i = 0; i < m_length; ++i)
        m_text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(m_text[i])));
    return *this;
}

RXS_string& RXS_string::make_upper()
{
    for (size_type i = 0; i < m_length; ++i)
        m_text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(m_text[i])));
    return *this;
}

RXS_string& RXS_string::make_reverse()
{
    if (m_text)
        std::reverse(m_text, m_text + m_length);
    return *this;
}

RXS_string& RXS_string::remove_consecutives(char c)
{
    size_type write = 0;
    bool skipped = false;
    for (size_type read = 0; read < m_length; ++read) {
        const char ch = m_text[read];
        m_text[write++] = ch;
        if (ch != c)
            continue;
        while (read + 1 < m_length && m_text[read + 1] == c) {
            ++read;
            skipped = true;
        }
    }
    if (skipped) {
        m_length = write;
        m_text[write] = '\0';
    }
    return *this;
}

RXS_string& RXS_string::set_format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    format_into(*this, false, fmt, args);
    va_end(args);
    return *this;
}

RXS_string& RXS_string::append_format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    format_into(*this, true, fmt, args);
    va_end(args);
    return *this;
}

RXS_string RXS_string::left(size_type n) const
{
    return RXS_string(*this, 0, n);
}

RXS_string RXS_string::right(size_type n) const
{
    const size_type k = std::min(n, m_length);
    return RXS_string(*this, m_length - k, k);
}

RXS_string RXS_string::span_including(const char* set) const
{
    const char_set marks(set);
    size_type n = 0;
    while (n < m_length && marks.has(m_text[n]))
        ++n;
    return left(n);
}

RXS_string RXS_string::span_excluding(const char* set) const
{
    const char_set marks(set);
    size_type n = 0;
    while (n < m_length && !marks.has(m_text[n]))
        ++n;
    return left(n);
}

RXS_string::size_type RXS_string::find(const RXS_string& s) const
{
    if (s.m_length > m_length)
        return not_found;
    for (size_type start = 0; start + s.m_length <= m_length; ++start)
        if (s.m_length == 0 || std::memcmp(m_text + start, s.m_text, s.m_length) == 0)
            return start;
    return not_found;
}

RXS_string::size_type RXS_string::find(char c) const
{
    for (size_type i = 0; i < m_length; ++i)
        if (m_text[i] == c)
            return i;
    return not_found;
}

RXS_string::size_type RXS_string::reverse_find(const RXS_string& s) const
{
    if (s.m_length > m_length)
        return not_found;
    for (size_type start = m_length - s.m_length + 1; start-- > 0;)
        if (s.m_length == 0 || std::memcmp(m_text + start, s.m_text, s.m_length) == 0)
            return start;
    return not_found;
}

RXS_string::size_type RXS_string::reverse_find(char c) const
{
    for (size_type i = m_length; i-- > 0;)
        if (m_text[i] == c)
            return i;
    return not_found;
}

RXS_string::size_type RXS_string::find_one_of(const char* set) const
{
    const char_set marks(set);
    for (size_type i = 0; i < m_length; ++i)
        if (marks.has(m_text[i]))
            return i;
    return not_found;
}

RXS_string::size_type RXS_string::mismatch(const RXS_string& other) const
{
    const size_type n = std::min(m_length, other.m_length);
    for (size_type i = 0; i < n; ++i)
        if (m_text[i] != other.m_text[i])
            return i;
    return m_length == other.m_length ? not_found : n;
}

int RXS_string::compare(const RXS_string& s) const
{
    return compare_bytes(m_text, m_length, s.m_text, s.m_length);
}

int RXS_string::compare(char c) const
{
    return compare_bytes(m_text, m_length, &c, 1);
}

int RXS_string::compare(const char* text) const
{
    return compare_bytes(m_text, m_length, text, text_length(text));
}

void RXS_string::set_length(size_type n)
{
    if (n > m_capacity) {
        const size_type capacity = n | 7;
        char* fresh = new char[capacity + 1];
        if (m_length > 0)
            std::memcpy(fresh, m_text, m_length);
        delete[] m_text;
        m_text = fresh;
        m_capacity = capacity;
    }
    m_length = n;
    if (n == 0) {
        delete[] m_text;
        m_text = nullptr;
        m_capacity = 0;
    } else {
        m_text[n] = '\0';
    }
    assert(check() && "string storage out of step with its length");
}

void RXS_string::assign(const char* text, size_type n)
{
    if (n > m_capacity) {
        // Build the new text apart so a failed allocation changes nothing.
        RXS_string fresh;
        fresh.set_length(n);
        std::memcpy(fresh.m_text, text, n);
        std::swap(m_text, fresh.m_text);
        std::swap(m_length, fresh.m_length);
        std::swap(m_capacity, fresh.m_capacity);
        return;
    }
    set_length(n);
    if (n > 0)
        std::memmove(m_text, text, n);
}

void RXS_string::append_bytes(const char* text, size_type n)
{
    insert_bytes(m_length, text, n);
}

void RXS_string::insert_bytes(size_type pos, const char* text, size_type n)
{
    if (n == 0)
        return;
    const size_type old_length = m_length;
    set_length(old_length + n);
    std::memmove(m_text + pos + n, m_text + pos, old_length - pos);
    std::memcpy(m_text + pos, text, n);
}

void RXS_string::erase(size_type pos, size_type n)
{
    if (n == 0)
        return;
    std::memmove(m_text + pos, m_text + pos + n, m_length - pos - n);
    set_length(m_length - n);
}

bool RXS_string::check() const
{
    if (m_length == 0)
        return m_text == nullptr && m_capacity == 0;
    return m_text != nullptr && m_capacity >= m_length && (m_capacity & 7) == 7 && m_text[m_length] == '\0';
}

bool operator==(const RXS_string& a, const RXS_string& b)
{
    return a.compare(b) == 0;
}

bool operator==(const RXS_string& a, char b)
{
    return a.compare(b) == 0;
}

bool operator==(const RXS_string& a, const char* b)
{
    return a.compare(b) == 0;
}

std::strong_ordering operator<=>(const RXS_string& a, const RXS_string& b)
{
    return as_ordering(a.compare(b));
}

std::strong_ordering operator<=>(const RXS_string& a, char b)
{
    return as_ordering(a.compare(b));
}

std::strong_ordering operator<=>(const RXS_string& a, const char* b)
{
    return as_ordering(a.compare(b));
}

RXS_string operator+(const RXS_string& a, const RXS_string& b)
{
    RXS_string result(a);
    result.append(b);
    return result;
}

RXS_string operator+(const RXS_string& a, char b)
{
    RXS_string result(a);
    result.append(b);
    return result;
}

RXS_string operator+(const RXS_string& a, const char* b)
{
    RXS_string result(a);
    result.append(b);
    return result;
}

RXS_string operator+(char a, const RXS_string& b)
{
    RXS_string result(1, a);
    result.append(b);
    return result;
}

RXS_string operator+(const char* a, const RXS_string& b)
{
    RXS_string result(a);
    result.append(b);
    return result;
}

bool RXS_equal_ignore_case(const RXS_string& a, const RXS_string& b)
{
    RXS_string upper_a(a);
    RXS_string upper_b(b);
    return upper_a.make_upper().compare(upper_b.make_upper()) == 0;
}

bool RXS_equal_ignore_case(const char* a, const RXS_string& b)
{
    return RXS_equal_ignore_case(RXS_string(a), b);
}
