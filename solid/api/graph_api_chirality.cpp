// KSV3_graph_api: the chirality of a geometry and fixing a parameter node.

#include "solid/api/graph_api.h"

#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/foundation/root.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/api/ksv3_globals.h"
#include "solid/graph/chirality_change.h"
#include "solid/graph/g_node.h"
#include "solid/graph/p_node.h"

namespace {

// The node whose root carries the free choices: the node itself, else the
// first such split descendant, depth first; null when none does.
KSV3_g_node* root_carrier(KSV3_g_node* node)
{
    if (node->root().n_data_bits() > 0)
        return node;
    for (std::int32_t i = 0; KSV3_g_node* child = node->child(i); ++i)
        if (KSV3_g_node* found = root_carrier(child))
            return found;
    return nullptr;
}

} // namespace

KSV3_chirality_status KSV3_graph_api::chirality(KSV3_g_node* node, std::int32_t* count, std::int32_t* current,
                                                bool change)
{
    if (node == nullptr)
        return KSV3_CHIRALITY_NOT_EVALUATED;
    *count = 0;
    *current = 0;
    if (!m_graph->computed() && !m_graph->undone())
        return KSV3_CHIRALITY_NOT_EVALUATED;
    KSV3_g_node* carrier = node;
    if (KSV3_counts_fixed(node->fixed_type(false)))
        if (KSV3_g_node* found = root_carrier(node))
            carrier = found;
    KSV3_root root = carrier->root();
    const std::int32_t free_bits = root.n_data_bits();
    if (root.number() < 0 || (free_bits >= 1 && !KSV3_allowed_chirality_change(*carrier))) {
        *count = 1;
        *current = 1;
        return KSV3_CHIRALITY_NOT_CHANGEABLE;
    }
    *count = 1 << free_bits;
    *current = root.user_root();
    if (free_bits == 0)
        return KSV3_CHIRALITY_NOT_CHANGEABLE;
    if (!change)
        return KSV3_CHIRALITY_CHANGEABLE;
    *current = root.increment_root();
    carrier->root() = root;
    return KSV3_CHIRALITY_CHANGEABLE;
}

void KSV3_graph_api::fix(KSV3_p_node* node)
{
    if (node == nullptr)
        return;
    m_graph->collapse_partitions();
    idim_sys().initialise();
    switch (node->fixed_type(true)) {
    case KSV3_FT_SPLINE_FIXED:
    case KSV3_FT_FIXED_DRAGGED:
    case KSV3_FT_HOST_FIXED:
        node->unfix();
        if (!node->system(true))
            node->set_status(KSV3_NS_UNSET);
        break;
    case KSV3_FT_FREE:
    case KSV3_FT_FREE_DRAGGED:
        node->fix();
        break;
    default:
        break;
    }
    // The host hears fixed or unknown, when that differs from what it heard last.
    const KSV3_g_node_status status = KSV3_counts_fixed(node->fixed_type(true)) ? KSV3_G_FIXED : KSV3_G_UNKNOWN;
    if (node->output_status() == status)
        return;
    KSV3_base_frustum* frustum = node->globals()->g3_graph_globals()->application_frustum();
    if (node->application_pointer() != nullptr && frustum != nullptr)
        frustum->g_status(node->output_status(), status, node->application_pointer());
    node->set_output_status(status);
    node->record_previous_output_status();
}
