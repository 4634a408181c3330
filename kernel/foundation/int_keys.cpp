#include "kernel/foundation/int_keys.h"

TPX_four_int_key::TPX_four_int_key(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    const bool second_pair_greater = b < d || (b == d && a < c);
    if (second_pair_greater) {
        i[0] = c, i[1] = d, i[2] = a, i[3] = b;
    } else {
        i[0] = a, i[1] = b, i[2] = c, i[3] = d;
    }
}

TPX_two_int_key::TPX_two_int_key(std::int32_t a, std::int32_t b) : first(a < b ? a : b), second(a < b ? b : a) {}
