#pragma once
// The hashes of the kernel's table keys: an address or a tag is its own hash;
// multi-int keys, and every key of TPX_table, pay for lookup2.

#include "kernel/foundation/int_keys.h"
#include "kernel/foundation/lookup2.h"

#include <cstdint>

// A pointer key: the address as an unsigned 64-bit number.
struct TPX_pointer_bucket {
    static std::uint64_t hash(const void* key) { return reinterpret_cast<std::uintptr_t>(key); }
};

// An int key: sign-extended, so a negative key lands where 2^64 plus it does.
struct TPX_int_bucket {
    static std::uint64_t hash(std::int32_t key) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(key)); }
};

// Any key: lookup2 over its bytes with initial value 0.
struct TPX_lookup2_bucket {
    template <class K> static std::uint64_t hash(const K& key) { return TPX_lookup2(&key, sizeof(K), 0); }
};
