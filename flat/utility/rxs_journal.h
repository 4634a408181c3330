#pragma once
// RXS_journal: the writer of one journal entry, built on the stack of a
// journalled public call. An entry is a call line and, after the call, a
// result line: a header (indentation, line number, object, task, entry
// name and "("), the arguments as space-separated tokens, and a closing
// ")" with the call's elapsed time on the result line. With no journal file
// every operation returns at once.

#include <cstddef>

class RXS_journal_file;
class RXS_journaller;
class RXS_string;

// Array views written as "[ a b ... ]"; they own nothing.
struct RXS_jarray_double {
    const double* data;
    int count;
    RXS_jarray_double(const double* d, int n) : data(d), count(n) {}
};

struct RXS_jarray_int {
    const int* data;
    int count;
    RXS_jarray_int(const int* d, int n) : data(d), count(n) {}
};

struct RXS_jarray_uint {
    unsigned int* data;
    int count;
    RXS_jarray_uint(unsigned int* d, int n) : data(d), count(n) {}
};

struct RXS_jarray_void_cptr {
    const void* const* data;
    int count;
    RXS_jarray_void_cptr(const void* const* d, int n) : data(d), count(n) {}
};

class RXS_journal {
public:
    // Line states.
    enum { built = 0, line_ended = 1, header = 2, line_open = 3, result = 4, debug_line = 5 };

    RXS_journal(RXS_journaller* journaller, const void* key, const char* name, const void* object);
    // As above, but journalling only when on.
    RXS_journal(RXS_journaller* journaller, const void* key, bool on, const char* name, const void* object);
    ~RXS_journal();
    RXS_journal(const RXS_journal&) = delete;
    RXS_journal& operator=(const RXS_journal&) = delete;

    bool good() const { return m_file != nullptr; }
    bool on() const { return m_file != nullptr; }
    bool fail() const { return m_file == nullptr; }
    bool operator!() const { return m_file == nullptr; }
    operator void*() const;
    bool is_comment() const;
    int state() const { return m_state; }
    int line_number() const { return m_line_number; }

    void flush();
    void set_current_task(std::size_t id, void* task);

    static RXS_string format_double(double value);
    static const char* double_format_string() { return "%.17g"; }

    // Writes one token, preceded by a space unless the separator is clear;
    // the first token of a line writes the header first.
    RXS_journal& write(const char* data, std::size_t length);
    // Writes one token glued to the previous one.
    RXS_journal& write_glued(const char* data, std::size_t length);
    // Opens a debug line "#de <line>: ... name (".
    RXS_journal& begin_commented_entry();

    // The steps behind the manipulators.
    void end_line();
    void begin_result();
    void set_comment_mode();
    void clear_space();

private:
    void write_header();
    void write_indentation();
    void write_number_glued(int value);

    RXS_journal_file* m_file;
    const char* m_name;
    const void* m_object;
    int m_line_number;
    int m_state = built;
    double m_start_time = 0.0;
    bool m_timing_started = false;
};

RXS_journal& operator<<(RXS_journal& j, int value);
RXS_journal& operator<<(RXS_journal& j, unsigned int value);
RXS_journal& operator<<(RXS_journal& j, double value);
RXS_journal& operator<<(RXS_journal& j, char value);
RXS_journal& operator<<(RXS_journal& j, const char* text);
RXS_journal& operator<<(RXS_journal& j, const RXS_string& text);
RXS_journal& operator<<(RXS_journal& j, const void* pointer);
RXS_journal& operator<<(RXS_journal& j, const RXS_jarray_double& values);
RXS_journal& operator<<(RXS_journal& j, const RXS_jarray_int& values);
RXS_journal& operator<<(RXS_journal& j, const RXS_jarray_uint& values);
RXS_journal& operator<<(RXS_journal& j, const RXS_jarray_void_cptr& values);
RXS_journal& operator<<(RXS_journal& j, RXS_journal& (*manipulator)(RXS_journal&));

// "FALSE", "TRUE" or the number.
RXS_journal& KRB_boolean(RXS_journal& j, int value);
// A character or string in C source form.
RXS_journal& quote(RXS_journal& j, char c);
RXS_journal& quote(RXS_journal& j, const char* text);
// "&" glued to the pointed-to value, or "NULL".
RXS_journal& contents(RXS_journal& j, const int* p);
RXS_journal& contents(RXS_journal& j, const unsigned int* p);
RXS_journal& contents(RXS_journal& j, const double* p);
RXS_journal& contents(RXS_journal& j, const void* const* p);
// "&( x y )" with 2, 3 or 6 values, or "NULL".
RXS_journal& vector2(RXS_journal& j, const double* v);
RXS_journal& vector3(RXS_journal& j, const double* v);
RXS_journal& vector6(RXS_journal& j, const double* v);
// Row-major 3 x 3 or 4 x 4 matrices as nested brackets, or "NULL".
RXS_journal& transform2(RXS_journal& j, const double* m);
RXS_journal& transform3(RXS_journal& j, const double* m);
RXS_journal& pointer_error(RXS_journal& j, const void* p);
RXS_journal& enum_error(RXS_journal& j, int value);

// Manipulators.
RXS_journal& jendl(RXS_journal& j);
RXS_journal& returning(RXS_journal& j);
RXS_journal& comment(RXS_journal& j);
RXS_journal& no_space(RXS_journal& j);
