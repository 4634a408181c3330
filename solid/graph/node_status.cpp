#include "solid/graph/node_status.h"

#include <initializer_list>

bool KSV3_status_counts_resolved(KSV3_node_status status) noexcept
{
    return status == KSV3_NS_RESOLVED || (status >= KSV3_NS_NOT_CONSISTENT_OTHER && status <= KSV3_NS_NOT_SOLVED);
}

KSV3_d_node_status KSV3_raw_d_node_status(KSV3_node_status status) noexcept
{
    switch (status) {
    case KSV3_NS_BETWEEN_FIXED:
        return KSV3_D_BETWEEN_FIXED;
    case KSV3_NS_BETWEEN_SET_MEMBERS:
        return KSV3_D_BETWEEN_SET_MEMBERS;
    case KSV3_NS_CONSTRAINS_RIGID:
        return KSV3_D_CONSTRAINS_RIGID;
    case KSV3_NS_OVER_DEFINED:
    case KSV3_NS_NOT_RESOLVABLE:
    case KSV3_NS_UNRESOLVED:
    case KSV3_NS_OVER_DEFINED_ALT_A:
    case KSV3_NS_OVER_DEFINED_ALT_B:
        return KSV3_D_OVER_DEFINED;
    case KSV3_NS_NOT_CONSISTENT_OTHER:
        return KSV3_D_NOT_CONSISTENT_OTHER;
    case KSV3_NS_NOT_CONSISTENT_DIMENSIONS:
        return KSV3_D_NOT_CONSISTENT_DIMENSIONS;
    case KSV3_NS_NOT_CONSISTENT_UNKNOWN:
    case KSV3_NS_NOT_CONSISTENT:
    case KSV3_NS_NOT_CONSISTENT_BOUND:
        return KSV3_D_NOT_CONSISTENT_UNKNOWN;
    case KSV3_NS_NOT_CHANGED:
    case KSV3_NS_NOT_SOLVED:
        return KSV3_D_NOT_SOLVED;
    case KSV3_NS_RESOLVED:
    case KSV3_NS_WELL_DEFINED:
    case KSV3_NS_UNDER_DEFINED:
    case KSV3_NS_PROMOTED:
        return KSV3_D_SOLVED;
    default:
        return KSV3_D_UNKNOWN;
    }
}

KSV3_d_node_status KSV3_node_to_d_node_status(KSV3_node_status status, KSV3_status_version version) noexcept
{
    const bool detailed_unchanged = version >= KSV3_STATUS_VERSION_260;
    switch (status) {
    case KSV3_NS_BETWEEN_FIXED:
    case KSV3_NS_BETWEEN_SET_MEMBERS:
    case KSV3_NS_CONSTRAINS_RIGID:
    case KSV3_NS_NOT_CHANGED:
    case KSV3_NS_NOT_SOLVED:
        return detailed_unchanged ? KSV3_raw_d_node_status(status) : KSV3_D_NOT_CHANGED;
    case KSV3_NS_OVER_DEFINED:
    case KSV3_NS_NOT_RESOLVABLE:
    case KSV3_NS_UNRESOLVED:
    case KSV3_NS_OVER_DEFINED_ALT_A:
    case KSV3_NS_OVER_DEFINED_ALT_B:
        return KSV3_D_OVER_DEFINED;
    case KSV3_NS_NOT_CONSISTENT_OTHER:
    case KSV3_NS_NOT_CONSISTENT_DIMENSIONS:
    case KSV3_NS_NOT_CONSISTENT_UNKNOWN:
        return version == KSV3_STATUS_VERSION_240 ? KSV3_D_NOT_CONSISTENT : KSV3_raw_d_node_status(status);
    case KSV3_NS_RESOLVED:
    case KSV3_NS_WELL_DEFINED:
    case KSV3_NS_UNDER_DEFINED:
    case KSV3_NS_PROMOTED:
        return KSV3_D_SOLVED;
    default:
        return KSV3_D_UNKNOWN;
    }
}

KSV3_d_node_status KSV3_host_d_node_status(KSV3_d_node_status status, KSV3_status_version version) noexcept
{
    switch (status) {
    case KSV3_D_NOT_CONSISTENT_DIMENSIONS:
    case KSV3_D_NOT_CONSISTENT_OTHER:
    case KSV3_D_NOT_CONSISTENT_UNKNOWN:
        return version == KSV3_STATUS_VERSION_240 ? KSV3_D_NOT_CONSISTENT : status;
    case KSV3_D_BETWEEN_SET_MEMBERS:
    case KSV3_D_BETWEEN_FIXED:
    case KSV3_D_CONSTRAINS_RIGID:
    case KSV3_D_NOT_SOLVED:
        return version < KSV3_STATUS_VERSION_260 ? KSV3_D_NOT_CHANGED : status;
    default:
        return status;
    }
}

