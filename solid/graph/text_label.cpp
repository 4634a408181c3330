#include "solid/graph/text_label.h"

#include <cstring>

void KSV3_text_label::set(const char* label)
{
    m_text.reset();
    if (label == nullptr)
        return;
    const std::size_t length = std::strlen(label) + 1;
    m_text = std::make_unique<char[]>(length);
    std::memcpy(m_text.get(), label, length);
}
