#pragma once
// The kernel's top-level object: the settings of every computation, the
// call-back registries, the journal, the state words of the stored results
// and the rules by which settings and model changes invalidate them.

#include "kernel/api/qv_progress_meter.h"
#include "kernel/api/tpx_callback_registry.h"
#include "kernel/api/tpx_enums.h"
#include "kernel/foundation/mutex.h"
#include "kernel/foundation/timer.h"
#include "kernel/foundation/typed_stack.h"
#include "kernel/foundation/view.h"
#include "kernel/geometry/box2.h"
#include "kernel/hidden_line/crossing_wires.h"
#include "kernel/topology/segmentation_cache.h"

#include <iosfwd>

class TPX_WORLD;
class QV_resolution;
class QV_box2;
class QV_transform3;
struct QV_box3;
struct QV_vec3;
class TPX_JOU_DATA;
class TPX_journal_file;
class TPX_bspline_curve;
class QV_FQV_manager;
struct TPX_view_region;
class TPX_primitive;
class TPX_vertex;
class TPX_edge;
class TPX_compound_edge;
class TPX_face;
class TPX_set;
class TPX_instance_set;
class QV_unload_state;
class QV_xmit_write;
class QV_cvec;
class QV_enter_leave;
class QV_regional_pairs;
class TPX_regional_faces;
struct QV_pla3;
class QV_seg_x_seg_view;
class TPX_segment_pair_table;
struct TPX_VKT_interface;
struct TPX_VKT_overlap_service;
class TPX_approach_cache;
class TPX_point_set_clapper;
class TPX_LNK_interface;
class TPX_collision_info;
class TPX_colliding_primitives_combined;
class TPX_clap_result;
struct QV_guf_wrapper;
class TPX_IFR_excluded_faces;
class TPX_touching_solver;
class TPX_incremental_transforms;
class TPX_verification_results;
struct TPX_IFR_collision_info;
struct TPX_AG;
struct TPX_NODE;
struct TPX_DEB_STATISTICS_REQUEST;
struct TPX_DEB_MESH_CHECKING_INFO;
struct TPX_DEB_MESH_CHECKING_DATA;
class QV_segmentation_snapshot;
class TPX_mesh_checker;
class TPX_corrupt_primitive_table;
class TPX_ignored_geometry;
class QV_generic_sil_output;
struct TPX_DRAW_OUTPUT_OPTIONS;
struct TPX_pointer_bucket;
template <class K, class V, class Bucket> class QV_hash_table;

// States of stored results.
enum QV_result_state : int {
    QV_RESULT_NEVER_COMPUTED = 0,
    QV_RESULT_RUNNING = 1,
    QV_RESULT_VALID = 2,
    QV_RESULT_MODEL_CHANGED = 3,
    QV_RESULT_SETTING_CHANGED = 4,
};

// What changed in the model since the last computation.
struct QV_change_log {
    bool changed = false;
    bool collisions_current = true;
    int counts[20] = {};

    void clear();
};

// A face and an edge of an interpenetration curve.
struct TPX_interpenetration_record {
    TPX_face* face = nullptr;
    TPX_edge* edge = nullptr;
};

// What the verification of hidden-line results counts: [0] segments smaller
// than resabs, [1] segment bounds not contiguous, [2] not on curve, [3]
// outside the edge, [4] to [9] visible, occluded and invisible segments
// failed and inconsistent, [10] closed silhouettes off their face, [11] and
// [12] silhouette starts and ends off face boundaries.
struct QV_verification_counts {
    int counts[13] = {};
};

class QV_world {
public:
    // Takes ownership of the resolution.
    QV_world(TPX_WORLD* owner, QV_resolution* resolution);
    ~QV_world();
    QV_world(const QV_world&) = delete;
    QV_world& operator=(const QV_world&) = delete;

    // The journal file for output of this kind, or null.
    TPX_journal_file* jfile(const int& kind, bool force) const;
    TPX_JOU_DATA* journal_data() const { return jou_data; }

    // A fresh tag; 0 once the tags are exhausted.
    int new_tag();

    // Model definition: each reads the entity's data from the host, builds
    // the primitive and lists it; *out is the new primitive or null.
    TPX_OUTCOME add_vertex(TPX_AG* ag, TPX_vertex** out);
    TPX_OUTCOME add_edge(TPX_AG* ag, TPX_EDGE_TYPE type, bool simplify, TPX_edge** out);
    TPX_OUTCOME add_face(TPX_AG* ag, TPX_FACE_TYPE type, TPX_face** out);
    TPX_OUTCOME add_set(TPX_AG* ag, TPX_set** out);
    TPX_OUTCOME add_reference_set(TPX_AG* ag, TPX_set** out);
    TPX_OUTCOME add_group(TPX_AG* ag, TPX_set** out);
    // A new set with the next tag, the model marked changed; registered by the caller.
    TPX_OUTCOME new_set(TPX_AG* ag, TPX_set** made);
    // A null matrix places the instance at the identity.
    TPX_OUTCOME add_instance_of_set(TPX_AG* ag, TPX_set* reference_set, const double* matrix, TPX_instance_set** out);
    TPX_OUTCOME add_edge_to_face(TPX_edge* edge, TPX_face* face, TPX_EDGE_FACE_SENSE sense, int loop_number,
                                 int loop_position);

