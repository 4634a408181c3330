#pragma once
// Buffered output of one journal file. Lines longer than the buffer are
// broken at a blank near the end of the buffer and continued after a
// backslash and a newline, so no physical line of a journal exceeds the
// buffer.

#include "kernel/api/tpx_safe_file.h"

class TPX_line_writer {
public:
    // Characters held before a line must be broken.
    static constexpr int default_capacity = 256;

    // The buffer comes from the kernel's memory functions; has_buffer() tells
    // whether that succeeded.
    explicit TPX_line_writer(const TPX_safe_file& file);
    ~TPX_line_writer();
    TPX_line_writer(const TPX_line_writer&) = delete;
    TPX_line_writer& operator=(const TPX_line_writer&) = delete;

    bool has_buffer() const { return buffer != nullptr; }
    int held() const { return fill; }

    // Appends count characters, breaking the line whenever the buffer fills.
    void append(const char* text, int count);
    void append(char c)
    {
        if (fill < capacity)
            buffer[fill++] = c;
        else
            append(&c, 1);
    }
    // Writes the held characters through the file, then flushes the file.
    void flush();

private:
    // Writes the full buffer up to a break position, then backslash-newline,
    // and keeps the rest for the continuation line.
    void break_line();

    TPX_safe_file file;
    int capacity;
    char* buffer;
    int fill;
};
