#pragma once
// A seeded pseudo-random generator combining a 64-bit linear congruential
// generator, a 64-bit xorshift generator and a 32-bit multiply-with-carry
// generator (the combined generator "Ran" of Numerical Recipes, third edition).
// Reproducible for a given seed; one object belongs to one thread at a time.

#include <cstdint>

namespace Tarvo::ksv3::common::v1 {

class random_generator {
public:
    explicit random_generator(std::uint32_t seed);

    // Restarts the sequence from seed; every seed, 0 included, is valid.
    void set_seed(std::uint32_t seed);

    // The next 64-bit output.
    std::uint64_t random_int64();
    // The low 32 bits of the next 64-bit output.
    std::uint32_t random_int32();
    // The next output scaled into [0, 1] (1 only when rounding carries up).
    double random_double();

private:
    std::uint64_t step();

    std::uint64_t m_u; // linear congruential part
    std::uint64_t m_v; // xorshift part
    std::uint64_t m_w; // multiply-with-carry part
};

} // namespace Tarvo::ksv3::common::v1
