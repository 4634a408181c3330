// A dimension node's values before snapping, kept by its dimension data.

#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"

void KSV3_d_node::store_pre_snap_position()
{
    if (KSV3_dimension_data* data = dimension_data())
        data->store_pre_snap_position();
}

void KSV3_d_node::impose_pre_snap_position()
{
    if (KSV3_dimension_data* data = dimension_data())
        data->impose_pre_snap_position();
    // A snap dimension takes its circle root again from the restored ends.
    if (snap())
        set_circle_root();
}
