#include "solid/journal/journalling.h"

#include "solid/foundation/journal_file.h"
#include "solid/foundation/timer.h"
#include "solid/graph/help_point.h"
#include "solid/journal/journal_lines.h"
#include "solid/journal/journaller.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char null_token[] = "NULL";
constexpr char error_token[] = "ERROR->";

// Room for any number or address token.
constexpr std::size_t token_room = 40;

// Writes one token made with a printf format.
template <class T> KSV3_journalling& put_formatted(KSV3_journalling& j, const char* format, T value)
{
    char text[token_room];
    const int length = std::snprintf(text, sizeof text, format, value);
    return j.put(text, length);
}

// Whether the character is written behind a backslash inside quotes: the
// control characters 7 to 13 and the characters that quoting itself uses.
bool escaped(char c)
{
    return (c >= 7 && c <= 13) || c == '"' || c == '\'' || c == '?' || c == '\\';
}

// Appends the character as it reads inside quotes.
void append_quoted(std::string& out, char c)
{
    if (c == '\0') {
        out += "\\0";
        return;
    }
    if (escaped(c))
        out += '\\';
    out += c;
}

// "&" directly followed by the value a contents writer points at.
KSV3_journalling& put_ampersand(KSV3_journalling& j)
{
    j.measure();
    j.put("&");
    j.suppress_space();
    return j;
}

template <class T> KSV3_journalling& put_array(KSV3_journalling& j, const T* data, std::int32_t count)
{
    if (data == nullptr)
        return j.put(null_token);
    j.put("[");
    for (std::int32_t i = 0; i < count; ++i)
        j << data[i];
    return j.put("]");
}

KSV3_journalling& put_doubles(KSV3_journalling& j, const double* values, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i)
        j << values[i];
    return j;
}

KSV3_journalling& put_vector(KSV3_journalling& j, const double* values, std::int32_t count)
{
    if (values == nullptr)
        return j.put(null_token);
    j.put("&(");
    put_doubles(j, values, count);
    return j.put(")");
}

KSV3_journalling& put_transform(KSV3_journalling& j, const double* values, std::int32_t size)
{
    if (values == nullptr)
        return j.put(null_token);
    j.put("[");
    for (std::int32_t row = 0; row < size; ++row) {
        j.put("[");
        put_doubles(j, values + row * size, size);
        j.put("]");
    }
    return j.put("]");
}

} // namespace

KSV3_journalling::KSV3_journalling(const char* name, const void* product_pointer, std::uint32_t number,
                                   KSV3_journal_file* file) noexcept
    : m_name(name), m_product_pointer(product_pointer), m_number(number), m_file(file)
{
}

KSV3_journalling::~KSV3_journalling()
{
    if (m_file != nullptr && m_state != FRESH && m_state != ENDED)
        end_line();
}

bool& KSV3_journalling::space_pending() const
{
    return m_file->line_state().space_pending;
}

KSV3_journalling& KSV3_journalling::put(const char* text, std::int32_t length)
{
    if (m_file == nullptr)
        return *this;
    if (m_state == FRESH || m_state == ENDED)
        write_line_head();
    bool& space = space_pending();
    if (space)
        m_file->line_buffer().append(" ", 1, nullptr);
    space = true;
    m_file->line_buffer().append(text, length, nullptr);
    return *this;
}

KSV3_journalling& KSV3_journalling::put(const char* text)
{
    return put(text, static_cast<std::int32_t>(std::strlen(text)));
}

void KSV3_journalling::measure() noexcept
{
    if (m_start_time != 0 && !m_measured) {
        m_start_time = KSV3_perf_time() - m_start_time;
        m_measured = true;
    }
}

void KSV3_journalling::suppress_space() noexcept
{
    if (m_file != nullptr)
        space_pending() = false;
}

void KSV3_journalling::write_line_head()
{
    m_file->lock_file_for_line_write();
    KSV3_journal_line_state& line = m_file->line_state();
    const bool space = line.space_pending;
    line.current_line = this;
    if (m_name == nullptr) {
        m_state = CLOSED; // a bare line: no head and no closing parenthesis
        return;
    }
    m_state = HEAD;
    if (m_comment)
        put("#");
    measure();
    suppress_space();
    const std::string_view indentation = KSV3_journal_indentation(m_file->nesting());
    put(indentation.data(), static_cast<std::int32_t>(indentation.size()));
    measure();
    suppress_space();
    *this << m_number;
    if (m_product_pointer != nullptr) {
        *this << m_product_pointer;
        put("->");
    }
    put(m_name);
    put("(");
    m_state = ARGUMENTS;
    line.space_pending = space; // a no_space before the first argument applies to it
}

void KSV3_journalling::end_line()
{
    if (m_file == nullptr)
        return;
    if (m_state != CLOSED)
        put(")");
    if (m_measured) {
        put("(");
        put_formatted(*this, "%.7f", m_start_time);
        put(")");
        m_measured = false;
    }
    measure();
    suppress_space();
    put("\n");
    m_state = ENDED;
    m_file->line_buffer().flush();
    m_file->line_state().current_line = nullptr;
    m_start_time = KSV3_perf_time();
    m_file->unlock_file_for_line_write();
}

KSV3_journal_nesting::KSV3_journal_nesting(KSV3_journal_file* file) : m_file(file)
{
    if (m_file != nullptr)
        m_file->increment_nesting();
}

