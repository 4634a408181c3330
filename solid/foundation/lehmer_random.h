#pragma once
// The Lehmer (multiplicative congruential) generator x' = 41358 x mod (2^31 - 1)
// that makes the solver's shuffles and sorts reproducible. The caller owns
// the state; valid states are 1 to 2^31 - 2, and any other value reseeds.

#include <cstdint>

// Advances the state and answers the new value.
std::int32_t KSV3_lehmer_next(std::int32_t* state);

// A random position in [0, n) drawn from the state.
int KSV3_random_index(std::int32_t* state, int n);