    // Model management: erasing, moving and placing.
    TPX_OUTCOME erase_all();
    // The set's instances are the given ones when instances is not null.
    TPX_OUTCOME erase_set(TPX_set* set, bool keep_lists, QV_typed_stack<TPX_instance_set>* instances);
    TPX_OUTCOME erase_instance_of_set(TPX_instance_set* instance, bool keep_lists);
    TPX_OUTCOME erase_group(TPX_set* group);
    TPX_OUTCOME unload_set(TPX_set* set);
    // Loads, from the last to the first, the set data of every instance set
    // given: an instance's reference set, an ordinary set itself.
    bool load_instances(int count, TPX_instance_set** instances);
    // Every reference set, then every set, with a face or an edge creates
    // its vertices; with measure, the resolution's measured size becomes
    // twice the diagonal of their boxes as placed.
    void create_vertices(bool measure);
    // Destroys the edges that interpenetration made (model edges listed for
    // a changed imprint stay with their sets).
    void remove_interpenetration_edges();
    // Tells the host about every self-interpenetration edge of every set,
    // emptying the sets' lists.
    void erase_self_interpenetration_edges();
    // Every reference set, then every set, drops its assembly data.
    void erase_lnk_data_of_sets();
    // The assembly constraint component's view of this world, made on first
    // use; null when no room could be had.
    TPX_VKT_interface* get_vkt();
    // The second one-field record of the assembly constraint component, made
    // on first use.
    TPX_VKT_overlap_service* vkt_overlap_service();
    // The minimum approaches of the assembly manager's current step, made
    // empty on first use; reset empties it when it exists.
    TPX_approach_cache* get_approach_cache();
    void reset_approach_cache();
    // An assembly manager sequence runs; false without its service object.
    bool in_lnk_sequence() const;
    TPX_point_set_clapper* point_set_clapper() const { return point_set_clearance; }
    // Transforms are 16 doubles row by row; null for none.
    TPX_OUTCOME set_has_changed(TPX_set* set, const double* transform);
    TPX_OUTCOME set_transform(TPX_instance_set* instance, const double* transform);
    TPX_OUTCOME transform_instance(TPX_instance_set* instance, const double* transform);
    // A moved or changed instance: the collision pairs are out of date.
    void moved_collision_pairs();
    TPX_OUTCOME get_transform(TPX_instance_set* instance, double* out) const;
    TPX_OUTCOME get_reference_set_of_instance(TPX_NODE* node, TPX_NODE** out) const;
    TPX_OUTCOME move_to_group(TPX_primitive* instance, TPX_set* group);
    TPX_OUTCOME move_to_set(TPX_primitive* primitive, TPX_set* set);
    TPX_OUTCOME add_face_to_set(TPX_face* face, TPX_set* set);
    // Simplified geometry. Generic and B-spline curves and surfaces are
    // exchanged for the simpler geometry they are, keeping the handle, the
    // tag and the place in every list; a simplified primitive goes back to
    // its generic form through its copy.
    bool curve_simplification_applies(const TPX_edge& edge) const;
    bool simplify_edge(TPX_edge** edge);
    bool simplify_face(TPX_face** face);
    // Simplifies again between the given ends (the edge's own when null);
    // false for an edge whose original curve is not generic or B-spline.
    bool resimplify_edge(TPX_edge** edge, const QV_cvec* start, const QV_cvec* end, bool);
    bool resimplify_face(TPX_face** face, bool);
    bool unsimplify_changed_edge(TPX_edge** edge, bool resimplify);
    bool unsimplify_changed_face(TPX_face** face);
    // The generic form of a simplified edge or face, made anew from the
    // host; out is the primitive itself when there is none.
    bool generic_copy_of_edge(TPX_edge* edge, TPX_edge** out);
    bool generic_copy_of_face(TPX_face* face, TPX_face** out);
    bool replace_edge(TPX_edge* old_edge, TPX_edge* new_edge);
    // Every reference set, then every set, simplifies its edges (curves)
    // and its faces (surfaces); true when none failed.
    bool simplify_all(bool curves, bool surfaces);
    // Facetted faces whose boundary cannot be split get primitive flag 512.
    void flag_unsplittable_faces();
    TPX_OUTCOME get_application_object_pointer(TPX_NODE* node, void** out) const;
    TPX_OUTCOME set_application_object_pointer(TPX_NODE* node, void* pointer);
    // Faces and sets that hidden-line work ignores: for one instance set,
    // or, for sets without an instance set, world-wide.
    TPX_OUTCOME set_ignored_faces(TPX_instance_set* instance, int count, TPX_instance_set** instances,
                                  TPX_face** faces);
    TPX_OUTCOME set_ignored_sets(TPX_instance_set* instance, int count, TPX_instance_set** sets);
    bool is_ignored_set(const TPX_instance_set* instance) const;
    // The instance sets a hidden-line run loads first, and their count.
    TPX_instance_set** get_view_instance_sets(int* count) const;

    // Demand unloading.
    TPX_OUTCOME set_demand_unload_mode(TPX_DEMAND_UNLOAD_MODE mode);
    TPX_OUTCOME get_unload_candidates(int set_capacity, TPX_NODE** sets, int* set_count, int instance_capacity,
                                      TPX_NODE** instances, int* instance_count);
    TPX_OUTCOME unload_set_data(TPX_NODE* node);
    TPX_OUTCOME load_set_data(TPX_NODE* node);
    // The count of instance sets, faces and edges, always; with room for
    // them, their tags: instance sets, then edges, then faces, each in list
    // order. A null array gets no tags; a null count answers ERROR.
    TPX_OUTCOME DBG_show_all_current_tags(int capacity, int* tags, int* count) const;
    // Reports a problem of a primitive's host data after its description.
    void report_primitive_problem(const TPX_primitive& primitive, const char* problem);

