#include "flat/utility/rxs_line_wrapper.h"

#include "flat/utility/rxs_safe_file.h"

#include <cstring>

namespace {

// Room kept at the end of a cut line for the backslash and the newline; a
// comment line keeps two more so its continuation "# " still fits.
constexpr std::uint64_t break_margin = 3;
constexpr std::uint64_t comment_break_margin = 5;

} // namespace

RXS_line_wrapper::RXS_line_wrapper(RXS_safe_file* file, std::uint64_t capacity, bool flush_after_write)
    : m_file(file), m_capacity(capacity), m_buffer(new char[capacity]), m_flush_after_write(flush_after_write)
{
}

RXS_line_wrapper::~RXS_line_wrapper()
{
    flush();
}

void RXS_line_wrapper::append(const char* data, std::size_t length)
{
    std::memcpy(m_buffer.get() + m_length, data, length);
    m_length += length;
}

void RXS_line_wrapper::write(const char* data, std::size_t length)
{
    if (m_comment && m_length == 0)
        append("#", 1);
    while (length > 0) {
        const std::uint64_t room = m_capacity - m_length;
        if (length <= room) {
            append(data, length);
            return;
        }
        append(data, room);
        data += room;
        length -= room;
        wrap();
    }
}

void RXS_line_wrapper::wrap()
{
    const std::uint64_t latest = m_capacity - (m_comment ? comment_break_margin : break_margin);
    std::uint64_t cut = latest;
    for (std::uint64_t pos = latest; pos >= m_capacity / 2; --pos) {
        if (m_buffer[pos] == ' ') {
            cut = pos;
            break;
        }
    }
    m_file->write(m_buffer.get(), 1, cut + 1);
    m_file->write("\\\n", 1, 2);
    const std::uint64_t rest = m_length - cut - 1;
    const std::uint64_t prefix = m_comment ? 2 : 0;
    std::memmove(m_buffer.get() + prefix, m_buffer.get() + cut + 1, rest);
    if (m_comment)
        std::memcpy(m_buffer.get(), "# ", 2);
    m_length = prefix + rest;
}

void RXS_line_wrapper::flush()
{
    if (m_length == 0)
        return;
    m_file->write(m_buffer.get(), 1, m_length);
    m_length = 0;
    if (m_flush_after_write)
        m_file->flush();
}
