#pragma once
// The world's call-back manager: every call into the host goes through one of
// its wrappers, which finds the function in the world's registry (else the
// library default, else reports it missing), journals the call and the
// answer, presets some answers and checks the geometry the host returns.

#include "kernel/api/tpx_callback_registry.h"

class QV_world;
class QV_JOURNAL;
class TPX_journal_file;

class QV_FQV_manager {
public:
    explicit QV_FQV_manager(QV_world* world) : world(world) {}

    // Model data.
    TPX_F_OUTCOME QV_FQV_edge_type(TPX_AP* ap, TPX_AG* edge, TPX_EDGE_TYPE* type);
    TPX_F_OUTCOME QV_FQV_edge_data(TPX_AP* ap, TPX_AG* edge, double* start, double* end);
    TPX_F_OUTCOME QV_FQV_line_data(TPX_AP* ap, TPX_AG* edge, double* point, double* line_direction);
    TPX_F_OUTCOME QV_FQV_circle_data(TPX_AP* ap, TPX_AG* edge, double* centre, double* axis, double* radius);
    TPX_F_OUTCOME QV_FQV_edge_parameter_range(TPX_AP* ap, TPX_AG* edge, double* start, double* end);
    TPX_F_OUTCOME QV_FQV_generic_curve_parameter_property(TPX_AP* ap, TPX_AG* edge, double* start, double* end,
                                                          int* flag);
    TPX_F_OUTCOME QV_FQV_face_type(TPX_AP* ap, TPX_AG* face, TPX_FACE_TYPE* type);
    TPX_F_OUTCOME QV_FQV_face_sense(TPX_AP* ap, TPX_AG* face, TPX_F_FACE_SENSE* sense);
    TPX_F_OUTCOME QV_FQV_plane_data(TPX_AP* ap, TPX_AG* face, double* point, double* normal);
    TPX_F_OUTCOME QV_FQV_cylinder_data(TPX_AP* ap, TPX_AG* face, double* axis_point, double* axis, double* radius);
    TPX_F_OUTCOME QV_FQV_sphere_data(TPX_AP* ap, TPX_AG* face, double* centre, double* radius);
    TPX_F_OUTCOME QV_FQV_edge_box(TPX_AP* ap, TPX_AG* edge, double* box);
    TPX_F_OUTCOME QV_FQV_face_box(TPX_AP* ap, TPX_AG* face, double* box);
    TPX_F_OUTCOME QV_FQV_set_box(TPX_AP* ap, TPX_AG* set, double* box);
    TPX_F_OUTCOME QV_FQV_face_edge_uvbox(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, double* uvbox);
    TPX_F_OUTCOME QV_FQV_vertex_data(TPX_AP* ap, TPX_AG* vertex, double* position);
    TPX_F_OUTCOME QV_FQV_set_load(TPX_AP* ap, TPX_AG* set);
    TPX_F_OUTCOME QV_FQV_ellipse_data(TPX_AP* ap, TPX_AG* edge, double* centre, double* axis, double* major_axis,
                                      double* major_radius, double* minor_radius);
    TPX_F_OUTCOME QV_FQV_helix_data(TPX_AP* ap, TPX_AG* edge, double* axis_point, double* axis, double* helix_point,
                                    double* pitch, double* taper, int* hand);
    TPX_F_OUTCOME QV_FQV_bspline_curve_info(TPX_AP* ap, TPX_AG* edge, TPX_BSPLINE_CURVE_INFO* info);
    TPX_F_OUTCOME QV_FQV_bspline_curve_data(TPX_AP* ap, TPX_AG* edge, TPX_BSPLINE_CURVE_INFO* info,
                                            TPX_BSPLINE_CURVE_DATA* data);
    TPX_F_OUTCOME QV_FQV_polyline_info(TPX_AP* ap, TPX_AG* edge, TPX_POLYLINE_INFO* info);
    TPX_F_OUTCOME QV_FQV_polyline_data(TPX_AP* ap, TPX_AG* edge, TPX_POLYLINE_INFO* info, TPX_POLYLINE_DATA* data);
    TPX_F_OUTCOME QV_FQV_generic_curve_point_of_parameter(TPX_AP* ap, TPX_AG* edge, double parameter, int wanted,
                                                          int* given, double* values);
    TPX_F_OUTCOME QV_FQV_face_edge_is_tolerant(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, int* flag, double* tolerance);
    TPX_F_OUTCOME QV_FQV_edge_vertex_is_tolerant(TPX_AP* ap, TPX_AG* edge, int end, int* flag, double* tolerance,
                                                 double* position);
    TPX_F_OUTCOME QV_FQV_face_edge_has_uvcurve(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, int* flag);
    TPX_F_OUTCOME QV_FQV_face_edge_uvcurve_evaluate(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, double parameter,
                                                    int wanted, int* given, double* values);
    TPX_F_OUTCOME QV_FQV_tolerant_edge_evaluation_type(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                       TPX_TOLERANT_EDGE_EVALUATION_TYPE* type);
    TPX_F_OUTCOME QV_FQV_face_edge_generic_curve_parameter_property(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                                    double* start, double* end, int* flag);
    TPX_F_OUTCOME QV_FQV_face_edge_parameter_range(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, double* start, double* end);
    TPX_F_OUTCOME QV_FQV_generic_curve_discontinuities(TPX_AP* ap, TPX_AG* edge, int order, int* count,
                                                       double** parameters);
    TPX_F_OUTCOME QV_FQV_edge_tolerance(TPX_AP* ap, TPX_AG* edge, TPX_TOLERANCE_TYPE* type, double* tolerance);
    TPX_F_OUTCOME QV_FQV_edge_is_smooth(TPX_AP* ap, TPX_AG* edge, int* flag);
    TPX_F_OUTCOME QV_FQV_face_edge_generic_curve_point_of_parameter(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                                    double parameter, int wanted, int* given,
                                                                    double* values);
    TPX_F_OUTCOME QV_FQV_cone_data(TPX_AP* ap, TPX_AG* face, double* axis_point, double* axis, double* radius,
                                   double* sin_half_angle, double* cos_half_angle);
    TPX_F_OUTCOME QV_FQV_torus_data(TPX_AP* ap, TPX_AG* face, double* centre, double* axis, double* major_radius,
                                    double* minor_radius, int* flag);
    TPX_F_OUTCOME QV_FQV_bspline_surface_info(TPX_AP* ap, TPX_AG* face, TPX_BSPLINE_SURFACE_INFO* info);
    TPX_F_OUTCOME QV_FQV_bspline_surface_data(TPX_AP* ap, TPX_AG* face, TPX_BSPLINE_SURFACE_INFO* info,
                                              TPX_BSPLINE_SURFACE_DATA* data);
    TPX_F_OUTCOME QV_FQV_generic_surface_parameters_of_point(TPX_AP* ap, TPX_AG* face, double* point, double* u,
                                                             double* v);
    TPX_F_OUTCOME QV_FQV_generic_surface_parameters_of_point_on_curve(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                                      double* point, int flag, double parameter,
                                                                      double* u, double* v, int* out_flag);
    TPX_F_OUTCOME QV_FQV_generic_surface_parameters_of_point_on_seam(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                                     double* point, TPX_EDGE_FACE_SENSE sense, int flag,
                                                                     double parameter, double* u, double* v,
                                                                     int* out_flag);
    TPX_F_OUTCOME QV_FQV_generic_surface_parameters_of_curve(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, double* values,
                                                             TPX_F_ISOPAR_TYPE* type);
    TPX_F_OUTCOME QV_FQV_generic_surface_point_of_parameters(TPX_AP* ap, TPX_AG* face, double u, double v, int wanted,
                                                             int* given, double* values);
    TPX_F_OUTCOME QV_FQV_generic_surface_parameter_property(TPX_AP* ap, TPX_AG* face, double* u_start, double* u_end,
                                                            double* v_start, double* v_end, int* flags);
    TPX_F_OUTCOME QV_FQV_generic_surface_continuity(TPX_AP* ap, TPX_AG* face, int* continuity);
    TPX_F_OUTCOME QV_FQV_generic_surface_discontinuities_u(TPX_AP* ap, TPX_AG* face, int order, int* count,
                                                           double** parameters);
    TPX_F_OUTCOME QV_FQV_generic_surface_discontinuities_v(TPX_AP* ap, TPX_AG* face, int order, int* count,
                                                           double** parameters);
    TPX_F_OUTCOME QV_FQV_generic_face_parameter_range(TPX_AP* ap, TPX_AG* face, double* u_start, double* u_end,
                                                      double* v_start, double* v_end);
    TPX_F_OUTCOME QV_FQV_face_facet_normal_data(TPX_AP* ap, TPX_AG* face, int* count, int* flag, double** normals,
                                                double** uvs);
    TPX_F_OUTCOME QV_FQV_edge_facet_data(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, int* count, int** indices,
                                         double** parameters);
    TPX_F_OUTCOME QV_FQV_face_facet_data(TPX_AP* ap, TPX_AG* face, int* vertex_count, double** vertices,
                                         int* facet_count, int** facet_sizes, int** facet_vertices);
    TPX_F_OUTCOME QV_FQV_set_facet_data(TPX_AP* ap, TPX_AG* set, int* vertex_count, double** vertices, int* facet_count,
                                        int** facet_sizes, int** facet_vertices, int* extra);
    TPX_F_OUTCOME QV_FQV_face_facet_contiguity(TPX_AP* ap, TPX_AG* face, TPX_FACE_FACET_CONTIGUITY* contiguity);
    TPX_F_OUTCOME QV_FQV_set_box_with_transform(TPX_AP* ap, TPX_AG* set, double* box, double* transform);
    TPX_F_OUTCOME QV_FQV_face_box_with_transform(TPX_AP* ap, TPX_AG* face, double* box, double* transform);
    TPX_F_OUTCOME QV_FQV_edge_box_with_transform(TPX_AP* ap, TPX_AG* edge, double* box, double* transform);
    TPX_F_OUTCOME QV_FQV_generic_surface_is_extruded(TPX_AP* ap, TPX_AG* face, int* flag, int* second_flag,
                                                     double* direction);
    TPX_F_OUTCOME QV_FQV_generic_surface_is_extruded_ellipse(TPX_AP* ap, TPX_AG* face, int* flag, double* point,
                                                             double* axis, double* major_axis, double* major_radius,
                                                             double* minor_radius);
    TPX_F_OUTCOME QV_FQV_generic_surface_is_rotated(TPX_AP* ap, TPX_AG* face, int* flag, double* axis_point,
                                                    double* axis);
    TPX_F_OUTCOME QV_FQV_generic_surface_is_helical_sweep(TPX_AP* ap, TPX_AG* face, int* flag,
                                                          TPX_HELICAL_SWEEP_DATA* data);
    TPX_F_OUTCOME QV_FQV_generic_surface_is_rolling_ball(TPX_AP* ap, TPX_AG* face, int* flag, double* radius,
                                                         TPX_AG** spine, TPX_F_SPINE_CURVE_TYPE* spine_type);
    TPX_F_OUTCOME QV_FQV_face_is_boundary_of_solid(TPX_AP* ap, TPX_AG* face, int* flag);
    TPX_F_OUTCOME QV_FQV_face_is_boundary_of_void(TPX_AP* ap, TPX_AG* face, int* flag);
    TPX_F_OUTCOME QV_FQV_face_is_pipe(TPX_AP* ap, TPX_AG* face, int* flag, double* radius);
    TPX_F_OUTCOME QV_FQV_face_is_pipelike(TPX_AP* ap, TPX_AG* face, int* flag);
    TPX_F_OUTCOME QV_FQV_face_normal_cone(TPX_AP* ap, TPX_AG* face, int* flag, double* axis, double* angle);

