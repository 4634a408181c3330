// KSV3_dimension_system: the p3 mode and moving geometry between rigid sets.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/journal/journalling.h"

void KSV3_dimension_system::set_p3_mode(int on)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::set_p3_mode", "KSV3_set_p3_mode");
    KSV3_journalling& j = call.record();
    boolean(j, on != 0 ? 1 : 0) << jendl;
    implementation().graph_api()->set_p3_mode(on != 0);
    boolean(j, on != 0 ? 1 : 0) << jendl;
}

int KSV3_dimension_system::move_to_set(g_node* node, g_node* set)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::move_to_set", "KSV3_move_to_set");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << static_cast<const void*>(set) << jendl;
    const bool moved =
        implementation().graph_api()->move_to_set(KSV3_geometry_node_of(node), KSV3_geometry_node_of(set));
    j << static_cast<const void*>(node) << static_cast<const void*>(set) << returning;
    boolean(j, moved ? 1 : 0) << jendl;
    return moved ? 1 : 0;
}
