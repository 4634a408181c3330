#pragma once
// TPX_table: the kernel's hash table template over a key type, a value type
// and a locking policy. Every key is hashed with lookup2 over its bytes. Under
// TPX_lock_guard the table keeps its own recursive mutex and holds it while
// each operation works, rehashing included, so that tasks on several threads
// can fill one result table; a caller that holds the mutex already may chain
// operations. Under TPX_no_locking it takes no lock.

#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/hash_table.h"
#include "kernel/foundation/mutex.h"

#include <cstdint>

template <class K, class V, class L> class TPX_table {
public:
    TPX_table() : m_mutex(L::create_mutex()) {}
    ~TPX_table() { L::destroy_mutex(m_mutex); }
    TPX_table(const TPX_table&) = delete;
    TPX_table& operator=(const TPX_table&) = delete;

    bool insert(const K& key, const V& value)
    {
        L guard(m_mutex);
        return m_table.insert(key, value);
    }
    bool look(const K& key, V* out) const
    {
        L guard(m_mutex);
        return m_table.look(key, out);
    }
    bool replace(const K& key, const V& value)
    {
        L guard(m_mutex);
        return m_table.replace(key, value);
    }
    bool remove(const K& key, V* out)
    {
        L guard(m_mutex);
        return m_table.remove(key, out);
    }
    void clear()
    {
        L guard(m_mutex);
        m_table.clear();
    }
    std::int32_t size() const
    {
        L guard(m_mutex);
        return m_table.size();
    }
    std::int32_t bucket_count() const
    {
        L guard(m_mutex);
        return m_table.bucket_count();
    }
    // The table's own mutex, for making several operations one step; null
    // under TPX_no_locking.
    TPX_mutex* mutex() const { return m_mutex; }

private:
    QV_hash_table<K, V, TPX_lookup2_bucket> m_table;
    TPX_mutex* m_mutex; // the table's lock, null under TPX_no_locking
};
