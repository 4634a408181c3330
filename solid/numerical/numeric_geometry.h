#pragma once
// KSV3_numeric_geometry: the numerical solver's frame of a geometry: two
// directions, kept once per apply-transforms status (1 to 5; status 0 reads
// the copy of status 1), of which the current status's copy is read.

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/transform_3d.h"

#include <array>

class KSV3_numeric_geometry {
public:
    explicit KSV3_numeric_geometry(KSV3_g3_globals* globals) noexcept : m_globals(globals) {}

    // The two frame directions under the globals' current status.
    const KSV3_dir_3d& first_direction() const noexcept { return m_first[copy(m_globals->apply_transforms())]; }
    const KSV3_dir_3d& second_direction() const noexcept { return m_second[copy(m_globals->apply_transforms())]; }
    void set_directions(KSV3_at_status status, const KSV3_dir_3d& first, const KSV3_dir_3d& second) noexcept
    {
        m_first[copy(status)] = first;
        m_second[copy(status)] = second;
    }

    // Both frame directions of the current status turn with transform.
    void turn(const KSV3_transform_3d& transform) noexcept
    {
        const std::size_t c = copy(m_globals->apply_transforms());
        transform.apply_rotation(m_first[c]);
        transform.apply_rotation(m_second[c]);
    }

private:
    static std::size_t copy(KSV3_at_status status) noexcept
    {
        return status <= KSV3_AT_STATUS_1 ? 0u : static_cast<std::size_t>(status) - 1u;
    }

    KSV3_g3_globals* m_globals; // not owned
    std::array<KSV3_dir_3d, 5> m_first{};
    std::array<KSV3_dir_3d, 5> m_second{};
};
