#include "solid/graph/variable_g_node.h"

#include "solid/geometry/base_frustum.h"
#include "solid/journal/call_back_enums.h"

KSV3_variable_g_node::KSV3_variable_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, void* application,
                                           KSV3_base_frustum* frustum, std::int32_t variable_type, double value)
    : KSV3_basic_g_node(globals, list), m_application(application), m_frustum(frustum), m_variable_type(variable_type),
      m_value(value)
{
    set_geometry_type(24);
}

KSV3_variable_g_node::~KSV3_variable_g_node()
{
    m_cf_list.erase_list_members();
}

KSV3_variable_angle_return KSV3_variable_g_node::angle_start_value(double* value) const
{
    if (m_frustum == nullptr)
        return KSV3_VARIABLE_ANGLE_KEEP;
    double start = 0;
    const KSV3_variable_angle_return answer = m_frustum->variable_angle_value(m_application, &start);
    if (answer == KSV3_VARIABLE_ANGLE_VALUE)
        *value = start;
    return answer;
}
