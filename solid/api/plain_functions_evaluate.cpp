#include "solid/api/dimension_system.h"
#include "solid/api/plain_functions.h"

void KSV3_evaluate(KSV3_dimension_system* system, KSV3_evaluate_mode mode)
{
    system->evaluate(mode);
}

void KSV3_evaluate_soft(KSV3_dimension_system* system, int count, g_node** nodes, KSV3_evaluate_mode mode)
{
    system->evaluate(count, nodes, mode);
}

KSV3_solve_type KSV3_re_evaluate(KSV3_dimension_system* system, int flag, KSV3_evaluate_mode mode)
{
    return system->re_evaluate(flag, mode);
}

KSV3_solve_type KSV3_re_evaluate_soft(KSV3_dimension_system* system, int count, g_node** nodes, int flag,
                                      KSV3_evaluate_mode mode)
{
    return system->re_evaluate(count, nodes, flag, mode);
}

int KSV3_old_re_evaluate(KSV3_dimension_system* system, int flag)
{
    return system->old_re_evaluate(flag);
}

void KSV3_undo_evaluation(KSV3_dimension_system* system, KSV3_undo_mode mode)
{
    system->undo_evaluation(mode);
}

void KSV3_reset(KSV3_dimension_system* system)
{
    system->reset();
}

KSV3_solve_type KSV3_next_re_evaluate_type(KSV3_dimension_system* system)
{
    return system->next_re_evaluate_type(0, nullptr, KSV3_EVALUATE_STANDARD);
}

KSV3_solve_type KSV3_next_re_evaluate_type2(KSV3_dimension_system* system, int count, g_node** nodes,
                                            KSV3_evaluate_mode mode)
{
    return system->next_re_evaluate_type(count, nodes, mode);
}

int KSV3_underdefined_status_g(KSV3_dimension_system* system, g_node* node)
{
    return system->underdefined_status(node);
}

int KSV3_overdefined_status_d(KSV3_dimension_system* system, d_node* node)
{
    return system->overdefined_status(node);
}

KSV3_check_result KSV3_check(KSV3_dimension_system* system, void* dimension, g_node* first, g_node* second)
{
    return system->check(dimension, first, second);
}

void KSV3_fix(KSV3_dimension_system* system, g_node* node)
{
    system->fix(node);
}

KSV3_outcome KSV3_identify_g(KSV3_dimension_system* system, g_node* node, KSV3_g_type* type)
{
    return system->identify(node, type);
}

double KSV3_enquire_pattern_value(KSV3_dimension_system* system, g_node* node)
{
    return system->pattern_value(node);
}

int KSV3_enquire_pattern_transform(KSV3_dimension_system* system, g_node* node, int count, double* multipliers,
                                   double transform[4][4])
{
    return system->pattern_transform(node, count, multipliers, transform);
}

KSV3_measured_status KSV3_measured_value(KSV3_dimension_system* system, d_node* node, double* value)
{
    return system->measured_value(node, value);
}

KSV3_satisfied_status KSV3_model_satisfied(KSV3_dimension_system* system, int flag, double linear_resolution,
                                           double model_size)
{
    return system->model_satisfied(flag, linear_resolution, model_size);
}

KSV3_accuracy_warning_return KSV3_list_accuracy_warnings(KSV3_dimension_system* system, int max, g_node* set,
                                                         int* count, g_node** first_nodes, void** first_pointers,
                                                         KSV3_dimension_to* first_to, g_node** second_nodes,
                                                         void** second_pointers, KSV3_dimension_to* second_to,
                                                         KSV3_rigid_accuracy_warning* kinds, double* values)
{
    return system->list_accuracy_warnings(max, set, count, first_nodes, first_pointers, first_to, second_nodes,
                                          second_pointers, second_to, kinds, values);
}

int KSV3_enquire_transform(KSV3_dimension_system* system, g_node* node, double transform[4][4])
{
    return system->transform(node, transform, nullptr, nullptr);
}

int KSV3_enquire_transform2(KSV3_dimension_system* system, g_node* node, double transform[4][4], double* first,
                            double* second)
{
    return system->transform(node, transform, first, second);
}

KSV3_accuracy_warning_return KSV3_list_inaccurate_sets(KSV3_dimension_system* system, int max, int* count,
                                                       g_node** sets, void** pointers)
{
    return system->list_inaccurate_sets(max, count, sets, pointers);
}

KSV3_consbal_status KSV3_constraint_balance(KSV3_dimension_system* system, int* freedoms, int* difference, int* rigid)
{
    return system->constraint_balance(freedoms, difference, rigid);
}

KSV3_rigidity_info KSV3_rigidity_status(KSV3_dimension_system* system, g_node* node)
{
    return system->rigidity_status(node);
}
