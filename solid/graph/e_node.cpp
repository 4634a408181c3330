#include "solid/graph/e_node.h"

KSV3_e_node::KSV3_e_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, void* application, KSV3_equation_kind kind,
                         const KSV3_equation_data& data, bool angle_expression)
    : KSV3_v_node(globals, list), m_kind(kind), m_data(data), m_angle_expression(angle_expression)
{
    set_external_pointer(application, nullptr);
}
