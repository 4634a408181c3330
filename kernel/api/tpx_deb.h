#pragma once
// The debug facade: switches that change how the world computes, enquiries
// into the model and its results, and the members that drive the assembly
// interface directly.

#include "kernel/api/tpx_enums.h"
#include "kernel/api/tpx_facade.h"

struct TPX_DEB_CLAP_DATA;
struct TPX_DEB_SOLUTION_DATA;
struct TPX_DEB_STATISTICS_REQUEST;
struct TPX_DEB_MESH_CHECKING_INFO;
struct TPX_DEB_MESH_CHECKING_DATA;
struct TPX_NODE;
struct TPX_AG;
class QV_world;

class TPX_DEB : public TPX_facade {
public:
    using TPX_facade::TPX_facade;

    // Switches that act only on a real change, invalidating hidden-line
    // results.
    TPX_OUTCOME allow_boxing(int on);
    TPX_OUTCOME assert_on(int on);
    TPX_OUTCOME verify_on(int on);
    TPX_OUTCOME set_new_algorithm(int on);
    TPX_OUTCOME set_approx_gensil(int on);
    TPX_OUTCOME set_hidden_line_salvaging(int on);
    TPX_OUTCOME set_track_interpolation(int value);
    TPX_OUTCOME set_frustum_silhouettes(int on);
    TPX_OUTCOME force_full_compute_hidden_line();
    TPX_OUTCOME set_limited_range(double range, double* centre);
    TPX_OUTCOME set_debug_vector(double* vector, TPX_DEB_DEBUG_VECTOR_OPT option);
    TPX_OUTCOME control_switch(const char* keyword);
    // Timing on with the host's clock and report functions, or back to the
    // timer before with null.
    TPX_OUTCOME performance(void* timing_functions);
    TPX_OUTCOME mark(TPX_NODE* node, int* out);

    // Model enquiries. Each requires its out-argument.
    TPX_OUTCOME core_tag(TPX_NODE* node, int* tag);
    // 1 for a simplified (or compound) edge or a simplified face;
    // UNEXPECTED_ENTITY with 0 for any other primitive.
    TPX_OUTCOME simplified(TPX_NODE* node, int* out);
    // 1 for an edge whose application suppression field is 0;
    // UNEXPECTED_ENTITY with 0 for any other primitive.
    TPX_OUTCOME suppressed(TPX_NODE* node, int* out);
    // The count of instance sets, edges and faces, and with room for them
    // their tags in *tags.
    TPX_OUTCOME show_all_current_tags(int capacity, int** tags, int* count);
    // The faces hidden whole, or seen whole, in the stored hidden-line results.
    TPX_OUTCOME get_all_hidden_faces(int capacity, int* face_tags, int* instance_tags, int* count);
    TPX_OUTCOME get_all_hidden_faces_ptr(int capacity, TPX_AG** faces, TPX_AG** instances, int* count);
    TPX_OUTCOME get_all_visible_faces(int capacity, int* face_tags, int* instance_tags, int* count);
    TPX_OUTCOME get_all_visible_faces_ptr(int capacity, TPX_AG** faces, TPX_AG** instances, int* count);
    // Where a point lies against a face (the instance is passed on, unused)
    // or against a set.
    TPX_OUTCOME point_in_face(TPX_NODE* face, TPX_NODE* instance, double point[3], TPX_DEB_CONTAINMENT_STATUS* status);
    TPX_OUTCOME point_in_set(TPX_NODE* set, double point[3], TPX_DEB_CONTAINMENT_STATUS* status);
    // Measurements and checks of the model (the world's answers).
    TPX_OUTCOME check_model(int* problems, int kind);
    TPX_OUTCOME measure_tolerance(TPX_NODE* node, double* tolerance);
    TPX_OUTCOME find_gaps(double* value, int flags, TPX_DEB_STATISTICS_REQUEST* request);
    TPX_OUTCOME find_size(double* value, int flags, TPX_DEB_STATISTICS_REQUEST* request);
    TPX_OUTCOME find_misalignment(double* value, int flag);
    TPX_OUTCOME suggest_resolution(double* linear, double* size, int size_flags, int gap_flags);
    // The view's frame and the primitive's box in the view; ERROR with
    // nothing written when the primitive has no valid view box.
    TPX_OUTCOME get_view_box(TPX_NODE* node, double origin[3], double u_axis[3], double v_axis[3], double* u_min,
                             double* v_min, double* u_max, double* v_max);
    // Verification mode and its results (the world's answers).
    TPX_OUTCOME set_verification_mode(int mode);
    TPX_OUTCOME cl_ap_verification_result(int* result);
    TPX_OUTCOME collision_verification_results(int capacity, TPX_NODE** first, TPX_NODE** second, int* third,
                                               int* count);

