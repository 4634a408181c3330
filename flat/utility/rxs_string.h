#pragma once
// RXS_string: the 2D library's owned byte string. It carries an explicit
// length (so it may hold NUL bytes), is NUL-terminated whenever non-empty, and
// owns no storage at all while empty. Storage grows to the length rounded up
// to one less than a multiple of 8 and never shrinks while the string is
// non-empty. Characters compare as signed 8-bit values.

#include <compare>
#include <cstdint>

class RXS_string {
public:
    using size_type = std::uint64_t;
    // The not-found position; as a count it means "up to the end".
    static constexpr size_type not_found = ~size_type(0);

    RXS_string() = default;
    RXS_string(size_type n, char c);
    RXS_string(const char* text, size_type pos = 0, size_type n = not_found);
    // With the default arguments this is the copy constructor.
    RXS_string(const RXS_string& s, size_type pos = 0, size_type n = not_found);
    ~RXS_string();

    RXS_string& operator=(const RXS_string& s);
    RXS_string& operator=(const char* text);
    RXS_string& operator=(char c);
    RXS_string& set(const RXS_string& s) { return *this = s; }
    RXS_string& set(const char* text) { return *this = text; }
    RXS_string& set(char c) { return *this = c; }

    size_type length() const { return m_length; }
    // The NUL-terminated text; never null, also for the empty string.
    const char* cstring() const;
    // True without storage or when the first character is NUL.
    bool is_empty() const { return m_text == nullptr || m_text[0] == '\0'; }
    size_type capacity() const { return m_capacity; }

    // Element access without range check: the caller keeps pos below length().
    char& operator[](size_type pos) { return m_text[pos]; }
    char operator[](size_type pos) const { return m_text[pos]; }
    char get_at(size_type pos) const { return m_text[pos]; }
    void put_at(size_type pos, char c) { m_text[pos] = c; }

    // Copies the text up to its first NUL into dst when size exceeds length().
    bool copy_to(char* dst, size_type size) const;

    RXS_string& append(const RXS_string& s);
    RXS_string& append(char c);
    RXS_string& append(const char* text);
    RXS_string& operator+=(const RXS_string& s) { return append(s); }
    RXS_string& operator+=(char c) { return append(c); }
    RXS_string& operator+=(const char* text) { return append(text); }

    // Inserts before pos; unchanged when pos > length() or the source is this
    // string (or lies in its storage).
    RXS_string& insert(size_type pos, const RXS_string& s);
    RXS_string& insert(size_type pos, const char* text);

    RXS_string& clear();
    RXS_string& truncate() { return clear(); }
    RXS_string& truncate_left(size_type n);
    RXS_string& truncate_right(size_type n);
    RXS_string& truncate_mid(size_type pos, size_type n);
    RXS_string& make_lower();
    RXS_string& make_upper();
    RXS_string& make_reverse();
    // Collapses every run of consecutive c into one c.
    RXS_string& remove_consecutives(char c);
    RXS_string& set_format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    RXS_string& append_format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    RXS_string left(size_type n) const;
    RXS_string right(size_type n) const;
    RXS_string mid(size_type pos, size_type n = not_found) const { return RXS_string(*this, pos, n); }
    RXS_string span_including(const char* set) const;
    RXS_string span_excluding(const char* set) const;

    size_type find(const RXS_string& s) const;
    size_type find(char c) const;
    size_type reverse_find(const RXS_string& s) const;
    size_type reverse_find(char c) const;
    size_type find_one_of(const char* set) const;
    // First index below the shorter length where the two differ; the shorter
    // length when one is a prefix of the other; not_found when equal.
    size_type mismatch(const RXS_string& other) const;

    // -1, 0 or +1.
    int compare(const RXS_string& s) const;
    int compare(char c) const;
    int compare(const char* text) const;

private:
    // Sets the length to n, growing the storage first when needed; frees the
    // storage at 0. New characters are left for the caller to fill.
    void set_length(size_type n);
    void assign(const char* text, size_type n);
    void append_bytes(const char* text, size_type n);
    void insert_bytes(size_type pos, const char* text, size_type n);
    void erase(size_type pos, size_type n);
    bool owns(const char* p) const { return m_text && p >= m_text && p <= m_text + m_capacity; }
    bool check() const;

    char* m_text = nullptr;
    size_type m_length = 0;
    size_type m_capacity = 0;
};

// Relations of the comparison above; C++20 rewriting supplies the reversed
// operand orders (char, RXS_string) and (const char*, RXS_string).
bool operator==(const RXS_string& a, const RXS_string& b);
bool operator==(const RXS_string& a, char b);
bool operator==(const RXS_string& a, const char* b);
std::strong_ordering operator<=>(const RXS_string& a, const RXS_string& b);
std::strong_ordering operator<=>(const RXS_string& a, char b);
std::strong_ordering operator<=>(const RXS_string& a, const char* b);

RXS_string operator+(const RXS_string& a, const RXS_string& b);
RXS_string operator+(const RXS_string& a, char b);
RXS_string operator+(const RXS_string& a, const char* b);
RXS_string operator+(char a, const RXS_string& b);
RXS_string operator+(const char* a, const RXS_string& b);

// Equal once every character of both has gone through toupper.
bool RXS_equal_ignore_case(const RXS_string& a, const RXS_string& b);
bool RXS_equal_ignore_case(const char* a, const RXS_string& b);