    // Measurements of the model. Each answers UNEXPECTED_ENTITY for a null
    // output after measuring; bit value 0x200 of the flags sends the
    // statistics' text to the host's debug messages.
    TPX_OUTCOME find_gaps(double* largest, int flags, const TPX_DEB_STATISTICS_REQUEST* request);
    TPX_OUTCOME find_size(double* size, int flags, const TPX_DEB_STATISTICS_REQUEST* request);
    TPX_OUTCOME find_misalignment(double* largest, bool edges);
    TPX_OUTCOME measure_tolerance(TPX_NODE* node, double* tolerance);
    // A linear resolution from the smallest edge and the largest gap;
    // NO_SOLUTION when twice the gap exceeds a tenth of the smallest edge.
    TPX_OUTCOME suggest_resolution(double* linear, double* size, int size_flags, int gap_flags);
    // Kinds 0 to 3 of the consistency check; problems may be null.
    TPX_OUTCOME check_model(int* problems, int kind);
    // Status 1 while the hidden-line result held for the instance (and the
    // face or edge, when given) is current, else 0. UNEXPECTED_ENTITY
    // without instance and primitive, or for a primitive other than a face
    // or an edge.
    TPX_OUTCOME get_computed_status(TPX_instance_set* instance, TPX_primitive* primitive, int* status);
    // Interpenetration results; index 0 is the edge added last.
    TPX_OUTCOME get_interpenetration_edge_count(int* count) const;
    TPX_OUTCOME get_interpenetration_edge(int index, TPX_edge** edge) const;
    TPX_OUTCOME get_self_interpenetration_edge_count(TPX_set* set, int* count) const;
    TPX_OUTCOME get_self_interpenetration_edge(TPX_set* set, int index, TPX_edge** edge) const;
    TPX_OUTCOME get_interpenetration_edge_faces(TPX_edge* edge, TPX_face** face1, TPX_instance_set** instance1,
                                                TPX_face** face2, TPX_instance_set** instance2) const;
    bool interpenetration_records_of_face(QV_typed_stack<TPX_interpenetration_record>* out, const TPX_face* face) const;
    bool edge_has_interpenetration_record(const TPX_edge* edge) const;
    bool has_interpenetration_record(const TPX_interpenetration_record* record) const;
    // Destroys the records of a face that is going away; the others keep
    // their order.
    void remove_interpenetration_records_of_face(const TPX_face* face);
    // The text of the verification of hidden-line results.
    static void verification_report(const QV_verification_counts& counts, std::string& out, bool detailed);
    static void clear_verification_counts(QV_verification_counts& counts);

    // Edge segmentation. Cuts the edge for the instance from its lists into
    // the segment cache: where the edge's set draws it plainly and its
    // suppression record says it is drawn, the visibility lists hold only
    // inside the local outline and the regional faces.
    TPX_segmentation_cache* segment_edge_lists(TPX_edge* edge, TPX_instance_set* instance,
                                               const TPX_segment_lists& lists, bool restrict_to_outline);
    // Cuts the edge from the lists its hidden-line data holds for the
    // instance, as the world's switches select them: the occluded lists only
    // where the edge can be occluded, the outline lists only while their
    // switch is on. Without data the edge is cut from an empty visible list.
    TPX_segmentation_cache* segment_edge(TPX_edge* edge, TPX_instance_set* instance);
    // The same for an edge made of pieces: while it is not up to date its
    // lists are first assembled from the pieces' lists for the instance; it
    // becomes up to date once every piece had results.
    TPX_segmentation_cache* segment_composite_edge(TPX_compound_edge* edge, TPX_instance_set* instance);
    void map_component_lists(TPX_compound_edge* edge, TPX_instance_set* instance);
    // ANDs into the target the component's list, mapped from the component's
    // curve onto the composite's; outside the component's range (on the
    // composite) the target keeps its values. False for a null list.
    bool map_component_list(QV_enter_leave* target, const QV_enter_leave* component, bool first, bool last,
                            const QV_cvec& point, const QV_cvec& composite_point, const double* range) const;
    // ORs into the target the component's regional pair list, mapped onto
    // the composite's curve, closed at the component's end unless it is the
    // last and opened at its start unless it is the first. False for a null
    // list.
    bool map_component_pairs(QV_regional_pairs* target, const QV_regional_pairs* component, bool first, bool last,
                             const QV_cvec& point, const QV_cvec& composite_point, const double* range) const;
    // A new segment pair table and intersector, an empty segment cache.
    void renew_segment_structures();
    // Replaces the table by a new empty one; false when none could be made.
    static bool new_segment_table(TPX_segment_pair_table** table);

    // Result states.
    void invalidate_hidden_line();
    void invalidate_collisions();
    void mark_model_changed();

