#pragma once
// Public interface of tpxcore, the 3D geometry and topology kernel.

#include "kernel/api/tpx_enums.h"
#include "kernel/api/tpx_records.h"
#include "kernel/api/tpx_registers.h"
#include "kernel/foundation/core_memory.h"

class TPX_BASE;
// The handle as the mesh results enquiry names it.
using TPX_BASE_C = TPX_BASE;
class TPX_journal_file;

// The library's name and version, as built.
extern "C" const char* TPX_build_version();

// The kernel handle: created with the default memory functions or with the
// host's, deleted with everything it holds.
extern "C" TPX_OUTCOME TPX_BASE_new(TPX_BASE** base, TPX_AP* application_pointer);
extern "C" TPX_OUTCOME TPX_BASE_new_mem(TPX_BASE** base, TPX_MEMORY_FUNCTIONS* functions, TPX_AP* application_pointer);
extern "C" TPX_OUTCOME TPX_BASE_delete(TPX_BASE* base);

// Model definition.
extern "C" TPX_OUTCOME TPX_MD_register_frustum_functions(TPX_BASE* base, TPX_MDF_register* table);
extern "C" TPX_OUTCOME TPX_MD_enquire_frustum_functions(TPX_BASE* base, TPX_MDF_register* table);
extern "C" TPX_OUTCOME TPX_MD_set_resolution(TPX_BASE* base, double linear, double size);
extern "C" TPX_OUTCOME TPX_MD_get_resolution(TPX_BASE* base, double* linear, double* size);
extern "C" TPX_OUTCOME TPX_MD_add_vertex(TPX_BASE* base, TPX_AG* vertex, TPX_NODE** out);
extern "C" TPX_OUTCOME TPX_MD_add_edge(TPX_BASE* base, TPX_AG* edge, TPX_NODE** out, TPX_EDGE_TYPE type);
extern "C" TPX_OUTCOME TPX_MD_add_face(TPX_BASE* base, TPX_AG* face, TPX_NODE** out, TPX_FACE_TYPE type);
extern "C" TPX_OUTCOME TPX_MD_add_edge_to_face(TPX_BASE* base, TPX_NODE* edge, TPX_NODE* face,
                                               TPX_EDGE_FACE_SENSE sense, int loop_number, int loop_position);
extern "C" TPX_OUTCOME TPX_MD_add_set(TPX_BASE* base, TPX_AG* set, TPX_NODE** out);
extern "C" TPX_OUTCOME TPX_MD_add_reference_set(TPX_BASE* base, TPX_AG* set, TPX_NODE** out);
extern "C" TPX_OUTCOME TPX_MD_add_group(TPX_BASE* base, TPX_AG* group, TPX_NODE** out);
extern "C" TPX_OUTCOME TPX_MD_add_instance_of_set(TPX_BASE* base, TPX_AG* instance, TPX_NODE* reference_set,
                                                  double transform[4][4], TPX_NODE** out);
