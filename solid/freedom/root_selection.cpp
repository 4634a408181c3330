// Packing, stepping, joining and splitting of root selectors.

#include "solid/foundation/root.h"

#include <bit>
#include <cstdint>

namespace {

// Bit counts never reach the sign bit.
constexpr std::int32_t largest_bit_count = 31;

std::int32_t low_bits(std::int32_t value, std::int32_t count)
{
    return count <= 0 ? 0 : static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & ((1u << count) - 1u));
}

std::int32_t shifted_up(std::int32_t value, std::int32_t count)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << count);
}

std::int32_t ones(std::int32_t mask)
{
    return std::popcount(static_cast<std::uint32_t>(mask));
}

} // namespace

KSV3_root::KSV3_root(const KSV3_root& first, const KSV3_root& second) noexcept
{
    KSV3_combine_roots(this, first, second);
    m_n_bits_first_root = first.m_nbits;
}

std::int32_t KSV3_root::n_data_bits() const noexcept
{
    return m_nbits - ones(m_ndummybits | m_nfixedbits);
}

std::int32_t KSV3_root::compress() const noexcept
{
    const std::int32_t taken = m_ndummybits | m_nfixedbits;
    std::int32_t packed = 0, next = 0;
    for (std::int32_t bit = 0; bit < m_nbits; ++bit) {
        if ((taken >> bit) & 1)
            continue;
        packed |= ((m_number >> bit) & 1) << next++;
    }
    return packed;
}

std::int32_t KSV3_root::decompress(std::int32_t packed) const noexcept
{
    std::int32_t number = 0, next = 0;
    for (std::int32_t bit = 0; bit < m_nbits; ++bit) {
        if ((m_ndummybits >> bit) & 1)
            continue;
        if ((m_nfixedbits >> bit) & 1)
            number |= m_number & (1 << bit);
        else
            number |= ((packed >> next++) & 1) << bit;
    }
    return number;
}

std::int32_t KSV3_root::increment_root() noexcept
{
    const std::int32_t free_bits = m_nbits - ones(m_ndummybits | m_nfixedbits);
    const std::int32_t next = low_bits(compress() + 1, free_bits);
    if (m_nbits <= 0) {
        m_number = 0;
        return next + 1;
    }
    const std::int32_t old = m_number;
    m_number = decompress(next);
    // A special choice keeps its meaning relative to the choice it rides on.
    m_special_root ^= (old ^ m_number) & m_special_root_reqd;
    return next + 1;
}

bool KSV3_root::check(std::int32_t n) const noexcept
{
    if (n < 0 || n > largest_bit_count)
        return false;
    return m_number < 0 || n == m_nbits;
}

void KSV3_root::set_data(std::int32_t number, std::int32_t nbits, std::int32_t fixed_mask, std::int32_t dummy_mask,
                         std::int32_t special_bits, std::int32_t special_mask, std::int32_t n_bits_first_root) noexcept
{
    m_number = number;
    m_nbits = nbits;
    m_nfixedbits = fixed_mask;
    m_ndummybits = dummy_mask;
    m_special_root = special_bits;
    m_special_root_reqd = special_mask;
    m_n_bits_first_root = n_bits_first_root;
}

void KSV3_root::set_special_root(std::int32_t choice, std::int32_t value) noexcept
{
    const std::int32_t bit = 1 << (choice - 1);
    m_special_root_reqd |= bit;
    if (value == 1)
        m_special_root |= bit;
    else if (value == 0)
        m_special_root &= ~bit;
}

void KSV3_root::split_roots(KSV3_root* first, KSV3_root* second) const noexcept
{
    const std::int32_t s = m_nbits - m_n_bits_first_root;
    if (m_number >= 0) {
        first->set_data(m_number >> s, m_n_bits_first_root, m_nfixedbits >> s, m_ndummybits >> s, 0, 0, 0);
        second->set_data(low_bits(m_number, s), s, low_bits(m_nfixedbits, s), low_bits(m_ndummybits, s), 0, 0, 0);
    } else {
        first->set_data(m_number, 0, m_nfixedbits, m_ndummybits, 0, 0, 0);
        second->set_data(m_number, s, 0, 0, 0, 0, 0);
    }
}

void KSV3_combine_roots(KSV3_root* joined, const KSV3_root& first, const KSV3_root& second) noexcept
{
    const std::int32_t s = second.m_nbits;
    const std::int32_t number = first.m_number < 0 || second.m_number < 0
                                    ? (first.m_number < second.m_number ? first.m_number : second.m_number)
                                    : shifted_up(first.m_number, s) | second.m_number;
    joined->set_data(number, first.m_nbits + s, shifted_up(first.m_nfixedbits, s) | second.m_nfixedbits,
                     shifted_up(first.m_ndummybits, s) | second.m_ndummybits, 0, 0, 0);
}

void KSV3_split_root(KSV3_root* high, const KSV3_root& joined, KSV3_root* low) noexcept
{
    const std::int32_t e = low->m_nbits;
    if (joined.m_number >= 0) {
        low->m_number = low_bits(joined.m_number, e);
        low->m_nfixedbits = low_bits(joined.m_nfixedbits, e);
        low->m_ndummybits = low_bits(joined.m_ndummybits, e);
        high->set_data(joined.m_number >> e, joined.m_nbits - e, joined.m_nfixedbits >> e, joined.m_ndummybits >> e, 0,
                       0, 0);
    } else {
        low->m_number = joined.m_number;
        high->set_data(joined.m_number, 0, joined.m_nfixedbits, joined.m_ndummybits, 0, 0, 0);
    }
}
