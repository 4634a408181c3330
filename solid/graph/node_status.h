#pragma once
// Solve statuses of graph nodes and the statuses reported to the host.
// KSV3_node_status is ordered: a smaller value is a worse status, so that
// "set worse" is a plain comparison. The host statuses are ordered by a rank
// of their own, and how detailed a reported status may be depends on the
// status version the host asked for. The host statuses themselves are the
// host interface's enumerations.

#include "solid/foundation/user_options.h"
#include "solid/journal/call_back_enums.h"
#include "solid/journal/interface_enums.h"

#include <cstdint>

enum KSV3_node_status : std::int32_t {
    KSV3_NS_BETWEEN_FIXED = 0,
    KSV3_NS_BETWEEN_SET_MEMBERS = 1,
    KSV3_NS_CONSTRAINS_RIGID = 2,
    KSV3_NS_OVER_DEFINED = 3,
    KSV3_NS_NOT_RESOLVABLE = 4,
    KSV3_NS_UNSOLVABLE_A = 5,
    KSV3_NS_UNSOLVABLE_B = 6,
    KSV3_NS_UNRESOLVED = 7,
    KSV3_NS_NOT_CONSISTENT_OTHER = 8,
    KSV3_NS_NOT_CONSISTENT_DIMENSIONS = 9,
    KSV3_NS_NOT_CONSISTENT_UNKNOWN = 10,
    KSV3_NS_NOT_CONSISTENT = 11,
    KSV3_NS_NOT_CONSISTENT_BOUND = 12,
    KSV3_NS_NOT_CHANGED = 13,
    KSV3_NS_NOT_SOLVED = 14,
    KSV3_NS_OVER_DEFINED_ALT_A = 15,
    KSV3_NS_OVER_DEFINED_ALT_B = 16,
    KSV3_NS_RESOLVED = 17,
    KSV3_NS_WELL_DEFINED = 18,
    KSV3_NS_WITHIN_BOUNDS = 19,
    KSV3_NS_UNDER_DEFINED = 20,
    KSV3_NS_PROMOTED = 21,
    KSV3_NS_UNSET = 22
};

// Whether a status counts as resolved: resolved itself, or any of the
// not-consistent and not-solved statuses (8 to 14).
bool KSV3_status_counts_resolved(KSV3_node_status status) noexcept;
// The reported form of a status, whatever the status version.
KSV3_d_node_status KSV3_raw_d_node_status(KSV3_node_status status) noexcept;
// The reported form of a status as detailed as the status version allows.
KSV3_d_node_status KSV3_node_to_d_node_status(KSV3_node_status status, KSV3_status_version version) noexcept;
// The form in which a reported status reaches a host of the given version.
KSV3_d_node_status KSV3_host_d_node_status(KSV3_d_node_status status, KSV3_status_version version) noexcept;
// Rank of a reported status; lower is worse.
std::int32_t d_node_status_rank(KSV3_d_node_status status) noexcept;
// a when it ranks strictly worse than b, else b.
KSV3_d_node_status worse_d_node_status(KSV3_d_node_status a, KSV3_d_node_status b) noexcept;

// The geometry status a geometry node reports for an internal status.
KSV3_g_node_status KSV3_node_to_g_node_status(KSV3_node_status status, KSV3_status_version version) noexcept;
// Rank of a geometry status; lower is worse.
std::int32_t g_node_status_rank(KSV3_g_node_status status) noexcept;
// The geometry form of a dimension status passed on to a geometry.
KSV3_g_node_status KSV3_d_to_g_node_status(KSV3_d_node_status status) noexcept;

// How an aborted computation left a node: 0 not aborted; combining two
// keeps 1 before 2 before 3 before 0.
using KSV3_backdoor_node_aborted_status = std::int32_t;
KSV3_backdoor_node_aborted_status KSV3_worst_aborted_status(KSV3_backdoor_node_aborted_status a,
                                                            KSV3_backdoor_node_aborted_status b) noexcept;