extern "C" TPX_OUTCOME TPX_MD_erase_all(TPX_BASE* base);
extern "C" TPX_OUTCOME TPX_MD_erase_set(TPX_BASE* base, TPX_NODE* set);
extern "C" TPX_OUTCOME TPX_MD_erase_reference_set(TPX_BASE* base, TPX_NODE* set);
extern "C" TPX_OUTCOME TPX_MD_erase_instance_of_set(TPX_BASE* base, TPX_NODE* instance);
extern "C" TPX_OUTCOME TPX_MD_erase_group(TPX_BASE* base, TPX_NODE* group);
extern "C" TPX_OUTCOME TPX_MD_move_to_set(TPX_BASE* base, TPX_NODE* node, TPX_NODE* set);
extern "C" TPX_OUTCOME TPX_MD_move_to_group(TPX_BASE* base, TPX_NODE* instance, TPX_NODE* group);
extern "C" TPX_OUTCOME TPX_MD_set_has_changed(TPX_BASE* base, TPX_NODE* set, double transform[4][4]);
extern "C" TPX_OUTCOME TPX_MD_transform_group(TPX_BASE* base, TPX_NODE* group, double transform[4][4]);
extern "C" TPX_OUTCOME TPX_MD_set_transform(TPX_BASE* base, TPX_NODE* instance, double transform[4][4]);
extern "C" TPX_OUTCOME TPX_MD_transform_instance(TPX_BASE* base, TPX_NODE* instance, double transform[4][4]);
extern "C" TPX_OUTCOME TPX_MD_get_transform(TPX_BASE* base, TPX_NODE* instance, double transform[4][4]);
extern "C" TPX_OUTCOME TPX_MD_get_reference_set_of_instance(TPX_BASE* base, TPX_NODE* instance, TPX_NODE** out);
extern "C" TPX_OUTCOME TPX_MD_get_application_object_pointer(TPX_BASE* base, TPX_NODE* node, TPX_AG** out);
extern "C" TPX_OUTCOME TPX_MD_set_application_object_pointer(TPX_BASE* base, TPX_NODE* node, TPX_AG* pointer);
extern "C" TPX_OUTCOME TPX_MD_set_curve_simplification(TPX_BASE* base, TPX_CURVE_SIMPLIFICATION mode);
extern "C" TPX_OUTCOME TPX_MD_set_surface_simplification(TPX_BASE* base, TPX_SURFACE_SIMPLIFICATION mode);
extern "C" TPX_OUTCOME TPX_MD_bspline_discontinuity_enquiry(TPX_BASE* base, unsigned int flags);
extern "C" TPX_OUTCOME TPX_MD_set_facet_tolerance(TPX_BASE* base, double tolerance);
extern "C" TPX_OUTCOME TPX_MD_set_sheet_edge_stitching(TPX_BASE* base, int on, double tolerance);
extern "C" TPX_OUTCOME TPX_MD_small_edge_removal(TPX_BASE* base, TPX_SMALL_EDGE_REMOVAL mode);
extern "C" TPX_OUTCOME TPX_MD_use_local_tolerances(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_MD_set_demand_unload_mode(TPX_BASE* base, TPX_DEMAND_UNLOAD_MODE mode);
extern "C" TPX_OUTCOME TPX_MD_get_unload_candidates(TPX_BASE* base, int set_capacity, TPX_NODE** sets, int* set_count,
                                                    int instance_capacity, TPX_NODE** instances, int* instance_count);
extern "C" TPX_OUTCOME TPX_MD_unload_set_data(TPX_BASE* base, TPX_NODE* set);
extern "C" TPX_OUTCOME TPX_MD_load_set_data(TPX_BASE* base, TPX_NODE* set);
extern "C" void TPX_MDF_INITIALIZE_REGISTER(TPX_MDF_register* table);

// Options, journal and call-back registration.
extern "C" TPX_OUTCOME TPX_MISC_start_journalling(TPX_BASE* base, const char* name, int level);
extern "C" TPX_OUTCOME TPX_MISC_journal_by_ptr(TPX_BASE* base, TPX_FILE* file, unsigned int options, int level);
extern "C" TPX_OUTCOME TPX_MISC_stop_journalling(TPX_BASE* base);
extern "C" TPX_OUTCOME TPX_MISC_register_frustum_functions(TPX_BASE* base, TPX_MISCF_register* table);
extern "C" TPX_OUTCOME TPX_MISC_enquire_frustum_functions(TPX_BASE* base, TPX_MISCF_register* table);
extern "C" TPX_OUTCOME TPX_MISC_set_application_data_checking(TPX_BASE* base, int level);
extern "C" TPX_OUTCOME TPX_MISC_set_progress_report_frequency(TPX_BASE* base, int frequency);
extern "C" TPX_OUTCOME TPX_MISC_debug_xmit_options(TPX_BASE* base, TPX_DEBUG_XMIT_OPTIONS options);
extern "C" TPX_OUTCOME TPX_MISC_debug_draw(TPX_BASE* base, const char* name, TPX_DRAW_OUTPUT_OPTIONS* options);
extern "C" TPX_OUTCOME TPX_MISC_debug_xmit(TPX_BASE* base, const char* name);
extern "C" TPX_OUTCOME TPX_MISC_postscript(TPX_BASE* base, const char* name, double page_width, double page_height);
extern "C" TPX_TASK_OUTCOME TPX_MISC_run_single_task(TPX_BASE* base, TPX_TASK* task);
extern "C" void TPX_MISCF_INITIALIZE_REGISTER(TPX_MISCF_register* table);

// Debugging.
extern "C" TPX_OUTCOME TPX_DEB_allow_boxing(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_assert_on(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_verify_on(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_set_new_algorithm(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_set_approx_gensil(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_set_hidden_line_salvaging(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_set_track_interpolation(TPX_BASE* base, int value);
extern "C" TPX_OUTCOME TPX_DEB_set_frustum_silhouettes(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_force_full_compute_hidden_line(TPX_BASE* base);
extern "C" TPX_OUTCOME TPX_DEB_set_limited_range(TPX_BASE* base, double range, double* centre);
extern "C" TPX_OUTCOME TPX_DEB_set_debug_vector(TPX_BASE* base, double* vector, TPX_DEB_DEBUG_VECTOR_OPT option);
extern "C" TPX_OUTCOME TPX_DEB_control_switch(TPX_BASE* base, const char* keyword);
extern "C" TPX_OUTCOME TPX_DEB_performance(TPX_BASE* base, void* timing_functions);
extern "C" TPX_OUTCOME TPX_DEB_mark(TPX_BASE* base, TPX_NODE* node, int* out);
extern "C" TPX_OUTCOME TPX_DEB_core_tag(TPX_BASE* base, TPX_NODE* node, int* tag);
extern "C" TPX_OUTCOME TPX_DEB_simplified(TPX_BASE* base, TPX_NODE* node, int* out);
extern "C" TPX_OUTCOME TPX_DEB_suppressed(TPX_BASE* base, TPX_NODE* node, int* out);
extern "C" TPX_OUTCOME TPX_DEB_show_all_current_tags(TPX_BASE* base, int capacity, int** tags, int* count);
extern "C" TPX_OUTCOME TPX_DEB_get_all_hidden_faces(TPX_BASE* base, int capacity, int* face_tags, int* instance_tags,
                                                    int* count);
extern "C" TPX_OUTCOME TPX_DEB_get_all_hidden_faces_ptr(TPX_BASE* base, int capacity, TPX_AG** faces,
                                                        TPX_AG** instances, int* count);
extern "C" TPX_OUTCOME TPX_DEB_get_all_visible_faces(TPX_BASE* base, int capacity, int* face_tags, int* instance_tags,
                                                     int* count);
extern "C" TPX_OUTCOME TPX_DEB_get_all_visible_faces_ptr(TPX_BASE* base, int capacity, TPX_AG** faces,
                                                         TPX_AG** instances, int* count);
extern "C" TPX_OUTCOME TPX_DEB_point_in_face(TPX_BASE* base, TPX_NODE* face, TPX_NODE* instance, double point[3],
                                             TPX_DEB_CONTAINMENT_STATUS* status);
extern "C" TPX_OUTCOME TPX_DEB_point_in_set(TPX_BASE* base, TPX_NODE* set, double point[3],
                                            TPX_DEB_CONTAINMENT_STATUS* status);
extern "C" TPX_OUTCOME TPX_DEB_check_model(TPX_BASE* base, int* problems, int kind);
extern "C" TPX_OUTCOME TPX_DEB_measure_tolerance(TPX_BASE* base, TPX_NODE* node, double* tolerance);
extern "C" TPX_OUTCOME TPX_DEB_find_gaps(TPX_BASE* base, double* value, int flags, TPX_DEB_STATISTICS_REQUEST* request);
extern "C" TPX_OUTCOME TPX_DEB_find_size(TPX_BASE* base, double* value, int flags, TPX_DEB_STATISTICS_REQUEST* request);
extern "C" TPX_OUTCOME TPX_DEB_find_misalignment(TPX_BASE* base, double* value, int flag);
extern "C" TPX_OUTCOME TPX_DEB_suggest_resolution(TPX_BASE* base, double* linear, double* size, int size_flags,
                                                  int gap_flags);
extern "C" TPX_OUTCOME TPX_DEB_get_view_box(TPX_BASE* base, TPX_NODE* node, double origin[3], double u_axis[3],
                                            double v_axis[3], double* u_min, double* v_min, double* u_max,
                                            double* v_max);
extern "C" TPX_OUTCOME TPX_DEB_set_verification_mode(TPX_BASE* base, int mode);
extern "C" TPX_OUTCOME TPX_DEB_cl_ap_verification_result(TPX_BASE* base, int* result);
extern "C" TPX_OUTCOME TPX_DEB_collision_verification_results(TPX_BASE* base, int capacity, TPX_NODE** first,
                                                              TPX_NODE** second, int* third, int* count);
// The assembly interface's operations with the API's contact records.
extern "C" TPX_OUTCOME TPX_DEB_cache_segmentation_for_inspection(TPX_BASE* base);
extern "C" TPX_OUTCOME TPX_DEB_compare_segmentation_to_cached(TPX_BASE* base);
extern "C" TPX_OUTCOME TPX_DEB_get_changed_edges_tags(TPX_BASE* base, int* tags);
extern "C" TPX_OUTCOME TPX_DEB_number_of_changed_edges(TPX_BASE* base, int* count);
extern "C" TPX_OUTCOME TPX_DEB_get_suspect_faces_vis_hints(TPX_BASE* base, int* tags);
extern "C" TPX_OUTCOME TPX_DEB_get_suspect_faces_vis_hints_ptr(TPX_BASE* base, TPX_AG** pointers);
extern "C" TPX_OUTCOME TPX_DEB_number_of_suspect_faces_vis_hints(TPX_BASE* base, int* count);
extern "C" TPX_OUTCOME TPX_DEB_track_suspect_faces_vis_hints(TPX_BASE* base);
extern "C" TPX_OUTCOME TPX_DEB_outline_verification(TPX_BASE* base);
extern "C" TPX_OUTCOME TPX_DEB_segment_face_face_in_view(TPX_BASE* base, TPX_NODE* first, TPX_NODE* second,
                                                         int* hidden);
extern "C" int TPX_DEB_verify_qv(TPX_BASE* base, int flag, char* text, int size);
extern "C" TPX_OUTCOME TPX_DEB_mesh_checking(TPX_BASE* base, TPX_NODE* node, TPX_DEB_MESH_CHECKING_INFO* info,
                                             int flags);
// The node first and the handle second, with the ordinary linkage.
TPX_OUTCOME TPX_DEB_enquire_mesh_results(TPX_NODE* node, TPX_BASE_C* base, TPX_DEB_MESH_CHECKING_INFO* info,
                                         TPX_DEB_MESH_CHECKING_DATA* data);
extern "C" TPX_OUTCOME TPX_DEB_qvl_checksum(TPX_BASE* base, int size, int* length, char* text);
extern "C" TPX_OUTCOME TPX_DEB_diff_qvl_checksums(TPX_BASE* base, const char* first, const char* second, int size,
                                                  int* length, char* text, int options);
extern "C" TPX_OUTCOME TPX_DEB_md_checksum(TPX_BASE* base, int size, int* length, char* text);
extern "C" TPX_OUTCOME TPX_DEB_diff_md_checksums(TPX_BASE* base, const char* first, const char* second, int size,
                                                 int* length, char* text, int options);
extern "C" TPX_OUTCOME TPX_DEB_compute_initial_collisions(TPX_BASE* base, int* colliding,
                                                          TPX_DEB_initial_collision_mode mode);
extern "C" int TPX_DEB_update_initial_collisions(TPX_BASE* base, int* colliding, TPX_DEB_initial_collision_mode mode);
extern "C" int TPX_DEB_restore_initial_collisions(TPX_BASE* base);
extern "C" TPX_OUTCOME TPX_DEB_save_transforms(TPX_BASE* base, TPX_NODE* instance);
extern "C" TPX_OUTCOME TPX_DEB_restore_transforms(TPX_BASE* base, TPX_NODE* instance, double transform[4][3]);
extern "C" TPX_OUTCOME TPX_DEB_transform_instance(TPX_BASE* base, TPX_NODE* instance, double transform[4][3]);
extern "C" TPX_OUTCOME TPX_DEB_create_vertices(TPX_BASE* base);
extern "C" int TPX_DEB_find_all_contacts(TPX_BASE* base, int flags, int* count, TPX_DEB_SOLUTION_DATA* solutions);
extern "C" int TPX_DEB_compute_minimum_approach(TPX_BASE* base, TPX_DEB_CLAP_DATA* result_first,
                                                TPX_DEB_CLAP_DATA* result_second, double* distance, int flag,
                                                TPX_DEB_CLAP_DATA* start_first, TPX_DEB_CLAP_DATA* start_second);
extern "C" int TPX_DEB_overlapping(TPX_BASE* base, TPX_DEB_CLAP_DATA* first, TPX_DEB_CLAP_DATA* second, int* overlap,
                                   int flags, int* out, TPX_NODE** point_primitive, int option);
extern "C" int TPX_DEB_penetrating_collision(TPX_BASE* base, int* first_out, double* depth, int* penetrating,
                                             TPX_DEB_CLAP_DATA* first, TPX_DEB_CLAP_DATA* second);

// Geometry utilities.
extern "C" TPX_OUTCOME TPX_GU_register_frustum_functions(TPX_BASE* base, TPX_GUF_register* table);
extern "C" TPX_OUTCOME TPX_GU_enquire_frustum_functions(TPX_BASE* base, TPX_GUF_register* table);
extern "C" void TPX_GUF_INITIALIZE_REGISTER(TPX_GUF_register* table);
extern "C" TPX_OUTCOME TPX_GU_get_box(TPX_BASE* base, TPX_NODE* primitive, TPX_NODE* instance, double box[6]);
extern "C" TPX_OUTCOME TPX_GU_get_box_with_transform(TPX_BASE* base, TPX_NODE* primitive, TPX_NODE* instance,
                                                     double box[6], double transform[4][4]);
extern "C" TPX_OUTCOME TPX_GU_point_in_face(TPX_BASE* base, TPX_NODE* face, TPX_NODE* instance, double point[3],
                                            int* inside);
extern "C" TPX_OUTCOME TPX_GU_ray_through_face(TPX_BASE* base, TPX_NODE* face, TPX_NODE* instance, double origin[3],
                                               double direction[3], int* hit, double point[3], double* first,
                                               double* second);
