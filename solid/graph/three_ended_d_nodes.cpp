#include "solid/graph/three_ended_d_nodes.h"

#include "solid/graph/dimension_type.h"

KSV3_midpoint_d_node::KSV3_midpoint_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first,
                                           KSV3_basic_g_node* second, KSV3_basic_g_node* mid_point,
                                           KSV3_node_list* list)
    : KSV3_d_node(globals, first, second, list, MIDPOINT)
{
    create_h3_node(mid_point);
}

KSV3_symmetric_d_node::KSV3_symmetric_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first,
                                             KSV3_basic_g_node* second, KSV3_basic_g_node* plane, KSV3_node_list* list)
    : KSV3_d_node(globals, first, second, list, SYMMETRIC)
{
    create_h3_node(plane);
}

KSV3_angle_with_axis_d_node::KSV3_angle_with_axis_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first,
                                                         KSV3_basic_g_node* second, KSV3_basic_g_node* axis,
                                                         KSV3_node_list* list)
    : KSV3_d_node(globals, first, second, list, ANGLE_PLANAR)
{
    create_h3_node(axis);
}
