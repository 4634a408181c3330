#include "solid/graph/checksum_data.h"

#include "solid/foundation/ksv_globals.h"

#include <cstdio>

KSV3_checksum_data::KSV3_checksum_data(KSV3_ksv_globals* globals)
    : m_globals(globals), m_resabs(globals->resabs()), m_resnor(globals->resnor()), m_resnor_again(globals->resnor())
{
}

void KSV3_checksum_data::merge(const KSV3_checksum_data& other) noexcept
{
    m_count += other.m_count;
    add(m_position, other.m_position);
    add(m_direction, other.m_direction);
    m_length += other.m_length;
    m_angle += other.m_angle;
    m_parameter += other.m_parameter;
    m_variable += other.m_variable;
}

void KSV3_checksum_data::text(char* buffer, std::size_t size) const
{
    char leading[32];
    std::snprintf(leading, sizeof leading, "%d", m_leading);
    char sums[300];
    std::snprintf(sums, sizeof sums, "%.14g,%.14g,%.14g,%d,%.14g,%.14g,%.14g,%.14g,%.14g,%.14g,%.14g,%.14g,%.14g",
                  m_resabs, m_resnor, m_resnor_again, m_count, m_position.x, m_position.y, m_position.z, m_direction.x,
                  m_direction.y, m_direction.z, m_length, m_angle, m_parameter);
    if (size > 0)
        std::snprintf(buffer, size, "%s,%s", leading, sums);
}
