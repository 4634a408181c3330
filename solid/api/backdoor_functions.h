#pragma once
// The backdoor and diagnostic plain functions: switches for solver
// strategies, queries about partitions and nodes, journal comments. They
// reach the system's internals directly, outside the road of the public
// members. Most work only while the backdoor is enabled (from the system's
// creation until KSV3_backdoor with 0); disabled, they answer their neutral
// value and do nothing else. Most leave a "KSV3_backdoor_function" marker
// in the journal; those that change node data write a "Backdoor call" entry.

#include "solid/api/node_handles.h"
#include "solid/api/outcome.h"
#include "solid/foundation/abort_call_handler.h"

#include <cstddef>
#include <cstdint>

class KSV3_dimension_system;
class KSV3_i_graph_piece;
struct KSV3_backdoor_frustum_functions;
struct KSV3_register;
enum KSV3_satisfied_resolutions_return : std::int32_t;
enum KSV3_bias : std::int32_t;
enum KSV3_bias_component : std::int32_t;
struct KSV3_version_info;

// Which last-chance abort controllers the partitions make (0 to 3).
using KSV3_backdoor_abort_behaviour = std::int32_t;
// 0 no answer, 1 the node's jiggled compute did not succeed, 2 it did.
enum KSV3_jiggled_compute_outcome : std::int32_t {
    KSV3_JIGGLED_COMPUTE_NO_ANSWER = 0,
    KSV3_JIGGLED_COMPUTE_FAILED = 1,
    KSV3_JIGGLED_COMPUTE_SUCCEEDED = 2
};

extern "C" {
// Enables (non-zero) or disables the backdoor; always leaves a marker.
void KSV3_backdoor(KSV3_dimension_system* system, int on);

// Switches of the internal dimension system (non-zero: on).
void KSV3_always_lcs_dragging(KSV3_dimension_system* system, int on);
void KSV3_always_numerical(KSV3_dimension_system* system, int on);
void KSV3_drag_try_harder(KSV3_dimension_system* system, int on);
void KSV3_dragging_beats_biases(KSV3_dimension_system* system, int on);
void KSV3_dragging_biases(KSV3_dimension_system* system, int on);
void KSV3_super_strong_biases(KSV3_dimension_system* system, int on);
void KSV3_try_harder_solving_biases(KSV3_dimension_system* system, int on);
void KSV3_use_analytic_second_derivatives(KSV3_dimension_system* system, int on);
void KSV3_use_correct_splines(KSV3_dimension_system* system, int on);
void KSV3_set_minimum_partition_chunk_size(KSV3_dimension_system* system, std::size_t size);
// Every partition's abort behaviour.
void KSV3_set_abort_behaviour(KSV3_dimension_system* system, KSV3_backdoor_abort_behaviour behaviour);
// Every partition's last-chance threshold multiplier.
void KSV3_set_last_chance_solving_limit(KSV3_dimension_system* system, int n);
// Accepted and ignored.
void KSV3_set_next_tag_value(KSV3_dimension_system* system, int value);
// The host's output and timer functions; each call replaces all six.
void KSV3_register_optional(KSV3_dimension_system* system, const KSV3_register* functions);
void KSV3_register_backdoor_frustum_functions(KSV3_dimension_system* system,
                                              const KSV3_backdoor_frustum_functions* functions);

// --- enquiries --------------------------------------------------------------------------
// Works whether the backdoor is enabled or not.
int KSV3_all_level_n_heap_checks_pass(KSV3_dimension_system* system);
int KSV3_in_aborted_state(KSV3_dimension_system* system);
int KSV3_graph_is_partitioned(KSV3_dimension_system* system);
std::size_t KSV3_n_partitions(KSV3_dimension_system* system);
// The host's geometry, parameter and variable nodes, resp. dimension,
// equation and relative-transform nodes, of the partition; the index must be
// below the number of partitions.
std::size_t KSV3_n_g_in_partition(KSV3_dimension_system* system, int index);
std::size_t KSV3_n_v_in_partition(KSV3_dimension_system* system, int index);
// Announces index to piece, then hands it the nodes of that partition of a
// partitioned graph: FAILED when disabled or not partitioned,
// INVALID_PARAMETERS for an index beyond the partitions.
KSV3_outcome KSV3_partition_of_index(KSV3_dimension_system* system, std::size_t index, KSV3_i_graph_piece& piece);
// A KSV3_find_resolutions_return; 4 when disabled.
int KSV3_find_resolutions_result(KSV3_dimension_system* system);
// The resolutions (linear p, model size q) at which the model counts as
// satisfied; FAILED when disabled. Either output may be null.
KSV3_satisfied_resolutions_return KSV3_satisfied_resolutions(KSV3_dimension_system* system, double* p, double* q);
// The abort answers of the last solve summed over the partitions.
KSV3_backdoor_user_aborted_call_log KSV3_user_aborted_call_log(KSV3_dimension_system* system);
// Written when version is given.
void KSV3_get_behaviour_version(KSV3_dimension_system* system, KSV3_version_info* version);
// Stored as it is, unchecked.
void KSV3_set_behaviour_version_directly(KSV3_dimension_system* system, KSV3_version_info version);
// Node tags are not kept: each answers 0.
int KSV3_d_enquire_tag(KSV3_dimension_system* system, d_node* node);
int KSV3_e_enquire_tag(KSV3_dimension_system* system, e_node* node);
int KSV3_g_enquire_tag(KSV3_dimension_system* system, g_node* node);
int KSV3_p_enquire_tag(KSV3_dimension_system* system, p_node* node);
int KSV3_r_enquire_tag(KSV3_dimension_system* system, r_node* node);
int KSV3_v_g_enquire_tag(KSV3_dimension_system* system, v_node* node);

// --- node data ----------------------------------------------------------------------------
// The node's scratch integer becomes value when it is 0.
void KSV3_set_g_int(KSV3_dimension_system* system, g_node* node, int value);
void KSV3_set_d_int(KSV3_dimension_system* system, d_node* node, int value);
void KSV3_set_e_int(KSV3_dimension_system* system, e_node* node, int value);
void KSV3_set_p_int(KSV3_dimension_system* system, p_node* node, int value);
void KSV3_set_r_int(KSV3_dimension_system* system, r_node* node, int value);
void KSV3_set_v_int(KSV3_dimension_system* system, v_node* node, int value);
// The same for the set instance of the node's geometry, when it has one.
void KSV3_set_ap_int(KSV3_dimension_system* system, g_node* node, int value);
// The same for whichever of the dimension's two links goes to the geometry.
void KSV3_set_h_int(KSV3_dimension_system* system, d_node* dimension, g_node* node, int value);
// Whether the geometry's set instance is dormant; 0 without one.
int KSV3_dormant_in_set(KSV3_dimension_system* system, g_node* node);
// The geometry settings' interp_computes switch; works whatever the backdoor flag.
void KSV3_interp_computes(KSV3_dimension_system* system, int on);
void KSV3_set_g_creation_number(KSV3_dimension_system* system, g_node* node, int number);
// Merges the partitions, initialises and shuffles the node lists.
void KSV3_shuffle_lists(KSV3_dimension_system* system, int swap_creation_numbers);
void KSV3_start_new_tag_sequence(KSV3_dimension_system* system);
void KSV3_change_constraint_pointer(KSV3_dimension_system* system, d_node* node, void* application);
// Initialises and gives the working partition the node order of a model
// received from a debug transmit of behaviour version.
void KSV3_process_debug_receive(KSV3_dimension_system* system, int version, int flag);
// Shows the host a jiggled model of the unique partition; the text is not read.
void KSV3_wobble_model(KSV3_dimension_system* system, const char* text);
// The geometry settings' journal_replay switch; works whatever the backdoor flag.
void KSV3_set_journal_replay(KSV3_dimension_system* system, int on);

// One user bias of a node (a geometry's on one component) into value (0.0
// unless held): succeeded when it is held and not zero, else failed.
KSV3_outcome KSV3_enquire_bias_on_g(KSV3_dimension_system* system, g_node* node, KSV3_bias kind,
                                    KSV3_bias_component component, double* value);
KSV3_outcome KSV3_enquire_bias_on_p(KSV3_dimension_system* system, p_node* node, KSV3_bias kind, double* value);
KSV3_outcome KSV3_enquire_bias_on_v(KSV3_dimension_system* system, v_node* node, KSV3_bias kind, double* value);

// --- journal comments (work whether enabled or not) ---------------------------------------
// "# Analyse: " and the text, when the system journals.
void KSV3_journal_comment(KSV3_dimension_system* system, const char* text);
// Command -1 writes "Accept", -2 "Break", 0 or more the text; below -2 nothing.
void KSV3_journal_command_comment(KSV3_dimension_system* system, int command, const char* text);
}

