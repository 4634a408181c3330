#pragma once
// RXS_line_wrapper: assembles journal text in a fixed buffer and cuts it into
// physical lines of at most its capacity (newline included). A cut line ends
// in a backslash; in comment mode a line starts with "#" and a continuation
// with "# ".

#include <cstddef>
#include <cstdint>
#include <memory>

class RXS_safe_file;

class RXS_line_wrapper {
public:
    RXS_line_wrapper(RXS_safe_file* file, std::uint64_t capacity, bool flush_after_write);
    // Writes out what the buffer holds.
    ~RXS_line_wrapper();
    RXS_line_wrapper(const RXS_line_wrapper&) = delete;
    RXS_line_wrapper& operator=(const RXS_line_wrapper&) = delete;

    void write(const char* data, std::size_t length);
    // Writes the buffer in one call and empties it; flushes the file when so set.
    void flush();
    bool is_comment() const { return m_comment; }
    void set_comment(bool comment) { m_comment = comment; }
    RXS_safe_file* my_file() const { return m_file; }
    std::uint64_t length() const { return m_length; }

private:
    // Writes the full buffer up to a break near its end, then moves the rest
    // to the front.
    void wrap();
    void append(const char* data, std::size_t length);

    RXS_safe_file* m_file;
    std::uint64_t m_capacity;
    std::unique_ptr<char[]> m_buffer;
    std::uint64_t m_length = 0;
    bool m_flush_after_write;
    bool m_comment = false;
};
