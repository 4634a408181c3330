#pragma once
// An owned copy of a zero-terminated label, or none.

#include <memory>

class KSV3_text_label {
public:
    // Null when there is no label.
    const char* get() const noexcept { return m_text.get(); }
    // Copies label; null removes it.
    void set(const char* label);

private:
    std::unique_ptr<char[]> m_text;
};
