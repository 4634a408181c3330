// The plain entry functions: each forwards to the same-named member of the
// handle's facade and adds nothing.

#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_facades.h"
#include "kernel/tpxcore.h"

extern "C" TPX_OUTCOME TPX_MD_register_frustum_functions(TPX_BASE* base, TPX_MDF_register* table)
{
    return base->md()->register_frustum_functions(table);
}

extern "C" TPX_OUTCOME TPX_MD_enquire_frustum_functions(TPX_BASE* base, TPX_MDF_register* table)
{
    return base->md()->enquire_frustum_functions(table);
}

extern "C" TPX_OUTCOME TPX_MD_set_resolution(TPX_BASE* base, double linear, double size)
{
    return base->md()->set_resolution(linear, size);
}

extern "C" TPX_OUTCOME TPX_MD_get_resolution(TPX_BASE* base, double* linear, double* size)
{
    return base->md()->get_resolution(linear, size);
}

extern "C" TPX_OUTCOME TPX_MD_add_vertex(TPX_BASE* base, TPX_AG* vertex, TPX_NODE** out)
{
    return base->md()->add_vertex(vertex, out);
}

extern "C" TPX_OUTCOME TPX_MD_add_edge(TPX_BASE* base, TPX_AG* edge, TPX_NODE** out, TPX_EDGE_TYPE type)
{
    return base->md()->add_edge(edge, out, type);
}

extern "C" TPX_OUTCOME TPX_MD_add_face(TPX_BASE* base, TPX_AG* face, TPX_NODE** out, TPX_FACE_TYPE type)
{
    return base->md()->add_face(face, out, type);
}

extern "C" TPX_OUTCOME TPX_MD_add_edge_to_face(TPX_BASE* base, TPX_NODE* edge, TPX_NODE* face,
                                               TPX_EDGE_FACE_SENSE sense, int loop_number, int loop_position)
{
    return base->md()->add_edge_to_face(edge, face, sense, loop_number, loop_position);
}

extern "C" TPX_OUTCOME TPX_MD_add_set(TPX_BASE* base, TPX_AG* set, TPX_NODE** out)
{
    return base->md()->add_set(set, out);
}

extern "C" TPX_OUTCOME TPX_MD_add_reference_set(TPX_BASE* base, TPX_AG* set, TPX_NODE** out)
{
    return base->md()->add_reference_set(set, out);
}

extern "C" TPX_OUTCOME TPX_MD_add_group(TPX_BASE* base, TPX_AG* group, TPX_NODE** out)
{
    return base->md()->add_group(group, out);
}

extern "C" TPX_OUTCOME TPX_MD_add_instance_of_set(TPX_BASE* base, TPX_AG* instance, TPX_NODE* reference_set,
                                                  double transform[4][4], TPX_NODE** out)
{
    return base->md()->add_instance_of_set(instance, reference_set, transform, out);
}

extern "C" TPX_OUTCOME TPX_MD_erase_all(TPX_BASE* base)
{
    return base->md()->erase_all();
}

extern "C" TPX_OUTCOME TPX_MD_erase_set(TPX_BASE* base, TPX_NODE* set)
{
    return base->md()->erase_set(set);
}

extern "C" TPX_OUTCOME TPX_MD_erase_reference_set(TPX_BASE* base, TPX_NODE* set)
{
    return base->md()->erase_reference_set(set);
}

extern "C" TPX_OUTCOME TPX_MD_erase_instance_of_set(TPX_BASE* base, TPX_NODE* instance)
{
    return base->md()->erase_instance_of_set(instance);
}

extern "C" TPX_OUTCOME TPX_MD_erase_group(TPX_BASE* base, TPX_NODE* group)
{
    return base->md()->erase_group(group);
}

extern "C" TPX_OUTCOME TPX_MD_move_to_set(TPX_BASE* base, TPX_NODE* node, TPX_NODE* set)
{
    return base->md()->move_to_set(node, set);
}

extern "C" TPX_OUTCOME TPX_MD_move_to_group(TPX_BASE* base, TPX_NODE* instance, TPX_NODE* group)
{
    return base->md()->move_to_group(instance, group);
}

extern "C" TPX_OUTCOME TPX_MD_set_has_changed(TPX_BASE* base, TPX_NODE* set, double transform[4][4])
{
    return base->md()->set_has_changed(set, transform);
}

extern "C" TPX_OUTCOME TPX_MD_transform_group(TPX_BASE* base, TPX_NODE* group, double transform[4][4])
{
    return base->md()->transform_group(group, transform);
}

extern "C" TPX_OUTCOME TPX_MD_set_transform(TPX_BASE* base, TPX_NODE* instance, double transform[4][4])
{
    return base->md()->set_transform(instance, transform);
}

