#include "solid/foundation/user_settings.h"

bool KSV3_user_settings::equivalent_solving(const KSV3_user_settings& other) const noexcept
{
    return m_resolutions.resnor == other.m_resolutions.resnor && m_resolutions.resabs == other.m_resolutions.resabs &&
           m_options.equivalent_solving(other.m_options) && m_p3_mode == other.m_p3_mode &&
           m_data_checking.mode() == other.m_data_checking.mode() &&
           m_minimum_partition_chunk_size == other.m_minimum_partition_chunk_size;
}
