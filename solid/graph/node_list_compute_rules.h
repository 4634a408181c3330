#pragma once
// Per-list steps of the compute passes: accuracy failures of unresolved
// geometry, the check of the transforms after a pass, jiggled statuses,
// super sets re-mated, the undo of a computation, and the internal
// geometry made between two watermarks.

#include "solid/geometry/g3_globals.h"

#include <vector>

class KSV3_g_node;
class KSV3_g_node_list;
class KSV3_v_node_list;

void KSV3_set_accuracy_failure(KSV3_g_node_list* list);
void KSV3_verify_transforms(KSV3_g_node_list* list, bool status_compute);
void KSV3_record_jiggled_statuses(KSV3_g_node_list* list);
void KSV3_re_mate_super_sets(KSV3_g_node_list* list, int mode, bool jiggle);
// Every set with a member on the list settles its dynamic undo with its members.
void KSV3_rationalise_dynamic_undo(KSV3_g_node_list* list);
// Every member's geometry undoes what the last computation did to it.
void KSV3_apply_computation_undo(KSV3_g_node_list* list);
// Pushes the list's geometry nodes whose internal geometry was made at a
// watermark from `from` to `to`, both included.
void KSV3_stack_internals_made_between(KSV3_g_node_list* list, std::vector<KSV3_g_node*>& stack,
                                       KSV3_internal_geometry_reason from, KSV3_internal_geometry_reason to);
// Every bounded dimension of the list keeps its solved value.
void KSV3_store_solved_value(KSV3_v_node_list* list);
