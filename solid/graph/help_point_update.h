#pragma once
// The help points of every dimension of a list moved to the dimension
// points of the solved geometry.

class KSV3_croot;
class KSV3_d_node;
class KSV3_dimension_data;
class KSV3_geometry;
class KSV3_v_node_list;

void KSV3_update_help_points(KSV3_v_node_list* list);
// One dimension node: nothing without help points; a dimension whose ends
// start in one set keeps its help points where that set carries them;
// otherwise the help points move to the dimension points of its ends.
void KSV3_update_help_points(KSV3_d_node& node);
// The ends of data that have help points take the dimension points of g1
// and g2: those corrected to target when correct, else the best found.
void KSV3_update_help_points(KSV3_dimension_data& data, const KSV3_geometry* g1, const KSV3_geometry* g2,
                             const KSV3_croot& root, bool correct, double target);
