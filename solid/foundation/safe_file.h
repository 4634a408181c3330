#pragma once
// The output sink of a journal: a buffered file with the write and flush
// functions that reach it. A host may supply its own pair (through the
// KSV3_file record) to send the journal to any stream.

#include <cstddef>
#include <cstdio>

using KSV3_write_function = std::size_t (*)(const void* data, std::size_t size, std::size_t count, std::FILE* file);
using KSV3_flush_function = int (*)(std::FILE* file);

// The host's sink record: the same three fields as KSV3_safe_file, in order.
struct KSV3_file {
    std::FILE* file;
    KSV3_write_function write;
    KSV3_flush_function flush;
};

class KSV3_safe_file {
public:
    // No file; the runtime library's fwrite and fflush.
    KSV3_safe_file() noexcept;
    // Opens exactly the named file with fopen; the file stays null when that fails.
    KSV3_safe_file(const char* path, const char* mode) noexcept;
    KSV3_safe_file(std::FILE* file, KSV3_write_function write, KSV3_flush_function flush) noexcept;
    KSV3_safe_file(const KSV3_safe_file&) noexcept = default;
    KSV3_safe_file& operator=(const KSV3_safe_file&) noexcept = default;

    std::FILE* file() const noexcept { return m_file; }
    KSV3_write_function write_function() const noexcept { return m_write; }
    KSV3_flush_function flush_function() const noexcept { return m_flush; }
    // Writes count bytes through the write function.
    std::size_t write(const char* data, std::size_t count) const { return m_write(data, 1, count, m_file); }
    int flush() const { return m_flush(m_file); }

private:
    std::FILE* m_file;           // the stream written to, null when none
    KSV3_write_function m_write; // how bytes reach the file
    KSV3_flush_function m_flush; // how the file is flushed
};

// Fills a host's record exactly as the three-argument KSV3_safe_file constructor does.
void KSV3_file_construct_full(KSV3_file* record, std::FILE* file, KSV3_write_function write, KSV3_flush_function flush);
