#pragma once
// The kernel's locks: a recursive mutex that first tries without blocking and
// only then blocks, its static form for process-wide guards, and the guards
// over them, among which the locking policies of TPX_table.

#include "platform/critical_section.h"

// A recursive lock whose platform lock lives in TPX_core_memory's heap. When
// the host's memory functions gave no block it has no platform lock, and lock
// and unlock do nothing: such a mutex must not guard shared state.
class TPX_mutex {
public:
    TPX_mutex();
    ~TPX_mutex();
    TPX_mutex(const TPX_mutex&) = delete;
    TPX_mutex& operator=(const TPX_mutex&) = delete;

    // Recursive for the owning thread.
    void lock();
    void unlock();

private:
    Tarvo::platform::critical_section* m_section; // null when it could not be allocated
};

// The same lock with static storage: constant-initialised, so usable before
// any constructor of the library has run, and never destroyed. Its platform
// lock is built in place on first use.
class TPX_static_mutex {
public:
    constexpr TPX_static_mutex() noexcept = default;
    TPX_static_mutex(const TPX_static_mutex&) = delete;
    TPX_static_mutex& operator=(const TPX_static_mutex&) = delete;

    void lock();
    void unlock();

private:
    Tarvo::platform::critical_section& section();

    Tarvo::platform::once_flag m_once;              // builds the platform lock once
    Tarvo::platform::critical_section* m_section{}; // the lock built in m_storage
    alignas(Tarvo::platform::critical_section) unsigned char m_storage[sizeof(Tarvo::platform::critical_section)]{};
};

// Holds one level of a TPX_mutex or TPX_static_mutex for its lifetime.
template <class M> class TPX_mutex_lock_guard {
public:
    explicit TPX_mutex_lock_guard(M* mutex) : m_mutex(mutex) { m_mutex->lock(); }
    virtual ~TPX_mutex_lock_guard() { m_mutex->unlock(); }
    TPX_mutex_lock_guard(const TPX_mutex_lock_guard&) = delete;
    TPX_mutex_lock_guard& operator=(const TPX_mutex_lock_guard&) = delete;

private:
    M* m_mutex; // the guarded lock
};

// The locking policy of a TPX_table whose operations each hold its mutex.
class TPX_lock_guard : public TPX_mutex_lock_guard<TPX_mutex> {
public:
    // The mutex must not be null.
    explicit TPX_lock_guard(TPX_mutex* mutex) : TPX_mutex_lock_guard<TPX_mutex>(mutex) {}

    // A new mutex in TPX_core_memory's heap; null when no block was given.
    static TPX_mutex* create_mutex();
    // Destroys and frees a mutex from create_mutex; null is ignored.
    static void destroy_mutex(TPX_mutex* mutex);
};

// The locking policy of a TPX_table used by one thread at a time.
class TPX_no_locking {
public:
    explicit TPX_no_locking(TPX_mutex*) {}
    static TPX_mutex* create_mutex() { return nullptr; }
    static void destroy_mutex(TPX_mutex*) {}
};

// A host announces its threads; the kernel needs nothing of them.
extern "C" void TPX_register_thread();
extern "C" void TPX_unregister_thread();
