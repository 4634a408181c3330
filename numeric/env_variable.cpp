#include "numeric/env_variable.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Tarvo::ksv3::common::v1 {

int env_variable(const char* name, int default_value)
{
    const char* const text = std::getenv(name);
    if (text == nullptr)
        return default_value;
    // Decimal reading as by "%d", but an out-of-range number falls back to the
    // default instead of being undefined.
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return default_value;
    return static_cast<int>(value);
}

const char* env_variable(const char* name, const char* default_value)
{
    const char* const text = std::getenv(name);
    return text != nullptr ? text : default_value;
}

} // namespace Tarvo::ksv3::common::v1