KSV3_journal_nesting::~KSV3_journal_nesting()
{
    if (m_file != nullptr)
        m_file->decrement_nesting();
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_journal_manipulator manipulator)
{
    j.measure();
    return manipulator(j);
}

KSV3_journalling& no_space(KSV3_journalling& j)
{
    j.suppress_space();
    return j;
}

KSV3_journalling& returning(KSV3_journalling& j)
{
    j.close();
    return j;
}

KSV3_journalling& jendl(KSV3_journalling& j)
{
    j.end_line();
    return j;
}

KSV3_journalling& operator<<(KSV3_journalling& j, std::int32_t value)
{
    return put_formatted(j, "%d", value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, std::uint32_t value)
{
    return put_formatted(j, "%u", value);
}

KSV3_journalling& operator<<(KSV3_journalling& j, double value)
{
    return put_formatted(j, "%.17g", value); // full precision, so a replay reads the same value
}

KSV3_journalling& operator<<(KSV3_journalling& j, char value)
{
    return j.put(&value, 1);
}

KSV3_journalling& operator<<(KSV3_journalling& j, const char* text)
{
    return j.put(text);
}

KSV3_journalling& operator<<(KSV3_journalling& j, const void* pointer)
{
    if (pointer == nullptr)
        return j.put(null_token);
    // Sixteen upper-case digits on every platform, so journals compare across them.
    return put_formatted(j, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(pointer));
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_char_cptr text)
{
    if (text.data == nullptr)
        return text.count == 0 ? j.put(null_token) : pointer_error(j, nullptr);
    if (j.file() == nullptr)
        return j;
    j.measure();
    std::string quoted = "\"";
    for (std::int32_t i = 0; i < text.count; ++i)
        append_quoted(quoted, text.data[i]);
    quoted += '"';
    return j.put(quoted.data(), static_cast<std::int32_t>(quoted.size()));
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_double array)
{
    return put_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_int array)
{
    return put_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_void_cptr array)
{
    return put_array(j, array.data, array.count);
}

KSV3_journalling& operator<<(KSV3_journalling& j, const KSV3_help_point& help_point)
{
    if (j.file() == nullptr)
        return j;
    j.put("{");
    const bool has_vector = help_point.has_vector();
    j << static_cast<std::int32_t>(has_vector);
    if (has_vector) {
        const KSV3_vec_3d v = help_point.vector();
        const double xyz[3] = {v.x, v.y, v.z};
        vector3(j, xyz);
    }
    const bool has_parameter = help_point.has_parameter();
    j << static_cast<std::int32_t>(has_parameter);
    if (has_parameter)
        j << help_point.parameter();
    const bool has_uv = help_point.has_uv_parameters();
    j << static_cast<std::int32_t>(has_uv);
    if (has_uv) {
        double u = 0;
        double v = 0;
        help_point.uv_parameters(&u, &v);
        j << u << v;
    }
    return j.put("}");
}

KSV3_journalling& boolean(KSV3_journalling& j, std::int32_t value)
{
    if (value == 0)
        return j.put("FALSE");
    if (value == 1)
        return j.put("TRUE");
    return j << value;
}

KSV3_journalling& boolean_contents(KSV3_journalling& j, const std::int32_t* value)
{
    if (value == nullptr)
        return j.put(null_token);
    return boolean(put_ampersand(j), *value);
}

KSV3_journalling& contents(KSV3_journalling& j, void* const* value)
{
    if (value == nullptr)
        return j.put(null_token);
    return put_ampersand(j) << static_cast<const void*>(*value);
}

KSV3_journalling& contents(KSV3_journalling& j, const std::int32_t* value)
{
    if (value == nullptr)
        return j.put(null_token);
    return put_ampersand(j) << *value;
}

KSV3_journalling& contents(KSV3_journalling& j, const std::uint32_t* value)
{
    if (value == nullptr)
        return j.put(null_token);
    return put_ampersand(j) << *value;
}

KSV3_journalling& contents(KSV3_journalling& j, const double* value)
{
    if (value == nullptr)
        return j.put(null_token);
    return put_ampersand(j) << *value;
}

KSV3_journalling& enum_error(KSV3_journalling& j, std::int32_t value)
{
    return j.put(error_token) << value;
}

KSV3_journalling& pointer_error(KSV3_journalling& j, const void* pointer)
{
    return j.put(error_token) << pointer;
}

KSV3_journalling& quote(KSV3_journalling& j, char value)
{
    std::string quoted = "'";
    append_quoted(quoted, value);
    quoted += '\'';
    return j.put(quoted.data(), static_cast<std::int32_t>(quoted.size()));
}

KSV3_journalling& quote(KSV3_journalling& j, const char* text)
{
    if (text == nullptr)
        return j.put(null_token);
    return j << KSV3_jarray_char_cptr{text, static_cast<std::int32_t>(std::strlen(text))};
}

KSV3_journalling& vector2(KSV3_journalling& j, const double* values)
{
    return put_vector(j, values, 2);
}

KSV3_journalling& vector3(KSV3_journalling& j, const double* values)
{
    return put_vector(j, values, 3);
}

KSV3_journalling& vector6(KSV3_journalling& j, const double* values)
{
    return put_vector(j, values, 6);
}

KSV3_journalling& transform2(KSV3_journalling& j, const double* values)
{
    return put_transform(j, values, 3);
}

KSV3_journalling& transform3(KSV3_journalling& j, const double* values)
{
    return put_transform(j, values, 4);
}
