#include "solid/geometry/dir_3d.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"

void KSV3_d_node::verify_h3_node()
{
    KSV3_basic_g_node* wanted = nullptr;
    if (type() == ANGLE && !ignore()) {
        if (const KSV3_dimension_data* data = dimension_data())
            wanted = data->angle_axis();
    } else {
        if (type() != DISTANCE || dimension_data() == nullptr)
            return;
        KSV3_dir_3d direction;
        KSV3_g_node* node = nullptr;
        if (directed_distance(&direction, &node) != KSV3_PARALLEL_TO_GEOM)
            return;
        wanted = node;
    }
    if (wanted == third_node())
        return;
    erase_h3_node();
    if (wanted != nullptr)
        create_h3_node(wanted);
}
