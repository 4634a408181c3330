#include "flat/utility/rxs_deb_xmit_file.h"

#include "flat/utility/rxs_string.h"

#include <ostream>

void RXS_deb_xmit_file::puts(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f)
{
    for (const char* text : {a, b, c, d, e, f})
        if (text)
            *m_stream << text;
}

void RXS_deb_xmit_file::puts(const RXS_string& text)
{
    m_stream->write(text.cstring(), static_cast<std::streamsize>(text.length()));
}

void RXS_deb_xmit_file::flush()
{
    if (m_flush_enabled)
        m_stream->flush();
}
