#include "solid/foundation/journal_file.h"

#include <cstring>
#include <initializer_list>

namespace {

// Characters a line buffer holds; with the break rule below no physical
// journal line is longer than 98 characters plus the backslash.
constexpr std::int32_t line_capacity = 100;
// Room kept after the break for the backslash and the newline.
constexpr std::int32_t break_margin = 3;

constexpr char warning_prefix[] = "### ";

std::int32_t text_length(const char* text)
{
    return static_cast<std::int32_t>(std::strlen(text));
}

} // namespace

KSV3_journal_line_buffer::KSV3_journal_line_buffer(const KSV3_safe_file& sink)
    : m_sink(sink), m_capacity(line_capacity), m_buffer(new char[line_capacity]), m_used(0)
{
}

KSV3_journal_line_buffer::~KSV3_journal_line_buffer()
{
    delete[] m_buffer;
}

void KSV3_journal_line_buffer::copy_in(const char* data, std::int32_t length)
{
    std::memcpy(m_buffer + m_used, data, static_cast<std::size_t>(length));
    m_used += length;
}

void KSV3_journal_line_buffer::append(const char* data, std::int32_t length, const char* prefix)
{
    const std::int32_t prefix_length = prefix != nullptr ? text_length(prefix) : 0;
    if (prefix != nullptr && m_used == 0)
        copy_in(prefix, prefix_length);
    if (length == 1 && m_used < m_capacity) {
        m_buffer[m_used++] = *data;
        return;
    }
    while (length > 0) {
        if (m_used + length <= m_capacity) {
            copy_in(data, length);
            return;
        }
        const std::int32_t taken = m_capacity - m_used;
        copy_in(data, taken);
        data += taken;
        length -= taken;
        // Break after the last blank in the second half of the line, else hard.
        std::int32_t at = m_capacity - break_margin;
        while (at >= m_capacity / 2 && m_buffer[at] != ' ')
            --at;
        if (at < m_capacity / 2)
            at = m_capacity - break_margin;
        m_sink.write(m_buffer, static_cast<std::size_t>(at + 1));
        m_sink.write("\\\n", 2);
        const std::int32_t rest = m_capacity - (at + 1);
        std::memmove(m_buffer + prefix_length, m_buffer + at + 1, static_cast<std::size_t>(rest));
        if (prefix != nullptr)
            std::memcpy(m_buffer, prefix, static_cast<std::size_t>(prefix_length));
        m_used = prefix_length + rest;
    }
}

void KSV3_journal_line_buffer::flush()
{
    if (m_used == 0)
        return;
    m_sink.write(m_buffer, static_cast<std::size_t>(m_used));
    m_used = 0;
    m_sink.flush();
}

KSV3_journal_file::KSV3_journal_file(const KSV3_safe_file& sink, KSV3_journaller* journaller, const char* name)
    : m_journaller(journaller), m_line(new KSV3_journal_line_buffer(sink))
{
    if (name != nullptr) {
        m_name = new char[std::strlen(name) + 1];
        std::strcpy(m_name, name);
    }
}

KSV3_journal_file::~KSV3_journal_file()
{
    m_line->flush();
    delete m_line;
    delete[] m_name;
}

void KSV3_journal_file::increment_nesting()
{
    m_nesting_lock.lock();
    ++m_nesting;
    m_nesting_lock.unlock();
}

void KSV3_journal_file::decrement_nesting()
{
    m_nesting_lock.lock();
    --m_nesting;
    m_nesting_lock.unlock();
}

void KSV3_journal_file::write_warning(const char* tag, const char* text)
{
    for (const char* token : {tag, ": ", text, "\n"})
        m_line->append(token, text_length(token), warning_prefix);
    m_line->flush();
}
