#include "kernel/api/qv_world.h"

#include "kernel/api/demand_unload.h"
#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_guf_wrapper.h"
#include "kernel/api/tpx_jou_data.h"
#include "kernel/api/tpx_notifications.h"
#include "kernel/diagnostics/mesh_checker.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/named_tables.h"
#include "kernel/foundation/resolution.h"
#include "kernel/hidden_line/generic_sil_output.h"
#include "kernel/hidden_line/regional_faces.h"
#include "kernel/hidden_line/seg_x_seg_view.h"
#include "kernel/hidden_line/segment_pair_table.h"
#include "kernel/hidden_line/segmentation_snapshot.h"
#include "kernel/hidden_line/sil.h"
#include "kernel/proximity/approach_cache.h"
#include "kernel/proximity/clap_result.h"
#include "kernel/proximity/colliding_primitives.h"
#include "kernel/proximity/collision_info.h"
#include "kernel/proximity/incremental_transforms.h"
#include "kernel/proximity/lnk_interface.h"
#include "kernel/proximity/point_set_clapper.h"
#include "kernel/proximity/touching_solver.h"
#include "kernel/proximity/verification_results.h"
#include "kernel/proximity/vkt_interface.h"
#include "kernel/topology/corrupt_primitives.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <tuple>

namespace {

// Two doubles closer than this are the same setting.
constexpr double same_setting = 1e-16;

bool differs(double a, double b)
{
    return !(std::fabs(a - b) < same_setting);
}

// A state word that holds results becomes "setting changed".
void invalidate(int& state)
{
    if (state != QV_RESULT_NEVER_COMPUTED)
        state = QV_RESULT_SETTING_CHANGED;
}

template <class T> void change(T& field, T value, bool& changed)
{
    if (field != value) {
        field = value;
        changed = true;
    }
}

} // namespace

void QV_change_log::clear()
{
    changed = false;
    for (int& count : counts)
        count = 0;
}

QV_world::QV_world(TPX_WORLD* owner_, QV_resolution* resolution) : owner(owner_), res(resolution), view(resolution)
{
    point_set_clearance = TPX_new<TPX_point_set_clapper>();
    change_log = TPX_new<QV_change_log>();
    incremental_transforms = TPX_new<TPX_incremental_transforms>();
    clap_result = TPX_new<TPX_clap_result>();
    clap_result_2 = TPX_new<TPX_clap_result>();
    callback_manager = TPX_new<QV_FQV_manager>(this);
    lnk_notifications = static_cast<TPX_lnk_notification*>(
        TPX_allocate_counted(TPX_LNK_NOTIFICATION_COUNT, sizeof(TPX_lnk_notification)));
    if (lnk_notifications)
        TPX_default_lnk_notifications(lnk_notifications);
    vkt_notifications = static_cast<TPX_lnk_notification*>(
        TPX_allocate_counted(TPX_VKT_NOTIFICATION_COUNT, sizeof(TPX_lnk_notification)));
    if (vkt_notifications)
        TPX_default_vkt_notifications(vkt_notifications);
    lnk_hook_1 = TPX_default_hook;
    lnk_hook_2 = TPX_default_hook;
    // Registries in the order model data, hidden line, interpenetration,
    // collision, miscellaneous, geometry, each with its defaults.
    mdf_registry = TPX_new<TPX_MDF_registry>();
    qvf_registry = TPX_new<TPX_QVF_registry>();
    inf_registry = TPX_new<TPX_INF_registry>();
    icf_registry = TPX_new<TPX_ICF_registry>();
    miscf_registry = TPX_new<TPX_MISCF_registry>();
    guf_registry = TPX_new<TPX_GUF_registry>();
    if (mdf_registry)
        mdf_registry->set_defaults(false, nullptr);
    if (qvf_registry)
        qvf_registry->set_defaults(false, nullptr);
    if (inf_registry)
        inf_registry->set_defaults(false, nullptr);
    if (icf_registry)
        icf_registry->set_defaults(false, nullptr);
    if (miscf_registry)
        miscf_registry->set_defaults(false, nullptr);
    if (guf_registry)
        guf_registry->set_defaults(false, nullptr);
    interpenetration_table = TPX_new<QV_interpenetration_pair_table>();
    crossing_wires = TPX_new<TPX_crossing_wire_table>();
    corrupt_primitives = TPX_new<TPX_corrupt_primitive_table>();
    jou_data = TPX_new<TPX_JOU_DATA>(owner);
    guf_wrapper = TPX_new<QV_guf_wrapper>(QV_guf_wrapper{this});
}