    // Settings.
    TPX_OUTCOME set_precision(double linear, double angular);
    TPX_OUTCOME get_precision(double* linear, double* angular) const;
    TPX_OUTCOME set_sil_tol(double tolerance);
    void set_clap_option(TPX_CLAP_OPTION option);
    void set_cop_option(TPX_COP_OPTION option);
    void set_cop_exact_ratio(bool exact);
    void set_facet_clap_min_overlap(double overlap);
    void set_facet_tolerance(double tolerance);
    void set_sheet_edge_stitching(bool on, double tolerance);
    void small_edge_removal(int mode);
    void set_debug_vector_mode(TPX_DEB_DEBUG_VECTOR_OPT mode);
    void set_debug_vector(double x, double y, double z);
    // Lets hidden-line registrations answer three face questions that the
    // kernel asks through the model-data table.
    void synchro_frustums();
    // The view and the restrictions of hidden-line work to view boxes and
    // compute volumes.
    void set_view(const QV_vec3* vector, bool eye_position);
    bool set_view_box(int count, const QV_vec3* origins, const QV_vec3* x_axes, const QV_vec3* y_axes,
                      const QV_box2* rectangles);
    TPX_OUTCOME set_compute_volume(int count, const QV_box3* boxes, const QV_transform3* transforms, bool restricts);
    void store_view_box_definition(int count, const QV_vec3* origins, const QV_vec3* x_axes, const QV_vec3* y_axes,
                                   const QV_box2* rectangles);
    void store_compute_volumes(int count, const QV_box3* boxes, const QV_transform3* transforms);
    // True without view boxes, or when one contains (meets) the box.
    bool in_view_boxes(const QV_box2* box) const;
    bool meets_view_boxes(const QV_box2* box) const;
    // Projects the compute volumes into the view before a run.
    bool build_volume_boxes();
    // Before a hidden-line run: the view regions of the faces that reach the
    // volume boxes (or the regional boxes) into region_boxes_b, each instance
    // set marked in or out of the region. Past the face limit the region is
    // one record, the union of the faces' regions.
    bool build_region_boxes();
    // The first step of the region build: the region of each regional
    // face's entry box, onto regional_boxes when it (or, where only the
    // volumes are computed, the face's own region) meets a volume box.
    void build_regional_boxes();
    // The regional faces, taken over (null drops them); a change
    // invalidates the hidden-line results.
    void set_regional_faces(TPX_regional_faces* faces);
    void destroy_regional_faces();
    // Regional faces are set and not empty.
    bool has_regional_faces() const;
    // False only for a straight edge whose box lies wholly behind the plane
    // (on the side its normal turns from) by more than resabs.
    bool edge_passes_plane_test(TPX_edge* edge, const QV_pla3& plane) const;
    // Whether the last region build found faces of the instance set.
    bool instance_in_region(const TPX_instance_set* instance) const;
    void empty_region_stacks();
    // True without volume boxes, or when one (a regional box) meets the
    // region in view and in depth.
    bool meets_volume_boxes(const TPX_view_region& region) const;
    bool meets_regional_boxes(const TPX_view_region& region) const;
    // The union of the regional boxes and their depth range; false when
    // there are none.
    bool regional_extent(QV_box2* union_box, TPX_view_region* out) const;
    // True without compute volumes, or when the primitive's box, placed,
    // meets one of them in the model.
    bool in_compute_volumes(TPX_primitive* primitive) const;
    // True when a box of region_boxes_b overlaps the box in view.
    bool meets_region_boxes(const QV_box2* box) const;
    // Whether the primitive (placed by the transform, or its own when null)
    // lies in the computed region: without volume boxes, always.
    bool primitive_in_region(TPX_primitive* primitive, const QV_transform3* transform) const;
    bool primitive_in_volume_region(TPX_primitive* primitive, const QV_transform3* transform, bool with_regional) const;
    // Whether an edge lies in the region of the run, decided once and kept in
    // the edge's volume-of-interest answer: by its owner (the instance of its
    // face, else its set) while compute volumes restrict the run, else by its
    // face or its own region. True when it lies inside.
    bool classify_edge_for_region(TPX_edge* edge);
    // Whether two instance sets can interpenetrate: their model boxes meet
    // and, once some instance set has active interpenetration faces, the
    // active faces meet as the required interpenetration mode asks.
    bool instance_boxes_clash(TPX_instance_set* a, TPX_instance_set* b, const QV_box3& box_a,
                              const QV_box3& box_b) const;
    // Whether a model box (placed by the transform) can reach a compute
    // volume in the view.
    bool reaches_compute_volume(const QV_box3& box, const QV_transform3* transform) const;
    // Whether two placed model boxes can overlap in the view; counts in
    // behind_count the view axes along which the first lies beyond the
    // second.
    bool boxes_meet_in_view(const QV_box3& a, const QV_transform3* a_transform, const QV_box3& b,
                            const QV_transform3* b_transform, int* behind_count) const;
    // Whether a straight edge can lie in front of a planar face in the view.
    bool edge_in_front_of_plane_face(TPX_edge* edge, TPX_face* face) const;
    // The view-direction data of the region tests, from the current view.
    void fill_view_direction_data();

    // Progress plans of the computations, and the step of one unit of work:
    // reports progress to the host at the set frequency and answers, when an
    // abort check is due, whether the host asked to stop.
    void plan_pair_progress(int kind, int count);
    void plan_collision_progress(int slots, int kind, int count);
    bool advance_progress(int kind);
    // Silhouettes: one slot over the faces of the view instance sets.
    void plan_silhouette_progress(int kind);
    // Hidden line, two slots: phase 0 the faces of the view instance sets,
    // phase 1 the given number of steps the run counted, phase 2 the pairs
    // of the ordinary sets among the view instance sets.
    void plan_hidden_line_progress(int phase, int steps);
    // Asks the host until it once answers yes; then stays set.
    bool is_user_aborted();

    // The consistency check of the host's data as application data checking
    // asks it, its problems also sent to the debug messages when asked.
    void report_application_data(bool to_debug);
    // Problems found in the host's data: into the journal (while checking is
    // on) and, when asked, to the host's debug-message call-back.
    void report_data_problem(const char* text);
    void application_data_message(const char* text, bool to_journal, bool to_debug);

    // Classifies a point against a face, or against the set of a node's
    // primitive; status UNKNOWN and ERROR when the test cannot be made.
    TPX_OUTCOME deb_point_in_face(TPX_NODE* face, const double* point, TPX_DEB_CONTAINMENT_STATUS* status);
    TPX_OUTCOME deb_point_in_set(TPX_NODE* set, const double* point, TPX_DEB_CONTAINMENT_STATUS* status);

    // The findings of the last collision run, made on first use under
    // collision_mutex; null only when they cannot be allocated.
    TPX_collision_info* get_collision_info();
    TPX_collision_info* get_clap_collision_info();
    // Gives an instance set's new transform (null: the identity) to the
    // moved-instance records of both collision records, each made first
    // when missing, and to the world's own.
    void notify_transform_caches(TPX_instance_set* instance, const QV_transform3* transform);
    // The moved-instance records forget an erased instance set.
    void forget_transform_caches(TPX_instance_set* instance);
    // The findings in two calls: the count, then with arrays of room for
    // all of them the entries. Contacts answer NOT_COMPUTED unless the
    // world is asked to find them; no findings answer NOT_COMPUTED.
    TPX_OUTCOME get_all_face_contacts(int capacity, TPX_NODE** faces, TPX_NODE** instances, int* count);
    TPX_OUTCOME get_all_set_contacts(int capacity, TPX_NODE** sets, int* count);
    TPX_OUTCOME get_all_colliding_data(int capacity, TPX_IFR_collision_info* records, int* count);
    // The instance sets a collision run examines: those named active for
    // collision, else every instance set.
    QV_typed_stack<TPX_instance_set>& collision_sets();
    // Which pairs of the collision sets collide: a penetrating pair always,
    // a touching one when contact counts as collision; with find contacts
    // on, touching pairs are kept as contacts. Answers the stored result
    // while it is valid and the mode is the last one. Modes 0 and 1 also
    // record the colliding pairs in the caller's record; mode 4 stops at
    // the first collision, mode 5 at the collision limit. ERROR, with the
    // results stale, when a pair holds geometry that cannot be measured
    // or meets without both being convex solids.
    TPX_OUTCOME compute_collisions(bool* colliding, int mode, TPX_collision_info* caller);
    // The colliding primitives of the last run, made on first use under
    // collision_mutex with the collision limit.
    TPX_colliding_primitives_combined* colliding_primitives();
    // Forgets every collision finding and the stored closest approach, as
    // when the whole model goes.
    void forget_collision_results();
    // The collision options from TPX_COLL_OPT bits; a change of any of
    // them makes stored collision results out of date.
    void set_collision_options(unsigned int bits);
    // Whether sets are measured by their facets only; a change makes stored
    // collision results out of date.
    void set_use_only_facets(bool on);
    // The touching solver, made on first use; null when no room could be had.
    TPX_touching_solver* get_touching_solver();

