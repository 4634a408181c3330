#pragma once
// Versions of the 3D solver as (major, minor, patch) triples: KSV3_version
// with its comparisons, and the plain record KSV3_version_info that crosses
// the public interface and the journal.

#include <cstdint>

struct KSV3_version_info {
    std::int32_t major;
    std::int32_t minor;
    std::int32_t patch;
};

class KSV3_version {
public:
    KSV3_version() noexcept = default;
    KSV3_version(std::int32_t major, std::int32_t minor, std::int32_t patch) noexcept
        : m_major(major), m_minor(minor), m_patch(patch)
    {
    }
    explicit KSV3_version(const KSV3_version_info& info) noexcept
        : m_major(info.major), m_minor(info.minor), m_patch(info.patch)
    {
    }
    KSV3_version(const KSV3_version&) noexcept = default;
    KSV3_version& operator=(const KSV3_version&) noexcept = default;
    ~KSV3_version() = default;

    std::int32_t major_vers() const noexcept { return m_major; }
    std::int32_t minor_vers() const noexcept { return m_minor; }
    std::int32_t patch_vers() const noexcept { return m_patch; }
    void set_major(std::int32_t major) noexcept { m_major = major; }
    void set_minor(std::int32_t minor) noexcept { m_minor = minor; }
    void set_patch(std::int32_t patch) noexcept { m_patch = patch; }

    bool operator==(const KSV3_version& other) const noexcept;
    bool operator!=(const KSV3_version& other) const noexcept { return !(*this == other); }
    // Lexicographic on (major, minor, patch).
    bool operator>(const KSV3_version& other) const noexcept;
    bool operator>=(const KSV3_version& other) const noexcept { return *this > other || *this == other; }
    // The version of code under development: 0.0.0.
    bool current_code() const noexcept { return m_major == 0 && m_minor == 0 && m_patch == 0; }
    KSV3_version_info convert_to_version_info() const noexcept { return {m_major, m_minor, m_patch}; }
    bool equal_major_minor(KSV3_version other) const noexcept
    {
        return m_major == other.m_major && m_minor == other.m_minor;
    }
    // Release order, which knows base releases and hundreds of minor numbers.
    bool later_version_than(const KSV3_version& other) const noexcept;

private:
    std::int32_t m_major = 0;
    std::int32_t m_minor = 0;
    std::int32_t m_patch = 0;
};