    // The assembly interface's operations with the API's contact records,
    // so that an assembly problem can be replayed from a journal. The first
    // six only forward and write no journal entry.
    TPX_OUTCOME compute_initial_collisions(int* colliding, TPX_DEB_initial_collision_mode mode);
    int update_initial_collisions(int* colliding, TPX_DEB_initial_collision_mode mode);
    int restore_initial_collisions();
    TPX_OUTCOME save_transforms(TPX_NODE* instance);
    TPX_OUTCOME restore_transforms(TPX_NODE* instance, double transform[4][3]);
    TPX_OUTCOME transform_instance(TPX_NODE* instance, double transform[4][3]);
    // Creates the vertices of every set with data and measures the model.
    TPX_OUTCOME create_vertices();
    // 1 when the search answered OK: count, and with an array the contacts;
    // every contact record found is freed.
    int find_all_contacts(int flags, int* count, TPX_DEB_SOLUTION_DATA* solutions);
    // The distance starts at -1; the result records are rewritten from the
    // interface's result pair.
    int compute_minimum_approach(TPX_DEB_CLAP_DATA* result_first, TPX_DEB_CLAP_DATA* result_second, double* distance,
                                 int flag, TPX_DEB_CLAP_DATA* start_first, TPX_DEB_CLAP_DATA* start_second);
    // 1 when the pair lies within the linear resolution; out must be given.
    int overlapping(TPX_DEB_CLAP_DATA* first, TPX_DEB_CLAP_DATA* second, int* overlap, int flags, int* out,
                    TPX_NODE** point_primitive, int option);
    int penetrating_collision(int* first_out, double* depth, int* penetrating, TPX_DEB_CLAP_DATA* first,
                              TPX_DEB_CLAP_DATA* second);

    // Inspection of the hidden-line results: the segmentation snapshot and
    // its enquiries (ERROR without a snapshot), face against face in the
    // view (hidden 1 when either hides part of the other), the verification
    // of the segments (journal-free; its text cut to size) and of the
    // global outline.
    TPX_OUTCOME cache_segmentation_for_inspection();
    TPX_OUTCOME compare_segmentation_to_cached();
    TPX_OUTCOME get_changed_edges_tags(int* tags);
    TPX_OUTCOME number_of_changed_edges(int* count);
    TPX_OUTCOME get_suspect_faces_vis_hints(int* tags);
    TPX_OUTCOME get_suspect_faces_vis_hints_ptr(TPX_AG** pointers);
    TPX_OUTCOME number_of_suspect_faces_vis_hints(int* count);
    TPX_OUTCOME track_suspect_faces_vis_hints();
    TPX_OUTCOME outline_verification();
    TPX_OUTCOME segment_face_face_in_view(TPX_NODE* first, TPX_NODE* second, int* hidden);
    int verify_qv(int flag, char* text, int size);
    // The mesh check of a face, its counts added into info; the problems
    // found so far into data (info is only journalled).
    TPX_OUTCOME mesh_checking(TPX_NODE* node, TPX_DEB_MESH_CHECKING_INFO* info, int flags);
    TPX_OUTCOME enquire_mesh_results(TPX_NODE* node, TPX_DEB_MESH_CHECKING_INFO* info,
                                     TPX_DEB_MESH_CHECKING_DATA* data);

    // Text checksums of the results (hidden-line, edge-region) and of the
    // model definition, copied out for the host, and the differences of two
    // of their texts. The length written is the text's full length.
    TPX_OUTCOME er_checksum(int size, int* length, char* text) const;
    TPX_OUTCOME diff_er_checksums(const char* first, const char* second, int size, int* length, char* text,
                                  int options);
    TPX_OUTCOME qvl_checksum(int size, int* length, char* text) const;
    TPX_OUTCOME diff_qvl_checksums(const char* first, const char* second, int size, int* length, char* text,
                                   int options);
    TPX_OUTCOME md_checksum(int size, int* length, char* text) const;
    TPX_OUTCOME diff_md_checksums(const char* first, const char* second, int size, int* length, char* text,
                                  int options);

    // The debug facade takes no call-back table.
    TPX_OUTCOME enquire_frustum_functions();
    TPX_OUTCOME register_frustum_functions();

private:
    // The pattern of the members without arguments that answer the world's
    // outcome.
    TPX_OUTCOME plain_enquiry(const char* tag, TPX_OUTCOME (QV_world::*member)());
    // The pattern of the bool switches: journal, compare, invalidate, store.
    TPX_OUTCOME switch_setting(const char* tag, bool& field, int on);
};