    // Verification mode: 0 off; bit 1 re-checks collisions keeping failures
    // only, bit 2 keeping every verdict; bit 4 re-checks closest approaches.
    TPX_OUTCOME set_verification_mode(int mode);
    // The recorded pairs and verdicts, most recent first, when the three
    // arrays have room for the count; NOT_COMPUTED outside verification.
    TPX_OUTCOME get_collision_verification_results(int capacity, TPX_NODE** first, TPX_NODE** second, int* outcomes,
                                                   int* count) const;
    // The last closest-approach verdict; -1 and NOT_COMPUTED when that
    // verification is off.
    TPX_OUTCOME get_cl_ap_verification_result(int* outcome) const;

    // The faces of the instance sets whose edges are all hidden (all visible,
    // the face not marked invisible) in the stored hidden-line results: the
    // count always, then, when the arrays have room for all, their tags (or
    // application pointers) and those of their instance sets; ERROR when
    // fewer were written than counted.
    TPX_OUTCOME get_all_hidden_faces(int capacity, int* face_tags, int* instance_tags, int* count);
    TPX_OUTCOME get_all_hidden_faces_ptr(int capacity, TPX_AG** faces, TPX_AG** instances, int* count);
    TPX_OUTCOME get_all_visible_faces(int capacity, int* face_tags, int* instance_tags, int* count);
    TPX_OUTCOME get_all_visible_faces_ptr(int capacity, TPX_AG** faces, TPX_AG** instances, int* count);

    // Whether either of two faces hides part of the other in the view; the
    // answer is left alone while the stored hidden-line results are valid.
    TPX_OUTCOME segment_face_face_in_view(TPX_face* first, TPX_face* second, bool* hidden);
    // The segmentation snapshot for inspection: kept, compared with the
    // current segmentation, and enquired. ERROR without a snapshot.
    TPX_OUTCOME cache_segmentation_for_inspection();
    TPX_OUTCOME compare_segmentation_to_cached();
    TPX_OUTCOME get_changed_edges_tags(int* tags);
    TPX_OUTCOME number_of_changed_edges(int* count);
    TPX_OUTCOME get_suspect_faces_vis_hints(int* tags);
    TPX_OUTCOME get_suspect_faces_vis_hints_ptr(TPX_AG** pointers);
    TPX_OUTCOME number_of_suspect_faces_vis_hints(int* count);
    TPX_OUTCOME track_suspect_faces_vis_hints();
    // Checks the segments of the stored results of the view's instance sets
    // and writes the verification report into text; 1 without view
    // instance sets, else the number of problems found.
    int verify_qv(bool detailed, char* text, int size);
    // Every segment on a global outline must be seen (unless the outline
    // ignores hidden parts): NO_SOLUTION when the global outline is off (or
    // a set outline covers several sets), ERROR when no outline segment
    // exists or one is not seen.
    TPX_OUTCOME outline_verification(int mode);
    // The mesh check of a face (null: the face examined last), its counts
    // added into info; the problems found so far, into the host's arrays.
    TPX_OUTCOME check_mesh(TPX_NODE* node, TPX_DEB_MESH_CHECKING_INFO* info, int checks);
    TPX_OUTCOME enquire_mesh_results(TPX_NODE* node, TPX_DEB_MESH_CHECKING_DATA* data);

    // Stores the flag only when it differs from the stored one.
    void set_occlusion_active(bool active);
    // Hidden-line switches: occlusion, the occlusion options, the order of
    // coincident occluding edges and occlusion within a set. A real change
    // makes the stored hidden-line results out of date.
    void set_occlusion(bool on);
    void set_occlusion_options(bool on);
    void set_coincident_occlusion_mode(TPX_COINCIDENT_OCCLUSION_MODE mode);
    void set_own_occlusion(bool on);
    // The silhouette distance and angular tolerances: (0, 0) restores
    // (0, 0.4); a value other than exactly 0 is raised to at least 1e-4
    // (0.002). Values within resabs (resnor) of those held change nothing.
    TPX_OUTCOME set_silhouette_tolerance(double distance, double angle);
    TPX_OUTCOME get_silhouette_tolerance(double* distance, double* angle) const;
    // The tolerant treatment of gaps between edges and faces; it changes
    // only while the world holds no primitive, ERROR otherwise.
    TPX_OUTCOME set_tolerant_algorithm(bool on);
    // The wires that cross, each in the given instance set (null: its own
    // set); a negative count names no wire and -1 makes every wire cross.
    // ERROR, leaving none, when an edge given is not a wire.
    TPX_OUTCOME set_crossing_wires(int count, TPX_edge** wires, TPX_instance_set** instances);
    void clear_crossing_wires();
    // The debug keyword switch: changes the setting the keyword names and
    // answers whether it knows the keyword.
    bool control_switch(const char* keyword);

