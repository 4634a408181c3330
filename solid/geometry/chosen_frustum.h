#pragma once
// Forwarders for queries about two host objects (a dimension and its
// geometry, an equation and its variable) whose frustums may differ: a
// frustum of its own, given for a node through the graph interface, wins
// over the system's application frustum. The chosen frustum journals the
// call; the forwarders add nothing.

class KSV3_base_frustum;
class KSV3_vec_3d;
enum KSV3_ellipse_parameter : int;
enum KSV3_equation_status : int;
enum KSV3_half_space : int;
enum KSV3_help_points : int;

// The first candidate, unless it is the application frustum and the second
// is a different one.
KSV3_base_frustum* chosen_frustum(const KSV3_base_frustum* application, KSV3_base_frustum* first,
                                  KSV3_base_frustum* second) noexcept;

KSV3_half_space chosen_frustum_dimension_half_space(const KSV3_base_frustum* application, void* ad, void* ag,
                                                    KSV3_base_frustum* first, KSV3_base_frustum* second);
double chosen_frustum_dimension_parameter(const KSV3_base_frustum* application, void* ad, void* ag,
                                          KSV3_base_frustum* first, KSV3_base_frustum* second);
void chosen_frustum_dimension_parameter_update(const KSV3_base_frustum* application, double parameter, void* ad,
                                               void* ag, KSV3_base_frustum* first, KSV3_base_frustum* second);
void chosen_frustum_dimension_parameters(const KSV3_base_frustum* application, double* u, double* v, void* ad,
                                         void* ag, KSV3_base_frustum* first, KSV3_base_frustum* second);
void chosen_frustum_dimension_parameters_update(const KSV3_base_frustum* application, double u, double v, void* ad,
                                                void* ag, KSV3_base_frustum* first, KSV3_base_frustum* second);
KSV3_help_points chosen_frustum_dimension_point(const KSV3_base_frustum* application, KSV3_vec_3d* point, void* ad,
                                                void* ag, KSV3_base_frustum* first, KSV3_base_frustum* second);
void chosen_frustum_dimension_point_update(const KSV3_base_frustum* application, const KSV3_vec_3d& point,
                                           void* ad, void* ag, KSV3_base_frustum* first,
                                           KSV3_base_frustum* second);
KSV3_ellipse_parameter chosen_frustum_ellipse_dimension_parameter(const KSV3_base_frustum* application, void* ad,
                                                                  void* ag, double* parameter,
                                                                  KSV3_base_frustum* first,
                                                                  KSV3_base_frustum* second);
double chosen_frustum_equation_coefficient_value(const KSV3_base_frustum* application, void* ae, void* av,
                                                 void* term, KSV3_base_frustum* first, KSV3_base_frustum* second);
KSV3_equation_status chosen_frustum_equation_derivative_value(const KSV3_base_frustum* application, void* ae,
                                                              void* av, void* term, double* derivative,
                                                              KSV3_base_frustum* first, KSV3_base_frustum* second);
// Takes one frustum only and always calls it.
KSV3_half_space frustum_dimension_planar_half_space(void* ad, void* first_ag, void* second_ag, void* third_ag,
                                                    KSV3_base_frustum* frustum);
