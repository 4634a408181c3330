#include "numeric/current_thread_id.h"

#include "platform/thread_identity.h"

namespace Tarvo::ksv3::common::v1 {

std::uint32_t current_thread_id()
{
    // The platform's thread ids are kernel task ids, which fit in 32 bits.
    return static_cast<std::uint32_t>(platform::current_thread_id());
}

} // namespace Tarvo::ksv3::common::v1
