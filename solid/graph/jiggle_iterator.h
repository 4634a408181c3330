#pragma once
// KSV3_jiggle_iterator: the cycling factor that scales jiggle moves. The
// factor runs 1, 2, ..., 10 and back to 1; its value (factor + 10) / 10
// runs 1.1 to 2.0, so successive jiggles of one geometry differ in size.

#include <cstdint>

class KSV3_jiggle_iterator {
public:
    static constexpr std::int32_t largest_factor = 10;

    KSV3_jiggle_iterator() noexcept = default;
    // Starting at factor start; a start of 10 or more steps to 1.
    explicit KSV3_jiggle_iterator(std::int32_t start) noexcept : m_factor(start) {}

    void reset() noexcept { m_factor = 1; }
    KSV3_jiggle_iterator& operator++() noexcept
    {
        m_factor = increment_factor(m_factor);
        return *this;
    }
    // The factor after n, cycling back to 1 after the largest.
    static std::int32_t increment_factor(std::int32_t n) noexcept { return n + 1 > largest_factor ? 1 : n + 1; }
    double value() const noexcept { return convert_to_jiggle_value(m_factor); }
    static double convert_to_jiggle_value(std::int32_t n) noexcept { return (n + 10) / 10.0; }
    std::int32_t factor() const noexcept { return m_factor; }

private:
    std::int32_t m_factor = 1; // 1 to 10 once stepped
};
