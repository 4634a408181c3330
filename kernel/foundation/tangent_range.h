#pragma once
// A set of tangent direction sectors: bit i present means sector i is.

#include <cstdint>

class QV_tangent_range {
public:
    QV_tangent_range() = default;

    void reset() { m_bits = 0, m_count = -1; }
    bool valid() const { return m_count >= 0; }
    bool intersect(const QV_tangent_range& o) const { return (m_bits & o.m_bits) != 0; }
    // As intersect, but a one-sector range never meets the full range.
    bool intersect_strict(const QV_tangent_range& o) const;
    // A count below 1 is recounted from the bits.
    void set(std::uint32_t bits, std::int32_t count);
    void set(const QV_tangent_range& o) { *this = o; }
    // Recounts: 0 for none, 32 for all, else the set bits.
    void count_bits();

    std::uint32_t bits() const { return m_bits; }
    std::int32_t count() const { return m_count; }

private:
    std::uint32_t m_bits = 0;
    std::int32_t m_count = -1; // -1 while unset
};
