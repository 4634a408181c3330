#include "flat/utility/rxs_journal.h"

#include "flat/utility/rxs_journal_file.h"
#include "flat/utility/rxs_journaller.h"
#include "flat/utility/rxs_line_wrapper.h"
#include "flat/utility/rxs_string.h"
#include "flat/utility/rxs_timer.h"

#include <cstdio>
#include <cstring>

namespace {

// Strings longer than this are cut before quoting.
constexpr std::size_t max_quoted_length = 2048;

constexpr char indentation_spaces[] = "                ";

RXS_journal& token(RXS_journal& j, const char* text)
{
    return j.write(text, std::strlen(text));
}

RXS_journal& glued(RXS_journal& j, const char* text)
{
    return j.write_glued(text, std::strlen(text));
}

template <class Value> RXS_journal& formatted(RXS_journal& j, const char* format, Value value)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    return j.write(buffer, static_cast<std::size_t>(length));
}

RXS_journal& pointer_token(RXS_journal& j, const void* p)
{
    return p ? formatted(j, "%%%p", p) : token(j, "NULL");
}

// Bytes written with a backslash in front in quoted text.
bool needs_escape(char c)
{
    return (c >= 7 && c <= 13) || c == '"' || c == '\'' || c == '?' || c == '\\';
}

template <class Element, class Write>
RXS_journal& bracketed(RXS_journal& j, const Element* data, int count, Write write_element)
{
    if (!j.on())
        return j;
    if (!data)
        return count == 0 ? token(j, "NULL") : pointer_error(j, nullptr);
    token(j, "[");
    for (int i = 0; i < count; ++i)
        write_element(j, data[i]);
    return token(j, "]");
}

RXS_journal& doubles(RXS_journal& j, const double* v, int count)
{
    for (int i = 0; i < count; ++i)
        j << v[i];
    return j;
}

RXS_journal& vector_of(RXS_journal& j, const double* v, int count)
{
    if (!v)
        return token(j, "NULL");
    token(j, "&(");
    doubles(j, v, count);
    return token(j, ")");
}

RXS_journal& matrix_of(RXS_journal& j, const double* m, int size)
{
    if (!m)
        return token(j, "NULL");
    token(j, "[");
    for (int row = 0; row < size; ++row) {
        token(j, "[");
        doubles(j, m + row * size, size);
        token(j, "]");
    }
    return token(j, "]");
}

template <class Value> RXS_journal& contents_of(RXS_journal& j, const Value* p)
{
    if (!p)
        return token(j, "NULL");
    token(j, "&");
    j.clear_space();
    return j << *p;
}

} // namespace

RXS_journal::RXS_journal(RXS_journaller* journaller, const void* key, const char* name, const void* object)
    : RXS_journal(journaller, key, true, name, object)
{
}

RXS_journal::RXS_journal(RXS_journaller* journaller, const void* key, bool on, const char* name, const void* object)
    : m_file(on ? journaller->my_jfile(key) : nullptr), m_name(name), m_object(object),
      m_line_number(journaller->next_line())
{
    if (m_file)
        m_file->increment_nesting();
}

RXS_journal::~RXS_journal()
{
    if (m_file)
        m_file->decrement_nesting();
}

RXS_journal::operator void*() const
{
    return m_file;
}

bool RXS_journal::is_comment() const
{
    return m_file && m_file->line_wrapper() && m_file->line_wrapper()->is_comment();
}

void RXS_journal::flush()
{
    if (m_file)
        m_file->flush();
}

void RXS_journal::set_current_task(std::size_t id, void* task)
{
    if (m_file)
        m_file->set_current_task(id, task);
}

RXS_string RXS_journal::format_double(double value)
{
    RXS_string text;
    text.set_format("%.17g", value);
    return text;
}

