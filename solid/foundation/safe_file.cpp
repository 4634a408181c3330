#include "solid/foundation/safe_file.h"

KSV3_safe_file::KSV3_safe_file() noexcept : m_file(nullptr), m_write(&std::fwrite), m_flush(&std::fflush) {}

KSV3_safe_file::KSV3_safe_file(const char* path, const char* mode) noexcept
    : m_file(std::fopen(path, mode)), m_write(&std::fwrite), m_flush(&std::fflush)
{
}

KSV3_safe_file::KSV3_safe_file(std::FILE* file, KSV3_write_function write, KSV3_flush_function flush) noexcept
    : m_file(file), m_write(write), m_flush(flush)
{
}

void KSV3_file_construct_full(KSV3_file* record, std::FILE* file, KSV3_write_function write, KSV3_flush_function flush)
{
    const KSV3_safe_file sink(file, write, flush);
    *record = {sink.file(), sink.write_function(), sink.flush_function()};
}
