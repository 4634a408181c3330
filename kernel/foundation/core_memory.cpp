#include "kernel/foundation/core_memory.h"

#include "kernel/foundation/mutex.h"

#include <new>

namespace {

// The defaults are the global operators: allocation never answers null, it
// throws the standard bad-allocation exception when memory stays exhausted.
void* default_allocate(std::uint64_t size)
{
    return ::operator new(static_cast<std::size_t>(size));
}

void default_deallocate(void* block)
{
    ::operator delete(block);
}

void* default_allocate_array(std::uint64_t size)
{
    return default_allocate(size);
}

void default_deallocate_array(void* block)
{
    default_deallocate(block);
}

// Guards only the replacement of the functions; allocation takes no lock.
constinit TPX_static_mutex memory_function_lock;

} // namespace

TPX_core_memory& TPX_core_memory::singleton()
{
    static TPX_core_memory table;
    return table;
}

TPX_core_memory::TPX_core_memory() : m_current{}, m_use_count(0)
{
    install_defaults();
}

void TPX_core_memory::install_defaults()
{
    m_current = {default_allocate, default_deallocate, default_allocate_array, default_deallocate_array};
}

void* TPX_core_memory::allocate(std::uint64_t size) const
{
    return m_current.allocate(size);
}

void TPX_core_memory::deallocate(void* block) const
{
    m_current.deallocate(block);
}

void* TPX_core_memory::allocate_array(std::uint64_t size) const
{
    return m_current.allocate_array(size);
}

void TPX_core_memory::deallocate_array(void* block) const
{
    m_current.deallocate_array(block);
}

void TPX_core_memory::set_memory_functions(const TPX_MEMORY_FUNCTIONS& functions)
{
    TPX_mutex_lock_guard<TPX_static_mutex> guard(&memory_function_lock);
    ++m_use_count;
    if (functions.allocate)
        m_current.allocate = functions.allocate;
    if (functions.deallocate)
        m_current.deallocate = functions.deallocate;
    if (functions.allocate_array)
        m_current.allocate_array = functions.allocate_array;
    if (functions.deallocate_array)
        m_current.deallocate_array = functions.deallocate_array;
}

void TPX_core_memory::use_default_memory_functions()
{
    TPX_mutex_lock_guard<TPX_static_mutex> guard(&memory_function_lock);
    ++m_use_count;
    install_defaults();
}

void TPX_core_memory::reset_memory_functions()
{
    TPX_mutex_lock_guard<TPX_static_mutex> guard(&memory_function_lock);
    if (m_use_count-- == 1)
        install_defaults();
}
