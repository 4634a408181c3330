#pragma once
// RXS_safe_file: a FILE with its own write and flush functions, so that the
// host may hand in a file it writes through functions of its own.

#include <cstddef>
#include <cstdio>

using RXS_write_function = std::size_t (*)(const void* data, std::size_t size, std::size_t count, std::FILE* file);
using RXS_flush_function = int (*)(std::FILE* file);

class RXS_safe_file {
public:
    RXS_safe_file() = default;

    void set(std::FILE* file, RXS_write_function write, RXS_flush_function flush);
    std::size_t write(const void* data, std::size_t size, std::size_t count) const;
    int flush() const;
    int close(int (*close_function)(std::FILE*)) const;
    void nullify() { m_file = nullptr; }
    std::FILE* file() const { return m_file; }

    bool operator==(const RXS_safe_file& other) const { return m_file == other.m_file; }
    bool operator==(const std::FILE* file) const { return m_file == file; }

private:
    std::FILE* m_file = nullptr;
    RXS_write_function m_write = nullptr;
    RXS_flush_function m_flush = nullptr;
};