QV_world::~QV_world()
{
    TPX_delete(point_set_clearance);
    TPX_delete(approach_cache);
    TPX_delete(vkt_interface);
    TPX_delete(vkt_overlap_record);
    clear_crossing_wires();
    TPX_delete(crossing_wires);
    crossing_wires = nullptr;
    erase_all();
    delete_xmit_cache();
    clear_interpenetration_table();
    TPX_delete(interpenetration_table);
    TPX_delete(instance_region_marks);
    TPX_delete(segment_table);
    TPX_delete(seg_x_seg_view);
    TPX_delete(generic_sil_output);
    TPX_delete(lnk_interface);
    TPX_delete(collision_info);
    TPX_delete(clap_collision_info);
    TPX_delete(colliding_primitives_table);
    TPX_delete(moving_collision_info);
    TPX_delete(touching_solver);
    TPX_delete(clap_result);
    TPX_delete(clap_result_2);
    TPX_delete(incremental_transforms);
    TPX_delete(verification_results);
    TPX_delete(segmentation_snapshot);
    TPX_delete(regional_faces);
    TPX_delete(mesh_check_results);
    TPX_delete(corrupt_primitives);
    corrupt_primitives = nullptr;
    TPX_delete(unload_state);
    TPX_free_counted(view_instance_sets);
    empty_region_stacks();
    free_view_boxes();
    store_view_box_definition(0, nullptr, nullptr, nullptr, nullptr);
    TPX_delete(view_box_definition);
    store_compute_volumes(0, nullptr, nullptr);
    TPX_delete(compute_volumes);
    TPX_delete(jou_data);
    TPX_delete(mdf_registry);
    TPX_delete(qvf_registry);
    TPX_delete(inf_registry);
    TPX_delete(icf_registry);
    TPX_delete(miscf_registry);
    TPX_delete(guf_registry);
    TPX_delete(guf_wrapper);
    TPX_delete(callback_manager);
    TPX_free_counted(lnk_notifications);
    TPX_free_counted(vkt_notifications);
    TPX_delete(change_log);
    TPX_delete(res);
}

TPX_journal_file* QV_world::jfile(const int& kind, bool force) const
{
    return jou_data ? jou_data->jfile(kind, force ? 1 : 0) : nullptr;
}

int QV_world::new_tag()
{
    TPX_lock_guard guard(&tag_mutex);
    if (tag_counter == INT_MAX)
        return 0;
    return ++tag_counter;
}

void QV_world::invalidate_hidden_line()
{
    invalidate(hidden_line_state);
    invalidate(hidden_line_state_2);
}

void QV_world::invalidate_collisions()
{
    invalidate(collision_state);
}

void QV_world::mark_model_changed()
{
    if (hidden_line_state == QV_RESULT_VALID)
        hidden_line_state = QV_RESULT_MODEL_CHANGED;
    if (hidden_line_state_2 == QV_RESULT_VALID)
        hidden_line_state_2 = QV_RESULT_MODEL_CHANGED;
    if (collision_state == QV_RESULT_VALID)
        collision_state = QV_RESULT_SETTING_CHANGED;
}

