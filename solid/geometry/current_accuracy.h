#pragma once
// KSV3_current_accuracy: a handle on the caller's accuracy level. Tests may
// only lower the level: to 4 on entering a computation that may meet a
// degenerate configuration, to 2 when a tolerance passed at the solver's
// resolution but not at the floating-point limit. A null handle tracks
// nothing.

class KSV3_current_accuracy {
public:
    // No level kept.
    KSV3_current_accuracy() noexcept = default;
    explicit KSV3_current_accuracy(int* level) noexcept : m_level(level) {}

    // When flag is set, lowers a level above 2 to 2.
    int* limit_level(bool flag = true) const noexcept
    {
        if (flag && m_level && *m_level > 2)
            *m_level = 2;
        return m_level;
    }
    // Lowers a level above 4 to 4.
    int* limit_level_to_4() const noexcept
    {
        if (m_level && *m_level > 4)
            *m_level = 4;
        return m_level;
    }

private:
    int* m_level = nullptr; // the caller's level, not owned
};
