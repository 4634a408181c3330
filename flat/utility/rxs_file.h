#pragma once
// RXS_file: a thin handle on a buffered file of the runtime library for the
// code that reads and writes plain files. It owns the file it opened, so it
// is not copied (two copies would both close it).

#include <cstddef>
#include <cstdio>

class RXS_string;

class RXS_file {
public:
    explicit RXS_file(bool flush_enabled = true) : m_flush_enabled(flush_enabled) {}
    // Closes an open file; the handle is forgotten only when closing works.
    ~RXS_file();
    RXS_file(const RXS_file&) = delete;
    RXS_file& operator=(const RXS_file&) = delete;

    // Opens exactly the named file with the given mode.
    bool open(const char* name, const char* mode);
    // False when no file is open or closing fails.
    bool close();
    bool is_open() const { return m_file != nullptr; }

    // fflush's result with flush enabled, else 1 without touching the file.
    int flush();
    int eof() const { return std::feof(m_file); }
    int error() const { return std::ferror(m_file); }
    int getch() { return std::fgetc(m_file); }
    char* gets(char* buffer, int size) { return std::fgets(buffer, size, m_file); }
    int putch(int c) { return std::fputc(c, m_file); }
    int puts(const char* text) { return std::fputs(text, m_file); }
    int puts(const RXS_string& text);
    // Formatted output; answers the count written.
    int print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::size_t read(void* buffer, std::size_t size, std::size_t count)
    {
        return std::fread(buffer, size, count, m_file);
    }
    std::size_t write(const void* data, std::size_t size, std::size_t count)
    {
        return std::fwrite(data, size, count, m_file);
    }

private:
    std::FILE* m_file = nullptr;
    bool m_flush_enabled;
};
