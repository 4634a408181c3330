#include "kernel/api/tpx_callback_registry.h"

#include "kernel/api/qv_journal.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_jou_data.h"

namespace {

// A function of the slot's own signature that touches none of its arguments
// and answers that nothing is registered.
template <class F> struct not_registered;

template <class... Args> struct not_registered<TPX_F_OUTCOME (*)(Args...)> {
    static TPX_F_OUTCOME answer(Args...) { return TPX_F_OUTCOME_NOT_REGISTERED; }
};

template <class F> void optional_slot(F& slot)
{
    slot = &not_registered<F>::answer;
}

// A required slot has no default; counts 1 when the host left it out.
template <class F> int required_slot(F& slot, F registered)
{
    slot = nullptr;
    return registered ? 0 : 1;
}

} // namespace

template <class Register> int TPX_callback_registry<Register>::register_me(const Register& table, QV_world* world)
{
    registered = table;
    return set_defaults(true, world);
}

// Hidden-line, geometry, collision and interpenetration tables: every slot is
// optional, nothing is counted.
template <> int TPX_callback_registry<TPX_QVF_register>::set_defaults(bool, QV_world*)
{
    TPX_QVF_register& d = defaults;
    optional_slot(d.edge_suppress);
    optional_slot(d.edge_occludee);
    optional_slot(d.face_is_pipe);
    optional_slot(d.face_is_pipelike);
    optional_slot(d.face_normal_cone);
    optional_slot(d.face_face_intersection_possible);
    optional_slot(d.edge_face_intersection_possible);
    optional_slot(d.edge_erase);
    optional_slot(d.set_visibility_status);
    optional_slot(d.face_visibility_status);
    optional_slot(d.face_visibility_hint);
    optional_slot(d.face_make_silhouettes);
    return 0;
}

template <> int TPX_callback_registry<TPX_GUF_register>::set_defaults(bool, QV_world*)
{
    optional_slot(defaults.generic_surface_rayfire);
    optional_slot(defaults.curve_x_generic_surface);
    optional_slot(defaults.face_point_containment);
    return 0;
}

template <> int TPX_callback_registry<TPX_ICF_register>::set_defaults(bool, QV_world*)
{
    optional_slot(defaults.consider_pair);
    return 0;
}

template <> int TPX_callback_registry<TPX_INF_register>::set_defaults(bool, QV_world*)
{
    optional_slot(defaults.face_face_interpenetration_possible);
    optional_slot(defaults.face_face_interpenetration);
    return 0;
}

template <> int TPX_callback_registry<TPX_MDF_register>::set_defaults(bool count_missing, QV_world*)
{
    TPX_MDF_register& d = defaults;
    const TPX_MDF_register& r = registered;
    int missing = 0;
#define REQUIRED(FIELD) missing += required_slot(d.FIELD, r.FIELD)
#define OPTIONAL(FIELD) optional_slot(d.FIELD)
    REQUIRED(edge_type);
    REQUIRED(edge_data);
    REQUIRED(line_data);
    REQUIRED(circle_data);
    REQUIRED(ellipse_data);
    REQUIRED(helix_data);
    REQUIRED(bspline_curve_info);
    REQUIRED(bspline_curve_data);
    REQUIRED(polyline_info);
    REQUIRED(polyline_data);
    REQUIRED(edge_parameter_range);
    REQUIRED(generic_curve_parameter_property);
    REQUIRED(generic_curve_point_of_parameter);
    OPTIONAL(face_edge_is_tolerant);
    OPTIONAL(edge_vertex_is_tolerant);
    OPTIONAL(face_edge_has_uvcurve);
    OPTIONAL(face_edge_uvcurve_evaluate);
    OPTIONAL(tolerant_edge_evaluation_type);
    OPTIONAL(face_edge_generic_curve_parameter_property);
    OPTIONAL(face_edge_parameter_range);
    OPTIONAL(generic_curve_discontinuities);
    OPTIONAL(edge_tolerance);
    OPTIONAL(edge_is_smooth);
    OPTIONAL(face_edge_generic_curve_point_of_parameter);
    REQUIRED(face_type);
    OPTIONAL(face_sense);
    REQUIRED(plane_data);
    REQUIRED(cylinder_data);
    REQUIRED(sphere_data);
    REQUIRED(cone_data);
    REQUIRED(torus_data);
    REQUIRED(bspline_surface_info);
    REQUIRED(bspline_surface_data);
    OPTIONAL(generic_surface_parameters_of_point);
    OPTIONAL(generic_surface_parameters_of_point_on_curve);
    OPTIONAL(generic_surface_parameters_of_point_on_seam);
    OPTIONAL(generic_surface_parameters_of_curve);
    REQUIRED(generic_surface_point_of_parameters);
    REQUIRED(generic_surface_parameter_property);
    OPTIONAL(generic_surface_continuity);
    OPTIONAL(generic_surface_discontinuities_u);
    OPTIONAL(generic_surface_discontinuities_v);
    OPTIONAL(generic_face_parameter_range);
    OPTIONAL(face_tolerance);
    OPTIONAL(face_facet_normal_data);
    REQUIRED(edge_facet_data);
    REQUIRED(face_facet_data);
    REQUIRED(set_facet_data);
    OPTIONAL(face_facet_contiguity);
    OPTIONAL(set_box_with_transform);
    OPTIONAL(face_box_with_transform);
    OPTIONAL(edge_box_with_transform);
    OPTIONAL(edge_box);
    OPTIONAL(face_box);
    OPTIONAL(set_box);
    OPTIONAL(face_edge_uvbox);
    OPTIONAL(set_load);
    OPTIONAL(generic_surface_is_extruded);
    OPTIONAL(generic_surface_is_extruded_ellipse);
    OPTIONAL(generic_surface_is_rotated);
    OPTIONAL(generic_surface_is_helical_sweep);
    OPTIONAL(generic_surface_is_rolling_ball);
    OPTIONAL(face_is_boundary_of_solid);
    OPTIONAL(face_is_boundary_of_void);
    OPTIONAL(face_is_pipe);
    OPTIONAL(face_is_pipelike);
    OPTIONAL(face_normal_cone);
    REQUIRED(vertex_data);
#undef REQUIRED
#undef OPTIONAL
    return count_missing ? missing : 0;
}

template <> int TPX_callback_registry<TPX_MISCF_register>::set_defaults(bool count_missing, QV_world* world)
{
    optional_slot(defaults.abort);
    optional_slot(defaults.progress_report);
    optional_slot(defaults.debug_message);
    optional_slot(defaults.run_multiple_tasks);
    const int missing = required_slot(defaults.free_array, registered.free_array);
    if (!count_missing)
        return 0;
    // Without the debug-message function the kernel cannot tell the host
    // about missing functions, so the journal says so instead.
    if (!registered.debug_message && world) {
        if (TPX_journal_file* jfile = world->jfile(TPX_JOURNAL_KIND_CALLS, false)) {
            QV_JOURNAL entry(jfile, "TPX_set_default_frustum", nullptr);
            entry.application_error_message(jfile,
                                            "TPX_MISCF_DEBUG_MESSAGE frustum implementation not registered - "
                                            "unable to report implementation errors to the application\n",
                                            1);
        }
    }
    return missing;
}

template class TPX_callback_registry<TPX_MDF_register>;
template class TPX_callback_registry<TPX_QVF_register>;
template class TPX_callback_registry<TPX_GUF_register>;
template class TPX_callback_registry<TPX_ICF_register>;
template class TPX_callback_registry<TPX_INF_register>;
template class TPX_callback_registry<TPX_MISCF_register>;
