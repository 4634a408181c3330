#include "flat/utility/rxs_file.h"

#include "flat/utility/rxs_string.h"

#include <cstdarg>

RXS_file::~RXS_file()
{
    close();
}

bool RXS_file::open(const char* name, const char* mode)
{
    m_file = std::fopen(name, mode);
    return m_file != nullptr;
}

bool RXS_file::close()
{
    if (!m_file || std::fclose(m_file) != 0)
        return false;
    m_file = nullptr;
    return true;
}

int RXS_file::flush()
{
    return m_flush_enabled ? std::fflush(m_file) : 1;
}

int RXS_file::puts(const RXS_string& text)
{
    return std::fputs(text.cstring(), m_file);
}

int RXS_file::print(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = std::vfprintf(m_file, format, args);
    va_end(args);
    return written;
}
