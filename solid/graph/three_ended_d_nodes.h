#pragma once
// Dimensions between two geometries about a third: a mid point (the third
// node is the point midway), a symmetry (the third is the plane of
// symmetry) and a planar angle about an axis (the third is the axis). Each
// links its third geometry as the node's third end.

#include "solid/graph/d_node.h"

class KSV3_midpoint_d_node : public KSV3_d_node {
public:
    KSV3_midpoint_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                         KSV3_basic_g_node* mid_point, KSV3_node_list* list);
};

class KSV3_symmetric_d_node : public KSV3_d_node {
public:
    KSV3_symmetric_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                          KSV3_basic_g_node* plane, KSV3_node_list* list);
};

class KSV3_angle_with_axis_d_node : public KSV3_d_node {
public:
    KSV3_angle_with_axis_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                                KSV3_basic_g_node* axis, KSV3_node_list* list);
};
