#pragma once
// The plain entry functions of the 3D solver: each takes the dimension
// system as its first argument and forwards the rest unchanged to the
// member of the same name, adding nothing of its own.

#include "solid/api/node_handles.h"
#include "solid/api/outcome.h"
#include "solid/foundation/task.h"
#include "solid/foundation/user_options.h"
#include "solid/journal/interface_enums.h"

#include <cstdint>

class KSV3_dimension_system;
enum KSV3_g_node_status : int;
enum KSV3_d_node_status : int;
struct KSV3_file;
struct KSV3_piece_data;
struct KSV3_frustum_functions;
struct KSV3_version_info;
struct KSV3_bs_data;
struct KSV3_bs_surface_data;
struct KSV3_generated_surface_data;
enum KSV3_discontinuity_side : int;

extern "C" {
// Linear resolution 1e-8 in a model of size 1000.
KSV3_dimension_system* KSV3_new_dimension_system(void* application);
KSV3_dimension_system* KSV3_new_dimension_system2(void* application, double linear_resolution, double size);
// Null is ignored.
void KSV3_delete_dimension_system(KSV3_dimension_system* system);

KSV3_set_option_return KSV3_set_option2(KSV3_dimension_system* system, int key, int value);
KSV3_set_option_return KSV3_option_state(KSV3_dimension_system* system, int key, int* value);
KSV3_set_option_return KSV3_option_default(KSV3_dimension_system* system, int key, int* value);
void KSV3_set_resolution(KSV3_dimension_system* system, double linear_resolution, double size);
void KSV3_get_resolution(KSV3_dimension_system* system, double* linear_resolution, double* size);
int KSV3_journal_by_name(KSV3_dimension_system* system, const char* name, unsigned options, int level);
int KSV3_journal_by_ptr(KSV3_dimension_system* system, const KSV3_file* file, unsigned options, int level);
// Opens "ksv3.jou".
int KSV3_journal(KSV3_dimension_system* system);
int KSV3_journal2(KSV3_dimension_system* system, const char* name);
void KSV3_set_option(KSV3_dimension_system* system, KSV3_option option);
KSV3_outcome KSV3_set_application_data_checking(KSV3_dimension_system* system, int mode);
int KSV3_get_version(KSV3_dimension_system* system, KSV3_version_info* version);
int KSV3_register_frustum_functions(KSV3_dimension_system* system, const KSV3_frustum_functions* functions);
void KSV3_enquire_frustum_functions(KSV3_dimension_system* system, KSV3_frustum_functions* functions);
void KSV3_set_p3_mode(KSV3_dimension_system* system, int on);
int KSV3_debug_xmit(KSV3_dimension_system* system, const char* name, int samples);
int KSV3_move_to_set(KSV3_dimension_system* system, g_node* node, g_node* set);
KSV3_m_and_e_outcome KSV3_move_and_evaluate(KSV3_dimension_system* system, int count, g_node** nodes,
                                            double (**transforms)[4][4], double* values, KSV3_move_eval_mode mode);
// Passes no outcome array.
KSV3_m_and_e_outcome KSV3_move_and_evaluate2(KSV3_dimension_system* system, int count, g_node** nodes,
                                             double (**transforms)[4][4], double* values,
                                             KSV3_move_eval_change* changes, KSV3_move_eval_mode mode);
KSV3_m_and_e_outcome KSV3_move_and_evaluate3(KSV3_dimension_system* system, int count, g_node** nodes,
                                             double (**transforms)[4][4], double* values,
                                             KSV3_move_eval_change* changes, KSV3_move_eval_mode mode,
                                             KSV3_m_and_e_outcome* outcomes);
void KSV3_erase_all(KSV3_dimension_system* system);
KSV3_task_outcome KSV3_run_single_task(KSV3_dimension_system* system, void* tasks, int index);

void KSV3_evaluate(KSV3_dimension_system* system, KSV3_evaluate_mode mode);
void KSV3_evaluate_soft(KSV3_dimension_system* system, int count, g_node** nodes, KSV3_evaluate_mode mode);
KSV3_solve_type KSV3_re_evaluate(KSV3_dimension_system* system, int flag, KSV3_evaluate_mode mode);
KSV3_solve_type KSV3_re_evaluate_soft(KSV3_dimension_system* system, int count, g_node** nodes, int flag,
                                      KSV3_evaluate_mode mode);
int KSV3_old_re_evaluate(KSV3_dimension_system* system, int flag);
void KSV3_undo_evaluation(KSV3_dimension_system* system, KSV3_undo_mode mode);
void KSV3_reset(KSV3_dimension_system* system);
// The standard mode with no soft references.
KSV3_solve_type KSV3_next_re_evaluate_type(KSV3_dimension_system* system);
KSV3_solve_type KSV3_next_re_evaluate_type2(KSV3_dimension_system* system, int count, g_node** nodes,
                                            KSV3_evaluate_mode mode);
int KSV3_underdefined_status_g(KSV3_dimension_system* system, g_node* node);
int KSV3_overdefined_status_d(KSV3_dimension_system* system, d_node* node);
KSV3_check_result KSV3_check(KSV3_dimension_system* system, void* dimension, g_node* first, g_node* second);
KSV3_consbal_status KSV3_constraint_balance(KSV3_dimension_system* system, int* freedoms, int* difference, int* rigid);
KSV3_rigidity_info KSV3_rigidity_status(KSV3_dimension_system* system, g_node* node);
KSV3_overdefined_regions_return KSV3_overdefined_regions(KSV3_dimension_system* system, int* count);
int KSV3_get_overdefined_region(KSV3_dimension_system* system, int index, KSV3_overdefined_region_type* type, int max,
                                KSV3_piece_data* pieces);
int KSV3_get_pieces(KSV3_dimension_system* system, void* region, int max, KSV3_piece_data* pieces);
KSV3_dof_result_status KSV3_underdefined_dof(KSV3_dimension_system* system, g_node* node, int* rot, int* inst_rot,
                                             int* trans, int* inst_trans, KSV3_dof_status* s1, double* v1,
                                             KSV3_dof_status* s2, double* v2, KSV3_dof_status* s3, double* v3,
                                             KSV3_dof_status* s4, double* v4, KSV3_dof_status* s5, double* v5,
                                             KSV3_dof_status* s6, double* v6);

void KSV3_set_g_label(KSV3_dimension_system* system, g_node* node, const char* text);
void KSV3_set_d_label(KSV3_dimension_system* system, d_node* node, const char* text);
void KSV3_set_e_label(KSV3_dimension_system* system, e_node* node, const char* text);
void KSV3_set_p_label(KSV3_dimension_system* system, p_node* node, const char* text);
void KSV3_set_r_label(KSV3_dimension_system* system, r_node* node, const char* text);
void KSV3_set_v_label(KSV3_dimension_system* system, v_node* node, const char* text);
void KSV3_change_g_pointer(KSV3_dimension_system* system, g_node* node, void* application);
KSV3_outcome KSV3_use_bias(KSV3_dimension_system* system, int mask);
KSV3_outcome KSV3_remove_all_bias(KSV3_dimension_system* system, int mask);
void KSV3_fix(KSV3_dimension_system* system, g_node* node);
void KSV3_fix_p(KSV3_dimension_system* system, p_node* node);
KSV3_chirality_status KSV3_enquire_chirality(KSV3_dimension_system* system, g_node* node, int* count, int* current);
KSV3_chirality_status KSV3_change_chirality(KSV3_dimension_system* system, g_node* node, int* count, int* current);
// The transform only; KSV3_enquire_transform2 also gives the size changes.
int KSV3_enquire_transform(KSV3_dimension_system* system, g_node* node, double transform[4][4]);
int KSV3_enquire_transform2(KSV3_dimension_system* system, g_node* node, double transform[4][4], double* first,
                            double* second);
KSV3_outcome KSV3_identify_g(KSV3_dimension_system* system, g_node* node, KSV3_g_type* type);
double KSV3_enquire_pattern_value(KSV3_dimension_system* system, g_node* node);
double KSV3_enquire_help_parameter(KSV3_dimension_system* system, g_node* node, d_node* dimension);
void KSV3_enquire_help_parameters(KSV3_dimension_system* system, g_node* node, d_node* dimension, double* u,
                                  double* v);
void KSV3_enquire_help_point(KSV3_dimension_system* system, g_node* node, d_node* dimension, double point[3]);
p_node* KSV3_parameter_node(KSV3_dimension_system* system, void* application, g_node* node, d_node* dimension);
int KSV3_enquire_pattern_transform(KSV3_dimension_system* system, g_node* node, int count, double* multipliers,
                                   double transform[4][4]);
KSV3_satisfied_status KSV3_model_satisfied(KSV3_dimension_system* system, int flag, double linear_resolution,
                                           double model_size);
KSV3_accuracy_warning_return KSV3_list_accuracy_warnings(KSV3_dimension_system* system, int max, g_node* set,
                                                         int* count, g_node** first_nodes, void** first_pointers,
                                                         KSV3_dimension_to* first_to, g_node** second_nodes,
                                                         void** second_pointers, KSV3_dimension_to* second_to,
                                                         KSV3_rigid_accuracy_warning* kinds, double* values);
KSV3_accuracy_warning_return KSV3_list_inaccurate_sets(KSV3_dimension_system* system, int max, int* count,
                                                       g_node** sets, void** pointers);
KSV3_measured_status KSV3_measured_value(KSV3_dimension_system* system, d_node* node, double* value);

g_node* KSV3_add_g(KSV3_dimension_system* system, void* application);
void KSV3_erase_g(KSV3_dimension_system* system, g_node* node);
int KSV3_list_g_nodes(KSV3_dimension_system* system, int count, g_node** nodes, void** pointers);
KSV3_g_node_status KSV3_status_g(KSV3_dimension_system* system, g_node* node);
void* KSV3_application_g_pointer(KSV3_dimension_system* system, g_node* node);

d_node* KSV3_add_d(KSV3_dimension_system* system, void* application, g_node* first, g_node* second);
d_node* KSV3_add_info_d(KSV3_dimension_system* system, void* application, g_node* first, g_node* second);
void KSV3_erase_d(KSV3_dimension_system* system, d_node* node);
int KSV3_list_d_nodes(KSV3_dimension_system* system, int count, d_node** nodes, void** pointers);
KSV3_d_node_status KSV3_status_d(KSV3_dimension_system* system, d_node* node);
KSV3_satisfied_status KSV3_satisfied_d(KSV3_dimension_system* system, d_node* node, double linear_resolution,
                                       double size);
KSV3_satisfied_status KSV3_satisfied_e(KSV3_dimension_system* system, e_node* node, double linear_resolution,
                                       double size);
KSV3_satisfied_status KSV3_satisfied_r(KSV3_dimension_system* system, r_node* node, double linear_resolution,
                                       double size);
void* KSV3_application_d_pointer(KSV3_dimension_system* system, d_node* node);
int KSV3_get_g_of_d(KSV3_dimension_system* system, d_node* node, int count, g_node** nodes, void** pointers);
int KSV3_get_d_of_g(KSV3_dimension_system* system, g_node* node, int count, d_node** nodes, void** pointers);
int KSV3_get_g_of_g(KSV3_dimension_system* system, g_node* node, int count, g_node** nodes, void** pointers);
int KSV3_get_s_of_g(KSV3_dimension_system* system, g_node* node, g_node** set, void** pointer);

int KSV3_list_e_nodes(KSV3_dimension_system* system, int count, e_node** nodes, void** pointers);
int KSV3_list_r_nodes(KSV3_dimension_system* system, int count, r_node** nodes, void** pointers);
int KSV3_list_v_nodes(KSV3_dimension_system* system, int count, v_node** nodes, void** pointers);
KSV3_d_node_status KSV3_status_e(KSV3_dimension_system* system, e_node* node);
KSV3_d_node_status KSV3_status_r(KSV3_dimension_system* system, r_node* node);
KSV3_g_node_status KSV3_status_v(KSV3_dimension_system* system, v_node* node);
KSV3_g_node_status KSV3_status_p(KSV3_dimension_system* system, p_node* node);
void* KSV3_application_e_pointer(KSV3_dimension_system* system, e_node* node);
void* KSV3_application_r_pointer(KSV3_dimension_system* system, r_node* node);
void* KSV3_application_v_pointer(KSV3_dimension_system* system, v_node* node);
void* KSV3_application_p_pointer(KSV3_dimension_system* system, p_node* node);
double KSV3_enquire_value(KSV3_dimension_system* system, v_node* node);
int KSV3_get_v_of_e(KSV3_dimension_system* system, e_node* node, int count, v_node** nodes, void** pointers);
int KSV3_get_e_of_v(KSV3_dimension_system* system, v_node* node, int count, e_node** nodes, void** pointers);
int KSV3_list_p_nodes(KSV3_dimension_system* system, int count, p_node** nodes, void** pointers);
int KSV3_list_passive_g_nodes(KSV3_dimension_system* system, int count, g_node** nodes, void** pointers);
int KSV3_list_biased_g_nodes(KSV3_dimension_system* system, int mask, int count, g_node** nodes, void** pointers);
int KSV3_list_biased_p_nodes(KSV3_dimension_system* system, int mask, int count, p_node** nodes, void** pointers);
int KSV3_list_biased_v_nodes(KSV3_dimension_system* system, int mask, int count, v_node** nodes, void** pointers);
int KSV3_get_d_of_p(KSV3_dimension_system* system, p_node* node, int count, d_node** nodes, void** pointers);
int KSV3_get_p_of_d(KSV3_dimension_system* system, d_node* node, int count, p_node** nodes, void** pointers);
int KSV3_get_p_of_g(KSV3_dimension_system* system, g_node* node, int count, p_node** nodes, void** pointers);
int KSV3_get_r_of_g(KSV3_dimension_system* system, g_node* node, int count, r_node** nodes, void** pointers);
int KSV3_get_d_of_v(KSV3_dimension_system* system, v_node* node, d_node** dimension, void** pointer);
int KSV3_get_r_of_v(KSV3_dimension_system* system, v_node* node, r_node** transform, void** pointer);
int KSV3_get_v_of_d(KSV3_dimension_system* system, d_node* node, v_node** variable, void** pointer);
int KSV3_get_v_of_r(KSV3_dimension_system* system, r_node* node, v_node** variable, void** pointer);
int KSV3_get_g_of_p(KSV3_dimension_system* system, p_node* node, g_node** geometry, void** pointer);
int KSV3_get_g_of_r(KSV3_dimension_system* system, r_node* node, g_node** geometry, void** pointer);
KSV3_outcome KSV3_add_bias_to_g(KSV3_dimension_system* system, g_node* node, KSV3_bias kind, double value,
                                KSV3_bias_component component);
KSV3_outcome KSV3_add_bias_to_p(KSV3_dimension_system* system, p_node* node, KSV3_bias kind, double value);
KSV3_outcome KSV3_add_bias_to_v(KSV3_dimension_system* system, v_node* node, KSV3_bias kind, double value);
int KSV3_enquire_biases_on_g(KSV3_dimension_system* system, g_node* node, int count, KSV3_bias* kinds,
                             double* values, KSV3_bias_component* components);
int KSV3_enquire_biases_on_p(KSV3_dimension_system* system, p_node* node, int count, KSV3_bias* kinds,
                             double* values);
int KSV3_enquire_biases_on_v(KSV3_dimension_system* system, v_node* node, int count, KSV3_bias* kinds,
                             double* values);

d_node* KSV3_add_d3(KSV3_dimension_system* system, void* application, g_node* first, g_node* second,
                    g_node* reference);
d_node* KSV3_add_dp(KSV3_dimension_system* system, void* application, p_node* first, p_node* second);
d_node* KSV3_add_bounded_d(KSV3_dimension_system* system, void* application, g_node* first, g_node* second);
r_node* KSV3_add_r(KSV3_dimension_system* system, void* application, g_node* node);
e_node* KSV3_add_e(KSV3_dimension_system* system, void* application);
e_node* KSV3_add_e_const(KSV3_dimension_system* system, void* application, double constant);
v_node* KSV3_add_v(KSV3_dimension_system* system, void* application);
v_node* KSV3_add_vd(KSV3_dimension_system* system, void* application, d_node* node);
v_node* KSV3_add_vr(KSV3_dimension_system* system, void* application, r_node* node);
int KSV3_add_v_to_e(KSV3_dimension_system* system, void* coefficient, e_node* equation, v_node* variable);
int KSV3_add_v_to_e_value(KSV3_dimension_system* system, double coefficient, e_node* equation, v_node* variable);
void KSV3_erase_e(KSV3_dimension_system* system, e_node* node);
void KSV3_erase_r(KSV3_dimension_system* system, r_node* node);
void KSV3_erase_v(KSV3_dimension_system* system, v_node* node);
void KSV3_erase_p(KSV3_dimension_system* system, p_node* node);

g_node* KSV3_add_spline_g(KSV3_dimension_system* system, void* application, KSV3_bs_data* data,
                          KSV3_bs_status* status);
g_node* KSV3_add_spline_surface_g(KSV3_dimension_system* system, void* application, KSV3_bs_surface_data* data,
                                  KSV3_bs_status* status);
KSV3_bs_status KSV3_enquire_spline(KSV3_dimension_system* system, g_node* node, KSV3_bs_data* data);
KSV3_bs_status KSV3_enquire_spline_surface(KSV3_dimension_system* system, g_node* node, KSV3_bs_surface_data* data);
KSV3_bs_status KSV3_update_spline(KSV3_dimension_system* system, g_node* node, KSV3_bs_data* data);
KSV3_bs_status KSV3_update_spline_surface(KSV3_dimension_system* system, g_node* node, KSV3_bs_surface_data* data);
KSV3_bs_status KSV3_spline_evaluator(KSV3_dimension_system* system, g_node* node, double t, int n,
                                     KSV3_discontinuity_side side, double* out);
KSV3_bs_status KSV3_spline_discontinuities(KSV3_dimension_system* system, g_node* node, int level, int* count,
                                           double* parameters);
KSV3_bs_status KSV3_spline_parameter_limits(KSV3_dimension_system* system, g_node* node, double* low, double* high);
KSV3_bs_status KSV3_spline_surface_evaluator(KSV3_dimension_system* system, g_node* node, double u, double v, int n,
                                             KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side,
                                             double* out);
KSV3_bs_status KSV3_spline_surface_discontinuities(KSV3_dimension_system* system, g_node* node, int u_level,
                                                   int v_level, int* u_count, int* v_count, double* u_parameters,
                                                   double* v_parameters);
KSV3_bs_status KSV3_spline_surface_parameter_limits(KSV3_dimension_system* system, g_node* node, double* u_low,
                                                    double* u_high, double* v_low, double* v_high);
KSV3_bs_status KSV3_transform_spline(KSV3_dimension_system* system, g_node* node, double matrix[4][4]);

g_node* KSV3_add_generated_surface_g(KSV3_dimension_system* system, void* application,
                                     KSV3_generated_surface_data* data, unsigned* status);
unsigned KSV3_enquire_generated_surface(KSV3_dimension_system* system, g_node* node,
                                        KSV3_generated_surface_data* data);
unsigned KSV3_update_generated_surface(KSV3_dimension_system* system, g_node* node, KSV3_generated_surface_data* data);
unsigned KSV3_generated_surface_evaluator(KSV3_dimension_system* system, g_node* node, double u, double v, int n,
                                          KSV3_discontinuity_side side, double* out);
unsigned KSV3_generated_surface_discontinuities(KSV3_dimension_system* system, g_node* node, int level, int* count,
                                                double* parameters);
unsigned KSV3_generated_surface_parameter_limits(KSV3_dimension_system* system, g_node* node, double* low,
                                                 double* high);
}