    // The model's lists: every primitive, every edge, face and vertex, the
    // reference sets and the instance sets. The list of every primitive is
    // refilled from the others on each request, so it never holds an erased
    // one: vertices, edges, faces, ordinary sets, reference sets, groups and
    // then the instances of reference sets.
    QV_typed_stack<TPX_primitive>& get_all();
    QV_typed_stack<TPX_edge>& get_all_edges() { return edges; }
    QV_typed_stack<TPX_face>& get_all_faces() { return faces; }
    QV_typed_stack<TPX_vertex>& get_all_vertices() { return vertices; }
    QV_typed_stack<TPX_set>& get_sets() { return reference_sets; }
    QV_typed_stack<TPX_instance_set>& get_instance_sets() { return instance_sets; }
    bool get_use_only_facets() const { return use_only_facets; }
    // Stores the debug transmit options; answers OK.
    TPX_OUTCOME debug_xmit_options(TPX_DEBUG_XMIT_OPTIONS options)
    {
        debug_xmit_option_values[0] = static_cast<int>(options.flags);
        debug_xmit_option_values[1] = options.size_threshold;
        return TPX_OUTCOME_OK;
    }

    // The output files: the model's edges drawn in the view (SVG; a view
    // direction in the options draws along it instead) or on a PostScript
    // page of the given size in points (A4 when not positive), and the
    // interface transmit file of every primitive. ERROR when the file cannot
    // be written.
    TPX_OUTCOME svg(const char* name, const TPX_DRAW_OUTPUT_OPTIONS* options);
    TPX_OUTCOME postscript(const char* name, double page_width, double page_height, void* reserved, int flags);
    TPX_OUTCOME transmit(const char* name, int journal_call, int, int, int, int);
    // The transmit caches, made empty on first use; deleting empties the
    // second, freeing each entry's block, then frees both.
    QV_stack* xmit_cache_1();
    QV_stack* xmit_cache_2();
    void delete_xmit_cache();

    // With the coincident occlusion mode on: the second edge sorts before the
    // first by (hints all hidden first, no set first, set number, tag).
    // Always false with the mode off.
    bool edge_occlusion_precedes(const TPX_edge* first, const TPX_edge* second) const;

    // The assembly manager's service object, made on first use; null only
    // when it cannot be allocated.
    TPX_LNK_interface* get_lnk();

    TPX_WORLD* owner;
    TPX_LNK_interface* lnk_interface = nullptr; // owned
    void* lnk_data = nullptr;
    void* vkt_data = nullptr;
    TPX_VKT_interface* vkt_interface = nullptr;
    TPX_VKT_overlap_service* vkt_overlap_record = nullptr; // owned
    TPX_approach_cache* approach_cache = nullptr;          // owned
    TPX_point_set_clapper* point_set_clearance = nullptr;  // owned
    bool unload_blocked = false;
    // Times the scopes of the world and its facades while timing is on.
    TPX_timer timer;
    TPX_LX_timer lnk_timer{&lnk_notifications};
    TPX_basic_timer* saved_timer = nullptr;
    TPX_basic_timer* current_timer = nullptr;
    // Every call into the host goes through it.
    QV_FQV_manager* callback_manager = nullptr;
    // The assembly manager's and the assembly constraint component's
    // notification call-backs, filled with the library's defaults.
    TPX_lnk_notification* lnk_notifications = nullptr;
    TPX_lnk_notification* vkt_notifications = nullptr;
    bool show_unregistered_functions = false;
    QV_resolution* res;
    bool model_empty = true;
    TPX_MDF_registry* mdf_registry = nullptr;
    TPX_QVF_registry* qvf_registry = nullptr;
    TPX_INF_registry* inf_registry = nullptr;
    TPX_ICF_registry* icf_registry = nullptr;
    TPX_MISCF_registry* miscf_registry = nullptr;
    TPX_GUF_registry* guf_registry = nullptr;
    int (*lnk_hook_1)(void* context) = nullptr;
    int (*lnk_hook_2)(void* context) = nullptr;
    TPX_AP* application_pointer = nullptr;

    // The model's primitives, borrowed: ordinary sets are listed in sets and
    // in instance_sets, reference sets in reference_sets, groups in groups.
    QV_typed_stack<TPX_primitive> all;
    QV_typed_stack<TPX_edge> edges;
    QV_typed_stack<TPX_face> faces;
    QV_typed_stack<TPX_vertex> vertices;
    QV_typed_stack<TPX_set> sets;
    QV_typed_stack<TPX_instance_set> instance_sets;
    QV_typed_stack<TPX_set> groups;
    QV_typed_stack<TPX_set> reference_sets;
    // The world-wide ignored sets, made on first use.
    TPX_ignored_geometry* ignored_sets = nullptr;
    // Count-prefixed: the instance sets a hidden-line, interpenetration or
    // silhouette run loads first.
    TPX_instance_set** view_instance_sets = nullptr;
    int view_instance_set_count = 0;
    // The interface transmit writer while a transmit runs.
    QV_xmit_write* xmit_writer = nullptr;
    QV_stack* xmit_cache_2_list = nullptr;
    QV_stack* xmit_cache_1_list = nullptr;
    // Instance sets named active for collision.
    QV_typed_stack<TPX_instance_set> active_collision_sets;
    // The unload candidates, made on first use.
    QV_unload_state* unload_state = nullptr;
    QV_unload_state* unload_candidates();
    // The primitive flag bits in use, and one int.
    int booked_flags[2] = {0, 0};

    bool tags_unique = true;
    int simplify_xmt_level = 5;
    bool clap_valid = false;
    int hidden_line_state = QV_RESULT_NEVER_COMPUTED;
    int hidden_line_state_2 = QV_RESULT_NEVER_COMPUTED;
    int collision_state = QV_RESULT_NEVER_COMPUTED;
    int tag_counter = 0;

