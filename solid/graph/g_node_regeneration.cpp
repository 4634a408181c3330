// Regeneration of geometry after a solve or an undo: a geometry node takes
// its new shape, and a node list brings its members up to date.

#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/numerical/numerical_g_node.h"
#include "solid/numerical/subdiagram.h"
#include "solid/solve/partition.h"

KSV3_g_node* KSV3_basic_g_node::dynamic_cast_gnode()
{
    return dynamic_cast<KSV3_g_node*>(this);
}

KSV3_g_node* KSV3_d_node::dependent() const noexcept
{
    return dependence() ? gorig_a() : nullptr;
}

bool KSV3_g_node::apply_shape_change(KSV3_regen_state state, KSV3_undo_state undo)
{
    return m_node_data->apply_shape_change(state, undo);
}

bool KSV3_g_node::currently_regenerating() const
{
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; ++it) {
        const KSV3_d_node* d = static_cast<const KSV3_h_node*>(it.cur())->d_node();
        if (d != nullptr && !d->resolving_dependence() && d->dependent() == this)
            return true;
    }
    return false;
}

namespace {

// Whether a numerical node regenerates through the secondary subdiagram:
// under the jiggled status, and under the jiggled-dimension status when the
// partition asks for it.
bool use_secondary(const KSV3_basic_g_node& node)
{
    const KSV3_at_status at = node.globals()->apply_transforms();
    return at == KSV3_AT_STATUS_3 ||
           (at == KSV3_AT_STATUS_4 && node.globals()->g3_partition_globals()->further_flag());
}

void regenerate_numerical(const KSV3_numerical_g_node& node, KSV3_undo_state undo)
{
    KSV3_subdiagram* subdiagram = node.subdiagram();
    if (subdiagram == nullptr)
        return;
    if (KSV3_subdiagram* secondary = subdiagram->secondary_subdiagram(); secondary != nullptr && use_secondary(node))
        subdiagram = secondary;
    subdiagram->regenerate_in_dependence_order(nullptr, nullptr, undo != 0);
}

// Spline curves and generated surfaces regenerate from their own data; a
// node whose root is -2 is not regenerated.
bool regenerates_by_shape_change(const KSV3_g_node& node)
{
    return !node.a_spline_curve() && !node.a_generated_surface_g_node() && node.currently_regenerating() &&
           node.root_number() != -2;
}

} // namespace

void KSV3_g_node_list::regenerate_dependents(KSV3_regen_state state, KSV3_undo_state undo)
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; ++it) {
        auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
        if (node->a_numerical_g_node()) {
            regenerate_numerical(static_cast<const KSV3_numerical_g_node&>(*node), undo);
            continue;
        }
        KSV3_g_node* g = node->dynamic_cast_gnode();
        if (g == nullptr || !regenerates_by_shape_change(*g))
            continue;
        g->apply_shape_change(state, undo);
        const KSV3_ksv3_globals* globals = partition() != nullptr ? partition()->globals() : g->globals();
        if (globals->apply_transforms() != KSV3_AT_STATUS_0)
            g->zero_transform(false);
    }
}
