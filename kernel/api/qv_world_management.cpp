// The world's model management: erasing sets, instances and groups with
// the primitives they own, placing and moving instances, and moving
// primitives into sets. Every change marks the stored results changed.

#include "kernel/api/demand_unload.h"
#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_notifications.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/xbox3.h"
#include "kernel/geometry/curve.h"
#include "kernel/geometry/res_calculation.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/transform3.h"
#include "kernel/hidden_line/regional_faces.h"
#include "kernel/proximity/approach_cache.h"
#include "kernel/proximity/colliding_primitives.h"
#include "kernel/proximity/collision_info.h"
#include "kernel/proximity/ignored_geometry.h"
#include "kernel/proximity/lnk_interface.h"
#include "kernel/proximity/vkt_interface.h"
#include "kernel/topology/corrupt_primitives.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/rolling_ball_face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/topology/tpx_node.h"
#include "kernel/topology/vertex.h"

namespace {

// Every listed instance set forgets the interpenetration edges it made
// with the erased one.
void forget_interpenetrations_with(QV_typed_stack<TPX_instance_set>& instances, TPX_instance_set* erased)
{
    for (std::int32_t i = 0; i < instances.size(); ++i) {
        TPX_instance_set* instance = nullptr;
        if (instances.examine(&instance, i) && instance)
            instance->remove_interpenetrations_with(erased);
    }
}

// Pops every primitive off the list and destroys it.
template <class T> void destroy_all(QV_typed_stack<T>& list)
{
    T* primitive = nullptr;
    while (list.pop(&primitive))
        TPX_delete(primitive);
}

} // namespace

