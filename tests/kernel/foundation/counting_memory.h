#pragma once
// Host memory functions that count their calls, installed into the kernel's
// table for the life of a test fixture.

#include "kernel/foundation/core_memory.h"

#include <cstdint>
#include <cstdlib>

namespace counting_memory {

inline int allocations = 0;
inline int deallocations = 0;
inline int array_allocations = 0;
inline int array_deallocations = 0;
inline std::uint64_t last_array_bytes = 0;

inline void* allocate(std::uint64_t size)
{
    ++allocations;
    return std::malloc(size);
}
inline void deallocate(void* block)
{
    ++deallocations;
    std::free(block);
}
inline void* allocate_array(std::uint64_t size)
{
    ++array_allocations;
    last_array_bytes = size;
    return std::malloc(size);
}
inline void deallocate_array(void* block)
{
    ++array_deallocations;
    std::free(block);
}

inline void zero()
{
    allocations = deallocations = array_allocations = array_deallocations = 0;
    last_array_bytes = 0;
}

inline constexpr TPX_MEMORY_FUNCTIONS functions{allocate, deallocate, allocate_array, deallocate_array};

// Installs the counting functions and zeroes the counts; restores on exit.
struct scope {
    scope()
    {
        TPX_core_memory::singleton().set_memory_functions(functions);
        zero();
    }
    ~scope() { TPX_core_memory::singleton().reset_memory_functions(); }
    scope(const scope&) = delete;
    scope& operator=(const scope&) = delete;
};

} // namespace counting_memory