extern "C" TPX_OUTCOME TPX_MD_transform_instance(TPX_BASE* base, TPX_NODE* instance, double transform[4][4])
{
    return base->md()->transform_instance(instance, transform);
}

extern "C" TPX_OUTCOME TPX_MD_get_transform(TPX_BASE* base, TPX_NODE* instance, double transform[4][4])
{
    return base->md()->get_transform(instance, transform);
}

extern "C" TPX_OUTCOME TPX_MD_get_reference_set_of_instance(TPX_BASE* base, TPX_NODE* instance, TPX_NODE** out)
{
    return base->md()->get_reference_set_of_instance(instance, out);
}

extern "C" TPX_OUTCOME TPX_MD_get_application_object_pointer(TPX_BASE* base, TPX_NODE* node, TPX_AG** out)
{
    return base->md()->get_application_object_pointer(node, out);
}

extern "C" TPX_OUTCOME TPX_MD_set_application_object_pointer(TPX_BASE* base, TPX_NODE* node, TPX_AG* pointer)
{
    return base->md()->set_application_object_pointer(node, pointer);
}

extern "C" TPX_OUTCOME TPX_MD_set_curve_simplification(TPX_BASE* base, TPX_CURVE_SIMPLIFICATION mode)
{
    return base->md()->set_curve_simplification(mode);
}

extern "C" TPX_OUTCOME TPX_MD_set_surface_simplification(TPX_BASE* base, TPX_SURFACE_SIMPLIFICATION mode)
{
    return base->md()->set_surface_simplification(mode);
}

extern "C" TPX_OUTCOME TPX_MD_bspline_discontinuity_enquiry(TPX_BASE* base, unsigned int flags)
{
    return base->md()->bspline_discontinuity_enquiry(flags);
}

extern "C" TPX_OUTCOME TPX_MD_set_facet_tolerance(TPX_BASE* base, double tolerance)
{
    return base->md()->set_facet_tolerance(tolerance);
}

extern "C" TPX_OUTCOME TPX_MD_set_sheet_edge_stitching(TPX_BASE* base, int on, double tolerance)
{
    return base->md()->set_sheet_edge_stitching(on, tolerance);
}

extern "C" TPX_OUTCOME TPX_MD_small_edge_removal(TPX_BASE* base, TPX_SMALL_EDGE_REMOVAL mode)
{
    return base->md()->small_edge_removal(mode);
}

extern "C" TPX_OUTCOME TPX_MD_use_local_tolerances(TPX_BASE* base, int on)
{
    return base->md()->use_local_tolerances(on);
}

extern "C" TPX_OUTCOME TPX_MD_set_demand_unload_mode(TPX_BASE* base, TPX_DEMAND_UNLOAD_MODE mode)
{
    return base->md()->set_demand_unload_mode(mode);
}

extern "C" TPX_OUTCOME TPX_MD_get_unload_candidates(TPX_BASE* base, int set_capacity, TPX_NODE** sets, int* set_count,
                                                    int instance_capacity, TPX_NODE** instances, int* instance_count)
{
    return base->md()->get_unload_candidates(set_capacity, sets, set_count, instance_capacity, instances,
                                             instance_count);
}

extern "C" TPX_OUTCOME TPX_MD_unload_set_data(TPX_BASE* base, TPX_NODE* set)
{
    return base->md()->unload_set_data(set);
}

extern "C" TPX_OUTCOME TPX_MD_load_set_data(TPX_BASE* base, TPX_NODE* set)
{
    return base->md()->load_set_data(set);
}

extern "C" void TPX_MDF_INITIALIZE_REGISTER(TPX_MDF_register* table)
{
    *table = TPX_MDF_register{};
}

extern "C" TPX_OUTCOME TPX_MISC_start_journalling(TPX_BASE* base, const char* name, int level)
{
    return base->misc()->start_journalling(name, level);
}

extern "C" TPX_OUTCOME TPX_MISC_journal_by_ptr(TPX_BASE* base, TPX_FILE* file, unsigned int options, int level)
{
    return base->misc()->journal_by_ptr(file, options, level);
}

extern "C" TPX_OUTCOME TPX_MISC_stop_journalling(TPX_BASE* base)
{
    return base->misc()->stop_journalling();
}

extern "C" TPX_OUTCOME TPX_MISC_register_frustum_functions(TPX_BASE* base, TPX_MISCF_register* table)
{
    return base->misc()->register_frustum_functions(table);
}

extern "C" TPX_OUTCOME TPX_MISC_enquire_frustum_functions(TPX_BASE* base, TPX_MISCF_register* table)
{
    return base->misc()->enquire_frustum_functions(table);
}

