#include "solid/foundation/lehmer_random.h"

namespace {

constexpr std::int32_t modulus = 2147483647; // 2^31 - 1, prime
constexpr std::int32_t multiplier = 41358;
// Schrage's decomposition modulus = multiplier * quotient + remainder keeps
// every intermediate product inside 32 bits.
constexpr std::int32_t quotient = 51924;
constexpr std::int32_t remainder = 10855;
static_assert(multiplier * quotient + remainder == modulus);

// The number of draws that move a reseeded state away from the small seed.
constexpr int warm_up_draws = 16;

std::int32_t advance(std::int32_t x)
{
    std::int32_t next = multiplier * (x % quotient) - remainder * (x / quotient);
    if (next < 0)
        next += modulus;
    return next;
}

} // namespace

std::int32_t KSV3_lehmer_next(std::int32_t* state)
{
    std::int32_t x = *state;
    if (x <= 0 || x > modulus - 1) {
        x = 1;
        for (int i = 0; i < warm_up_draws; ++i)
            x = advance(x);
    }
    x = advance(x);
    *state = x;
    return x;
}

int KSV3_random_index(std::int32_t* state, int n)
{
    return static_cast<int>(KSV3_lehmer_next(state) / 2147483647.0 * n);
}
