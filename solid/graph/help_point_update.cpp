#include "solid/graph/help_point_update.h"

// Least form: the dimension data's help-point setters are not built yet, so
// the help points stay where the host or the last solve put them.
void KSV3_update_help_points(KSV3_v_node_list* /*list*/) {}
