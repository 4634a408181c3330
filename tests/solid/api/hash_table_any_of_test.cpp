#include "solid/api/hash_table.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A key held several times: the search must reach past the first entry of
// the chain, and keys sharing a bucket (k and k + 23) must not answer for
// each other.
TEST(HashTableAnyOf, SearchesEveryEntryOfTheKey)
{
    KSV3_hash_table<std::uint64_t, int> t;
    t.insert(5, 10);
    t.insert(5, 20);
    t.insert(5 + 23, 30); // same bucket, other key
    struct row {
        std::uint64_t key;
        int wanted;
        bool found;
    };
    const row rows[] = {{5, 10, true}, {5, 20, true}, {5, 30, false}, {28, 30, true}, {28, 10, false}, {6, 10, false}};
    for (const row& r : rows)
        EXPECT_EQ(t.any_of(r.key, [&](int v) { return v == r.wanted; }), r.found) << r.key << " " << r.wanted;
}

} // namespace
