#pragma once
// KSV3_g_component: the set of geometry components (direction, centre,
// plane, internal freedoms, identity) that a dimension, a bond or a type
// class refers to; one bit per component.

#include <cstdint>

// One component bit, or a set of them.
enum KSV3_g_comp : std::uint32_t {};

class KSV3_g_component {
public:
    // The empty set.
    KSV3_g_component() noexcept = default;
    // The bits as given.
    explicit KSV3_g_component(std::uint32_t bits) noexcept : m_bits(bits) {}
    explicit KSV3_g_component(KSV3_g_comp bits) noexcept : m_bits(bits) {}

    std::uint32_t bits() const noexcept { return m_bits; }
    operator KSV3_g_comp() const noexcept { return static_cast<KSV3_g_comp>(m_bits); }
    // Every bit of the argument is in the set.
    bool has(const KSV3_g_component& other) const noexcept { return (m_bits & other.m_bits) == other.m_bits; }
    bool has(KSV3_g_comp bits) const noexcept { return has(KSV3_g_component(bits)); }

    KSV3_g_component& operator+=(const KSV3_g_component& b) noexcept
    {
        m_bits |= b.m_bits;
        return *this;
    }
    KSV3_g_component& operator-=(const KSV3_g_component& b) noexcept
    {
        m_bits &= ~b.m_bits;
        return *this;
    }
    KSV3_g_component& add(KSV3_g_component b) noexcept { return *this += b; }
    KSV3_g_component& keep(KSV3_g_component b) noexcept
    {
        m_bits &= b.m_bits;
        return *this;
    }
    KSV3_g_component& remove(KSV3_g_component b) noexcept { return *this -= b; }
    KSV3_g_component operator+(const KSV3_g_component& b) const noexcept { return KSV3_g_component(*this) += b; }
    KSV3_g_component operator-(const KSV3_g_component& b) const noexcept { return KSV3_g_component(*this) -= b; }
    KSV3_g_component common_components(KSV3_g_component b) const noexcept { return KSV3_g_component(*this).keep(b); }
    bool any_common_components(KSV3_g_component b) const noexcept { return common_components(b).m_bits != 0; }
    // Every bit of this set is in b.
    bool sub_component(KSV3_g_component b) const noexcept { return common_components(b).m_bits == m_bits; }

private:
    std::uint32_t m_bits = 0;
};
