#include "kernel/foundation/mutex.h"

#include "kernel/foundation/core_blocks.h"

#include <new>

namespace {

// A thread that finds the lock taken spins through this many non-blocking
// attempts before it sleeps: the sections guarded are a few instructions long.
constexpr int attempts_before_blocking = 999;

// Attempt-then-block. The platform lock refuses a depth past its maximum:
// a refused attempt counts as failed and a refused wait raises the standard
// system error.
void take(Tarvo::platform::critical_section& section)
{
    for (int attempt = 0; attempt < attempts_before_blocking; ++attempt)
        if (section.try_enter())
            return;
    section.enter();
}

} // namespace

TPX_mutex::TPX_mutex() : m_section(TPX_new<Tarvo::platform::critical_section>()) {}

TPX_mutex::~TPX_mutex()
{
    TPX_delete(m_section);
}

void TPX_mutex::lock()
{
    if (m_section)
        take(*m_section);
}

void TPX_mutex::unlock()
{
    if (m_section)
        m_section->leave();
}

Tarvo::platform::critical_section& TPX_static_mutex::section()
{
    Tarvo::platform::run_once(m_once, [this] { m_section = ::new (m_storage) Tarvo::platform::critical_section(); });
    return *m_section;
}

void TPX_static_mutex::lock()
{
    take(section());
}

void TPX_static_mutex::unlock()
{
    section().leave();
}

TPX_mutex* TPX_lock_guard::create_mutex()
{
    return TPX_new<TPX_mutex>();
}

void TPX_lock_guard::destroy_mutex(TPX_mutex* mutex)
{
    TPX_delete(mutex);
}

void TPX_register_thread() {}

void TPX_unregister_thread() {}
