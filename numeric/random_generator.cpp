#include "numeric/random_generator.h"

namespace Tarvo::ksv3::common::v1 {

namespace {

constexpr std::uint64_t lcg_multiplier = 2862933555777941757ULL;
constexpr std::uint64_t lcg_increment = 7046029254386353087ULL;
constexpr std::uint64_t mwc_multiplier = 4294957665ULL;
// The xorshift start value; it also scrambles the seed into the first state.
constexpr std::uint64_t xorshift_start = 4101842887655102017ULL;
// 2^-64: maps a 64-bit output onto [0, 1].
constexpr double two_to_minus_64 = 5.421010862427522e-20;

} // namespace

random_generator::random_generator(std::uint32_t seed) : m_u(0), m_v(0), m_w(0)
{
    set_seed(seed);
}

void random_generator::set_seed(std::uint32_t seed)
{
    m_v = xorshift_start;
    m_w = 1;
    m_u = static_cast<std::uint64_t>(seed) ^ m_v;
    step();
    m_v = m_u;
    step();
    m_w = m_v;
    step();
}

std::uint64_t random_generator::step()
{
    m_u = m_u * lcg_multiplier + lcg_increment;
    m_v ^= m_v >> 17;
    m_v ^= m_v << 31;
    m_v ^= m_v >> 8;
    m_w = mwc_multiplier * (m_w & 0xFFFFFFFFULL) + (m_w >> 32);
    std::uint64_t x = m_u ^ (m_u << 21);
    x ^= x >> 35;
    x ^= x << 4;
    return (x + m_v) ^ m_w;
}

std::uint64_t random_generator::random_int64()
{
    return step();
}

std::uint32_t random_generator::random_int32()
{
    return static_cast<std::uint32_t>(step());
}

double random_generator::random_double()
{
    return static_cast<double>(step()) * two_to_minus_64;
}

} // namespace Tarvo::ksv3::common::v1
