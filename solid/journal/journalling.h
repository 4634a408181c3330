#pragma once
// KSV3_journalling: the record through which one journalled operation (a
// public call, a backdoor call or a call-back into the host) writes its two
// journal lines: the call line with the arguments before the work and the
// result line with the arguments, outputs and result after it. Values chain
// left to right through operator<< and the named writers; every token is
// preceded by one blank unless no_space came between. With no journal file
// every writer does nothing.

#include <cstdint>

class KSV3_journal_file;
class KSV3_help_point;

// Views of host arrays: a pointer and a count.
struct KSV3_jarray_double {
    const double* data;
    std::int32_t count;
};
struct KSV3_jarray_int {
    const std::int32_t* data;
    std::int32_t count;
};
struct KSV3_jarray_void_cptr {
    const void* const* data;
    std::int32_t count;
};
// Text that may hold any byte, with an explicit length.
struct KSV3_jarray_char_cptr {
    const char* data;
    std::int32_t count;
};

class KSV3_journalling {
public:
    // Line states.
    enum : std::uint32_t { FRESH = 0, ENDED = 1, HEAD = 2, ARGUMENTS = 3, CLOSED = 4 };

    // A record for the call named (null for a bare line) on the product
    // object (null for call-backs), numbered and writing into the file (null
    // when the system does not journal). The caller raises and lowers the
    // file's nesting count around the call.
    KSV3_journalling(const char* name, const void* product_pointer, std::uint32_t number,
                     KSV3_journal_file* file) noexcept;
    // Ends a line left open, as when an exception leaves the call mid-line,
    // so that the file's line lock is not held for ever.
    ~KSV3_journalling();
    KSV3_journalling(const KSV3_journalling&) = delete;
    KSV3_journalling& operator=(const KSV3_journalling&) = delete;

    // The one token writer: the line head first when a line starts, then a
    // blank unless suppressed, then the token.
    KSV3_journalling& put(const char* text, std::int32_t length);
    KSV3_journalling& put(const char* text);
    // Takes the measured duration when a completed line set a start time.
    void measure() noexcept;
    // The next token follows without a blank.
    void suppress_space() noexcept;
    // Ends the line: ")", the measured duration, newline; flushes and releases the line.
    void end_line();
    // ") :" before the result; the line is closed.
    void close()
    {
        put(") :");
        m_state = CLOSED;
    }

    KSV3_journal_file* file() const noexcept { return m_file; }
    void set_file(KSV3_journal_file* file) noexcept { m_file = file; }
    std::uint32_t number() const noexcept { return m_number; }
    std::uint32_t state() const noexcept { return m_state; }

private:
    void write_line_head();
    bool& space_pending() const;

    const char* m_name;            // journal name of the call, null for a bare line
    const void* m_product_pointer; // the public object called on, null for call-backs
    std::uint32_t m_number;        // the call number
    std::uint32_t m_state = FRESH; // line state
    bool m_comment = false;        // the head starts with "#"
    KSV3_journal_file* m_file;     // where the lines go, null when not journalling
    double m_start_time = 0;       // end of the last line, then the measured duration
    bool m_measured = false;       // m_start_time holds a duration still to be written
};

// Raises the journal file's nesting count for the life of a journalled call,
// also when an exception leaves it; nothing without a file.
class KSV3_journal_nesting {
public:
    explicit KSV3_journal_nesting(KSV3_journal_file* file);
    ~KSV3_journal_nesting();
    KSV3_journal_nesting(const KSV3_journal_nesting&) = delete;
    KSV3_journal_nesting& operator=(const KSV3_journal_nesting&) = delete;

private:
    KSV3_journal_file* m_file;
};

// Manipulators.
using KSV3_journal_manipulator = KSV3_journalling& (*)(KSV3_journalling&);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_journal_manipulator manipulator);
KSV3_journalling& no_space(KSV3_journalling& j);
KSV3_journalling& returning(KSV3_journalling& j);
KSV3_journalling& jendl(KSV3_journalling& j);

// Values.
KSV3_journalling& operator<<(KSV3_journalling& j, std::int32_t value);
KSV3_journalling& operator<<(KSV3_journalling& j, std::uint32_t value);
KSV3_journalling& operator<<(KSV3_journalling& j, double value);
KSV3_journalling& operator<<(KSV3_journalling& j, char value);
KSV3_journalling& operator<<(KSV3_journalling& j, const char* text);
KSV3_journalling& operator<<(KSV3_journalling& j, const void* pointer);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_char_cptr text);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_double array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_int array);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_void_cptr array);
KSV3_journalling& operator<<(KSV3_journalling& j, const KSV3_help_point& help_point);

// 0 as FALSE, 1 as TRUE, other values as numbers.
KSV3_journalling& boolean(KSV3_journalling& j, std::int32_t value);
KSV3_journalling& boolean_contents(KSV3_journalling& j, const std::int32_t* value);
// "&" and the pointed-to value, or NULL.
KSV3_journalling& contents(KSV3_journalling& j, void* const* value);
KSV3_journalling& contents(KSV3_journalling& j, const std::int32_t* value);
KSV3_journalling& contents(KSV3_journalling& j, const std::uint32_t* value);
KSV3_journalling& contents(KSV3_journalling& j, const double* value);
// "ERROR->" and the value that has no name or should not be null.
KSV3_journalling& enum_error(KSV3_journalling& j, std::int32_t value);
KSV3_journalling& pointer_error(KSV3_journalling& j, const void* pointer);
// A character or a text in quotes, with the escapes a reader needs.
KSV3_journalling& quote(KSV3_journalling& j, char value);
KSV3_journalling& quote(KSV3_journalling& j, const char* text);
// "&(" and 2, 3 or 6 doubles and ")"; NULL for a null pointer.
KSV3_journalling& vector2(KSV3_journalling& j, const double* values);
KSV3_journalling& vector3(KSV3_journalling& j, const double* values);
KSV3_journalling& vector6(KSV3_journalling& j, const double* values);
// A 3 by 3 or 4 by 4 matrix read row after row, as nested brackets.
KSV3_journalling& transform2(KSV3_journalling& j, const double* values);
KSV3_journalling& transform3(KSV3_journalling& j, const double* values);
