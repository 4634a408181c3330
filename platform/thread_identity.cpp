#include "platform/thread_identity.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace Tarvo::platform {

std::uint64_t current_thread_id()
{
    // The kernel's thread id is what debuggers and system tools show, so
    // journal lines can be matched with them.
    thread_local const std::uint64_t id = static_cast<std::uint64_t>(::syscall(SYS_gettid));
    return id;
}

} // namespace Tarvo::platform
