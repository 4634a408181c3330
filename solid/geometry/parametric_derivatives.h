#pragma once
// Derivative services shared by the parametric geometry values, written once
// over the value interface: the unit tangent with its first two derivatives,
// a numerical third derivative that steps away from discontinuities, how far
// a parameter step may go before it meets a discontinuity, the mapping of a
// parameter into the range, and the surface evaluation and normal at a
// help-parameter set.

#include "solid/geometry/discontinuity_side.h"

class KSV3_dir_3d;
class KSV3_discontinuity_data;
class KSV3_g3_globals;
class KSV3_geo_3d;
class KSV3_parameters;
class KSV3_vec_3d;

// The position and first two derivatives of the curve at t with, as asked,
// the unit tangent and its first and second derivatives (each output may be
// null). False when the first derivative is not longer than the
// floating-point limit; the tangent is then the z direction and its
// derivatives are zero.
bool parametric_derivatives(const KSV3_geo_3d& value, KSV3_g3_globals* g, double t, KSV3_vec_3d* position,
                            KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_dir_3d* tangent, KSV3_vec_3d* tangent_first,
                            KSV3_vec_3d* tangent_second, KSV3_discontinuity_side side);

// The difference quotient of the second derivative over 100 parametric
// accuracies, taken backwards when a discontinuity lies within the forward step.
KSV3_vec_3d numerical_3rd_derivative(const KSV3_geo_3d& value, KSV3_g3_globals* g, double t,
                                     KSV3_discontinuity_side side);

// The fraction of step after which t, brought into the value's range,
// reaches the next discontinuity of data (writing its index when index is
// given); 2.0 when the step reaches none.
double parametric_step_factor(const KSV3_geo_3d& value, double t, double step, KSV3_discontinuity_side side, int* index,
                              const KSV3_discontinuity_data& data);

// t shifted by whole periods into [low, high) on a periodic value, clamped
// into [low, high] on a bounded one.
double parameter_map_into_range(const KSV3_geo_3d& value, double t);

// The surface point and derivatives at a two-parameter set, with its sides;
// nothing for other sets.
void evaluator(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_parameters& parameters, KSV3_vec_3d* p,
               KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv);

// The value's unit surface normal at the set's (u, v).
bool surface_normal_par(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_parameters& parameters,
                        KSV3_dir_3d* normal);
