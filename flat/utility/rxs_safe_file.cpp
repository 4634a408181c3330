#include "flat/utility/rxs_safe_file.h"

void RXS_safe_file::set(std::FILE* file, RXS_write_function write, RXS_flush_function flush)
{
    m_file = file;
    m_write = write;
    m_flush = flush;
}

std::size_t RXS_safe_file::write(const void* data, std::size_t size, std::size_t count) const
{
    return m_write(data, size, count, m_file);
}

int RXS_safe_file::flush() const
{
    return m_flush(m_file);
}

int RXS_safe_file::close(int (*close_function)(std::FILE*)) const
{
    return close_function(m_file);
}
