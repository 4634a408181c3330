// KSV3_graph_api: fixing and unfixing geometry for the host.

#include "solid/api/graph_api.h"

#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/lnk_callbacks.h"
#include "solid/graph/vkt_callbacks.h"

namespace {

// Fixed types that count as fixed for the host although not fixed-not-dragged.
constexpr std::int32_t fixed_type_one = 1;
constexpr std::int32_t fixed_type_eight = 8;

// Tells the host at once whether the node now counts as fixed, when that
// changed: fixed or unknown, for the host's own geometry; its under-defined
// bits are cleared with it.
void output_instant_status(KSV3_g_node& node)
{
    if (node.external_copy())
        return;
    const std::int32_t type = node.fixed_type(false);
    const bool fixed_now =
        (node.fixed_not_dragged() || type == fixed_type_one || type == fixed_type_eight) && !node.preference_fixed();
    if ((node.output_status() == KSV3_G_FIXED) == fixed_now)
        return;
    const KSV3_g_node_status status = fixed_now ? KSV3_G_FIXED : KSV3_G_UNKNOWN;
    if (KSV3_geometry* geometry = node.geometry()) {
        void* application = node.application_pointer();
        if (application != nullptr && geometry->frustum() != nullptr)
            geometry->frustum()->g_status(node.output_status(), status, application);
        geometry->apply_changed_underdefined_status(node.app_underdef_status(), 0);
    }
    node.set_output_status(status);
    node.record_previous_output_status();
}

} // namespace

void KSV3_graph_api::fix(KSV3_basic_g_node* node)
{
    if (node == nullptr)
        return;
    if (const KSV3_lnk_callbacks* callbacks = lnk_callbacks())
        callbacks->fix();
    if (const KSV3_vkt_callbacks* callbacks = vkt_callbacks())
        callbacks->fix();
    m_graph->collapse_partitions();
    idim_sys().initialise();
    // A rigid set is fixed as itself.
    KSV3_g_node* geometry = node->gnode() != nullptr ? node->gnode() : node->set_gnode();
    if (geometry != nullptr && geometry->toggle_fix())
        output_instant_status(*geometry);
}
