#include "solid/api/third_end_links.h"

#include "solid/foundation/node_list.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/hx_node.h"

void KSV3_erase_third_end_dimensions(KSV3_basic_g_node& geometry)
{
    // Each dimension takes its link out of the list as it is erased.
    for (KSV3_node_list* list : {geometry.h3_list(), geometry.dormant_h3_list()})
        while (list != nullptr && !list->empty())
            static_cast<KSV3_hx_node*>(list->head())->d_node()->erase();
}