TPX_OUTCOME QV_world::erase_all()
{
    TPX_experiment timing(current_timer, "QV_world::erase_all", 0);
    if (lnk_notifications)
        notify_component_erase_all(lnk_notifications, lnk_data);
    invalidate_hidden_line();
    invalidate_collisions();
    clap_valid = false;
    destroy_regional_faces();
    if (vkt_notifications)
        notify_component_erase_all(vkt_notifications, vkt_data);
    if (QV_unload_state* state = unload_candidates())
        state->reset();
    reset_segment_structures();
    if (interpenetration_computed != 0)
        remove_interpenetration_edges();
    erase_self_interpenetration_edges();
    active_collision_sets.clear();
    forget_collision_results();
    for (TPX_collision_info* record : {collision_info, clap_collision_info})
        if (record)
            record->incremental_transforms.clear();
    if (incremental_transforms)
        incremental_transforms->clear();
    TPX_delete(ignored_sets);
    ignored_sets = nullptr;
    clear_crossing_wires();
    destroy_all(faces);
    destroy_all(edges);
    destroy_all(vertices);
    // Instances of reference sets go with their sets; the ordinary sets
    // listed among the instance sets are erased from sets. The components
    // hear of each erased instance and set, as when erased one by one.
    const int erased = instance_sets.size();
    TPX_instance_set* instance = nullptr;
    while (instance_sets.pop(&instance))
        if (!instance->am_i_a(TPX_SET)) {
            notify_instance_erased(instance->get_ap());
            TPX_delete(instance);
        }
    for (QV_typed_stack<TPX_set>* list : {&reference_sets, &sets}) {
        TPX_set* set = nullptr;
        while (list->pop(&set)) {
            notify_instance_erased(set->get_ap());
            TPX_delete(set);
        }
    }
    destroy_all(groups);
    change_log->changed = true;
    change_log->collisions_current = false;
    change_log->counts[1] += erased;
    change_log->counts[12] += erased;
    interpenetration_edges.clear();
    clear_interpenetration_table();
    TPX_interpenetration_record* record = nullptr;
    while (interpenetration_records.pop(&record))
        TPX_delete(record);
    tag_counter = 0;
    visit_stamp = 0;
    collision_pairs_state = 2;
    simplified_curve_count = 0;
    simplified_surface_count = 0;
    if (corrupt_primitives)
        corrupt_primitives->clear();
    model_empty = true;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::erase_set(TPX_set* set, bool keep_lists, QV_typed_stack<TPX_instance_set>* instances)
{
    TPX_experiment timing(current_timer, "QV_world::erase_set", 0);
    mark_model_changed();
    const QVL_set_type type = set->type();
    if (!keep_lists)
        (type == QVL_SET_REFERENCE ? reference_sets : sets).remove(set);
    TPX_instance_set* instance = nullptr;
    if (instances) {
        while (instances->pop(&instance))
            erase_instance_of_set(instance, keep_lists);
    } else if (type != QVL_SET_ORDINARY) {
        // Every instance of the set goes with it; the others keep their order.
        QV_typed_stack<TPX_instance_set> kept;
        while (set->instance_count() > 0 && instance_sets.pop(&instance)) {
            if (instance->set() == set)
                erase_instance_of_set(instance, true);
            else
                kept.push(instance);
        }
        while (kept.pop(&instance))
            instance_sets.push(instance);
    }
    if (!keep_lists) {
        if (regional_faces)
            regional_faces->forget_set(set);
        forget_interpenetrations_with(instance_sets, set);
    }
    unload_set(set);
    change_log->changed = true;
    change_log->collisions_current = false;
    ++change_log->counts[1];
    ++change_log->counts[type != QVL_SET_ORDINARY ? 18 : 15];
    TPX_OUTCOME outcome = TPX_OUTCOME_OK;
    if (type == QVL_SET_REFERENCE) {
        if (unload_state)
            unload_state->set_candidates().remove(set);
        notify_instance_erased(set->get_ap());
        forget_transform_caches(set);
        TPX_delete(set);
    } else {
        outcome = erase_instance_of_set(set, keep_lists);
    }
    // Nothing is left to segment or to collide.
    if (instance_sets.empty()) {
        reset_segment_structures();
        for (TPX_collision_info* record : {collision_info, moving_collision_info})
            if (record)
                record->clear();
        if (colliding_primitives_table)
            colliding_primitives_table->clear();
    }
    return outcome;
}

TPX_OUTCOME QV_world::erase_instance_of_set(TPX_instance_set* instance, bool keep_lists)
{
    mark_model_changed();
    segment_cache.reset();
    if (!keep_lists)
        instance_sets.remove(instance);
    instance->log_imprint_change(interpenetration_edges);
    if (!keep_lists && regional_faces)
        regional_faces->forget_instance(instance);
    if (instance->set())
        instance->set()->erase_qv_data(instance);
    instance->mark_qv_region_for_recompute();
    active_collision_sets.remove(instance);
    if (TPX_collision_info* record = get_collision_info())
        record->forget(instance);
    if (ignored_sets)
        ignored_sets->remove(instance);
    if (unload_state) {
        unload_state->instance_candidates().remove(instance);
        if (instance->am_i_a(TPX_SET))
            unload_state->set_candidates().remove(static_cast<TPX_set*>(instance));
    }
    instance->container_status_changed();
    collision_pairs_state = 2;
    if (!instance->am_i_a(TPX_SET)) {
        change_log->changed = true;
        change_log->collisions_current = false;
        ++change_log->counts[1];
        ++change_log->counts[12];
        if (instance->set()->instance_count() > 0)
            instance->set()->remove_instance();
    }
    if (TPX_set* group = instance->my_group())
        group->member_sets().remove(instance);
    if (!keep_lists)
        forget_interpenetrations_with(instance_sets, instance);
    notify_instance_erased(instance->get_ap());
    forget_transform_caches(instance);
    TPX_delete(instance);
    return TPX_OUTCOME_OK;
}

void QV_world::notify_instance_erased(TPX_AG* erased)
{
    if (lnk_notifications)
        notify_component_erase(lnk_notifications, lnk_data, erased);
    if (vkt_notifications)
        notify_component_erase(vkt_notifications, vkt_data, erased);
}

TPX_OUTCOME QV_world::erase_group(TPX_set* group)
{
    TPX_experiment timing(current_timer, "QV_world::erase_group", 0);
    if (!group->is_group())
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    groups.remove(group);
    if (!group->member_sets().empty()) {
        mark_model_changed();
        TPX_instance_set* member = nullptr;
        while (group->member_sets().pop(&member))
            member->set_my_group(nullptr);
    }
    TPX_delete(group);
    return TPX_OUTCOME_OK;
}

bool QV_world::load_instances(int count, TPX_instance_set** instances)
{
    TPX_experiment timing(current_timer, "QV_world::load_instances", 0);
    for (int i = count - 1; i >= 0; --i) {
        TPX_instance_set* instance = instances[i];
        if (!instance)
            continue;
        if (instance->am_i_a(TPX_SET))
            static_cast<TPX_set*>(instance)->load();
        else if (instance->set() && instance->set()->type() == QVL_SET_REFERENCE)
            instance->set()->load();
    }
    return true;
}

namespace {

// Every reference set, then every set.
template <class F> void for_each_set(QV_world& world, F&& f)
{
    for (auto* list : {&world.reference_sets, &world.sets})
        for (std::int32_t i = 0; i < list->size(); ++i) {
            TPX_set* set = nullptr;
            if (list->examine(&set, i) && set)
                f(*set);
        }
}

} // namespace

void QV_world::create_vertices(bool measure)
{
    QV_box3 model;
    const QV_res_calculation calculation(res);
    for_each_set(*this, [&](TPX_set& set) {
        if (!set.holds_data())
            return;
        set.create_vertices();
        if (measure && set.box_valid())
            model.extend_box(calculation.aligned_box(QV_xbox3(*set.my_box(), set.my_transform())));
    });
    if (measure && model.is_valid())
        res->set_measured_size(2.0 * model.diagonal_length());
    measured_size_stale = false;
}

void QV_world::remove_interpenetration_edges()
{
    TPX_edge* edge = nullptr;
    while (interpenetration_edges.pop(&edge))
        if (edge->is_interpenetration_edge())
            TPX_delete(edge); // leaves its props and faces
}

void QV_world::erase_self_interpenetration_edges()
{
    for_each_set(*this, [this](TPX_set& set) {
        TPX_edge* edge = nullptr;
        while (set.self_interpenetration_edges().pop(&edge))
            callback_manager->QV_FQV_edge_erase(application_pointer, edge->original_primitive()->get_ap());
    });
}

void QV_world::erase_lnk_data_of_sets()
{
    for_each_set(*this, [](TPX_set& set) { set.erase_lnk_data(); });
}

TPX_VKT_interface* QV_world::get_vkt()
{
    if (!vkt_interface)
        vkt_interface = TPX_new<TPX_VKT_interface>(TPX_VKT_interface{this});
    return vkt_interface;
}

TPX_VKT_overlap_service* QV_world::vkt_overlap_service()
{
    if (!vkt_overlap_record)
        vkt_overlap_record = TPX_new<TPX_VKT_overlap_service>(TPX_VKT_overlap_service{this});
    return vkt_overlap_record;
}

TPX_approach_cache* QV_world::get_approach_cache()
{
    if (!approach_cache)
        approach_cache = TPX_new<TPX_approach_cache>();
    return approach_cache;
}

void QV_world::reset_approach_cache()
{
    if (approach_cache)
        approach_cache->empty();
}

bool QV_world::in_lnk_sequence() const
{
    return lnk_interface && lnk_interface->in_LNK_sequence();
}

TPX_OUTCOME QV_world::unload_set(TPX_set* set)
{
    if (set->faces().empty() && set->edges().empty())
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    TPX_face* face = nullptr;
    while (set->faces().pop(&face)) {
        faces.remove(face);
        TPX_delete(face);
    }
    TPX_edge* edge = nullptr;
    while (set->edges().pop(&edge)) {
        edges.remove(edge);
        // A model edge listed for a changed imprint leaves the list too.
        interpenetration_edges.remove(edge);
        TPX_delete(edge);
    }
    TPX_vertex* vertex = nullptr;
    while (set->vertices().pop(&vertex)) {
        vertices.remove(vertex);
        TPX_delete(vertex);
    }
    segment_cache.reset();
    return TPX_OUTCOME_OK;
}

namespace {

// The instance's placement moved further by the transform.
void move_placement(TPX_instance_set* instance, const QV_transform3& transform)
{
    QV_transform3 placement;
    if (const QV_transform3* old = instance->my_transform())
        placement = *old;
    transform.apply(placement);
    instance->replace_transform(&placement);
}

} // namespace

TPX_OUTCOME QV_world::set_has_changed(TPX_set* set, const double* matrix)
{
    TPX_experiment timing(current_timer, "QV_world::set_has_changed", 0);
    QV_transform3 transform;
    if (matrix)
        transform.set_transform(matrix);
    if (set->is_group()) {
        // The group moves its members by the transform.
        if (!transform.is_rigid(res->resnor()))
            return TPX_OUTCOME_ERROR;
        mark_model_changed();
        for (std::int32_t i = 0; i < set->member_sets().size(); ++i) {
            TPX_instance_set* member = nullptr;
            set->member_sets().examine(&member, i);
            move_placement(member, transform);
        }
        return TPX_OUTCOME_OK;
    }
    mark_model_changed();
    set->log_imprint_change(interpenetration_edges);
    if (!transform.is_rigid(res->resnor()))
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    if (vkt_data && vkt_notifications)
        notify_component_transform(vkt_notifications, vkt_data, cast_tpx_node(set), matrix);
    // With a transform the set's geometry moved by it; without one the
    // geometry itself changed in place.
    if (matrix) {
        move_placement(set, transform);
    } else {
        // The geometry changed in place: the host forgets the edges its
        // self-interpenetration made, the cached vertices go, and the
        // assembly data is stale unless the assembly manager's sequence or
        // a running touching solve is using it.
        TPX_edge* edge = nullptr;
        while (set->self_interpenetration_edges().pop(&edge))
            callback_manager->QV_FQV_edge_erase(application_pointer, edge->original_primitive()->get_ap());
        set->blowup_vertex_cache();
        if (!in_lnk_sequence() && !in_touching_solve)
            set->erase_lnk_data();
    }
    if (set->type() == QVL_SET_REFERENCE)
        for (std::int32_t i = 0; i < instance_sets.size(); ++i) {
            TPX_instance_set* instance = nullptr;
            if (instance_sets.examine(&instance, i) && instance != set && instance->set() == set) {
                instance->mark_qv_region_for_recompute();
                instance->log_imprint_change(interpenetration_edges);
            }
        }
    notify_transform_caches(set, set->my_transform());
    if (QV_unload_state* state = matrix ? nullptr : unload_candidates())
        state->reset();
    set->set_qv_uptodate(false);
    set->container_status_changed();
    moved_collision_pairs();
    change_log->changed = true;
    ++change_log->counts[set->type() != QVL_SET_ORDINARY ? 19 : 16];
    if (!matrix)
        set->destroy_face_boxes_tree();
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::set_transform(TPX_instance_set* instance, const double* matrix)
{
    if (!matrix)
        return TPX_OUTCOME_OK;
    QV_transform3 wanted;
    wanted.set_transform(matrix);
    QV_transform3 old;
    if (const QV_transform3* placement = instance->my_transform()) {
        if (placement->same_transform(wanted, *res))
            return TPX_OUTCOME_OK;
        old = *placement;
    }
    // The move from the old placement to the new one: new x inverse(old).
    QV_transform3 step;
    old.apply_inverse(step);
    wanted.apply(step);
    double values[16];
    step.output(values);
    if (instance->am_i_a(TPX_SET))
        return set_has_changed(static_cast<TPX_set*>(instance), values);
    mark_model_changed();
    if (!step.is_rigid(res->resnor()))
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    move_placement(instance, step);
    instance->mark_qv_region_for_recompute();
    instance->log_imprint_change(interpenetration_edges);
    notify_transform_caches(instance, instance->my_transform());
    instance->container_status_changed();
    moved_collision_pairs();
    change_log->changed = true;
    ++change_log->counts[13];
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::transform_instance(TPX_instance_set* instance, const double* matrix)
{
    mark_model_changed();
    QV_transform3 transform;
    if (matrix)
        transform.set_transform(matrix);
    if (!transform.is_rigid(res->resnor()))
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    instance->replace_transform(matrix ? &transform : nullptr);
    instance->mark_qv_region_for_recompute();
    instance->log_imprint_change(interpenetration_edges);
    notify_transform_caches(instance, instance->my_transform());
    instance->container_status_changed();
    moved_collision_pairs();
    change_log->changed = true;
    ++change_log->counts[13];
    return TPX_OUTCOME_OK;
}

void QV_world::moved_collision_pairs()
{
    collision_pairs_state = 2;
    // A touching solve moves instances while it keeps its pairs.
    if (!in_touching_solve)
        collision_pairs_current = false;
}

TPX_OUTCOME QV_world::get_transform(TPX_instance_set* instance, double* out) const
{
    if (!out)
        return TPX_OUTCOME_ERROR;
    const QV_transform3 identity;
    const QV_transform3* placement = instance->my_transform();
    (placement ? placement : &identity)->output(out);
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_reference_set_of_instance(TPX_NODE* node, TPX_NODE** out) const
{
    if (!node || !out)
        return TPX_OUTCOME_ERROR;
    TPX_primitive* primitive = cast_TPX_primitive(node);
    *out = nullptr;
    if (primitive->am_i_a(TPX_INSTANCE_SET) && !primitive->am_i_a(TPX_SET))
        *out = cast_tpx_node(static_cast<TPX_instance_set*>(primitive)->set());
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::move_to_group(TPX_primitive* primitive, TPX_set* group)
{
    if (!primitive->am_i_a(TPX_INSTANCE_SET))
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    auto* instance = static_cast<TPX_instance_set*>(primitive);
    if (group) {
        const int kind = instance->what_type_of_set();
        if (kind == 0 || kind == 3 || !group->is_group())
            return TPX_OUTCOME_UNEXPECTED_ENTITY;
        if (TPX_set* old = instance->my_group())
            old->member_sets().remove(instance);
        group->add_set(instance);
    } else if (TPX_set* old = instance->my_group()) {
        old->member_sets().remove(instance);
        instance->set_my_group(nullptr);
    }
    mark_model_changed();
    collision_setup_changed = true;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::move_to_set(TPX_primitive* primitive, TPX_set* set)
{
    mark_model_changed();
    if (set) {
        set->set_qv_uptodate(false);
        set->log_imprint_change(interpenetration_edges);
    }
    switch (primitive->identify()) {
    case TPX_VERTEX:
        if (set && !set->is_group()) {
            set->vertices().push(static_cast<TPX_vertex*>(primitive));
            static_cast<TPX_vertex*>(primitive)->set_set(set);
        }
        return TPX_OUTCOME_OK;
    case TPX_SET:
    case TPX_INSTANCE_SET:
        // A group that refuses the instance leaves it where it was.
        move_to_group(primitive, set);
        return TPX_OUTCOME_OK;
    default:
        break;
    }
    if (primitive->am_i_a(TPX_EDGE)) {
        auto* edge = static_cast<TPX_edge*>(primitive);
        if (set && !set->is_group()) {
            set->edges().push(edge);
            edge->set_set(set);
            if (!edge->is_hierarchically_analytic())
                set->set_hierarchically_analytic(false);
        }
        return TPX_OUTCOME_OK;
    }
    if (primitive->am_i_a(TPX_FACE))
        return set ? add_face_to_set(static_cast<TPX_face*>(primitive), set) : TPX_OUTCOME_OK;
    return TPX_OUTCOME_UNEXPECTED_ENTITY;
}

TPX_OUTCOME QV_world::add_face_to_set(TPX_face* face, TPX_set* set)
{
    if (set->is_group())
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    set->faces().push(face);
    if (face->am_i_a(TPX_FACETTED_FACE))
        set->has_facets(true);
    face->set_set(set);
    for (std::int32_t i = 0; i < face->get_fins().size(); ++i) {
        TPX_fin* fin = nullptr;
        face->get_fins().examine(&fin, i);
        fin->edge()->set_set(set);
    }
    if (face->am_i_a(TPX_ROLLING_BALL_FACE))
        static_cast<TPX_rolling_ball_face*>(face)->spine_edge()->set_set(set);
    if (face->is_hierarchically_analytic())
        return TPX_OUTCOME_OK;
    set->set_hierarchically_analytic(false);
    if (!face->surface()->analytic()) {
        set->add_generic_face();
        return TPX_OUTCOME_OK;
    }
    // The analytic edges that this face is the first to bound.
    for (std::int32_t i = 0; i < face->get_fins().size(); ++i) {
        TPX_fin* fin = nullptr;
        face->get_fins().examine(&fin, i);
        if (fin->edge()->first_fin() == fin && fin->edge()->curve() && fin->edge()->curve()->analytic())
            set->add_generic_fin_edge();
    }
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_application_object_pointer(TPX_NODE* node, void** out) const
{
    if (!out)
        return TPX_OUTCOME_OK;
    *out = cast_TPX_primitive(node)->get_ap();
    return *out ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME QV_world::set_application_object_pointer(TPX_NODE* node, void* pointer)
{
    cast_TPX_primitive(node)->set_ap(static_cast<TPX_AG*>(pointer));
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::set_ignored_faces(TPX_instance_set* instance, int count, TPX_instance_set** instances,
                                        TPX_face** faces)
{
    instance->set_ignored_faces(count, instances, faces);
    invalidate_hidden_line();
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::set_ignored_sets(TPX_instance_set* instance, int count, TPX_instance_set** sets)
{
    if (instance) {
        instance->set_ignored_sets(count, sets);
    } else if (count > 0) {
        if (!ignored_sets)
            ignored_sets = TPX_new<TPX_ignored_geometry>();
        if (ignored_sets)
            ignored_sets->set_list(count, sets);
    } else {
        TPX_delete(ignored_sets);
        ignored_sets = nullptr;
    }
    invalidate_hidden_line();
    return TPX_OUTCOME_OK;
}

bool QV_world::is_ignored_set(const TPX_instance_set* instance) const
{
    return ignored_sets && ignored_sets->is_ignored(instance);
}

TPX_instance_set** QV_world::get_view_instance_sets(int* count) const
{
    *count = view_instance_set_count;
    return view_instance_sets;
}

namespace {

template <class T> int write_tags(const QV_typed_stack<T>& list, int* tags)
{
    for (std::int32_t i = 0; i < list.size(); ++i) {
        T* primitive = nullptr;
        list.examine(&primitive, i);
        tags[i] = primitive->get_tag();
    }
    return list.size();
}

} // namespace

TPX_OUTCOME QV_world::DBG_show_all_current_tags(int capacity, int* tags, int* count) const
{
    if (!count)
        return TPX_OUTCOME_ERROR;
    *count = instance_sets.size() + faces.size() + edges.size();
    // Without an array only the count is asked, whatever the capacity says.
    if (!tags || *count > capacity || *count < 1)
        return TPX_OUTCOME_OK;
    int written = write_tags(instance_sets, tags);
    written += write_tags(edges, tags + written);
    written += write_tags(faces, tags + written);
    return written == *count ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}
