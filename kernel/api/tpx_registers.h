#pragma once
// The six tables of call-back functions through which the host answers the
// kernel. Every function gets the application pointer first and answers a
// TPX_F_OUTCOME; entities are named by the host's own pointers. Points,
// directions and axes are three doubles, boxes six (low corner, high corner),
// transforms sixteen (a 4 x 4 matrix); flags are ints. Array out-arguments are
// allocated by the host and given back through free_array.

#include "kernel/api/tpx_records.h"

// Model data: types, geometry, ranges, boxes and facets of the model.
struct TPX_MDF_register {
    TPX_F_OUTCOME (*edge_type)(TPX_AP*, TPX_AG* edge, TPX_EDGE_TYPE* type);
    TPX_F_OUTCOME (*edge_data)(TPX_AP*, TPX_AG* edge, double* start, double* end);
    TPX_F_OUTCOME (*line_data)(TPX_AP*, TPX_AG* edge, double* point, double* direction);
    TPX_F_OUTCOME (*circle_data)(TPX_AP*, TPX_AG* edge, double* centre, double* axis, double* radius);
    TPX_F_OUTCOME(*ellipse_data)
    (TPX_AP*, TPX_AG* edge, double* centre, double* axis, double* major_axis, double* major_radius,
     double* minor_radius);
    TPX_F_OUTCOME(*helix_data)
    (TPX_AP*, TPX_AG* edge, double* axis_point, double* axis, double* helix_point, double* pitch, double* taper,
     int* hand);
    TPX_F_OUTCOME (*bspline_curve_info)(TPX_AP*, TPX_AG* edge, TPX_BSPLINE_CURVE_INFO* info);
    TPX_F_OUTCOME(*bspline_curve_data)
    (TPX_AP*, TPX_AG* edge, TPX_BSPLINE_CURVE_INFO* info, TPX_BSPLINE_CURVE_DATA* data);
    TPX_F_OUTCOME (*polyline_info)(TPX_AP*, TPX_AG* edge, TPX_POLYLINE_INFO* info);
    TPX_F_OUTCOME (*polyline_data)(TPX_AP*, TPX_AG* edge, TPX_POLYLINE_INFO* info, TPX_POLYLINE_DATA* data);
    TPX_F_OUTCOME (*edge_parameter_range)(TPX_AP*, TPX_AG* edge, double* start, double* end);
    TPX_F_OUTCOME (*generic_curve_parameter_property)(TPX_AP*, TPX_AG* edge, double* start, double* end, int* flag);
    TPX_F_OUTCOME(*generic_curve_point_of_parameter)
    (TPX_AP*, TPX_AG* edge, double parameter, int wanted, int* given, double* values);
    TPX_F_OUTCOME (*face_edge_is_tolerant)(TPX_AP*, TPX_AG* face, TPX_AG* edge, int* flag, double* tolerance);
    TPX_F_OUTCOME(*edge_vertex_is_tolerant)
    (TPX_AP*, TPX_AG* edge, int end, int* flag, double* tolerance, double* position);
    TPX_F_OUTCOME (*face_edge_has_uvcurve)(TPX_AP*, TPX_AG* face, TPX_AG* edge, int* flag);
    TPX_F_OUTCOME(*face_edge_uvcurve_evaluate)
    (TPX_AP*, TPX_AG* face, TPX_AG* edge, double parameter, int wanted, int* given, double* values);
    TPX_F_OUTCOME(*tolerant_edge_evaluation_type)
    (TPX_AP*, TPX_AG* face, TPX_AG* edge, TPX_TOLERANT_EDGE_EVALUATION_TYPE* type);
    TPX_F_OUTCOME(*face_edge_generic_curve_parameter_property)
    (TPX_AP*, TPX_AG* face, TPX_AG* edge, double* start, double* end, int* flag);
    TPX_F_OUTCOME (*face_edge_parameter_range)(TPX_AP*, TPX_AG* face, TPX_AG* edge, double* start, double* end);
    TPX_F_OUTCOME (*generic_curve_discontinuities)(TPX_AP*, TPX_AG* edge, int order, int* count, double** parameters);
    TPX_F_OUTCOME (*edge_tolerance)(TPX_AP*, TPX_AG* edge, TPX_TOLERANCE_TYPE* type, double* tolerance);
    TPX_F_OUTCOME (*edge_is_smooth)(TPX_AP*, TPX_AG* edge, int* flag);
    TPX_F_OUTCOME(*face_edge_generic_curve_point_of_parameter)
    (TPX_AP*, TPX_AG* face, TPX_AG* edge, double parameter, int wanted, int* given, double* values);
    TPX_F_OUTCOME (*face_type)(TPX_AP*, TPX_AG* face, TPX_FACE_TYPE* type);
    TPX_F_OUTCOME (*face_sense)(TPX_AP*, TPX_AG* face, TPX_F_FACE_SENSE* sense);
    TPX_F_OUTCOME (*plane_data)(TPX_AP*, TPX_AG* face, double* point, double* normal);
    TPX_F_OUTCOME (*cylinder_data)(TPX_AP*, TPX_AG* face, double* axis_point, double* axis, double* radius);
    TPX_F_OUTCOME (*sphere_data)(TPX_AP*, TPX_AG* face, double* centre, double* radius);
    TPX_F_OUTCOME(*cone_data)
    (TPX_AP*, TPX_AG* face, double* axis_point, double* axis, double* radius, double* sin_half_angle,
     double* cos_half_angle);
    TPX_F_OUTCOME(*torus_data)
    (TPX_AP*, TPX_AG* face, double* centre, double* axis, double* major_radius, double* minor_radius, int* flag);
    TPX_F_OUTCOME (*bspline_surface_info)(TPX_AP*, TPX_AG* face, TPX_BSPLINE_SURFACE_INFO* info);
    TPX_F_OUTCOME(*bspline_surface_data)
    (TPX_AP*, TPX_AG* face, TPX_BSPLINE_SURFACE_INFO* info, TPX_BSPLINE_SURFACE_DATA* data);
    TPX_F_OUTCOME (*generic_surface_parameters_of_point)(TPX_AP*, TPX_AG* face, double* point, double* u, double* v);
    TPX_F_OUTCOME(*generic_surface_parameters_of_point_on_curve)
    (TPX_AP*, TPX_AG* face, TPX_AG* edge, double* point, int flag, double parameter, double* u, double* v,
     int* out_flag);
    TPX_F_OUTCOME(*generic_surface_parameters_of_point_on_seam)
    (TPX_AP*, TPX_AG* face, TPX_AG* edge, double* point, TPX_EDGE_FACE_SENSE sense, int flag, double parameter,
     double* u, double* v, int* out_flag);
    TPX_F_OUTCOME(*generic_surface_parameters_of_curve)
    (TPX_AP*, TPX_AG* face, TPX_AG* edge, double* values, TPX_F_ISOPAR_TYPE* type);
    TPX_F_OUTCOME(*generic_surface_point_of_parameters)
    (TPX_AP*, TPX_AG* face, double u, double v, int wanted, int* given, double* values);
    TPX_F_OUTCOME(*generic_surface_parameter_property)
    (TPX_AP*, TPX_AG* face, double* u_start, double* u_end, double* v_start, double* v_end, int* flags);
    TPX_F_OUTCOME (*generic_surface_continuity)(TPX_AP*, TPX_AG* face, int* continuity);
    TPX_F_OUTCOME(*generic_surface_discontinuities_u)
    (TPX_AP*, TPX_AG* face, int order, int* count, double** parameters);
    TPX_F_OUTCOME(*generic_surface_discontinuities_v)
    (TPX_AP*, TPX_AG* face, int order, int* count, double** parameters);
    TPX_F_OUTCOME(*generic_face_parameter_range)
    (TPX_AP*, TPX_AG* face, double* u_start, double* u_end, double* v_start, double* v_end);
    TPX_F_OUTCOME (*face_tolerance)(TPX_AP*, TPX_AG* face, TPX_TOLERANCE_TYPE* type, double* tolerance);
    TPX_F_OUTCOME(*face_facet_normal_data)
    (TPX_AP*, TPX_AG* face, int* count, int* flag, double** normals, double** uvs);
    TPX_F_OUTCOME(*edge_facet_data)
    (TPX_AP*, TPX_AG* face, TPX_AG* edge, int* count, int** indices, double** parameters);
    TPX_F_OUTCOME(*face_facet_data)
    (TPX_AP*, TPX_AG* face, int* vertex_count, double** vertices, int* facet_count, int** facet_sizes,
     int** facet_vertices);
    TPX_F_OUTCOME(*set_facet_data)
    (TPX_AP*, TPX_AG* set, int* vertex_count, double** vertices, int* facet_count, int** facet_sizes,
     int** facet_vertices, int* extra);
    TPX_F_OUTCOME (*face_facet_contiguity)(TPX_AP*, TPX_AG* face, TPX_FACE_FACET_CONTIGUITY* contiguity);
    TPX_F_OUTCOME (*set_box_with_transform)(TPX_AP*, TPX_AG* set, double* box, double* transform);
    TPX_F_OUTCOME (*face_box_with_transform)(TPX_AP*, TPX_AG* face, double* box, double* transform);
    TPX_F_OUTCOME (*edge_box_with_transform)(TPX_AP*, TPX_AG* edge, double* box, double* transform);
    TPX_F_OUTCOME (*edge_box)(TPX_AP*, TPX_AG* edge, double* box);
    TPX_F_OUTCOME (*face_box)(TPX_AP*, TPX_AG* face, double* box);
    TPX_F_OUTCOME (*set_box)(TPX_AP*, TPX_AG* set, double* box);
    TPX_F_OUTCOME (*face_edge_uvbox)(TPX_AP*, TPX_AG* face, TPX_AG* edge, double* uvbox);
    TPX_F_OUTCOME (*set_load)(TPX_AP*, TPX_AG* set);
    TPX_F_OUTCOME (*generic_surface_is_extruded)(TPX_AP*, TPX_AG* face, int* flag, int* second_flag, double* direction);
    TPX_F_OUTCOME(*generic_surface_is_extruded_ellipse)
    (TPX_AP*, TPX_AG* face, int* flag, double* point, double* axis, double* major_axis, double* major_radius,
     double* minor_radius);
    TPX_F_OUTCOME (*generic_surface_is_rotated)(TPX_AP*, TPX_AG* face, int* flag, double* axis_point, double* axis);
    TPX_F_OUTCOME (*generic_surface_is_helical_sweep)(TPX_AP*, TPX_AG* face, int* flag, TPX_HELICAL_SWEEP_DATA* data);
    TPX_F_OUTCOME(*generic_surface_is_rolling_ball)
    (TPX_AP*, TPX_AG* face, int* flag, double* radius, TPX_AG** spine, TPX_F_SPINE_CURVE_TYPE* spine_type);
    TPX_F_OUTCOME (*face_is_boundary_of_solid)(TPX_AP*, TPX_AG* face, int* flag);
    TPX_F_OUTCOME (*face_is_boundary_of_void)(TPX_AP*, TPX_AG* face, int* flag);
    TPX_F_OUTCOME (*face_is_pipe)(TPX_AP*, TPX_AG* face, int* flag, double* radius);
    TPX_F_OUTCOME (*face_is_pipelike)(TPX_AP*, TPX_AG* face, int* flag);
    TPX_F_OUTCOME (*face_normal_cone)(TPX_AP*, TPX_AG* face, int* flag, double* axis, double* angle);
    TPX_F_OUTCOME (*vertex_data)(TPX_AP*, TPX_AG* vertex, double* position);
};

