#include "solid/foundation/application_data_checking.h"

KSV3_outcome KSV3_application_data_checking::set(std::int32_t mode) noexcept
{
    if (mode < KSV3_DATA_CHECKING_OFF || mode > KSV3_DATA_CHECKING_ALL)
        return KSV3_OUTCOME_INVALID_PARAMETERS;
    m_mode = mode;
    return KSV3_OUTCOME_SUCCEEDED;
}