RXS_journal& RXS_journal::write(const char* data, std::size_t length)
{
    if (!m_file)
        return *this;
    if (m_state == built || m_state == line_ended)
        write_header();
    if (m_file->space_flag())
        m_file->write_line(" ", 1);
    m_file->set_space_flag(true);
    m_file->write_line(data, length);
    return *this;
}

RXS_journal& RXS_journal::write_glued(const char* data, std::size_t length)
{
    clear_space();
    return write(data, length);
}

void RXS_journal::clear_space()
{
    if (m_file)
        m_file->set_space_flag(false);
}

void RXS_journal::write_indentation()
{
    write_glued(indentation_spaces, RXS_journal_file::indentation_width(m_file->nesting()));
}

void RXS_journal::write_number_glued(int value)
{
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, "%d", value);
    write_glued(buffer, static_cast<std::size_t>(length));
}

void RXS_journal::write_header()
{
    m_file->lock_file_for_line_write();
    const bool space = m_file->space_flag();
    m_file->set_current_entry(this);
    if (is_comment()) {
        m_state = line_open;
        return;
    }
    m_state = header;
    write_indentation();
    write_number_glued(m_line_number);
    if (m_object) {
        pointer_token(*this, m_object);
        token(*this, "->");
    }
    std::size_t task_id = 0;
    void* task = nullptr;
    if (m_file->get_current_task(&task_id, &task)) {
        token(*this, "[");
        pointer_token(*this, task);
        token(*this, ":");
        formatted(*this, "%d", static_cast<int>(task_id));
        token(*this, "]");
    }
    token(*this, m_name);
    token(*this, "(");
    m_state = line_open;
    m_file->set_space_flag(space);
}

RXS_journal& RXS_journal::begin_commented_entry()
{
    if (!m_file)
        return *this;
    m_file->lock_file_for_line_write();
    m_file->set_current_entry(this);
    m_state = header;
    write_indentation();
    glued(*this, "#de ");
    write_number_glued(m_line_number);
    glued(*this, ":");
    if (m_object) {
        pointer_token(*this, m_object);
        token(*this, "->");
    }
    token(*this, m_name);
    token(*this, "(");
    m_state = debug_line;
    return *this;
}

void RXS_journal::end_line()
{
    if (!m_file)
        return;
    if (m_state != result && !is_comment())
        token(*this, ")");
    if (m_state != debug_line && !is_comment()) {
        if (m_timing_started) {
            m_timing_started = false;
            char buffer[32];
            const int length = std::snprintf(buffer, sizeof buffer, "(%f)", RXS_perf_time() - m_start_time);
            write(buffer, static_cast<std::size_t>(length));
        } else {
            m_start_time = RXS_perf_time();
            m_timing_started = true;
        }
    }
    write_glued("\n", 1);
    m_state = line_ended;
    m_file->flush();
    m_file->set_current_entry(nullptr);
    m_file->unlock_file_for_line_write();
    if (m_file->line_wrapper())
        m_file->line_wrapper()->set_comment(false);
}

void RXS_journal::begin_result()
{
    if (!m_file)
        return;
    token(*this, ") :");
    m_state = result;
}

void RXS_journal::set_comment_mode()
{
    if (m_file && m_file->line_wrapper())
        m_file->line_wrapper()->set_comment(true);
}

RXS_journal& operator<<(RXS_journal& j, int value)
{
    return formatted(j, "%d", value);
}

RXS_journal& operator<<(RXS_journal& j, unsigned int value)
{
    return formatted(j, "%u", value);
}

RXS_journal& operator<<(RXS_journal& j, double value)
{
    return formatted(j, RXS_journal::double_format_string(), value);
}

RXS_journal& operator<<(RXS_journal& j, char value)
{
    return j.write(&value, 1);
}

RXS_journal& operator<<(RXS_journal& j, const char* text)
{
    return text ? token(j, text) : token(j, "NULL");
}

RXS_journal& operator<<(RXS_journal& j, const RXS_string& text)
{
    return j.write(text.cstring(), text.length());
}

