#pragma once
// Small keys of the kernel's hash tables: ordered pairs of (set, primitive)
// tags and ordered pairs of ints.

#include <cstdint>

// Two (int, int) pairs, the greater first: pairs are ordered by their second
// int, then by their first, so the key of a pair of primitives does not depend
// on the order in which they are named.
struct TPX_four_int_key {
    TPX_four_int_key() = default;
    TPX_four_int_key(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);

    bool operator==(const TPX_four_int_key&) const = default;

    std::int32_t i[4]{};
};

// Two ints, the smaller first; the default key (-1, -1) is not valid.
struct TPX_two_int_key {
    TPX_two_int_key() = default;
    TPX_two_int_key(std::int32_t a, std::int32_t b);

    bool operator==(const TPX_two_int_key&) const = default;
    // Both at least 0 and different.
    bool valid() const { return first >= 0 && second >= 0 && first != second; }

    std::int32_t first = -1;
    std::int32_t second = -1;
};
