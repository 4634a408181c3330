#pragma once
// The identifier of the calling thread, as the timer keys its timing stacks.

#include <cstdint>

namespace Tarvo::ksv3::common::v1 {

// Stable for the thread's life and distinct between live threads.
std::uint32_t current_thread_id();

} // namespace Tarvo::ksv3::common::v1
