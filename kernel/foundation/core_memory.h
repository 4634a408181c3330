#pragma once
// The process-wide table of the four memory functions through which the kernel
// takes and gives back every block. A host may replace them for as long as a
// kernel handle built with its functions exists.

#include <cstdint>

// The record a host hands to TPX_BASE_new_mem; a null entry keeps the function
// that is current.
struct TPX_MEMORY_FUNCTIONS {
    void* (*allocate)(std::uint64_t size);
    void (*deallocate)(void* block);
    void* (*allocate_array)(std::uint64_t size);
    void (*deallocate_array)(void* block);
};

class TPX_core_memory {
public:
    // The one table of the process, built with the defaults on first use.
    static TPX_core_memory& singleton();

    TPX_core_memory();
    // Does nothing, so that code running at process exit can still allocate.
    ~TPX_core_memory() = default;
    TPX_core_memory(const TPX_core_memory&) = delete;
    TPX_core_memory& operator=(const TPX_core_memory&) = delete;

    // Calls the current function; a host function may answer null.
    void* allocate(std::uint64_t size) const;
    void deallocate(void* block) const;
    void* allocate_array(std::uint64_t size) const;
    void deallocate_array(void* block) const;

    // Raises the use count and installs every non-null entry of the record.
    void set_memory_functions(const TPX_MEMORY_FUNCTIONS& functions);
    // Raises the use count and installs the four defaults.
    void use_default_memory_functions();
    // Lowers the use count; the defaults return when it reaches 0.
    void reset_memory_functions();

private:
    void install_defaults();

    TPX_MEMORY_FUNCTIONS m_current; // the functions every allocation calls
    std::int32_t m_use_count;       // handles that installed functions and have not released them
};
