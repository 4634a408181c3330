// Whether a dimension holds at resolutions the host chooses.
#include "solid/foundation/resolutions.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"

KSV3_satisfied_status KSV3_d_node::external_satisfied(double linear_resolution, double size)
{
    if (!KSV3_resolutions::valid(linear_resolution, size))
        return KSV3_SS_INVALID_RESOLUTION;
    KSV3_g3_globals* g = globals();
    const KSV3_temp_resolutions resolutions(g, linear_resolution, linear_resolution / size);
    const KSV3_temp_apply_transforms transforms(g, KSV3_AT_STATUS_5);
    // The host's geometry as it is now, not as a solve left it.
    KSV3_basic_g_node_stack supports;
    supporting_g_nodes(supports);
    for (KSV3_basic_g_node* node : supports) {
        KSV3_g_node* geometry = node != nullptr ? node->gnode() : nullptr;
        if (geometry == nullptr)
            continue;
        geometry->set_at_identity();
        geometry->update_cache(false, false);
    }
    return satisfied(true, nullptr) ? KSV3_SS_SATISFIED : KSV3_SS_NOT_SATISFIED;
}
