#pragma once
// KSV3_current_accuracy: passed by value to tolerance tests; a handle on the
// caller's accuracy level, null when the caller keeps none. Tests may only
// lower the level: to 4 on entering a computation that may meet a degenerate
// configuration, to 2 when a tolerance passed at the solver's resolution but
// not at the floating-point limit.

#include <cstdint>

class KSV3_current_accuracy {
public:
    explicit KSV3_current_accuracy(std::int32_t* level = nullptr) noexcept : m_level(level) {}
    std::int32_t* level() const noexcept { return m_level; }

    // When flag is set, lowers a level above 2 to 2.
    std::int32_t* limit_level(bool flag = true) const noexcept
    {
        if (flag && m_level && *m_level > 2)
            *m_level = 2;
        return m_level;
    }
    // Lowers a level above 4 to 4: a solution was chosen, not found exactly.
    std::int32_t* cap_level() const noexcept { return limit_level_to_4(); }
    // Back to 5, exact.
    void reset_level() const noexcept
    {
        if (m_level)
            *m_level = 5;
    }
    // Lowers a level above 4 to 4.
    std::int32_t* limit_level_to_4() const noexcept
    {
        if (m_level && *m_level > 4)
            *m_level = 4;
        return m_level;
    }

private:
    std::int32_t* m_level; // the caller's level, or null
};
