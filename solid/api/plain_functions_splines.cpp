#include "solid/api/dimension_system.h"
#include "solid/api/plain_functions.h"

g_node* KSV3_add_spline_g(KSV3_dimension_system* system, void* application, KSV3_bs_data* data,
                          KSV3_bs_status* status)
{
    return system->add_spline_g(application, data, status);
}

g_node* KSV3_add_spline_surface_g(KSV3_dimension_system* system, void* application, KSV3_bs_surface_data* data,
                                  KSV3_bs_status* status)
{
    return system->add_spline_surface_g(application, data, status);
}

KSV3_bs_status KSV3_enquire_spline(KSV3_dimension_system* system, g_node* node, KSV3_bs_data* data)
{
    return system->enquire_spline(node, data);
}

KSV3_bs_status KSV3_enquire_spline_surface(KSV3_dimension_system* system, g_node* node, KSV3_bs_surface_data* data)
{
    return system->enquire_spline_surface(node, data);
}

KSV3_bs_status KSV3_update_spline(KSV3_dimension_system* system, g_node* node, KSV3_bs_data* data)
{
    return system->update_spline(node, data);
}

KSV3_bs_status KSV3_update_spline_surface(KSV3_dimension_system* system, g_node* node, KSV3_bs_surface_data* data)
{
    return system->update_spline_surface(node, data);
}

KSV3_bs_status KSV3_spline_evaluator(KSV3_dimension_system* system, g_node* node, double t, int n,
                                     KSV3_discontinuity_side side, double* out)
{
    return system->spline_evaluator(node, t, n, side, out);
}

KSV3_bs_status KSV3_spline_discontinuities(KSV3_dimension_system* system, g_node* node, int level, int* count,
                                           double* parameters)
{
    return system->spline_discontinuities(node, level, count, parameters);
}

KSV3_bs_status KSV3_spline_parameter_limits(KSV3_dimension_system* system, g_node* node, double* low, double* high)
{
    return system->spline_parameter_limits(node, low, high);
}

KSV3_bs_status KSV3_spline_surface_evaluator(KSV3_dimension_system* system, g_node* node, double u, double v, int n,
                                             KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side,
                                             double* out)
{
    return system->spline_surface_evaluator(node, u, v, n, u_side, v_side, out);
}

KSV3_bs_status KSV3_spline_surface_discontinuities(KSV3_dimension_system* system, g_node* node, int u_level,
                                                   int v_level, int* u_count, int* v_count, double* u_parameters,
                                                   double* v_parameters)
{
    return system->spline_surface_discontinuities(node, u_level, v_level, u_count, v_count, u_parameters,
                                                  v_parameters);
}

KSV3_bs_status KSV3_spline_surface_parameter_limits(KSV3_dimension_system* system, g_node* node, double* u_low,
                                                    double* u_high, double* v_low, double* v_high)
{
    return system->spline_surface_parameter_limits(node, u_low, u_high, v_low, v_high);
}

KSV3_bs_status KSV3_transform_spline(KSV3_dimension_system* system, g_node* node, double matrix[4][4])
{
    return system->transform_spline(node, matrix);
}

g_node* KSV3_add_generated_surface_g(KSV3_dimension_system* system, void* application,
                                     KSV3_generated_surface_data* data, unsigned* status)
{
    return system->add_generated_surface_g(application, data, status);
}

unsigned KSV3_enquire_generated_surface(KSV3_dimension_system* system, g_node* node,
                                        KSV3_generated_surface_data* data)
{
    return system->enquire_generated_surface(node, data);
}

unsigned KSV3_update_generated_surface(KSV3_dimension_system* system, g_node* node, KSV3_generated_surface_data* data)
{
    return system->update_generated_surface(node, data);
}

unsigned KSV3_generated_surface_evaluator(KSV3_dimension_system* system, g_node* node, double u, double v, int n,
                                          KSV3_discontinuity_side side, double* out)
{
    return system->generated_surface_evaluator(node, u, v, n, side, out);
}

unsigned KSV3_generated_surface_discontinuities(KSV3_dimension_system* system, g_node* node, int level, int* count,
                                                double* parameters)
{
    return system->generated_surface_discontinuities(node, level, count, parameters);
}

unsigned KSV3_generated_surface_parameter_limits(KSV3_dimension_system* system, g_node* node, double* low,
                                                 double* high)
{
    return system->generated_surface_parameter_limits(node, low, high);
}
