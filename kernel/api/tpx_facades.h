#pragma once
// The four facades of the API world. A facade holds only its world; each
// member journals itself and forwards to the world object.

#include "kernel/api/tpx_deb.h"
#include "kernel/api/tpx_facade.h"
#include "kernel/api/tpx_gu.h"
#include "kernel/api/tpx_registers.h"

// Model definition.
class TPX_MD : public TPX_facade {
public:
    using TPX_facade::TPX_facade;

    TPX_OUTCOME register_frustum_functions(TPX_MDF_register* table);
    TPX_OUTCOME enquire_frustum_functions(TPX_MDF_register* table);
    // The linear resolution and the size of the model.
    TPX_OUTCOME set_resolution(double linear, double size);
    TPX_OUTCOME get_resolution(double* linear, double* size);

    // Adding entities: the kernel reads their data from the host and
    // answers their handles.
    TPX_OUTCOME add_vertex(TPX_AG* vertex, TPX_NODE** out);
    TPX_OUTCOME add_edge(TPX_AG* edge, TPX_NODE** out, TPX_EDGE_TYPE type);
    TPX_OUTCOME add_face(TPX_AG* face, TPX_NODE** out, TPX_FACE_TYPE type);
    TPX_OUTCOME add_edge_to_face(TPX_NODE* edge, TPX_NODE* face, TPX_EDGE_FACE_SENSE sense, int loop_number,
                                 int loop_position);
    TPX_OUTCOME add_set(TPX_AG* set, TPX_NODE** out);
    TPX_OUTCOME add_reference_set(TPX_AG* set, TPX_NODE** out);
    TPX_OUTCOME add_group(TPX_AG* group, TPX_NODE** out);
    TPX_OUTCOME add_instance_of_set(TPX_AG* instance, TPX_NODE* reference_set, double transform[4][4], TPX_NODE** out);

    // Erasing, moving and placing.
    TPX_OUTCOME erase_all();
    TPX_OUTCOME erase_set(TPX_NODE* set);
    TPX_OUTCOME erase_reference_set(TPX_NODE* set);
    TPX_OUTCOME erase_instance_of_set(TPX_NODE* instance);
    TPX_OUTCOME erase_group(TPX_NODE* group);
    TPX_OUTCOME move_to_set(TPX_NODE* node, TPX_NODE* set);
    TPX_OUTCOME move_to_group(TPX_NODE* instance, TPX_NODE* group);
    TPX_OUTCOME set_has_changed(TPX_NODE* set, double transform[4][4]);
    TPX_OUTCOME transform_group(TPX_NODE* group, double transform[4][4]);
    TPX_OUTCOME set_transform(TPX_NODE* instance, double transform[4][4]);
    TPX_OUTCOME transform_instance(TPX_NODE* instance, double transform[4][4]);
    TPX_OUTCOME get_transform(TPX_NODE* instance, double transform[4][4]);
    TPX_OUTCOME get_reference_set_of_instance(TPX_NODE* instance, TPX_NODE** out);
    TPX_OUTCOME get_application_object_pointer(TPX_NODE* node, TPX_AG** out);
    TPX_OUTCOME set_application_object_pointer(TPX_NODE* node, TPX_AG* pointer);

    // Demand unloading.
    TPX_OUTCOME set_demand_unload_mode(TPX_DEMAND_UNLOAD_MODE mode);
    TPX_OUTCOME get_unload_candidates(int set_capacity, TPX_NODE** sets, int* set_count, int instance_capacity,
                                      TPX_NODE** instances, int* instance_count);
    TPX_OUTCOME unload_set_data(TPX_NODE* set);
    TPX_OUTCOME load_set_data(TPX_NODE* set);

    // Model-wide settings.
    TPX_OUTCOME set_curve_simplification(TPX_CURVE_SIMPLIFICATION mode);
    TPX_OUTCOME set_surface_simplification(TPX_SURFACE_SIMPLIFICATION mode);
    TPX_OUTCOME bspline_discontinuity_enquiry(unsigned int flags);
    TPX_OUTCOME set_facet_tolerance(double tolerance);
    TPX_OUTCOME set_sheet_edge_stitching(int on, double tolerance);
    TPX_OUTCOME small_edge_removal(TPX_SMALL_EDGE_REMOVAL mode);
    TPX_OUTCOME use_local_tolerances(int on);

private:
    // The pattern shared by the members that take one handle and a
    // transform by content.
    template <class Work>
    TPX_OUTCOME transform_call(const char* scope, const char* tag, TPX_NODE* node, double transform[4][4], Work work);
    template <class Work>
    TPX_OUTCOME add_call(const char* scope, const char* tag, TPX_AG* ag, TPX_NODE** out, Work work);
};

// Options, journal, call-back registration and tasks.
class TPX_MISC : public TPX_facade {
public:
    using TPX_facade::TPX_facade;

    TPX_OUTCOME start_journalling(const char* name, int level);
    TPX_OUTCOME journal_by_ptr(TPX_FILE* file, unsigned int options, int level);
    TPX_OUTCOME stop_journalling();
    TPX_journal_file* jfile(int kind);
    TPX_OUTCOME register_frustum_functions(TPX_MISCF_register* table);
    TPX_OUTCOME enquire_frustum_functions(TPX_MISCF_register* table);
    TPX_OUTCOME set_application_data_checking(int level);
    TPX_OUTCOME set_progress_report_frequency(int frequency);
    TPX_OUTCOME debug_xmit_options(TPX_DEBUG_XMIT_OPTIONS options);
    // The model's edges drawn into an SVG file.
    TPX_OUTCOME debug_draw(const char* name, TPX_DRAW_OUTPUT_OPTIONS* options);
    // The interface transmit file of the whole model.
    TPX_OUTCOME debug_xmit(const char* name);
    // The model's edges drawn into a PostScript file; OK whatever happens.
    TPX_OUTCOME postscript(const char* name, double page_width, double page_height);
    // Runs one task of a computation's array; the host calls it from any
    // thread while its run_multiple_tasks lasts.
    TPX_TASK_OUTCOME run_single_task(TPX_TASK* task);
};
