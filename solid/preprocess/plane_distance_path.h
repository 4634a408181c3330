#pragma once
// The path test of tangent preprocessing: whether one plane-carrying
// geometry reaches another through distance dimensions between planes,
// a shared rigid set or a shared coplanar class. The dimensions on the way
// are recorded as status-dependent bonds in the given list.

class KSV3_g_node;
class KSV3_status_dependent_bond_list;

bool KSV3_planes_on_distance_path(KSV3_g_node* first, KSV3_g_node* second, KSV3_status_dependent_bond_list* bonds);
