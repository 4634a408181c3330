#pragma once
// The published lookup2 hash (1996) in its byte form: key bytes, their number
// and an initial value give a 32-bit hash. Used for the kernel's multi-int keys.

#include <cstdint>

std::uint32_t TPX_lookup2(const void* key, std::uint32_t length, std::uint32_t initial);
