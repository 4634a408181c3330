#include "kernel/output/xmit_write.h"

#include <istream>

TPX_string& QV_xmit_write::int_text(int value, TPX_string& text)
{
    m_stream << value << '\n';
    std::getline(m_stream, text);
    m_stream.clear();
    return text;
}

void QV_xmit_write::write_separator()
{
    m_buffer += "# \n";
    ++m_lines;
}
