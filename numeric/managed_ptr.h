#pragma once
// A reference-counted shared pointer whose count lives on its own on the heap
// and is changed atomically, so shares of one object may be copied and released
// on different threads. One managed_ptr object itself is plain data: it must
// not be written on one thread while another reads or writes it.

#include "numeric/atomic_count.h"

#include <atomic>
#include <cstddef>

namespace Tarvo::ksv3::utility::v1 {

template <class T> class managed_ptr {
public:
    // A null share with a count of its own.
    managed_ptr() : m_object(nullptr), m_count(new_atomic_size_t_ptr(0)) { increment_reference_counter(); }

    // The first share of a newly created object; the pointer takes ownership.
    explicit managed_ptr(T* object) : m_object(object), m_count(new_atomic_size_t_ptr(0))
    {
        increment_reference_counter();
    }

    // Another share of the source's object and count.
    managed_ptr(const managed_ptr& other) : m_object(other.m_object), m_count(other.m_count)
    {
        increment_reference_counter();
    }

    ~managed_ptr() { release(); }

    // The source's share is taken before the old one is released, so assigning
    // a share of the same object never destroys it.
    managed_ptr& operator=(const managed_ptr& other)
    {
        if (this == &other)
            return *this;
        other.increment_reference_counter();
        T* const old_object = m_object;
        std::atomic<std::size_t>* const old_count = m_count;
        m_object = other.m_object;
        m_count = other.m_count;
        release(old_object, old_count);
        return *this;
    }

    // Exchanges object and count with other; no count changes.
    void swap(managed_ptr& other)
    {
        T* const object = m_object;
        std::atomic<std::size_t>* const count = m_count;
        m_object = other.m_object;
        m_count = other.m_count;
        other.m_object = object;
        other.m_count = count;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    // Raises the shared count by one; unless something balances it, the
    // object is never freed.
    void increment_reference_counter() const { m_count->fetch_add(1); }

private:
    void release() { release(m_object, m_count); }

    // Drops one share; the last sharer frees the count and then the object.
    static void release(T* object, std::atomic<std::size_t>* count)
    {
        if (count->fetch_sub(1) != 1)
            return;
        delete_atomic_size_t_ptr(count);
        delete object;
    }

    T* m_object;                       // shared object, may be null
    std::atomic<std::size_t>* m_count; // number of managed_ptr values sharing it
};

} // namespace Tarvo::ksv3::utility::v1
