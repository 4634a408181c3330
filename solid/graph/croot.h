#pragma once
// KSV3_croot: the root of a circle dimension, a word selecting the solution
// and a byte of side information; zero when no root is chosen.

#include <cstdint>

class KSV3_croot {
public:
    KSV3_croot() noexcept = default;
    KSV3_croot(std::int32_t word, std::uint8_t side) noexcept : m_word(word), m_side(side) {}

    std::int32_t word() const noexcept { return m_word; }
    std::uint8_t side() const noexcept { return m_side; }
    bool operator==(const KSV3_croot&) const noexcept = default;

private:
    std::int32_t m_word = 0;
    std::uint8_t m_side = 0;
};
