#include "solid/foundation/version.h"

namespace {

// Minor numbers count in hundreds of release lines.
std::int32_t hundreds(std::int32_t minor)
{
    return minor - minor % 100;
}

// A base release opens a line of a hundred: minor a multiple of 100, patch 1.
bool base_release(const KSV3_version& v)
{
    return v.minor_vers() % 100 == 0 && v.patch_vers() == 1;
}

} // namespace

bool KSV3_version::operator==(const KSV3_version& other) const noexcept
{
    return m_major == other.m_major && m_minor == other.m_minor && m_patch == other.m_patch;
}

bool KSV3_version::operator>(const KSV3_version& other) const noexcept
{
    if (m_major != other.m_major)
        return m_major > other.m_major;
    if (m_minor != other.m_minor)
        return m_minor > other.m_minor;
    return m_patch > other.m_patch;
}

bool KSV3_version::later_version_than(const KSV3_version& other) const noexcept
{
    if (m_major != other.m_major)
        return m_major > other.m_major;
    if (hundreds(m_minor) != hundreds(other.m_minor))
        return hundreds(m_minor) > hundreds(other.m_minor);
    if (base_release(*this))
        return !base_release(other) || m_minor > other.m_minor;
    if (base_release(other))
        return false;
    if (other.m_minor == 0)
        return m_minor > 0;
    if (m_minor == 0 || m_minor != other.m_minor)
        return false;
    return m_patch > other.m_patch;
}