    // Geometry utilities.
    TPX_F_OUTCOME QV_FQV_generic_surface_rayfire(TPX_AP* ap, TPX_AG* face, void* extra, double* origin,
                                                 double* ray_direction, int* count, double** points, double** first,
                                                 double** second);
    TPX_F_OUTCOME QV_FQV_curve_x_generic_surface(TPX_AP* ap, TPX_AG* curve, void* curve_data, double* curve_transform,
                                                 double* start, double start_parameter, double* end,
                                                 double end_parameter, TPX_AG* surface, void* surface_data,
                                                 double* surface_transform, int flag, int* count,
                                                 TPX_F_CUXSU_TYPE** types, int** ints, double** points,
                                                 double** curve_parameters, double** u, double** v);
    TPX_F_OUTCOME QV_FQV_face_point_containment(TPX_AP* ap, TPX_AG* face, void* extra, int count, double* points,
                                                double* u, double* v, int* inside);

    // Hidden line.
    TPX_F_OUTCOME QV_FQV_edge_suppress(TPX_AP* ap, TPX_AG* edge, int* flag);
    TPX_F_OUTCOME QV_FQV_edge_occludee(TPX_AP* ap, TPX_AG* edge, int* flag);
    TPX_F_OUTCOME QV_FQV_face_face_intersection_possible(TPX_AP* ap, TPX_AG* face, TPX_AG* instance_set,
                                                         TPX_AG* other_face, TPX_AG* other_instance_set, int* flag);
    TPX_F_OUTCOME QV_FQV_edge_face_intersection_possible(TPX_AP* ap, TPX_AG* edge, TPX_AG* edge_instance_set,
                                                         TPX_AG* face, TPX_AG* face_instance_set, int* flag);
    TPX_F_OUTCOME QV_FQV_edge_erase(TPX_AP* ap, TPX_AG* edge);
    TPX_F_OUTCOME QV_FQV_set_visibility_status(TPX_AP* ap, TPX_AG* set, TPX_AG* instance_set,
                                               TPX_SET_VISIBILITY_STATUS* status);
    TPX_F_OUTCOME QV_FQV_face_visibility_status(TPX_AP* ap, TPX_AG* face, TPX_AG* instance_set,
                                                TPX_FACE_VISIBILITY_STATUS* status);
    TPX_F_OUTCOME QV_FQV_face_visibility_hint(TPX_AP* ap, TPX_AG* face, TPX_AG* instance_set,
                                              TPX_FACE_VISIBILITY_HINT* hint);

