#include "solid/graph/r_node.h"

KSV3_r_node::KSV3_r_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, void* application,
                         KSV3_basic_g_node* measured, dimension_type type, double value, bool rigid)
    : KSV3_v_node(globals, list), m_measured(measured), m_type(type), m_value(value), m_rigid(rigid)
{
    set_external_pointer(application, nullptr);
}
