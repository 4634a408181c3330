#pragma once
// The per-node status rules the solve driver runs over its lists after a
// compute: transient bonds passified and activated around the check of the
// solved statuses, rigid-to-fixed statuses, statuses of internal geometry,
// post-processing and not-consistent updates, and the status rules of rigid
// sets (from their member geometries, onto their super sets, from their
// members' over-definition).

#include <vector>

template <class Node> class KSV3_flagged;
class KSV3_basic_g_node;
class KSV3_g_node_list;
class KSV3_node;
class KSV3_set_g_node;

// --- list rules: every member of the list, in order
void KSV3_passify_transient_bonds(KSV3_g_node_list* list);
// Every bond of a member tells its dimension to activate its transient bonds.
void KSV3_activate_transient_bonds(KSV3_g_node_list* list);
void KSV3_set_rigid_to_fixed(KSV3_g_node_list* list);
void KSV3_verify_solved_statuses(KSV3_g_node_list* list);
void KSV3_set_output_statuses_of_internals(KSV3_g_node_list* list, bool flag);
// Every geometry node of the list post-processes its output status; marked
// is shared by the lists of one status stage so each node spreads
// over-definition once.
void KSV3_post_process_statuses(KSV3_g_node_list* list, KSV3_flagged<KSV3_node>& marked);
void KSV3_update_not_consistent(KSV3_g_node_list* list, bool flag);

// --- rigid sets
// The symmetry break the set records; 0 for none.
int KSV3_symmetry_break(const KSV3_set_g_node& set);
// The super set the set belongs to; null for none.
KSV3_set_g_node* KSV3_super_set(const KSV3_set_g_node& set);
// The sets the super set was made from; empty for none.
std::vector<KSV3_set_g_node*> KSV3_super_set_mates(const KSV3_set_g_node& super_set);
// Whether any of the super set's mates is under defined.
bool KSV3_any_under_defined_mates(const KSV3_set_g_node& super_set);
// A computed set takes the solved status of its active members: under
// defined when any member is, well defined when every member is.
void KSV3_compute_status_from_geometries(KSV3_set_g_node& set);
void KSV3_compute_rigid_to_fix_from_geometries(KSV3_set_g_node& set);
// A set one of whose active members is reported over defined is reported
// over defined too.
void KSV3_propagate_member_overdef_status_onto_set(KSV3_set_g_node& set);
