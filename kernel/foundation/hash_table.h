#pragma once
// QV_hash_table: the chained hash table behind every kernel table. Buckets are
// an array of chain heads whose length is always a prime of at least 7 (primes
// spread aligned addresses); entries go to the front of their chain; the table
// grows when the entries reach the bucket count and shrinks when they fall
// below a quarter of it. The table owns its entries and bucket array, never
// the objects that keys and values point to. It takes no lock.
//
// Bucket gives a key's 64-bit hash; the bucket is that modulo the count.

#include "kernel/foundation/core_blocks.h"

#include <cstdint>

// The least prime at least n, and 7 for n <= 7.
std::int32_t TPX_next_prime(std::int32_t n);

template <class K, class V, class Bucket> class QV_hash_table_iter;

template <class K, class V, class Bucket> class QV_hash_table {
public:
    struct entry {
        K key;
        V value;
        entry* next; // the next entry of the same chain
    };

    QV_hash_table() { resize(0); }
    ~QV_hash_table()
    {
        free_entries();
        TPX_free_counted(m_buckets);
    }
    QV_hash_table(const QV_hash_table&) = delete;
    QV_hash_table& operator=(const QV_hash_table&) = delete;

    // Adds an entry in front of any with an equal key. False, with the table
    // unchanged, when the memory functions gave no entry.
    bool insert(const K& key, const V& value)
    {
        grow_table();
        entry* added = TPX_new<entry>(entry{key, value, nullptr});
        if (!added)
            return false;
        entry*& head = m_buckets[bucket_of(key)];
        added->next = head;
        head = added;
        ++m_count;
        return true;
    }

    // The value of the newest entry with an equal key, in out when given.
    bool look(const K& key, V* out) const
    {
        const entry* found = find(key);
        if (!found)
            return false;
        if (out)
            *out = found->value;
        return true;
    }

    // Overwrites the newest entry's value; adds nothing when there is none.
    bool replace(const K& key, const V& value)
    {
        entry* found = find(key);
        if (!found)
            return false;
        found->value = value;
        return true;
    }

    bool remove(const K& key, V* out)
    {
        for (entry** link = &m_buckets[bucket_of(key)]; *link; link = &(*link)->next) {
            entry* found = *link;
            if (!(found->key == key))
                continue;
            *link = found->next;
            if (out)
                *out = found->value;
            TPX_delete(found);
            --m_count;
            shrink_table();
            return true;
        }
        return false;
    }

    // Frees every entry and starts again with 7 empty buckets.
    void clear()
    {
        free_entries();
        m_count = 0;
        TPX_free_counted(m_buckets);
        m_buckets = nullptr;
        m_bucket_count = 0;
        resize(0);
    }

    std::int32_t size() const { return m_count; }
    std::int32_t bucket_count() const { return m_bucket_count; }

private:
    friend class QV_hash_table_iter<K, V, Bucket>;

    std::int32_t bucket_of(const K& key) const
    {
        return static_cast<std::int32_t>(Bucket::hash(key) % static_cast<std::uint64_t>(m_bucket_count));
    }

    entry* find(const K& key) const
    {
        for (entry* e = m_buckets[bucket_of(key)]; e; e = e->next)
            if (e->key == key)
                return e;
        return nullptr;
    }

    // Relinks the entries into next_prime(n) buckets; keeps the old buckets
    // when no array could be had.
    void resize(std::int32_t n)
    {
        const std::int32_t primes = TPX_next_prime(n);
        if (primes == m_bucket_count)
            return;
        auto** buckets = static_cast<entry**>(TPX_allocate_counted(static_cast<std::uint64_t>(primes), sizeof(entry*)));
        if (!buckets)
            return;
        const std::int32_t old_count = m_bucket_count;
        m_bucket_count = primes;
        for (std::int32_t b = 0; b < old_count; ++b) {
            for (entry* e = m_buckets[b]; e;) {
                entry* next = e->next;
                entry*& head = buckets[bucket_of(e->key)];
                e->next = head;
                head = e;
                e = next;
            }
        }
        TPX_free_counted(m_buckets);
        m_buckets = buckets;
    }

    void grow_table()
    {
        if (m_count >= m_bucket_count)
            resize(2 * m_count);
    }

    void shrink_table()
    {
        if (4 * m_count < m_bucket_count)
            resize(2 * m_count);
    }

    void free_entries()
    {
        for (std::int32_t b = 0; b < m_bucket_count; ++b) {
            for (entry* e = m_buckets[b]; e;) {
                entry* next = e->next;
                TPX_delete(e);
                e = next;
            }
            m_buckets[b] = nullptr;
        }
    }

    entry** m_buckets = nullptr; // chain heads; the array's count word is the bucket count
    std::int32_t m_bucket_count = 0;
    std::int32_t m_count = 0; // entries
};

// Walks a table bucket by bucket, each chain front to back.
template <class K, class V, class Bucket> class QV_hash_table_iter {
public:
    using table = QV_hash_table<K, V, Bucket>;

    explicit QV_hash_table_iter(const table& walked) : m_table(&walked) { first(); }
    QV_hash_table_iter(const QV_hash_table_iter&) = default;
    QV_hash_table_iter& operator=(const QV_hash_table_iter&) = default;

    void first()
    {
        m_bucket = 0;
        m_current = nullptr;
        settle();
    }

    QV_hash_table_iter& operator++()
    {
        if (!m_current)
            return *this;
        m_current = m_current->next;
        if (!m_current) {
            ++m_bucket;
            settle();
        }
        return *this;
    }

    const K& get_key() const { return m_current->key; }
    const V& get_data() const { return m_current->value; }
    operator void*() const { return m_current; }

private:
    // From m_bucket on, the first entry of the first non-empty bucket.
    void settle()
    {
        for (; m_bucket < m_table->m_bucket_count; ++m_bucket)
            if ((m_current = m_table->m_buckets[m_bucket]))
                return;
    }

    const table* m_table;                       // the table walked
    typename table::entry* m_current = nullptr; // null at the end
    std::int32_t m_bucket = 0;                  // the bucket of m_current
};