extern "C" TPX_OUTCOME TPX_MISC_set_application_data_checking(TPX_BASE* base, int level)
{
    return base->misc()->set_application_data_checking(level);
}

extern "C" TPX_OUTCOME TPX_MISC_set_progress_report_frequency(TPX_BASE* base, int frequency)
{
    return base->misc()->set_progress_report_frequency(frequency);
}

extern "C" TPX_OUTCOME TPX_MISC_debug_xmit_options(TPX_BASE* base, TPX_DEBUG_XMIT_OPTIONS options)
{
    return base->misc()->debug_xmit_options(options);
}

extern "C" TPX_OUTCOME TPX_MISC_debug_draw(TPX_BASE* base, const char* name, TPX_DRAW_OUTPUT_OPTIONS* options)
{
    return base->misc()->debug_draw(name, options);
}

extern "C" TPX_OUTCOME TPX_MISC_debug_xmit(TPX_BASE* base, const char* name)
{
    return base->misc()->debug_xmit(name);
}

extern "C" TPX_OUTCOME TPX_MISC_postscript(TPX_BASE* base, const char* name, double page_width, double page_height)
{
    return base->misc()->postscript(name, page_width, page_height);
}

extern "C" TPX_TASK_OUTCOME TPX_MISC_run_single_task(TPX_BASE* base, TPX_TASK* task)
{
    return base->misc()->run_single_task(task);
}

extern "C" void TPX_MISCF_INITIALIZE_REGISTER(TPX_MISCF_register* table)
{
    *table = TPX_MISCF_register{};
}

extern "C" TPX_OUTCOME TPX_GU_register_frustum_functions(TPX_BASE* base, TPX_GUF_register* table)
{
    return base->gu()->register_frustum_functions(table);
}

extern "C" TPX_OUTCOME TPX_GU_enquire_frustum_functions(TPX_BASE* base, TPX_GUF_register* table)
{
    return base->gu()->enquire_frustum_functions(table);
}

extern "C" void TPX_GUF_INITIALIZE_REGISTER(TPX_GUF_register* table)
{
    *table = TPX_GUF_register{};
}

extern "C" TPX_OUTCOME TPX_DEB_allow_boxing(TPX_BASE* base, int on)
{
    return base->deb()->allow_boxing(on);
}

extern "C" TPX_OUTCOME TPX_DEB_assert_on(TPX_BASE* base, int on)
{
    return base->deb()->assert_on(on);
}

extern "C" TPX_OUTCOME TPX_DEB_verify_on(TPX_BASE* base, int on)
{
    return base->deb()->verify_on(on);
}

extern "C" TPX_OUTCOME TPX_DEB_set_new_algorithm(TPX_BASE* base, int on)
{
    return base->deb()->set_new_algorithm(on);
}

extern "C" TPX_OUTCOME TPX_DEB_set_approx_gensil(TPX_BASE* base, int on)
{
    return base->deb()->set_approx_gensil(on);
}

extern "C" TPX_OUTCOME TPX_DEB_set_hidden_line_salvaging(TPX_BASE* base, int on)
{
    return base->deb()->set_hidden_line_salvaging(on);
}

extern "C" TPX_OUTCOME TPX_DEB_set_track_interpolation(TPX_BASE* base, int value)
{
    return base->deb()->set_track_interpolation(value);
}

extern "C" TPX_OUTCOME TPX_DEB_set_frustum_silhouettes(TPX_BASE* base, int on)
{
    return base->deb()->set_frustum_silhouettes(on);
}

extern "C" TPX_OUTCOME TPX_DEB_force_full_compute_hidden_line(TPX_BASE* base)
{
    return base->deb()->force_full_compute_hidden_line();
}

extern "C" TPX_OUTCOME TPX_DEB_set_limited_range(TPX_BASE* base, double range, double* centre)
{
    return base->deb()->set_limited_range(range, centre);
}

extern "C" TPX_OUTCOME TPX_DEB_set_debug_vector(TPX_BASE* base, double* vector, TPX_DEB_DEBUG_VECTOR_OPT option)
{
    return base->deb()->set_debug_vector(vector, option);
}

extern "C" TPX_OUTCOME TPX_DEB_control_switch(TPX_BASE* base, const char* keyword)
{
    return base->deb()->control_switch(keyword);
}

extern "C" TPX_OUTCOME TPX_DEB_performance(TPX_BASE* base, void* timing_functions)
{
    return base->deb()->performance(timing_functions);
}

extern "C" TPX_OUTCOME TPX_DEB_mark(TPX_BASE* base, TPX_NODE* node, int* out)
{
    return base->deb()->mark(node, out);
}