    // Collision and interpenetration.
    TPX_F_OUTCOME QV_FQV_consider_pair(TPX_AP* ap, TPX_AG* instance_set, TPX_AG* other_instance_set, int* flag);
    TPX_F_OUTCOME QV_FQV_face_face_interpenetration_possible(TPX_AP* ap, TPX_AG* face, TPX_AG* instance_set,
                                                             TPX_AG* other_face, TPX_AG* other_instance_set, int* flag);
    TPX_F_OUTCOME QV_FQV_face_face_interpenetration(TPX_AP* ap, TPX_AG* face, TPX_AG* instance_set, double* transform,
                                                    TPX_AG* other_face, TPX_AG* other_instance_set,
                                                    double* other_transform);

    // Miscellaneous.
    TPX_F_OUTCOME QV_FQV_abort(TPX_AP* ap, int* flag);
    TPX_F_OUTCOME QV_FQV_progress_report(TPX_AP* ap, int progress);
    TPX_F_OUTCOME QV_FQV_free_array(TPX_AP* ap, void* array);
    TPX_F_OUTCOME QV_FQV_run_multiple_tasks(TPX_AP* ap, int count, TPX_TASK** tasks);
    TPX_F_OUTCOME QV_FQV_debug_message(TPX_AP* ap, TPX_DEBUG_MESSAGE_TYPE type, const char* title, const char* message);