TPX_OUTCOME QV_world::set_precision(double linear, double angular)
{
    invalidate_hidden_line();
    invalidate_collisions();
    clap_valid = false;
    // A NaN is "not zero" and is passed on.
    if (!(linear == 0.0))
        res->global_resabs(linear);
    if (!(angular == 0.0)) {
        res->resnor(angular);
        res->global_surface_normal_res(angular);
    }
    if (linear == 0.0 && angular == 0.0)
        return TPX_OUTCOME_OK;
    if ((curve_simplification == TPX_CURVE_SIMPLIFICATION_LINEARLY_SCALED ||
         curve_simplification == TPX_CURVE_SIMPLIFICATION_ALL) &&
        simplified_curve_count != 0 && !edges.empty())
        resimplify_curves = true;
    if (surface_simplification == TPX_SURFACE_SIMPLIFICATION_ON && simplified_surface_count != 0 && !faces.empty())
        resimplify_surfaces = true;
    collision_setup_changed = true;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_precision(double* linear, double* angular) const
{
    *linear = res->resabs();
    *angular = res->resnor();
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::set_sil_tol(double tolerance)
{
    if (std::fabs(res->global_surface_normal_res() - tolerance) > same_setting) {
        invalidate_hidden_line();
        res->global_surface_normal_res(tolerance);
    }
    return TPX_OUTCOME_OK;
}

void QV_world::set_clap_option(TPX_CLAP_OPTION option)
{
    bool changed = false;
    switch (option) {
    case TPX_CLAP_OPTION_FACET_DIMENSIONALITY_OFF:
        change(clap_facet_dimensionality, false, changed);
        break;
    case TPX_CLAP_OPTION_FACET_DIMENSIONALITY_ON:
        change(clap_facet_dimensionality, true, changed);
        break;
    case TPX_CLAP_OPTION_CONTAINMENT_OFF:
        change(clap_containment, false, changed);
        break;
    case TPX_CLAP_OPTION_CONTAINMENT_ON:
        change(clap_containment, true, changed);
        break;
    case TPX_CLAP_OPTION_CONTACT_OFF:
        change(clap_contact, false, changed);
        break;
    case TPX_CLAP_OPTION_CONTACT_ON:
        change(clap_contact, true, changed);
        break;
    case TPX_CLAP_OPTION_SOLUTION_ORDERING_CREATION:
        change(clap_solution_ordering, 0, changed);
        break;
    case TPX_CLAP_OPTION_SOLUTION_ORDERING_CREATION_POSITION:
        change(clap_solution_ordering, 1, changed);
        break;
    }
    if (changed)
        clap_valid = false;
}

void QV_world::set_cop_option(TPX_COP_OPTION option)
{
    bool* field = nullptr;
    bool value = false;
    switch (option) {
    case TPX_COP_OPTION_COMPUTE_EXACT_RATIO_OFF:
        field = &cop_exact_ratio;
        value = false;
        break;
    case TPX_COP_OPTION_COMPUTE_EXACT_RATIO_ON:
        field = &cop_exact_ratio;
        value = true;
        break;
    case TPX_COP_OPTION_PATH_MODE_FINITE_VECTOR:
        field = &cop_finite_vector;
        value = true;
        break;
    case TPX_COP_OPTION_PATH_MODE_SEMI_INFINITE:
        field = &cop_finite_vector;
        value = false;
        break;
    }
    if (field && *field != value) {
        invalidate_collisions();
        *field = value;
    }
}

void QV_world::set_cop_exact_ratio(bool exact)
{
    if (cop_exact_ratio == exact)
        return;
    cop_exact_ratio = exact;
    invalidate_collisions();
}

void QV_world::set_facet_clap_min_overlap(double overlap)
{
    if (!differs(overlap, facet_clap_min_overlap))
        return;
    facet_clap_min_overlap = overlap;
    clap_valid = false;
}

void QV_world::set_facet_tolerance(double tolerance)
{
    if (!differs(tolerance, facet_tolerance))
        return;
    invalidate_hidden_line();
    invalidate_collisions();
    facet_tolerance = tolerance;
    clap_valid = false;
}

void QV_world::set_sheet_edge_stitching(bool on, double tolerance)
{
    const bool same = !differs(tolerance, stitching_tolerance);
    if (on != sheet_edge_stitching || !same)
        invalidate_hidden_line();
    sheet_edge_stitching = on;
    if (!same)
        stitching_tolerance = tolerance;
}

void QV_world::small_edge_removal(int mode)
{
    if (mode == TPX_SMALL_EDGE_REMOVAL_OFF) {
        small_edge_removal_mode = 0;
    } else if (mode == TPX_SMALL_EDGE_REMOVAL_BOXED) {
        const bool was_off = small_edge_removal_mode == 0;
        small_edge_removal_mode = 1;
        if (was_off) {
            collision_setup_changed = true;
            collision_state = QV_RESULT_SETTING_CHANGED;
        }
    }
}

namespace {

// The order of coincident occluders: edges hinted hidden all round, then
// edges without a set, then by the tag of the set each stands for, then by
// their own tag.
std::tuple<int, int, std::int32_t, std::int32_t> occlusion_key(const TPX_edge& edge)
{
    // A silhouette edge stands in the set of the face its silhouette is of.
    const QV_sil* sil = edge.first_sil();
    TPX_set* set = sil && sil->face() ? sil->face()->set() : edge.set();
    return {edge.all_hints_hidden() ? 0 : 1, set ? 1 : 0, set ? set->actual_set()->get_tag() : 0, edge.get_tag()};
}

} // namespace

bool QV_world::edge_occlusion_precedes(const TPX_edge* first, const TPX_edge* second) const
{
    if (coincident_occlusion_mode == TPX_COINCIDENT_OCCLUSION_MODE_OFF)
        return false;
    return occlusion_key(*second) < occlusion_key(*first);
}

void QV_world::set_occlusion_active(bool active)
{
    if (occlusion_active != active)
        occlusion_active = active;
}

void QV_world::set_debug_vector_mode(TPX_DEB_DEBUG_VECTOR_OPT mode)
{
    debug_vector_unused = mode == TPX_DEB_DEBUG_VECTOR_1_ON ? 0 : 1;
}

void QV_world::set_debug_vector(double x, double y, double z)
{
    debug_vector[0] = x;
    debug_vector[1] = y;
    debug_vector[2] = z;
}

namespace {

// The model-data slot takes the hidden-line function when the host left it
// to the default and registered the hidden-line one.
template <class F> void take_hidden_line_slot(F& slot, F model_default, F hidden_line, F hidden_line_default)
{
    if ((!slot || slot == model_default) && hidden_line && hidden_line != hidden_line_default)
        slot = hidden_line;
}

} // namespace

void QV_world::synchro_frustums()
{
    if (!mdf_registry || !qvf_registry)
        return;
    TPX_MDF_register& md = mdf_registry->registered;
    const TPX_MDF_register& md_default = mdf_registry->defaults;
    const TPX_QVF_register& qv = qvf_registry->registered;
    const TPX_QVF_register& qv_default = qvf_registry->defaults;
    take_hidden_line_slot(md.face_is_pipe, md_default.face_is_pipe, qv.face_is_pipe, qv_default.face_is_pipe);
    take_hidden_line_slot(md.face_is_pipelike, md_default.face_is_pipelike, qv.face_is_pipelike,
                          qv_default.face_is_pipelike);
    take_hidden_line_slot(md.face_normal_cone, md_default.face_normal_cone, qv.face_normal_cone,
                          qv_default.face_normal_cone);
}

namespace {

// A keyword that switches one setting.
struct keyword_switch {
    const char* keyword;
    bool QV_world::*field;
    bool value;
};

const keyword_switch keyword_switches[] = {
    {"PARALLEL_SILHOUETTES_ON", &QV_world::parallel_silhouettes, true},
    {"PARALLEL_SILHOUETTES_OFF", &QV_world::parallel_silhouettes, false},
    {"PARALLEL_HIDDEN_LINE_ON", &QV_world::parallel_hidden_line, true},
    {"PARALLEL_HIDDEN_LINE_OFF", &QV_world::parallel_hidden_line, false},
    {"PARALLEL_QV_HEURISTICS_ON", &QV_world::parallel_qv_heuristics, true},
    {"PARALLEL_QV_HEURISTICS_OFF", &QV_world::parallel_qv_heuristics, false},
    {"PARALLEL_FACE_FACE_COLLISION_ON", &QV_world::parallel_face_face_collision, true},
    {"PARALLEL_FACE_FACE_COLLISION_OFF", &QV_world::parallel_face_face_collision, false},
    {"PARALLEL_FACE_EDGE_COLLISION_ON", &QV_world::parallel_face_edge_collision, true},
    {"PARALLEL_FACE_EDGE_COLLISION_OFF", &QV_world::parallel_face_edge_collision, false},
    {"PARALLEL_SET_SET_COLLISION_ON", &QV_world::parallel_set_set_collision, true},
    {"PARALLEL_SET_SET_COLLISION_OFF", &QV_world::parallel_set_set_collision, false},
    {"PARALLEL_SET_SET_CLAP_ON", &QV_world::parallel_set_set_clap, true},
    {"PARALLEL_SET_SET_CLAP_OFF", &QV_world::parallel_set_set_clap, false},
    {"NO_RB_SILHOUETTES", &QV_world::rb_silhouettes, false},
    {"TPX_FULL_EDGE_REGION_ON", &QV_world::full_edge_region, true},
    {"XMT_ALL_BOXES_ON", &QV_world::xmt_all_boxes, true},
};

} // namespace

bool QV_world::control_switch(const char* keyword)
{
    const std::string_view word(keyword);
    if (word == "999")
        return true;
    for (const auto& entry : keyword_switches)
        if (word == entry.keyword) {
            this->*entry.field = entry.value;
            return true;
        }
    constexpr std::string_view simplify = "SIMPLIFY_XMT:";
    if (word.substr(0, simplify.size()) == simplify) {
        simplify_xmt_level = std::atoi(keyword + simplify.size());
        return true;
    }
    if (word == "SIMPLIFY_DEFAULT") {
        simplify_xmt_level = 5;
        return true;
    }
    return false;
}
