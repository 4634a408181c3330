#pragma once
// The journal's view of a file: a handle and the two functions, shaped like
// fwrite and fflush, that write to it and flush it.

#include <cstddef>

struct TPX_FILE;

struct TPX_safe_file {
    using write_function = std::size_t (*)(const void* data, std::size_t size, std::size_t count, void* handle);
    using flush_function = int (*)(void* handle);

    // No handle; the run-time library's buffered file functions.
    TPX_safe_file();
    TPX_safe_file(void* handle, write_function write, flush_function flush);
    // Field by field from the record the host hands over.
    explicit TPX_safe_file(const TPX_FILE& file);

    void* handle;
    write_function write;
    flush_function flush;
};
