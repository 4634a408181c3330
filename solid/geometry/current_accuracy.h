#pragma once
// KSV3_current_accuracy: passed by value to tolerance tests; a handle on the
// caller's accuracy level, null when the caller keeps none.

#include <cstdint>

class KSV3_current_accuracy {
public:
    explicit KSV3_current_accuracy(std::int32_t* level = nullptr) noexcept : m_level(level) {}
    std::int32_t* level() const noexcept { return m_level; }

private:
    std::int32_t* m_level; // the caller's level, or null
};