    // Edges made by interpenetration or whose imprint changed; the records
    // (owned) of interpenetration curves; the pair of instance sets (an owned
    // array of two) that made each interpenetration edge.
    QV_typed_stack<TPX_edge> interpenetration_edges;
    QV_typed_stack<TPX_interpenetration_record> interpenetration_records;
    QV_hash_table<TPX_edge*, TPX_instance_set**, TPX_pointer_bucket>* interpenetration_table = nullptr;
    int required_interpenetration = 1;
    QV_change_log* change_log = nullptr;
    int demand_unload_mode = TPX_DEMAND_UNLOAD_OFF;

    // The view box definition as the host gave it, and the compute volumes.
    struct view_box_definition_record {
        int count = 0;
        QV_vec3* origins = nullptr;
        QV_vec3* x_axes = nullptr;
        QV_vec3* y_axes = nullptr;
        QV_box2* rectangles = nullptr;
    };
    struct compute_volume_record {
        int count = 0;
        QV_box3* boxes = nullptr;
        QV_transform3* transforms = nullptr;
    };
    QV_view view;
    int view_box_count = 0;
    QV_box2* view_boxes = nullptr; // count-prefixed
    bool compute_volume_restricts = false;
    view_box_definition_record* view_box_definition = nullptr;
    compute_volume_record* compute_volumes = nullptr;
    // Projected compute volumes, faces that reach them, and regional faces.
    QV_typed_stack<TPX_view_region> volume_boxes;
    QV_typed_stack<TPX_view_region> region_boxes_b;
    QV_typed_stack<TPX_view_region> regional_boxes;
    // The instance sets the last region build found in the region.
    QV_hash_table<TPX_instance_set*, bool, TPX_pointer_bucket>* instance_region_marks = nullptr;
    int interpenetration_computed = 0;
    // The line of sight as the region tests use it: per axis, 1 or -1 when
    // the sight runs along it, 0 when it is perpendicular to it, 2
    // otherwise; per coordinate plane (yz, zx, xy) the unit projection of the
    // sight into it, (0, 0) when that is a point.
    int view_axis_sign[3] = {2, 2, 2};
    double view_plane_direction[3][2] = {};
    // The segment pairs and the segment intersector of the hidden-line run,
    // and the last edge segmented.
    TPX_segment_pair_table* segment_table = nullptr;
    QV_seg_x_seg_view* seg_x_seg_view = nullptr;
    TPX_segmentation_cache segment_cache;
    TPX_regional_faces* regional_faces = nullptr; // owned

    int collision_pairs_state = 2;
    int maximum_collisions_limit = 0;
    int debug_vector_unused = 1;
    double debug_vector[3] = {0.0, 0.0, 0.0};
    double limited_range[4] = {-1.0, 0.0, 0.0, 0.0};
    double cop_touching_tolerance = -1.0;
    bool cop_touching_found = false;
    double cop_touching_ratio = 1.0;
    double cop_exact_ratio_result = -1.0;

