#include "flat/utility/rxs_text_label.h"

#include <cstring>

namespace {

constexpr int max_label_length = RXS_text_label::max_label_buffer_size - 1;
constexpr char ellipsis[] = "...";
constexpr int ellipsis_length = 3;

bool is_control(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
}

} // namespace

RXS_text_label::~RXS_text_label()
{
    delete[] m_text;
}

void RXS_text_label::set_text_label(const char* text)
{
    delete[] m_text;
    m_text = nullptr;
    if (!text || text[0] == '\0')
        return;
    int length = 0;
    while (length < RXS_text_label::max_label_buffer_size && !is_control(text[length]))
        ++length;
    const bool too_long = length == RXS_text_label::max_label_buffer_size;
    if (too_long)
        length = max_label_length;
    m_text = new char[length + 1];
    if (too_long) {
        std::memcpy(m_text, text, max_label_length - ellipsis_length);
        std::memcpy(m_text + max_label_length - ellipsis_length, ellipsis, ellipsis_length);
    } else {
        std::memcpy(m_text, text, length);
    }
    m_text[length] = '\0';
}
