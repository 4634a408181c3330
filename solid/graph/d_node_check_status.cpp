// Cross-check of the status a dimension node reports against its ends.

#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"
#include "solid/journal/call_back_enums.h"

namespace {

bool fixed_or_over_defined(KSV3_g_node_status s)
{
    return s == KSV3_G_FIXED || s == KSV3_G_OVER_DEFINED;
}

bool passive(const KSV3_h_node* end)
{
    return end != nullptr && end->state() == KSV3_h_node::passive;
}

} // namespace

bool KSV3_d_node::check_status() const
{
    const KSV3_basic_g_node* a = bgact();
    const KSV3_basic_g_node* o = bgoth();
    if (a != nullptr && a == o)
        return constraint() && type() != PERPENDICULAR;
    const KSV3_d_node_status d = ksv_status();
    if (!system(false)) {
        if (was_between_rigid(true))
            return d == KSV3_D_NOT_CHANGED;
        if (pruned() && between_rigid())
            return d == KSV3_D_SOLVED;
    }
    const KSV3_g_node_status ga = a != nullptr ? a->ksv_status() : KSV3_G_UNKNOWN;
    const KSV3_g_node_status go = o != nullptr ? o->ksv_status() : KSV3_G_UNKNOWN;
    switch (d) {
    case KSV3_D_OVER_DEFINED:
        return fixed_or_over_defined(ga) && fixed_or_over_defined(go);
    case KSV3_D_NOT_CONSISTENT:
    case KSV3_D_NOT_CONSISTENT_DIMENSIONS:
    case KSV3_D_NOT_CONSISTENT_OTHER:
    case KSV3_D_NOT_CONSISTENT_UNKNOWN: {
        // Each failure has its geometry counterpart one code higher.
        const auto wanted = static_cast<KSV3_g_node_status>(static_cast<int>(d) + 1);
        return (a_distance() || an_angle()) && (ga == wanted || go == wanted);
    }
    case KSV3_D_SOLVED:
        if (renormalised() || !(ga == KSV3_G_FIXED && go == KSV3_G_FIXED) || pruned())
            return true;
        return passive(end_a()) && passive(end_o());
    default:
        return true;
    }
}
