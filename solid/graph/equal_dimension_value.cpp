#include "solid/graph/equal_dimension_value.h"

KSV3_equal_dimension_value::KSV3_equal_dimension_value(KSV3_ksv3_globals* globals, KSV3_node_list* list,
                                                       void* application, double size, bool application_fixed,
                                                       bool uses_extended_ksv)
    : KSV3_basic_g_node(globals, list), m_application(application), m_size(size),
      m_application_fixed(application_fixed), m_uses_extended_ksv(uses_extended_ksv)
{
    set_geometry_type(no_geometry_type);
}

bool KSV3_equal_dimension_value::average_value3(KSV3_vec_3d* out) const
{
    if (!m_has_average)
        return false;
    *out = m_average;
    return true;
}
