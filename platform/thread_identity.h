#pragma once
// The identifier of the calling thread, stable for the thread's life and
// distinct between live threads.

#include <cstdint>

namespace Tarvo::platform {

std::uint64_t current_thread_id();

} // namespace Tarvo::platform
