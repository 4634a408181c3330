#include "kernel/api/tpx_safe_file.h"

#include "kernel/api/tpx_records.h"

#include <cstdio>

namespace {

// The run-time library's functions, taking the handle as the FILE it is.
std::size_t file_write(const void* data, std::size_t size, std::size_t count, void* handle)
{
    return std::fwrite(data, size, count, static_cast<std::FILE*>(handle));
}

int file_flush(void* handle)
{
    return std::fflush(static_cast<std::FILE*>(handle));
}

} // namespace

TPX_safe_file::TPX_safe_file() : handle(nullptr), write(file_write), flush(file_flush) {}

TPX_safe_file::TPX_safe_file(void* handle_, write_function write_, flush_function flush_)
    : handle(handle_), write(write_), flush(flush_)
{
}

TPX_safe_file::TPX_safe_file(const TPX_FILE& file) : handle(file.handle), write(file.write), flush(file.flush) {}
