#pragma once
// KSV3_hash_table: a chained hash table keyed by a pointer or an integer.
// The bucket of a key is its value (a pointer's address) modulo the bucket
// count; bucket counts are primes just below powers of two. The table keeps
// between a quarter of and as many entries as buckets, so chains stay short;
// a resize relinks the entries and never reallocates them. A key may be held
// more than once: operations act on the first matching entry of its chain,
// which is the one inserted last.

#include <cstdint>
#include <type_traits>

namespace KSV3_hash_table_detail {

// Bucket counts, in the order a growing table takes them.
inline constexpr std::uint64_t primes[] = {
    23,      53,       113,      251,      509,       1019,      2039,      4079,       8179,
    16369,   32749,    65521,    131063,   262133,    524269,    1048571,   2097143,    4194287,
    8388587, 16777183, 33554393, 67108837, 134217689, 268435399, 536870879, 1073741789, 2147483647,
};
inline constexpr std::uint64_t smallest = 23;

// The bucket count for n entries.
inline std::uint64_t bucket_count_for(std::uint64_t n)
{
    if (n <= smallest)
        return smallest;
    for (std::uint64_t p : primes)
        if (p >= n)
            return p;
    return primes[sizeof(primes) / sizeof(primes[0]) - 1];
}

template <class Key> std::uint64_t key_value(Key key)
{
    if constexpr (std::is_pointer_v<Key>)
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    else
        return static_cast<std::uint64_t>(key);
}

} // namespace KSV3_hash_table_detail

template <class Key, class Value> class KSV3_hash_table {
public:
    // 23 empty buckets.
    KSV3_hash_table() : m_size(KSV3_hash_table_detail::smallest), m_buckets(new entry*[m_size]()) {}
    ~KSV3_hash_table()
    {
        free_entries();
        delete[] m_buckets;
    }
    KSV3_hash_table(const KSV3_hash_table&) = delete;
    KSV3_hash_table& operator=(const KSV3_hash_table&) = delete;

    // Adds an entry at the front of the key's chain, growing first; no check for the key.
    void insert(Key key, Value value)
    {
        grow_table();
        entry*& head = m_buckets[bucket(key)];
        head = new entry{key, value, head};
        ++m_count;
    }
    // Finds the first entry with the key and writes its value when asked.
    bool look(Key key, Value* value) const
    {
        for (entry* e = m_buckets[bucket(key)]; e != nullptr; e = e->next) {
            if (e->key == key) {
                if (value != nullptr)
                    *value = e->value;
                return true;
            }
        }
        return false;
    }
    // True when an entry with the key has a value the predicate accepts; the
    // whole chain is searched, so keys held more than once are all seen.
    template <class Predicate> bool any_of(Key key, Predicate accept) const
    {
        for (entry* e = m_buckets[bucket(key)]; e != nullptr; e = e->next)
            if (e->key == key && accept(e->value))
                return true;
        return false;
    }
    // Gives the first entry with the key a new value.
    bool replace(Key key, Value value)
    {
        for (entry* e = m_buckets[bucket(key)]; e != nullptr; e = e->next) {
            if (e->key == key) {
                e->value = value;
                return true;
            }
        }
        return false;
    }
    // Removes the first entry with the key, writing its value when asked.
    bool remove(Key key, Value* value)
    {
        for (entry** link = &m_buckets[bucket(key)]; *link != nullptr; link = &(*link)->next) {
            if ((*link)->key == key) {
                if (value != nullptr)
                    *value = (*link)->value;
                unlink(link);
                return true;
            }
        }
        return false;
    }
    // Removes the first entry whose key is second and whose value is first.
    bool remove(Value first, Key second)
    {
        for (entry** link = &m_buckets[bucket(second)]; *link != nullptr; link = &(*link)->next) {
            if ((*link)->key == second && (*link)->value == first) {
                unlink(link);
                return true;
            }
        }
        return false;
    }
    // Frees every entry and returns to 23 empty buckets.
    void clear()
    {
        free_entries();
        delete[] m_buckets;
        m_size = KSV3_hash_table_detail::smallest;
        m_buckets = new entry*[m_size]();
        m_count = 0;
    }

    std::uint64_t size() const noexcept { return m_size; }
    std::int64_t count() const noexcept { return m_count; }

private:
    struct entry {
        Key key;
        Value value;
        entry* next; // next entry of the chain
    };

    std::uint64_t bucket(Key key) const { return KSV3_hash_table_detail::key_value(key) % m_size; }

    void unlink(entry** link)
    {
        entry* gone = *link;
        *link = gone->next;
        delete gone;
        --m_count;
        shrink_table();
    }
    void grow_table()
    {
        if (static_cast<std::uint64_t>(m_count) >= m_size)
            resize(2 * static_cast<std::uint64_t>(m_count));
    }
    void shrink_table()
    {
        if (4 * static_cast<std::uint64_t>(m_count) < m_size)
            resize(2 * static_cast<std::uint64_t>(m_count));
    }
    void resize(std::uint64_t n)
    {
        const std::uint64_t size = KSV3_hash_table_detail::bucket_count_for(n);
        if (size == m_size)
            return;
        entry** buckets = new entry*[size]();
        for (std::uint64_t b = 0; b < m_size; ++b) {
            for (entry* e = m_buckets[b]; e != nullptr;) {
                entry* next = e->next;
                entry*& head = buckets[KSV3_hash_table_detail::key_value(e->key) % size];
                e->next = head;
                head = e;
                e = next;
            }
        }
        delete[] m_buckets;
        m_buckets = buckets;
        m_size = size;
    }
    void free_entries()
    {
        for (std::uint64_t b = 0; b < m_size; ++b) {
            for (entry* e = m_buckets[b]; e != nullptr;) {
                entry* next = e->next;
                delete e;
                e = next;
            }
            m_buckets[b] = nullptr;
        }
    }

    std::uint64_t m_size;     // number of buckets
    std::int64_t m_count = 0; // number of entries
    entry** m_buckets;        // chain heads
};
