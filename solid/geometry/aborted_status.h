#pragma once
// What an abort in a solver stage records on the nodes of the cut-short
// step, and what of it survives a reset: an abort while resolving is kept
// through every reset, one while computing (or computing statuses) only by
// a reset made during those stages. The combination of two statuses is
// KSV3_worst_aborted_status.

#include "solid/geometry/current_solver_stage.h"
#include "solid/graph/node_status.h"

// 1 resolving, 2 compute, 3 status compute; 0 for every other stage.
KSV3_backdoor_node_aborted_status KSV3_aborted_status_of_stage(KSV3_i_current_solver_stage::stage stage) noexcept;
// The status a node keeps when reset during the stage.
KSV3_backdoor_node_aborted_status KSV3_aborted_status_after_reset(KSV3_i_current_solver_stage::stage stage,
                                                                  KSV3_backdoor_node_aborted_status status) noexcept;
