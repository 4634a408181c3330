#pragma once
// The debug facade: switches that change how the world computes, enquiries
// into the model and its results, and the members that drive the assembly
// interface directly.

#include "kernel/api/tpx_enums.h"
#include "kernel/api/tpx_facade.h"

struct TPX_NODE;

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
    // Where a point lies against a face (the instance is passed on, unused)
    // or against a set.
    TPX_OUTCOME point_in_face(TPX_NODE* face, TPX_NODE* instance, double point[3], TPX_DEB_CONTAINMENT_STATUS* status);
    TPX_OUTCOME point_in_set(TPX_NODE* set, double point[3], TPX_DEB_CONTAINMENT_STATUS* status);
    // The debug facade takes no call-back table.
    TPX_OUTCOME enquire_frustum_functions();
    TPX_OUTCOME register_frustum_functions();

private:
    // The pattern of the bool switches: journal, compare, invalidate, store.
    TPX_OUTCOME switch_setting(const char* tag, bool& field, int on);
};
