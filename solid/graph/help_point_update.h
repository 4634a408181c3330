#pragma once
// The help points of every dimension of a list moved to the dimension
// points of the solved geometry.

class KSV3_v_node_list;

void KSV3_update_help_points(KSV3_v_node_list* list);
