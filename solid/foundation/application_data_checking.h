#pragma once
// How much of the host's data the solver checks. The modes are bit sets:
// ALL contains DEFAULT and EXTRA.

#include "solid/api/outcome.h"

#include <cstdint>

enum KSV3_data_checking_mode : std::int32_t {
    KSV3_DATA_CHECKING_OFF = 0,
    KSV3_DATA_CHECKING_DEFAULT = 1,
    KSV3_DATA_CHECKING_EXTRA = 2,
    KSV3_DATA_CHECKING_ALL = 3
};

class KSV3_application_data_checking {
public:
    // Refuses a mode outside OFF to ALL and keeps the old one.
    KSV3_outcome set(std::int32_t mode) noexcept;
    // Every bit of mode is checked.
    bool is_checking(std::int32_t mode) const noexcept { return (m_mode & mode) == mode; }
    bool on() const noexcept { return m_mode != KSV3_DATA_CHECKING_OFF; }
    std::int32_t mode() const noexcept { return m_mode; }

private:
    std::int32_t m_mode = KSV3_DATA_CHECKING_DEFAULT;
};
