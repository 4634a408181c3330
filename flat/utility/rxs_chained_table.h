#pragma once
// A chained hash table from keys to values with prime bucket counts, its
// entries and its iterator. The table grows to the next prime above twice
// its bucket count when the entries reach the bucket count, so chains stay
// short; keys and values are neither copied nor freed. Two tables are made
// from it: RXS_VoidStarTable (untyped keys and values, hashed by address)
// and RXS_option_table (integer option keys).

#include <cstdint>

class RXS_option_base;

// The key's low 32 bits.
std::uint32_t RXS_HashOfAddress(const void* key);
std::uint32_t RXS_HashOfInt(int key);
std::uint32_t RXS_HashOfULong(std::uint32_t key);
// The smallest prime above n; 3 for any n up to 2.
unsigned RXS_FindPrime(int n);

template <class Key, class Value> class RXS_chained_table;
template <class Key, class Value> class RXS_chained_table_iter;

template <class Key, class Value> class RXS_chained_table_entry {
public:
    const Key& key_const() const { return m_key; }
    Value& value() { return m_value; }
    const Value& value_const() const { return m_value; }

private:
    friend class RXS_chained_table<Key, Value>;
    friend class RXS_chained_table_iter<Key, Value>;
    RXS_chained_table_entry(const Key& key, const Value& value) : m_key(key), m_value(value) {}

    Key m_key;
    Value m_value;
    RXS_chained_table_entry* m_prev = nullptr;
    RXS_chained_table_entry* m_next = nullptr;
};

// Walks the buckets in ascending order, each chain from head to tail. Any
// insertion or removal invalidates it.
template <class Key, class Value> class RXS_chained_table_iter {
public:
    using table = RXS_chained_table<Key, Value>;
    using entry = RXS_chained_table_entry<Key, Value>;

    explicit RXS_chained_table_iter(const table* t);

    bool more() const { return m_more; }
    void next();
    void reset();
    const Key& key_const() const { return m_current->key_const(); }
    const Value& value_const() const { return m_current->value_const(); }
    Value& value() const { return m_current->value(); }
    // Entries visited since the start.
    int count() const { return m_count; }

private:
    friend class RXS_chained_table<Key, Value>;

    // Stands on the head of the first non-empty bucket from index on.
    void seek_from(std::uint32_t index);

    const table* m_table;
    entry* m_current = nullptr;
    bool m_more = false;
    std::uint32_t m_bucket = 0;
    int m_count = 0;
};

template <class Key, class Value> class RXS_chained_table {
public:
    using entry = RXS_chained_table_entry<Key, Value>;
    using iter = RXS_chained_table_iter<Key, Value>;

    RXS_chained_table() : RXS_chained_table(false, 1) {}
    RXS_chained_table(bool duplicates, unsigned size);
    // Frees the entries; keys and values are the caller's.
    ~RXS_chained_table();
    RXS_chained_table(const RXS_chained_table&) = delete;
    RXS_chained_table& operator=(const RXS_chained_table&) = delete;

    // False when duplicates are off and the key is present (the table may
    // have grown all the same).
    bool insert(const Key& key, const Value& value);
    entry* look(const Key& key) const;
    bool look(const Key& key, Value* out) const;
    // With duplicates: the next entry of after's chain with after's key.
    entry* look_again(const Key& key, const entry* after) const;
    bool remove_one(const Key& key, Value* out);
    int remove_all_of_key(const Key& key);
    bool remove_entry(entry* e);
    // Removes the head of the lowest-numbered non-empty bucket.
    bool pop(Value* out);
    // Frees every entry; the buckets stay.
    void clear();
    std::uint32_t size() const { return m_count; }
    std::uint32_t bucket_count() const { return m_bucket_count; }
    bool allows_duplicates() const { return m_duplicates; }
    iter iterator() const { return iter(this); }
    // Allocated; the caller deletes it.
    iter* newIterator() const { return new iter(this); }

private:
    friend class RXS_chained_table_iter<Key, Value>;

    std::uint32_t bucket_of(const Key& key) const;
    void resize();
    void link_at_tail(entry* e);
    void unlink(entry* e);

    std::uint32_t m_bucket_count;
    entry** m_buckets;
    std::uint32_t m_count = 0;
    bool m_duplicates;
};

using RXS_VoidStarTable = RXS_chained_table<void*, void*>;
using RXS_VoidStarTableEntry = RXS_chained_table_entry<void*, void*>;
using RXS_VoidStarTableIter = RXS_chained_table_iter<void*, void*>;

using RXS_option_table = RXS_chained_table<int, RXS_option_base*>;
using RXS_option_table_entry = RXS_chained_table_entry<int, RXS_option_base*>;
using RXS_option_table_iter = RXS_chained_table_iter<int, RXS_option_base*>;

extern template class RXS_chained_table<void*, void*>;
extern template class RXS_chained_table_iter<void*, void*>;
extern template class RXS_chained_table<int, RXS_option_base*>;
extern template class RXS_chained_table_iter<int, RXS_option_base*>;