    // Reports that the required function of this tag is missing.
    void report_unregistered(TPX_AP* ap, const char* tag);
    // Makes a returned direction a unit vector; a vector too short to use
    // becomes (1, 0, 0) and the answer is false.
    bool normalise_direction(double* direction) const;

private:
    template <class Register, class F>
    F resolve(TPX_callback_registry<Register>* registry, F Register::*field, TPX_AP* ap, const char* tag,
              TPX_journal_file*& jfile);
    // The journal file that data-check messages go to, or null when the
    // checks are off.
    TPX_journal_file* check_journal() const;
    // A check message about the call just made.
    void check_failed(QV_JOURNAL& entry, TPX_journal_file* jfile, const char* message) const;
    // The per-axis order check of a box, with its three messages.
    void check_box(QV_JOURNAL& entry, const double* box, const char* const messages[3]) const;
    TPX_F_OUTCOME box(TPX_F_OUTCOME (*TPX_MDF_register::*field)(TPX_AP*, TPX_AG*, double*), const char* tag,
                      const char* const messages[3], TPX_AP* ap, TPX_AG* entity, double* box);
    TPX_F_OUTCOME box_with_transform(TPX_F_OUTCOME (*TPX_MDF_register::*field)(TPX_AP*, TPX_AG*, double*, double*),
                                     const char* tag, const char* const messages[3], TPX_AP* ap, TPX_AG* entity,
                                     double* box, double* transform);
    // The checks of a parameter range: an error when end - start is below
    // (strict) or not above the given limit.
    void check_range(QV_JOURNAL& entry, double start, double end, bool allow_equal, const char* message) const;
    void check_derivatives(QV_JOURNAL& entry, int given, int wanted) const;
    // Normalises a direction and writes message when it was too short and
    // checks are on.
    void direction(QV_JOURNAL& entry, double* vector, const char* message);
    void check_at_least(QV_JOURNAL& entry, double value, double limit, const char* message) const;

    QV_world* world;
};
