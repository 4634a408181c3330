#include "flat/graph/working_record.h"

working_record::working_record(KSV2_idimension_system* system)
    : m_system(system), m_flag_pool(std::make_unique<flag_pool_holder>())
{
}
