#pragma once
// One step of the multiplicative congruential (Lehmer) generator with
// multiplier 41358 and modulus 2^31 - 1, the reproducible source of the
// numeric library's randomised sorting.

namespace Tarvo::ksv3::utility::v1 {

// The modulus 2^31 - 1; a state lies in [1, modulus - 1].
constexpr int lehmer_modulus = 2147483647;

// 41358 x mod (2^31 - 1) for a state x in [1, 2^31 - 2], by Schrage's method
// (quotient 51924, remainder 10855) so that nothing overflows 32 bits.
constexpr int lehmer_step(int x)
{
    const int next = 41358 * (x % 51924) - 10855 * (x / 51924);
    return next < 0 ? next + lehmer_modulus : next;
}

} // namespace Tarvo::ksv3::utility::v1
