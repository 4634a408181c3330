// Whether a geometry node may be left to the host as passive: nothing in
// the solve moves it, so the solver need not place it.

#include "solid/api/ksv3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/lnk_callbacks.h"
#include "solid/graph/node_status_rules.h"
#include "solid/resolve/res_bias_comp.h"

namespace {

bool empty_list(const KSV3_node_list* list) noexcept
{
    return list == nullptr || list->empty();
}

double strong_bias(const KSV3_res_bias_comp* bias)
{
    return bias != nullptr ? bias->original_user_bias(KSV3_RES_BIAS_STRONG) : 0.0;
}

bool any_user_bias(const KSV3_res_bias_comp* bias)
{
    return bias != nullptr && (bias->original_user_bias(KSV3_RES_BIAS_STRONG) != 0.0 ||
                               bias->original_user_bias(KSV3_RES_BIAS_WEAK) != 0.0);
}

// How the node's own bias of the whole geometry stands to the set's: -1
// when the node insists (a strong bias) on another value than the set's.
// Resolution does not yet compare biases component by component, so the
// whole-geometry records stand for the components moved with the set.
int bias_comparison(const KSV3_res_bias_comp* set_bias, const KSV3_res_bias_comp* own)
{
    const double mine = strong_bias(own);
    return mine != 0.0 && mine != strong_bias(set_bias) ? -1 : 0;
}

} // namespace

bool KSV3_g_node::passive() const
{
    if (const KSV3_lnk_callbacks* callbacks = globals()->lnk_callbacks(); callbacks != nullptr && callbacks->dragged(this))
        return false;
    if (m_geometry != nullptr && m_geometry->an_internal()) {
        const KSV3_internal_handle internal = m_geometry->internal();
        if (internal.get() != nullptr && internal->never_passive())
            return false;
    }
    if (application_pointer() == nullptr || a_spline_control_point() || being_dragged() || a_third_node(false))
        return false;
    if (!empty_list(h_list()) || !empty_list(hr_list()) || !empty_list(pruned_h_list()))
        return false;
    const KSV3_set_g_node* in_set = set();
    if (in_set == nullptr)
        return true;
    if (KSV3_counts_fixed(fixed_type(true)) && !in_set->fixed())
        return false;
    if (KSV3_symmetry_break(*in_set) == 0 || !passive_in_set())
        return false;
    const KSV3_res_bias_comp* set_bias = in_set->real_user_res_bias(KSV3_BIAS_COMPONENT_WHOLE);
    const KSV3_res_bias_comp* own = real_user_res_bias(KSV3_BIAS_COMPONENT_WHOLE);
    if (any_user_bias(set_bias))
        return bias_comparison(set_bias, own) != -1;
    return strong_bias(own) == 0.0;
}