// Hidden-line hints and notifications.
struct TPX_QVF_register {
    TPX_F_OUTCOME (*edge_suppress)(TPX_AP*, TPX_AG* edge, int* flag);
    TPX_F_OUTCOME (*edge_occludee)(TPX_AP*, TPX_AG* edge, int* flag);
    TPX_F_OUTCOME (*face_is_pipe)(TPX_AP*, TPX_AG* face, int* flag, double* radius);
    TPX_F_OUTCOME (*face_is_pipelike)(TPX_AP*, TPX_AG* face, int* flag);
    TPX_F_OUTCOME (*face_normal_cone)(TPX_AP*, TPX_AG* face, int* flag, double* axis, double* angle);
    TPX_F_OUTCOME(*face_face_intersection_possible)
    (TPX_AP*, TPX_AG* face, TPX_AG* instance_set, TPX_AG* other_face, TPX_AG* other_instance_set, int* flag);
    TPX_F_OUTCOME(*edge_face_intersection_possible)
    (TPX_AP*, TPX_AG* edge, TPX_AG* edge_instance_set, TPX_AG* face, TPX_AG* face_instance_set, int* flag);
    TPX_F_OUTCOME (*edge_erase)(TPX_AP*, TPX_AG* edge);
    TPX_F_OUTCOME(*set_visibility_status)
    (TPX_AP*, TPX_AG* set, TPX_AG* instance_set, TPX_SET_VISIBILITY_STATUS* status);
    TPX_F_OUTCOME(*face_visibility_status)
    (TPX_AP*, TPX_AG* face, TPX_AG* instance_set, TPX_FACE_VISIBILITY_STATUS* status);
    TPX_F_OUTCOME (*face_visibility_hint)(TPX_AP*, TPX_AG* face, TPX_AG* instance_set, TPX_FACE_VISIBILITY_HINT* hint);
    TPX_F_OUTCOME (*face_make_silhouettes)(TPX_AP*, TPX_AG* face, int* flag);
};

