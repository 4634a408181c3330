#include "solid/api/dimension_system.h"
#include "solid/api/plain_functions.h"

int KSV3_list_e_nodes(KSV3_dimension_system* system, int count, e_node** nodes, void** pointers)
{
    return system->list_e_nodes(count, nodes, pointers);
}

int KSV3_list_r_nodes(KSV3_dimension_system* system, int count, r_node** nodes, void** pointers)
{
    return system->list_r_nodes(count, nodes, pointers);
}

int KSV3_list_v_nodes(KSV3_dimension_system* system, int count, v_node** nodes, void** pointers)
{
    return system->list_v_nodes(count, nodes, pointers);
}

KSV3_d_node_status KSV3_status_e(KSV3_dimension_system* system, e_node* node)
{
    return system->status(node);
}

KSV3_d_node_status KSV3_status_r(KSV3_dimension_system* system, r_node* node)
{
    return system->status(node);
}

KSV3_g_node_status KSV3_status_v(KSV3_dimension_system* system, v_node* node)
{
    return system->status(node);
}

KSV3_g_node_status KSV3_status_p(KSV3_dimension_system* system, p_node* node)
{
    return system->status(node);
}

void* KSV3_application_e_pointer(KSV3_dimension_system* system, e_node* node)
{
    return system->application_pointer(node);
}

void* KSV3_application_r_pointer(KSV3_dimension_system* system, r_node* node)
{
    return system->application_pointer(node);
}

void* KSV3_application_v_pointer(KSV3_dimension_system* system, v_node* node)
{
    return system->application_pointer(node);
}

void* KSV3_application_p_pointer(KSV3_dimension_system* system, p_node* node)
{
    return system->application_pointer(node);
}

double KSV3_enquire_value(KSV3_dimension_system* system, v_node* node)
{
    return system->value(node);
}

int KSV3_get_v_of_e(KSV3_dimension_system* system, e_node* node, int count, v_node** nodes, void** pointers)
{
    return system->get_v_of_e(node, count, nodes, pointers);
}

int KSV3_get_e_of_v(KSV3_dimension_system* system, v_node* node, int count, e_node** nodes, void** pointers)
{
    return system->get_e_of_v(node, count, nodes, pointers);
}

int KSV3_list_p_nodes(KSV3_dimension_system* system, int count, p_node** nodes, void** pointers)
{
    return system->list_p_nodes(count, nodes, pointers);
}

int KSV3_list_passive_g_nodes(KSV3_dimension_system* system, int count, g_node** nodes, void** pointers)
{
    return system->list_passive_g_nodes(count, nodes, pointers);
}

int KSV3_list_biased_g_nodes(KSV3_dimension_system* system, int mask, int count, g_node** nodes, void** pointers)
{
    return system->list_biased_g_nodes(mask, count, nodes, pointers);
}

int KSV3_list_biased_p_nodes(KSV3_dimension_system* system, int mask, int count, p_node** nodes, void** pointers)
{
    return system->list_biased_p_nodes(mask, count, nodes, pointers);
}

int KSV3_list_biased_v_nodes(KSV3_dimension_system* system, int mask, int count, v_node** nodes, void** pointers)
{
    return system->list_biased_v_nodes(mask, count, nodes, pointers);
}

int KSV3_get_d_of_p(KSV3_dimension_system* system, p_node* node, int count, d_node** nodes, void** pointers)
{
    return system->get_d_of_p(node, count, nodes, pointers);
}

int KSV3_get_p_of_d(KSV3_dimension_system* system, d_node* node, int count, p_node** nodes, void** pointers)
{
    return system->get_p_of_d(node, count, nodes, pointers);
}

int KSV3_get_p_of_g(KSV3_dimension_system* system, g_node* node, int count, p_node** nodes, void** pointers)
{
    return system->get_p_of_g(node, count, nodes, pointers);
}

int KSV3_get_r_of_g(KSV3_dimension_system* system, g_node* node, int count, r_node** nodes, void** pointers)
{
    return system->get_r_of_g(node, count, nodes, pointers);
}

int KSV3_get_d_of_v(KSV3_dimension_system* system, v_node* node, d_node** dimension, void** pointer)
{
    return system->get_d_of_v(node, dimension, pointer);
}

int KSV3_get_r_of_v(KSV3_dimension_system* system, v_node* node, r_node** transform, void** pointer)
{
    return system->get_r_of_v(node, transform, pointer);
}

int KSV3_get_v_of_d(KSV3_dimension_system* system, d_node* node, v_node** variable, void** pointer)
{
    return system->get_v_of_d(node, variable, pointer);
}

int KSV3_get_v_of_r(KSV3_dimension_system* system, r_node* node, v_node** variable, void** pointer)
{
    return system->get_v_of_r(node, variable, pointer);
}

int KSV3_get_g_of_p(KSV3_dimension_system* system, p_node* node, g_node** geometry, void** pointer)
{
    return system->get_g_of_p(node, geometry, pointer);
}

int KSV3_get_g_of_r(KSV3_dimension_system* system, r_node* node, g_node** geometry, void** pointer)
{
    return system->get_g_of_r(node, geometry, pointer);
}

KSV3_outcome KSV3_add_bias_to_g(KSV3_dimension_system* system, g_node* node, KSV3_bias kind, double value,
                                KSV3_bias_component component)
{
    return system->add_bias(node, kind, value, component);
}

KSV3_outcome KSV3_add_bias_to_p(KSV3_dimension_system* system, p_node* node, KSV3_bias kind, double value)
{
    return system->add_bias(node, kind, value);
}

KSV3_outcome KSV3_add_bias_to_v(KSV3_dimension_system* system, v_node* node, KSV3_bias kind, double value)
{
    return system->add_bias(node, kind, value);
}
