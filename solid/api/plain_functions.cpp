#include "solid/api/plain_functions.h"

#include "solid/api/dimension_system.h"

KSV3_dimension_system* KSV3_new_dimension_system(void* application)
{
    return new KSV3_dimension_system(application, 1e-8, 1000.0);
}

KSV3_dimension_system* KSV3_new_dimension_system2(void* application, double linear_resolution, double size)
{
    return new KSV3_dimension_system(application, linear_resolution, size);
}

void KSV3_delete_dimension_system(KSV3_dimension_system* system)
{
    delete system;
}

KSV3_set_option_return KSV3_set_option2(KSV3_dimension_system* system, int key, int value)
{
    return system->set_option(key, value);
}

KSV3_set_option_return KSV3_option_state(KSV3_dimension_system* system, int key, int* value)
{
    return system->option_state(key, value);
}

KSV3_set_option_return KSV3_option_default(KSV3_dimension_system* system, int key, int* value)
{
    return system->option_default(key, value);
}

void KSV3_set_resolution(KSV3_dimension_system* system, double linear_resolution, double size)
{
    system->set_resolution(linear_resolution, size);
}

void KSV3_get_resolution(KSV3_dimension_system* system, double* linear_resolution, double* size)
{
    system->get_resolution(linear_resolution, size);
}

int KSV3_journal_by_name(KSV3_dimension_system* system, const char* name, unsigned options, int level)
{
    return system->journal_by_name(name, options, level);
}

int KSV3_journal_by_ptr(KSV3_dimension_system* system, const KSV3_file* file, unsigned options, int level)
{
    return system->journal_by_ptr(file, options, level);
}

int KSV3_journal(KSV3_dimension_system* system)
{
    return system->journal("ksv3.jou");
}

int KSV3_journal2(KSV3_dimension_system* system, const char* name)
{
    return system->journal(name);
}

void KSV3_set_option(KSV3_dimension_system* system, KSV3_option option)
{
    system->set_option(option);
}

KSV3_outcome KSV3_set_application_data_checking(KSV3_dimension_system* system, int mode)
{
    return system->set_application_data_checking(mode);
}

int KSV3_get_version(KSV3_dimension_system* system, KSV3_version_info* version)
{
    return system->get_version(version);
}

int KSV3_register_frustum_functions(KSV3_dimension_system* system, const KSV3_frustum_functions* functions)
{
    return system->register_frustum_functions(functions);
}

void KSV3_enquire_frustum_functions(KSV3_dimension_system* system, KSV3_frustum_functions* functions)
{
    system->enquire_frustum_functions(functions);
}

void KSV3_erase_all(KSV3_dimension_system* system)
{
    system->erase_all();
}

g_node* KSV3_add_g(KSV3_dimension_system* system, void* application)
{
    return system->add_g(application);
}

void KSV3_erase_g(KSV3_dimension_system* system, g_node* node)
{
    system->erase(node);
}

int KSV3_list_g_nodes(KSV3_dimension_system* system, int count, g_node** nodes, void** pointers)
{
    return system->list_g_nodes(count, nodes, pointers);
}

KSV3_g_node_status KSV3_status_g(KSV3_dimension_system* system, g_node* node)
{
    return system->status(node);
}

void* KSV3_application_g_pointer(KSV3_dimension_system* system, g_node* node)
{
    return system->application_pointer(node);
}

d_node* KSV3_add_d(KSV3_dimension_system* system, void* application, g_node* first, g_node* second)
{
    return system->add_d(application, first, second);
}

d_node* KSV3_add_info_d(KSV3_dimension_system* system, void* application, g_node* first, g_node* second)
{
    return system->add_info_d(application, first, second);
}

void KSV3_erase_d(KSV3_dimension_system* system, d_node* node)
{
    system->erase(node);
}

int KSV3_list_d_nodes(KSV3_dimension_system* system, int count, d_node** nodes, void** pointers)
{
    return system->list_d_nodes(count, nodes, pointers);
}

KSV3_d_node_status KSV3_status_d(KSV3_dimension_system* system, d_node* node)
{
    return system->status(node);
}

KSV3_satisfied_status KSV3_satisfied_d(KSV3_dimension_system* system, d_node* node, double linear_resolution,
                                       double size)
{
    return system->satisfied(node, linear_resolution, size);
}

KSV3_satisfied_status KSV3_satisfied_e(KSV3_dimension_system* system, e_node* node, double linear_resolution,
                                       double size)
{
    return system->satisfied(node, linear_resolution, size);
}

KSV3_satisfied_status KSV3_satisfied_r(KSV3_dimension_system* system, r_node* node, double linear_resolution,
                                       double size)
{
    return system->satisfied(node, linear_resolution, size);
}

void* KSV3_application_d_pointer(KSV3_dimension_system* system, d_node* node)
{
    return system->application_pointer(node);
}

int KSV3_get_g_of_d(KSV3_dimension_system* system, d_node* node, int count, g_node** nodes, void** pointers)
{
    return system->get_g_of_d(node, count, nodes, pointers);
}

int KSV3_get_d_of_g(KSV3_dimension_system* system, g_node* node, int count, d_node** nodes, void** pointers)
{
    return system->get_d_of_g(node, count, nodes, pointers);
}

int KSV3_get_g_of_g(KSV3_dimension_system* system, g_node* node, int count, g_node** nodes, void** pointers)
{
    return system->get_g_of_g(node, count, nodes, pointers);
}

int KSV3_get_s_of_g(KSV3_dimension_system* system, g_node* node, g_node** set, void** pointer)
{
    return system->get_s_of_g(node, set, pointer);
}

KSV3_task_outcome KSV3_run_single_task(KSV3_dimension_system* system, void* tasks, int index)
{
    return system->run_single_task(tasks, index);
}

void KSV3_set_g_label(KSV3_dimension_system* system, g_node* node, const char* text)
{
    system->set_label(node, text);
}

void KSV3_set_d_label(KSV3_dimension_system* system, d_node* node, const char* text)
{
    system->set_label(node, text);
}

void KSV3_set_e_label(KSV3_dimension_system* system, e_node* node, const char* text)
{
    system->set_label(node, text);
}

void KSV3_set_p_label(KSV3_dimension_system* system, p_node* node, const char* text)
{
    system->set_label(node, text);
}

void KSV3_set_r_label(KSV3_dimension_system* system, r_node* node, const char* text)
{
    system->set_label(node, text);
}

void KSV3_set_v_label(KSV3_dimension_system* system, v_node* node, const char* text)
{
    system->set_label(node, text);
}

KSV3_outcome KSV3_use_bias(KSV3_dimension_system* system, int mask)
{
    return system->use_bias(mask);
}

void KSV3_change_g_pointer(KSV3_dimension_system* system, g_node* node, void* application)
{
    system->change_pointer(node, application);
}
