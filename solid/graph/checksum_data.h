#pragma once
// KSV3_checksum_data: the solved state of a graph condensed into one line:
// the resolutions, a node count and sums of the positions, directions,
// lengths, angles and parameter values of the geometry.

#include "solid/foundation/vec_3d.h"

#include <cstddef>
#include <cstdint>

class KSV3_ksv_globals;

class KSV3_checksum_data {
public:
    // Zero count and sums, with the globals' resolutions.
    explicit KSV3_checksum_data(KSV3_ksv_globals* globals);
    KSV3_checksum_data(const KSV3_checksum_data&) = default;
    KSV3_checksum_data& operator=(const KSV3_checksum_data&) = default;
    virtual ~KSV3_checksum_data() = default;

    // Adds the other record's count and sums; the resolutions stay these.
    void merge(const KSV3_checksum_data& other) noexcept;
    // The line, cut to the buffer's size (callers give 300 characters).
    virtual void text(char* buffer, std::size_t size) const;

    void count_node() noexcept { ++m_count; }
    void add_position(const KSV3_vec_3d& position) noexcept { add(m_position, position); }
    void add_direction(const KSV3_vec_3d& direction) noexcept { add(m_direction, direction); }
    void add_length(double length) noexcept { m_length += length; }
    void add_angle(double angle) noexcept { m_angle += angle; }
    void add_parameter(double parameter) noexcept { m_parameter += parameter; }
    void add_variable(double value) noexcept { m_variable += value; }

    KSV3_ksv_globals* globals() const noexcept { return m_globals; }
    std::int32_t count() const noexcept { return m_count; }
    const KSV3_vec_3d& position_sum() const noexcept { return m_position; }
    const KSV3_vec_3d& direction_sum() const noexcept { return m_direction; }
    double length_sum() const noexcept { return m_length; }
    double angle_sum() const noexcept { return m_angle; }
    double parameter_sum() const noexcept { return m_parameter; }
    double variable_sum() const noexcept { return m_variable; }

private:
    static void add(KSV3_vec_3d& sum, const KSV3_vec_3d& v) noexcept
    {
        sum.x += v.x;
        sum.y += v.y;
        sum.z += v.z;
    }

    KSV3_ksv_globals* m_globals; // not owned
    std::int32_t m_leading = 1;
    double m_resabs;
    double m_resnor;
    double m_resnor_again;
    std::int32_t m_count = 0;
    KSV3_vec_3d m_position{0.0, 0.0, 0.0};
    KSV3_vec_3d m_direction{0.0, 0.0, 0.0};
    double m_length = 0.0;
    double m_angle = 0.0;
    double m_parameter = 0.0;
    double m_variable = 0.0; // carried by merges, not printed
};
