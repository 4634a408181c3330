#include "solid/geometry/chosen_frustum.h"

#include "solid/geometry/base_frustum.h"

KSV3_base_frustum* chosen_frustum(const KSV3_base_frustum* application, KSV3_base_frustum* first,
                                  KSV3_base_frustum* second) noexcept
{
    return first == application && second != first ? second : first;
}

KSV3_half_space chosen_frustum_dimension_half_space(const KSV3_base_frustum* application, void* ad, void* ag,
                                                    KSV3_base_frustum* first, KSV3_base_frustum* second)
{
    return chosen_frustum(application, first, second)->dimension_half_space(ad, ag);
}

double chosen_frustum_dimension_parameter(const KSV3_base_frustum* application, void* ad, void* ag,
                                          KSV3_base_frustum* first, KSV3_base_frustum* second)
{
    return chosen_frustum(application, first, second)->dimension_parameter(ad, ag);
}

void chosen_frustum_dimension_parameter_update(const KSV3_base_frustum* application, double parameter, void* ad,
                                               void* ag, KSV3_base_frustum* first, KSV3_base_frustum* second)
{
    chosen_frustum(application, first, second)->dimension_parameter_update(parameter, ad, ag);
}

void chosen_frustum_dimension_parameters(const KSV3_base_frustum* application, double* u, double* v, void* ad,
                                         void* ag, KSV3_base_frustum* first, KSV3_base_frustum* second)
{
    chosen_frustum(application, first, second)->dimension_parameters(u, v, ad, ag);
}

void chosen_frustum_dimension_parameters_update(const KSV3_base_frustum* application, double u, double v, void* ad,
                                                void* ag, KSV3_base_frustum* first, KSV3_base_frustum* second)
{
    chosen_frustum(application, first, second)->dimension_parameters_update(u, v, ad, ag);
}

KSV3_help_points chosen_frustum_dimension_point(const KSV3_base_frustum* application, KSV3_vec_3d* point, void* ad,
                                                void* ag, KSV3_base_frustum* first, KSV3_base_frustum* second)
{
    return chosen_frustum(application, first, second)->dimension_point(point, ad, ag);
}

void chosen_frustum_dimension_point_update(const KSV3_base_frustum* application, const KSV3_vec_3d& point,
                                           void* ad, void* ag, KSV3_base_frustum* first,
                                           KSV3_base_frustum* second)
{
    chosen_frustum(application, first, second)->dimension_point_update(point, ad, ag);
}

KSV3_ellipse_parameter chosen_frustum_ellipse_dimension_parameter(const KSV3_base_frustum* application, void* ad,
                                                                  void* ag, double* parameter,
                                                                  KSV3_base_frustum* first,
                                                                  KSV3_base_frustum* second)
{
    return chosen_frustum(application, first, second)->ellipse_dimension_parameter(ad, ag, parameter);
}

double chosen_frustum_equation_coefficient_value(const KSV3_base_frustum* application, void* ae, void* av,
                                                 void* term, KSV3_base_frustum* first, KSV3_base_frustum* second)
{
    return chosen_frustum(application, first, second)->equation_coefficient_value(ae, av, term);
}

KSV3_equation_status chosen_frustum_equation_derivative_value(const KSV3_base_frustum* application, void* ae,
                                                              void* av, void* term, double* derivative,
                                                              KSV3_base_frustum* first, KSV3_base_frustum* second)
{
    return chosen_frustum(application, first, second)->equation_derivative_value(ae, av, term, derivative);
}

KSV3_half_space frustum_dimension_planar_half_space(void* ad, void* first_ag, void* second_ag, void* third_ag,
                                                    KSV3_base_frustum* frustum)
{
    return frustum->dimension_planar_half_space(ad, first_ag, second_ag, third_ag);
}
