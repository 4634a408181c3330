#pragma once
// Packed root selectors: KSV3_root chooses among the solutions of a
// placement by bits; KSV3_ddroot holds one root value.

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

protected:
    KSV3_root(std::int32_t number, std::int32_t nbits) noexcept : m_number(number), m_nbits(nbits) {}
    KSV3_root(std::int32_t number, std::int32_t ndummybits, std::int32_t nfixedbits, std::int32_t nbits) noexcept
        : m_number(number), m_ndummybits(ndummybits), m_nfixedbits(nfixedbits), m_nbits(nbits)
    {
    }

private:
    std::int32_t m_number = 0;
    std::int32_t m_ndummybits = 0;
    std::int32_t m_nfixedbits = 0;
    std::int32_t m_nbits = 0;
    std::int32_t m_special_root = 0;
    std::int32_t m_special_root_reqd = 0;
    std::int32_t m_n_bits_first_root = 0;
};

class KSV3_ddroot {
public:
    std::int32_t ddroot() const noexcept { return m_root; }
    void set_ddroot(std::int32_t root) noexcept { m_root = root; }

private:
    std::int32_t m_root = 0;
};