// General geometry questions answered by the host.
struct TPX_GUF_register {
    TPX_F_OUTCOME(*generic_surface_rayfire)
    (TPX_AP*, TPX_AG* face, void* extra, double* origin, double* direction, int* count, double** points, double** first,
     double** second);
    TPX_F_OUTCOME(*curve_x_generic_surface)
    (TPX_AP*, TPX_AG* curve, void* curve_data, double* curve_transform, double* start, double start_parameter,
     double* end, double end_parameter, TPX_AG* surface, void* surface_data, double* surface_transform, int flag,
     int* count, TPX_F_CUXSU_TYPE** types, int** ints, double** points, double** curve_parameters, double** u,
     double** v);
    TPX_F_OUTCOME(*face_point_containment)
    (TPX_AP*, TPX_AG* face, void* extra, int count, double* points, double* u, double* v, int* inside);
};

// Collision pair filtering.
struct TPX_ICF_register {
    TPX_F_OUTCOME (*consider_pair)(TPX_AP*, TPX_AG* instance_set, TPX_AG* other_instance_set, int* flag);
};

// Interpenetration of two faces.
struct TPX_INF_register {
    TPX_F_OUTCOME(*face_face_interpenetration_possible)
    (TPX_AP*, TPX_AG* face, TPX_AG* instance_set, TPX_AG* other_face, TPX_AG* other_instance_set, int* flag);
    TPX_F_OUTCOME(*face_face_interpenetration)
    (TPX_AP*, TPX_AG* face, TPX_AG* instance_set, double* transform, TPX_AG* other_face, TPX_AG* other_instance_set,
     double* other_transform);
};

// Abort, progress, releasing host arrays, debug messages and running tasks.
struct TPX_MISCF_register {
    TPX_F_OUTCOME (*abort)(TPX_AP*, int* flag);
    TPX_F_OUTCOME (*progress_report)(TPX_AP*, int progress);
    TPX_F_OUTCOME (*free_array)(TPX_AP*, void* array);
    TPX_F_OUTCOME (*debug_message)(TPX_AP*, TPX_DEBUG_MESSAGE_TYPE type, const char* title, const char* message);
    TPX_F_OUTCOME (*run_multiple_tasks)(TPX_AP*, int count, TPX_TASK** tasks);
};