RXS_journal& operator<<(RXS_journal& j, const void* pointer)
{
    return pointer_token(j, pointer);
}

RXS_journal& operator<<(RXS_journal& j, const RXS_jarray_double& values)
{
    return bracketed(j, values.data, values.count, [](RXS_journal& out, double v) { out << v; });
}

RXS_journal& operator<<(RXS_journal& j, const RXS_jarray_int& values)
{
    return bracketed(j, values.data, values.count, [](RXS_journal& out, int v) { out << v; });
}

RXS_journal& operator<<(RXS_journal& j, const RXS_jarray_uint& values)
{
    return bracketed(j, values.data, values.count, [](RXS_journal& out, unsigned int v) { out << v; });
}

RXS_journal& operator<<(RXS_journal& j, const RXS_jarray_void_cptr& values)
{
    return bracketed(j, values.data, values.count, [](RXS_journal& out, const void* v) { pointer_token(out, v); });
}

RXS_journal& operator<<(RXS_journal& j, RXS_journal& (*manipulator)(RXS_journal&))
{
    return manipulator(j);
}

RXS_journal& KRB_boolean(RXS_journal& j, int value)
{
    if (value == 0)
        return token(j, "FALSE");
    if (value == 1)
        return token(j, "TRUE");
    return j << value;
}

RXS_journal& quote(RXS_journal& j, char c)
{
    char buffer[32];
    int length = 0;
    if (c == '\0')
        length = std::snprintf(buffer, sizeof buffer, "'\\0'");
    else if (needs_escape(c))
        length = std::snprintf(buffer, sizeof buffer, "'\\%c'", c);
    else
        length = std::snprintf(buffer, sizeof buffer, "'%c'", c);
    return j.write(buffer, static_cast<std::size_t>(length));
}

RXS_journal& quote(RXS_journal& j, const char* text)
{
    if (!text)
        return token(j, "NULL");
    const std::size_t length = strnlen(text, max_quoted_length);
    token(j, "\"");
    std::size_t run = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (!needs_escape(text[i]))
            continue;
        const char escaped[2] = {'\\', text[i]};
        j.write_glued(text + run, i - run);
        j.write_glued(escaped, 2);
        run = i + 1;
    }
    j.write_glued(text + run, length - run);
    return glued(j, "\"");
}

RXS_journal& contents(RXS_journal& j, const int* p)
{
    return contents_of(j, p);
}

RXS_journal& contents(RXS_journal& j, const unsigned int* p)
{
    return contents_of(j, p);
}

RXS_journal& contents(RXS_journal& j, const double* p)
{
    return contents_of(j, p);
}

RXS_journal& contents(RXS_journal& j, const void* const* p)
{
    return contents_of(j, p);
}

RXS_journal& vector2(RXS_journal& j, const double* v)
{
    return vector_of(j, v, 2);
}

RXS_journal& vector3(RXS_journal& j, const double* v)
{
    return vector_of(j, v, 3);
}

RXS_journal& vector6(RXS_journal& j, const double* v)
{
    return vector_of(j, v, 6);
}

RXS_journal& transform2(RXS_journal& j, const double* m)
{
    return matrix_of(j, m, 3);
}

RXS_journal& transform3(RXS_journal& j, const double* m)
{
    return matrix_of(j, m, 4);
}

RXS_journal& pointer_error(RXS_journal& j, const void* p)
{
    token(j, "ERROR->");
    return pointer_token(j, p);
}

RXS_journal& enum_error(RXS_journal& j, int value)
{
    token(j, "ERROR->");
    return j << value;
}

RXS_journal& jendl(RXS_journal& j)
{
    j.end_line();
    return j;
}

RXS_journal& returning(RXS_journal& j)
{
    j.begin_result();
    return j;
}

RXS_journal& comment(RXS_journal& j)
{
    j.set_comment_mode();
    return j;
}

RXS_journal& no_space(RXS_journal& j)
{
    j.clear_space();
    return j;
}
