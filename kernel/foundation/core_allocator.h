#pragma once
// A stateless standard allocator over TPX_core_memory's array functions, so
// that the kernel's strings, streams, growable arrays and queues live in the
// same heap as everything else the kernel allocates.

#include "kernel/foundation/core_memory.h"

#include <cstddef>
#include <deque>
#include <new>
#include <sstream>
#include <string>
#include <vector>

template <class T> class TPX_core_allocator {
public:
    using value_type = T;

    TPX_core_allocator() noexcept = default;
    template <class U> TPX_core_allocator(const TPX_core_allocator<U>&) noexcept {}

    // A host function that answers null is reported as the standard
    // exhaustion, which is what the containers expect of an allocator.
    T* allocate(std::size_t n)
    {
        void* block = TPX_core_memory::singleton().allocate_array(static_cast<std::uint64_t>(n) * sizeof(T));
        if (!block)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t) noexcept { TPX_core_memory::singleton().deallocate_array(block); }

    template <class U> bool operator==(const TPX_core_allocator<U>&) const noexcept { return true; }
};

using TPX_string = std::basic_string<char, std::char_traits<char>, TPX_core_allocator<char>>;
using TPX_stringbuf = std::basic_stringbuf<char, std::char_traits<char>, TPX_core_allocator<char>>;
using TPX_istringstream = std::basic_istringstream<char, std::char_traits<char>, TPX_core_allocator<char>>;
using TPX_ostringstream = std::basic_ostringstream<char, std::char_traits<char>, TPX_core_allocator<char>>;
using TPX_stringstream = std::basic_stringstream<char, std::char_traits<char>, TPX_core_allocator<char>>;
template <class T> using TPX_vector = std::vector<T, TPX_core_allocator<T>>;
template <class T> using TPX_deque = std::deque<T, TPX_core_allocator<T>>;
