#include "solid/foundation/lehmer_random.h"

#include "numeric/lehmer_step.h"

namespace {

constexpr std::int32_t modulus = Tarvo::ksv3::utility::v1::lehmer_modulus;

// The number of draws that move a reseeded state away from the small seed.
constexpr int warm_up_draws = 16;

std::int32_t advance(std::int32_t x)
{
    return Tarvo::ksv3::utility::v1::lehmer_step(x);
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