std::int32_t d_node_status_rank(KSV3_d_node_status status) noexcept
{
    switch (status) {
    case KSV3_D_CONSTRAINS_RIGID:
        return 1;
    case KSV3_D_BETWEEN_SET_MEMBERS:
        return 2;
    case KSV3_D_BETWEEN_FIXED:
        return 3;
    case KSV3_D_OVER_DEFINED:
        return 4;
    case KSV3_D_NOT_CONSISTENT_DIMENSIONS:
        return 5;
    case KSV3_D_NOT_CONSISTENT_OTHER:
        return 6;
    case KSV3_D_NOT_CONSISTENT_UNKNOWN:
        return 7;
    case KSV3_D_NOT_CONSISTENT:
        return 8;
    case KSV3_D_NOT_SOLVED:
        return 9;
    case KSV3_D_NOT_CHANGED:
        return 10;
    case KSV3_D_SOLVED:
        return 11;
    default:
        return 12;
    }
}

KSV3_d_node_status worse_d_node_status(KSV3_d_node_status a, KSV3_d_node_status b) noexcept
{
    return d_node_status_rank(a) < d_node_status_rank(b) ? a : b;
}

KSV3_g_node_status KSV3_node_to_g_node_status(KSV3_node_status status, KSV3_status_version version) noexcept
{
    const bool only_plain_inconsistency = version == KSV3_STATUS_VERSION_240;
    switch (status) {
    case KSV3_NS_BETWEEN_FIXED:
    case KSV3_NS_NOT_CHANGED:
    case KSV3_NS_NOT_SOLVED:
        return KSV3_G_NOT_CHANGED;
    case KSV3_NS_OVER_DEFINED:
    case KSV3_NS_NOT_RESOLVABLE:
    case KSV3_NS_UNSOLVABLE_A:
    case KSV3_NS_UNSOLVABLE_B:
    case KSV3_NS_UNRESOLVED:
    case KSV3_NS_OVER_DEFINED_ALT_A:
    case KSV3_NS_OVER_DEFINED_ALT_B:
        return KSV3_G_OVER_DEFINED;
    case KSV3_NS_NOT_CONSISTENT_OTHER:
        return only_plain_inconsistency ? KSV3_G_NOT_CONSISTENT : KSV3_G_NOT_CONSISTENT_OTHER;
    case KSV3_NS_NOT_CONSISTENT_DIMENSIONS:
        return only_plain_inconsistency ? KSV3_G_NOT_CONSISTENT : KSV3_G_NOT_CONSISTENT_DIMENSIONS;
    case KSV3_NS_NOT_CONSISTENT_UNKNOWN:
        return only_plain_inconsistency ? KSV3_G_NOT_CONSISTENT : KSV3_G_NOT_CONSISTENT_UNKNOWN;
    case KSV3_NS_NOT_CONSISTENT:
    case KSV3_NS_NOT_CONSISTENT_BOUND:
        return KSV3_G_NOT_CONSISTENT;
    case KSV3_NS_RESOLVED:
    case KSV3_NS_WELL_DEFINED:
        return KSV3_G_WELL_DEFINED;
    case KSV3_NS_WITHIN_BOUNDS:
        return KSV3_G_WITHIN_BOUNDS;
    case KSV3_NS_UNDER_DEFINED:
        return KSV3_G_UNDER_DEFINED;
    default:
        return KSV3_G_UNKNOWN;
    }
}

std::int32_t g_node_status_rank(KSV3_g_node_status status) noexcept
{
    switch (status) {
    case KSV3_G_FIXED:
        return 0;
    case KSV3_G_OVER_DEFINED:
        return 1;
    case KSV3_G_NOT_CONSISTENT:
        return 2;
    case KSV3_G_NOT_CONSISTENT_DIMENSIONS:
        return 3;
    case KSV3_G_NOT_CONSISTENT_OTHER:
        return 4;
    case KSV3_G_NOT_CONSISTENT_UNKNOWN:
        return 5;
    case KSV3_G_NOT_CHANGED:
        return 6;
    case KSV3_G_UNDER_DEFINED:
        return 7;
    case KSV3_G_WITHIN_BOUNDS:
        return 8;
    case KSV3_G_WELL_DEFINED:
        return 9;
    default:
        return 15;
    }
}

KSV3_g_node_status KSV3_d_to_g_node_status(KSV3_d_node_status status) noexcept
{
    if (status == KSV3_D_OVER_DEFINED)
        return KSV3_G_OVER_DEFINED;
    if ((status >= KSV3_D_NOT_CONSISTENT && status <= KSV3_D_NOT_CHANGED) || status == KSV3_D_NOT_SOLVED)
        return KSV3_G_NOT_CHANGED;
    return KSV3_G_UNKNOWN;
}

KSV3_backdoor_node_aborted_status KSV3_worst_aborted_status(KSV3_backdoor_node_aborted_status a,
                                                            KSV3_backdoor_node_aborted_status b) noexcept
{
    for (KSV3_backdoor_node_aborted_status precedence : {1, 2, 3})
        if (a == precedence || b == precedence)
            return precedence;
    return 0;
}