// Per node kind: the partition holding the node, as KSV3_partition_of_index.
KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, g_node* node, KSV3_i_graph_piece& piece);
KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, d_node* node, KSV3_i_graph_piece& piece);
KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, e_node* node, KSV3_i_graph_piece& piece);
KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, r_node* node, KSV3_i_graph_piece& piece);
KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, p_node* node, KSV3_i_graph_piece& piece);
KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, v_node* node, KSV3_i_graph_piece& piece);
// The node's aborted-status word; a fixed geometry answers 0.
std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, g_node* node);
std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, d_node* node);
std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, e_node* node);
std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, r_node* node);
std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, p_node* node);
std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, v_node* node);
// Whether the node's jiggled compute succeeded; no answer for a null node or
// while the graph does not compute jiggled (no marker).
KSV3_jiggled_compute_outcome KSV3_jiggled_compute_succeeded(KSV3_dimension_system* system, g_node* node);
KSV3_jiggled_compute_outcome KSV3_jiggled_compute_succeeded(KSV3_dimension_system* system, p_node* node);
KSV3_jiggled_compute_outcome KSV3_jiggled_compute_succeeded(KSV3_dimension_system* system, v_node* node);
// Whether the node is dormant; 0 for null.
int KSV3_is_dormant(KSV3_dimension_system* system, g_node* node);
int KSV3_is_dormant(KSV3_dimension_system* system, d_node* node);
int KSV3_is_dormant(KSV3_dimension_system* system, e_node* node);
int KSV3_is_dormant(KSV3_dimension_system* system, r_node* node);