    double silhouette_tolerance[2] = {0.0, 0.4};
    bool sheet_edge_stitching = false;
    double stitching_tolerance = 0.0;
    double facet_tolerance = 0.0;
    int small_edge_removal_mode = 0;
    bool clap_facet_dimensionality = false;
    double facet_clap_min_overlap = 0.0;
    bool clap_containment = false;
    bool clap_contact = false;
    int clap_solution_ordering = 1;
    bool cop_exact_ratio = true;
    bool cop_finite_vector = true;
    bool tolerant_algorithm = true;
    bool dbg_tolerant_ifr_early_data = false;
    int tolerant_edge_evaluation = 1;
    bool ray_through_face_positive_only = false;
    bool frustum_silhouettes = false;
    bool occlusion = false;
    bool occlusion_active = false;
    bool occlusion_options = false;
    int occl_options = 0;
    int coincident_occlusion_mode = TPX_COINCIDENT_OCCLUSION_MODE_OFF;
    bool local_outline = false;
    int global_outline_mode = TPX_GLOBAL_OUTLINE_MODE_OFF;
    bool self_hidden = false;
    bool self_occlusion = false;
    bool periodic_segments = false;
    bool wires_can_hide = false;
    int crossing_wire_count = 0;
    TPX_crossing_wire_table* crossing_wires = nullptr; // owned, with its entries
    bool rb_silhouettes = true;
    bool xmt_all_boxes = false;
    int bspline_discontinuity_enquiry = 0;
    int progress_report_frequency = 0;
    int progress_phase_weight = -1;
    int progress_phase_step = -1;
    bool measured_size_stale = false;
    int curve_simplification = TPX_CURVE_SIMPLIFICATION_OFF;
    int surface_simplification = TPX_SURFACE_SIMPLIFICATION_OFF;
    bool resimplify_curves = false;
    bool resimplify_surfaces = false;
    int simplified_curve_count = 0;
    int simplified_surface_count = 0;
    bool allow_boxing = true;
    bool assert_on = false;
    bool verify_on = false;
    bool new_algorithm = false;
    int track_interpolation = 0;
    bool approx_gensil = true;
    bool use_net_net_clap_box_trees = true;
    bool hidden_line_salvaging = true;
    int application_data_checking = 1;
    bool use_only_facets = false;
    bool collision_setup_changed = false;
    bool full_edge_region = false;
    bool application_data_reported = false;
    bool hidden_line_region_valid = true;
    bool user_aborted = false;
    bool possible_collision_phase = false;
    QV_progress_meter progress_meter;
    // The collision option switches: contact is collision, find contacts,
    // identity as movement, consider wire-wire, contact is collision on a path.
    bool collision_options[5] = {false, false, false, false, false};
    TPX_JOU_DATA* jou_data = nullptr;
    // The debug transmit options: flags and size threshold.
    int debug_xmit_option_values[2] = {0, 0};
    TPX_verification_results* verification_results = nullptr; // owned
    QV_segmentation_snapshot* segmentation_snapshot = nullptr; // owned
    TPX_mesh_checker* mesh_check_results = nullptr;            // owned
    // The primitives marked corrupt; made by the constructor.
    TPX_corrupt_primitive_table* corrupt_primitives = nullptr; // owned
    QV_generic_sil_output* generic_sil_output = nullptr;       // owned
    bool cl_ap_verification = false;
    int cl_ap_verification_result = -1;
    TPX_mutex collision_mutex;
    TPX_collision_info* collision_info = nullptr; // owned
    // The collision record of the stored closest approach, made on first use
    // under collision_mutex.
    TPX_collision_info* clap_collision_info = nullptr; // owned
    // Owned: the colliding primitives of the last run, the findings of the
    // moving-collision run (which sets it) and the touching solver.
    TPX_colliding_primitives_combined* colliding_primitives_table = nullptr;
    TPX_collision_info* moving_collision_info = nullptr;
    TPX_touching_solver* touching_solver = nullptr;
    // A touching solve is running.
    bool in_touching_solve = false;
    // The stored colliding pairs are those of the current model.
    bool collision_pairs_current = false;
    // The mode of the last collision run and of the running one, and which
    // computation made the results: 0 a collision run, 2 none, 3 a run
    // that did not finish.
    int last_collision_mode = 10;
    int current_collision_mode = 10;
    int collision_source = 2;
    // The stored closest approach, and whether it holds one.
    TPX_clap_result* clap_result = nullptr; // owned
    bool clap_record_valid = false;
    double clap_sentinel = -12.34;
    int clap_index = -1;
    // The second closest-approach record, and the close approaches found.
    TPX_clap_result* clap_result_2 = nullptr; // owned
    void* close_approaches[3] = {nullptr, nullptr, nullptr};
    // The faces the collision service excludes, registered by it.
    TPX_IFR_excluded_faces* ifr_excluded_faces = nullptr;
    // Traversal stamp of the computations' walks.
    std::int64_t visit_stamp = 0;
    // The region of the view the last hidden-line run touched.
    QV_box2 hidden_line_region_box;
    // The context the comparator of a library sort reads, under sort_mutex.
    const void* sort_context = nullptr;
    // Through it the geometry enquiries reach the geometry-utility call-backs.
    QV_guf_wrapper* guf_wrapper = nullptr; // owned
    // The instance sets moved since the last collision run.
    TPX_incremental_transforms* incremental_transforms = nullptr; // owned
    TPX_mutex tag_mutex;
    TPX_mutex sort_mutex;
    bool parallel_silhouettes = true;
    bool parallel_hidden_line = true;
    bool parallel_qv_heuristics = true;
    bool parallel_face_face_collision = true;
    bool parallel_face_edge_collision = true;
    bool parallel_set_set_collision = true;
    bool parallel_set_set_clap = true;

private:
    // Stores a hidden-line switch; a change invalidates the hidden-line results.
    void set_hidden_line_switch(bool& field, bool on);
    // The per-kind routines of add_edge and add_face.
    TPX_OUTCOME add_line_edge(TPX_AG* ag, TPX_edge** out);
    TPX_OUTCOME add_circle_edge(TPX_AG* ag, TPX_edge** out);
    TPX_OUTCOME add_ellipse_edge(TPX_AG* ag, TPX_edge** out);
    TPX_OUTCOME add_helix_edge(TPX_AG* ag, TPX_edge** out);
    TPX_OUTCOME add_generic_edge(TPX_AG* ag, bool simplify, TPX_edge** out);
    // The per-kind routine of the edge type.
    TPX_OUTCOME add_edge_of_type(TPX_AG* ag, TPX_EDGE_TYPE type, bool simplify, TPX_edge** out);
    TPX_OUTCOME add_bspline_edge(TPX_AG* ag, bool simplify, TPX_edge** out);
    TPX_OUTCOME add_polyline_edge(TPX_AG* ag, TPX_edge** out);
    TPX_OUTCOME add_bspline_face(TPX_AG* ag, TPX_face** out);
    TPX_OUTCOME add_facet_face(TPX_AG* ag, TPX_face** out);
    TPX_OUTCOME add_generic_face(TPX_AG* ag, TPX_face** out);
    // The generic face's surface is a rolling ball about the host's spine
    // edge: the face is made again as a rolling-ball face owning its spine.
    TPX_OUTCOME add_rolling_ball_face(TPX_face* face, TPX_AG* spine_ag, double radius, bool flag, TPX_face** out);
    // Counts a simplified surface as used (1) or kept aside (2) by the mode.
    void note_surface_simplification();
    // Reports ends that do not lie on the curve at the edge's parameters.
    void check_bspline_ends(const TPX_edge& edge, const TPX_bspline_curve& curve, const QV_vec3& start,
                            const QV_vec3& end);
    // Counts a simplified curve as used (1) or kept aside (2) by the mode.
    void note_curve_simplification();
    TPX_OUTCOME add_analytic_face(TPX_AG* ag, TPX_FACE_TYPE type, TPX_face** out);
    // The simplifiers' step: the generic edge or face exchanged for the
    // simpler one found between the ends; true when nothing failed.
    bool simplify_edge_between(TPX_edge** edge, const QV_cvec& start, const QV_cvec& end);
    bool simplify_face_now(TPX_face** face);
    // The new primitive takes the old one's place, data and handle; the old
    // one is destroyed.
    void exchange_edge(TPX_edge* old_edge, TPX_edge* new_edge);
    void exchange_face(TPX_face* old_face, TPX_face* new_face);
    // The changes common to the set-like adds and erasures.
    void log_set_change(int counter);
    // Sends instance erased, with the erased set's or instance's pointer, to
    // the assembly manager and the assembly constraint component.
    void notify_instance_erased(TPX_AG* erased);
    // Empties the segment pair table and the intersector, resets the cache.
    void reset_segment_structures();
    // The consistency check of the given kind (0 to 3).
    TPX_OUTCOME run_model_check(int* problems, int kind, bool to_debug);
    // Empties the interpenetration table, freeing its pairs.
    void clear_interpenetration_table();
    // Frees the projected view boxes; answers whether there were any.
    bool free_view_boxes();
};
