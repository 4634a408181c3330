#pragma once
// KSV3_droot: the root record of a distance or symmetry dimension: two
// six-bit values and a type packed in one word.

#include <cstdint>

enum KSV3_droot_type : std::int32_t { KSV3_DROOT_NONE = 0, KSV3_DROOT_DISTANCE = 1, KSV3_DROOT_SYMMETRY = 2 };

class KSV3_droot {
public:
    // first + 64 second + 4096 type, without masking.
    void set_root(std::int32_t first, std::int32_t second, KSV3_droot_type type) noexcept
    {
        m_word = first + 64 * second + 4096 * type;
    }
    void get_root(std::int32_t* first, std::int32_t* second, KSV3_droot_type* type) const noexcept
    {
        *first = m_word & 63;
        *second = (m_word >> 6) & 63;
        *type = static_cast<KSV3_droot_type>(m_word >> 12);
    }
    void positive_distance() noexcept { set_root(1, 1, KSV3_DROOT_DISTANCE); }
    void negative_distance() noexcept { set_root(2, 2, KSV3_DROOT_DISTANCE); }
    void symmetry_default() noexcept { set_root(1, 1, KSV3_DROOT_SYMMETRY); }
    // A symmetry root with first value s and second value 1.
    void set_symmetry_signs(std::int32_t s) noexcept { set_root(s, 1, KSV3_DROOT_SYMMETRY); }
    // +1 when the low six bits hold 1, 3, 5 or 7.
    int symmetry1_sign() const noexcept
    {
        const std::int32_t code = m_word & 63;
        return code == 1 || code == 3 || code == 5 || code == 7 ? 1 : -1;
    }
    // +1 when the low six bits hold 1, 2, 5 or 6.
    int symmetry2_sign() const noexcept
    {
        const std::int32_t code = m_word & 63;
        return code == 1 || code == 2 || code == 5 || code == 6 ? 1 : -1;
    }
    int distance1_sign() const noexcept { return (m_word & 63) == 2 ? -1 : 1; }
    int distance2_sign() const noexcept { return ((m_word >> 6) & 63) == 2 ? -1 : 1; }
    std::int32_t word() const noexcept { return m_word; }

private:
    std::int32_t m_word = 0;
};
