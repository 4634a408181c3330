#pragma once
// The ranks by which the bond-order test compares two bonds of a geometry.

#include <cstdint>

// The rank of a bond of effective dimension type; 1 for the unranked types.
std::int32_t KSV3_bond_kind_rank(std::int32_t effective_type) noexcept;
// The order of an alias in the bond-order test: alias 6 first, then alias 5,
// the others by their own number.
std::int32_t KSV3_bond_alias_order(std::int32_t alias) noexcept;
