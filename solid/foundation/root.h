#pragma once
// Packed root selectors: KSV3_root chooses among the solutions of a
// placement, one bit per binary choice, bit 0 first. A choice is dummy when
// it does not exist for the geometry, fixed when its value may not change,
// and free otherwise; a negative number is an error code. KSV3_ddroot holds
// one root value.

#include <cstdint>

class KSV3_root {
public:
    KSV3_root() noexcept = default;
    KSV3_root(const KSV3_root&) noexcept = default;
    KSV3_root& operator=(const KSV3_root&) noexcept = default;

    // The selected root; negative numbers are error codes.
    std::int32_t number() const noexcept { return m_number; }
    std::int32_t ndummybits() const noexcept { return m_ndummybits; }
    std::int32_t nfixedbits() const noexcept { return m_nfixedbits; }
    std::int32_t nbits() const noexcept { return m_nbits; }
    std::int32_t special_root() const noexcept { return m_special_root; }
    std::int32_t special_root_reqd() const noexcept { return m_special_root_reqd; }
    std::int32_t n_bits_first_root() const noexcept { return m_n_bits_first_root; }
    std::int32_t n_bits_second_root() const noexcept { return m_nbits - m_n_bits_first_root; }
    // The number when it is an error code, else 0.
    std::int32_t error() const noexcept { return m_number < 0 ? m_number : 0; }
    void set_number(std::int32_t number) noexcept { m_number = number; }
    void set_root(std::int32_t number) noexcept { m_number = number; }
    void set_nbits(std::int32_t nbits) noexcept { m_nbits = nbits; }

    // Joins two roots, first's choices above second's.
    KSV3_root(const KSV3_root& first, const KSV3_root& second) noexcept;
    // Choice bits that are neither dummy nor fixed.
    std::int32_t n_data_bits() const noexcept;
    // The free choice bits packed densely, lowest first.
    std::int32_t compress() const noexcept;
    // The number whose free bits come from packed, keeping the fixed bits.
    std::int32_t decompress(std::int32_t packed) const noexcept;
    // The 1-based number of the current combination of free choices.
    std::int32_t user_root() const noexcept { return compress() + 1; }
    // Steps to the next combination of free choices; answers its user root.
    std::int32_t increment_root() noexcept;
    // Whether a bit count of n fits this root.
    bool check(std::int32_t n) const noexcept;
    void set_data(std::int32_t number, std::int32_t nbits, std::int32_t fixed_mask, std::int32_t dummy_mask,
                  std::int32_t special_bits, std::int32_t special_mask, std::int32_t n_bits_first_root) noexcept;
    // Marks a 1-based choice as special, with value 1 or 0 (any other value only marks it).
    void set_special_root(std::int32_t choice, std::int32_t value) noexcept;
    // Splits a joined root back into its first and second roots.
    void split_roots(KSV3_root* first, KSV3_root* second) const noexcept;

protected:
    KSV3_root(std::int32_t number, std::int32_t nbits) noexcept : m_number(number), m_nbits(nbits) {}
    KSV3_root(std::int32_t number, std::int32_t ndummybits, std::int32_t nfixedbits, std::int32_t nbits) noexcept
        : m_number(number), m_ndummybits(ndummybits), m_nfixedbits(nfixedbits), m_nbits(nbits)
    {
    }

private:
    friend void KSV3_combine_roots(KSV3_root* joined, const KSV3_root& first, const KSV3_root& second) noexcept;
    friend void KSV3_split_root(KSV3_root* high, const KSV3_root& joined, KSV3_root* low) noexcept;

    std::int32_t m_number = 0;
    std::int32_t m_ndummybits = 0;
    std::int32_t m_nfixedbits = 0;
    std::int32_t m_nbits = 0;
    std::int32_t m_special_root = 0;
    std::int32_t m_special_root_reqd = 0;
    std::int32_t m_n_bits_first_root = 0;
};

// Joins like the two-root constructor but records no first-root bits.
void KSV3_combine_roots(KSV3_root* joined, const KSV3_root& first, const KSV3_root& second) noexcept;
// Splits joined at the bit count already set in low.
void KSV3_split_root(KSV3_root* high, const KSV3_root& joined, KSV3_root* low) noexcept;

class KSV3_ddroot {
public:
    std::int32_t ddroot() const noexcept { return m_root; }
    void set_ddroot(std::int32_t root) noexcept { m_root = root; }

private:
    std::int32_t m_root = 0;
};
