#pragma once
// The locks of the numeric library: each owns one platform critical section on
// the heap, so the lock object itself stays one pointer wide.

namespace Tarvo::platform {
class critical_section;
}

namespace Tarvo::ksv3::common::v1 {

// A re-entrant lock: the owning thread may lock it again and must unlock it as
// often as it locked it. Never copied or moved; each object owns its section.
// Running out of memory for the section throws std::bad_alloc from the
// constructor, so a constructed lock always holds one.
class mutex {
public:
    mutex();
    ~mutex();
    mutex(const mutex&) = delete;
    mutex& operator=(const mutex&) = delete;

    // Blocks until the calling thread owns the lock; re-entry by the owner
    // only raises its recursion count.
    void lock();
    // Leaves the lock once.
    void unlock();

private:
    platform::critical_section* m_section;
};

// The same lock under the name used where re-entry is relied upon; both kinds
// are re-entrant.
class recursive_mutex : private mutex {
public:
    using mutex::lock;
    using mutex::unlock;
};

} // namespace Tarvo::ksv3::common::v1
