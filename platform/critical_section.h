#pragma once
// Critical sections as the libraries use them: recursive, entered and left by
// the owning thread, with a non-blocking attempt. Built on the C++ library.

#include <mutex>

namespace Tarvo::platform {

// A recursive lock: the thread that holds it may enter it again; each enter
// needs a matching leave.
class critical_section {
public:
    critical_section() = default;
    critical_section(const critical_section&) = delete;
    critical_section& operator=(const critical_section&) = delete;

    void enter() { m_mutex.lock(); }
    bool try_enter() { return m_mutex.try_lock(); }
    void leave() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

// Holds a critical section for the life of a block.
class critical_section_guard {
public:
    explicit critical_section_guard(critical_section& section) : m_section(section) { m_section.enter(); }
    ~critical_section_guard() { m_section.leave(); }
    critical_section_guard(const critical_section_guard&) = delete;
    critical_section_guard& operator=(const critical_section_guard&) = delete;

private:
    critical_section& m_section;
};

// One-time initialisation of statics: the function runs once per flag even
// when several threads arrive together; the others wait until it has run.
using once_flag = std::once_flag;

template <class Function> void run_once(once_flag& flag, Function&& function)
{
    std::call_once(flag, static_cast<Function&&>(function));
}

} // namespace Tarvo::platform
