// Plain functions: chirality, fixing a parameter, help points and parameter nodes.

#include "solid/api/dimension_system.h"
#include "solid/api/plain_functions.h"

KSV3_chirality_status KSV3_enquire_chirality(KSV3_dimension_system* system, g_node* node, int* count, int* current)
{
    return system->enquire_chirality(node, count, current);
}

KSV3_chirality_status KSV3_change_chirality(KSV3_dimension_system* system, g_node* node, int* count, int* current)
{
    return system->change_chirality(node, count, current);
}

void KSV3_fix_p(KSV3_dimension_system* system, p_node* node)
{
    system->fix(node);
}

double KSV3_enquire_help_parameter(KSV3_dimension_system* system, g_node* node, d_node* dimension)
{
    return system->help_parameter(node, dimension);
}

void KSV3_enquire_help_parameters(KSV3_dimension_system* system, g_node* node, d_node* dimension, double* u,
                                  double* v)
{
    system->help_parameters(node, dimension, u, v);
}

void KSV3_enquire_help_point(KSV3_dimension_system* system, g_node* node, d_node* dimension, double point[3])
{
    system->help_point(node, dimension, point);
}

p_node* KSV3_parameter_node(KSV3_dimension_system* system, void* application, g_node* node, d_node* dimension)
{
    return system->parameter_node(application, node, dimension);
}
