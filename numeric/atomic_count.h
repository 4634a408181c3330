#pragma once
// The shared counts of managed_ptr, made and freed out of line so that every
// library sharing a managed object allocates and frees its count in one place.

#include <atomic>
#include <cstddef>

namespace Tarvo::ksv3::utility::v1 {

// A new heap count holding value; callers pass 0 and then increment it once.
std::atomic<std::size_t>* new_atomic_size_t_ptr(std::size_t value);
// Frees a count made by new_atomic_size_t_ptr.
void delete_atomic_size_t_ptr(std::atomic<std::size_t>* count);

// The same pair for a plain count; a count made by new_size_t_ptr must be freed
// by delete_size_t_ptr.
std::size_t* new_size_t_ptr(std::size_t value);
void delete_size_t_ptr(std::size_t* count);

} // namespace Tarvo::ksv3::utility::v1
