#pragma once
// Help-parameter finders: before a dimension that ties a differential
// property of a curve P (parameter t) to that of a second geometry Q
// (parameter s) is solved, they move the help parameters to where the
// property already agrees: equal tangent direction, curvature, first or
// second derivative. The one-parameter finders move t only, Q's property at
// s being the target; the two-parameter finders move both. aligned says the
// properties are to agree (clear: to be opposite). Curvature directions
// compare principal normals, curvature vectors ((P' x P'') x P') / |P'|^4
// (against a line T x P'', against a circle its curvature along its axis). Results go to the result
// help points; on failure they hold the starts.

#include "solid/geometry/nr_data.h"

class KSV3_geometry;
class KSV3_help_point;

bool KSV3_tangent_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                        KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                        KSV3_nr_info* info);
bool KSV3_curv_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                     KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                     KSV3_nr_info* info);
bool KSV3_deriv1_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                       KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                       KSV3_nr_info* info);
bool KSV3_deriv2_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                       KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                       KSV3_nr_info* info);
bool KSV3_curvature_direction_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                                    KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                                    KSV3_nr_info* info);
bool KSV3_curvature_vector_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                                 KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                                 KSV3_nr_info* info);

bool KSV3_tangent_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                         KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                         KSV3_nr_info* info);
bool KSV3_curv_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                      KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                      KSV3_nr_info* info);
bool KSV3_deriv1_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                        KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                        KSV3_nr_info* info);
bool KSV3_deriv2_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                        KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                        KSV3_nr_info* info);
bool KSV3_curvature_direction_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                                     KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                                     KSV3_nr_info* info);
bool KSV3_curvature_vector_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                                  KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                                  KSV3_nr_info* info);

// The derivative of curvature with respect to t; 0 for geometry that is no
// curve or where a length falls below the linear accuracy.
double KSV3_curvature_derivative(KSV3_g3_globals* g, const KSV3_geometry& geometry, double t,
                                 KSV3_discontinuity_side side);
