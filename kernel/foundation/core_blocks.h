#pragma once
// Objects and counted arrays in TPX_core_memory's heap.
//
// Every array the kernel allocates carries its element count in the 8 bytes
// before the first element; callers test for null, since a host's memory
// functions may answer null where the defaults throw.

#include "kernel/foundation/core_memory.h"

#include <cstdint>
#include <new>
#include <utility>

// A block of count elements of element_size bytes, zeroed, with count in the
// leading word; null when the memory functions gave nothing.
void* TPX_allocate_counted(std::uint64_t count, std::uint64_t element_size);

// The element count stored before an array from TPX_allocate_counted.
std::uint64_t TPX_counted_size(const void* array);

// Gives back an array from TPX_allocate_counted; null is ignored.
void TPX_free_counted(void* array);

// Builds a T in a block from TPX_core_memory::allocate; null when no block.
template <class T, class... Args> T* TPX_new(Args&&... args)
{
    void* block = TPX_core_memory::singleton().allocate(sizeof(T));
    if (!block)
        return nullptr;
    return ::new (block) T(std::forward<Args>(args)...);
}

// Destroys an object from TPX_new and gives its block back; null is ignored.
template <class T> void TPX_delete(T* object)
{
    if (!object)
        return;
    object->~T();
    TPX_core_memory::singleton().deallocate(const_cast<void*>(static_cast<const void*>(object)));
}
