// The model-definition facade: each member opens its timing scope, writes
// its journal entry and forwards to the world.

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_facades.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/timer.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"
#include "kernel/topology/vertex.h"

namespace {

// A handle written as a result: "&" glued to it.
QV_JOURNAL& handle_result(QV_JOURNAL& entry, TPX_NODE* const* out)
{
    return entry << address << static_cast<const void*>(out ? *out : nullptr);
}

template <class T> T* as(TPX_NODE* node)
{
    return static_cast<T*>(cast_TPX_primitive(node));
}

const double* flat(double transform[4][4])
{
    return transform ? &transform[0][0] : nullptr;
}

// A transform by content, or "NULL".
QV_JOURNAL& transform_contents(QV_JOURNAL& entry, double transform[4][4])
{
    if (!transform)
        return entry << "NULL";
    return transform44(entry, flat(transform));
}

} // namespace

template <class Work>
TPX_OUTCOME TPX_MD::add_call(const char* scope, const char* tag, TPX_AG* ag, TPX_NODE** out, Work work)
{
    TPX_experiment timing(world->qvworld()->current_timer, scope, 0);
    QV_JOURNAL entry(calls_journal(), tag, this);
    entry << static_cast<const void*>(ag) << static_cast<const void*>(out) << jendl;
    TPX_primitive* primitive = nullptr;
    const TPX_OUTCOME outcome = work(primitive);
    *out = cast_tpx_node(primitive);
    handle_result(entry, out) << returning << outcome << jendl;
    return outcome;
}

template <class Work>
TPX_OUTCOME TPX_MD::transform_call(const char* scope, const char* tag, TPX_NODE* node, double transform[4][4],
                                   Work work)
{
    TPX_experiment timing(world->qvworld()->current_timer, scope, 0);
    QV_JOURNAL entry(calls_journal(), tag, this);
    entry << static_cast<const void*>(node);
    transform_contents(entry, transform) << jendl;
    const TPX_OUTCOME outcome = work();
    transform_contents(entry, transform) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::add_vertex(TPX_AG* vertex, TPX_NODE** out)
{
    return add_call("TPX_MD::add_vertex", "TPX_MD__add_vertex", vertex, out, [&](TPX_primitive*& made) {
        TPX_vertex* added = nullptr;
        const TPX_OUTCOME outcome = world->qvworld()->add_vertex(vertex, &added);
        made = added;
        return outcome;
    });
}

TPX_OUTCOME TPX_MD::add_edge(TPX_AG* edge, TPX_NODE** out, TPX_EDGE_TYPE type)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::add_edge", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__add_edge", this);
    entry << static_cast<const void*>(edge) << static_cast<const void*>(out) << type << jendl;
    TPX_edge* added = nullptr;
    const TPX_OUTCOME outcome = world->qvworld()->add_edge(edge, type, true, &added);
    *out = cast_tpx_node(added);
    handle_result(entry, out) << type << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::add_face(TPX_AG* face, TPX_NODE** out, TPX_FACE_TYPE type)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::add_face", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__add_face", this);
    entry << static_cast<const void*>(face) << static_cast<const void*>(out) << type << jendl;
    TPX_face* added = nullptr;
    const TPX_OUTCOME outcome = world->qvworld()->add_face(face, type, &added);
    *out = cast_tpx_node(added);
    handle_result(entry, out) << type << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::add_edge_to_face(TPX_NODE* edge, TPX_NODE* face, TPX_EDGE_FACE_SENSE sense, int loop_number,
                                     int loop_position)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::add_edge_to_face", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__add_edge_to_face", this);
    entry << static_cast<const void*>(edge) << static_cast<const void*>(face) << sense << loop_number << loop_position
          << jendl;
    world->qvworld()->add_edge_to_face(as<TPX_edge>(edge), as<TPX_face>(face), sense, loop_number, loop_position);
    entry << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_MD::add_set(TPX_AG* set, TPX_NODE** out)
{
    return add_call("TPX_MD::add_set", "TPX_MD__add_set", set, out, [&](TPX_primitive*& made) {
        TPX_set* added = nullptr;
        const TPX_OUTCOME outcome = world->qvworld()->add_set(set, &added);
        made = added;
        return outcome;
    });
}

TPX_OUTCOME TPX_MD::add_reference_set(TPX_AG* set, TPX_NODE** out)
{
    return add_call("TPX_MD::add_reference_set", "TPX_MD__add_reference_set", set, out, [&](TPX_primitive*& made) {
        TPX_set* added = nullptr;
        const TPX_OUTCOME outcome = world->qvworld()->add_reference_set(set, &added);
        made = added;
        return outcome;
    });
}

TPX_OUTCOME TPX_MD::add_group(TPX_AG* group, TPX_NODE** out)
{
    return add_call("TPX_MD::add_group", "TPX_MD__add_group", group, out, [&](TPX_primitive*& made) {
        TPX_set* added = nullptr;
        const TPX_OUTCOME outcome = world->qvworld()->add_group(group, &added);
        made = added;
        return outcome;
    });
}

TPX_OUTCOME TPX_MD::add_instance_of_set(TPX_AG* instance, TPX_NODE* reference_set, double transform[4][4],
                                        TPX_NODE** out)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::add_instance_of_set", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__add_instance_of_set", this);
    entry << static_cast<const void*>(instance) << static_cast<const void*>(reference_set);
    transform_contents(entry, transform) << static_cast<const void*>(out) << jendl;
    TPX_instance_set* added = nullptr;
    const TPX_OUTCOME outcome =
        world->qvworld()->add_instance_of_set(instance, as<TPX_set>(reference_set), flat(transform), &added);
    *out = cast_tpx_node(added);
    transform_contents(entry, transform);
    handle_result(entry, out) << returning << outcome << jendl;
    return outcome;
}

namespace {

// The members that take one handle (or none) and answer the work's outcome.
template <class Work>
TPX_OUTCOME node_call(TPX_journal_file* jfile, QV_world* qv, const char* scope, const char* tag, const void* facade,
                      TPX_NODE* node, Work work)
{
    TPX_experiment timing(qv->current_timer, scope, 0);
    QV_JOURNAL entry(jfile, tag, facade);
    if (node)
        entry << static_cast<const void*>(node);
    entry << jendl;
    const TPX_OUTCOME outcome = work();
    entry << returning << outcome << jendl;
    return outcome;
}

} // namespace

TPX_OUTCOME TPX_MD::erase_all()
{
    QV_world* qv = world->qvworld();
    return node_call(calls_journal(), qv, "TPX_MD::erase_all", "TPX_MD__erase_all", this, nullptr,
                     [qv] { return qv->erase_all(); });
}

TPX_OUTCOME TPX_MD::erase_set(TPX_NODE* set)
{
    QV_world* qv = world->qvworld();
    return node_call(calls_journal(), qv, "TPX_MD::erase_set", "TPX_MD__erase_set", this, set,
                     [&] { return qv->erase_set(as<TPX_set>(set), false, nullptr); });
}

TPX_OUTCOME TPX_MD::erase_reference_set(TPX_NODE* set)
{
    QV_world* qv = world->qvworld();
    return node_call(calls_journal(), qv, "TPX_MD::erase_reference_set", "TPX_MD__erase_reference_set", this, set,
                     [&] { return qv->erase_set(as<TPX_set>(set), false, nullptr); });
}

TPX_OUTCOME TPX_MD::erase_instance_of_set(TPX_NODE* instance)
{
    QV_world* qv = world->qvworld();
    return node_call(calls_journal(), qv, "TPX_MD::erase_instance_of_set", "TPX_MD__erase_instance_of_set", this,
                     instance, [&] { return qv->erase_instance_of_set(as<TPX_instance_set>(instance), false); });
}

TPX_OUTCOME TPX_MD::erase_group(TPX_NODE* group)
{
    QV_world* qv = world->qvworld();
    return node_call(calls_journal(), qv, "TPX_MD::erase_group", "TPX_MD__erase_group", this, group,
                     [&] { return qv->erase_group(as<TPX_set>(group)); });
}

TPX_OUTCOME TPX_MD::move_to_set(TPX_NODE* node, TPX_NODE* set)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::move_to_set", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__move_to_set", this);
    entry << static_cast<const void*>(node) << static_cast<const void*>(set) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->move_to_set(cast_TPX_primitive(node), as<TPX_set>(set));
    entry << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::move_to_group(TPX_NODE* instance, TPX_NODE* group)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::move_to_group", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__move_to_group", this);
    entry << static_cast<const void*>(instance) << static_cast<const void*>(group) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->move_to_group(cast_TPX_primitive(instance), as<TPX_set>(group));
    entry << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::set_has_changed(TPX_NODE* set, double transform[4][4])
{
    return transform_call("TPX_MD::set_has_changed", "TPX_MD__set_has_changed", set, transform,
                          [&] { return world->qvworld()->set_has_changed(as<TPX_set>(set), flat(transform)); });
}

TPX_OUTCOME TPX_MD::transform_group(TPX_NODE* group, double transform[4][4])
{
    return transform_call("TPX_MD::transform_group", "TPX_MD__transform_group", group, transform,
                          [&] { return world->qvworld()->set_has_changed(as<TPX_set>(group), flat(transform)); });
}

TPX_OUTCOME TPX_MD::set_transform(TPX_NODE* instance, double transform[4][4])
{
    return transform_call("TPX_MD::set_transform", "TPX_MD__set_transform", instance, transform, [&] {
        return world->qvworld()->set_transform(as<TPX_instance_set>(instance), flat(transform));
    });
}

TPX_OUTCOME TPX_MD::transform_instance(TPX_NODE* instance, double transform[4][4])
{
    return transform_call("TPX_MD::transform_instance", "TPX_MD__transform_instance", instance, transform, [&] {
        return world->qvworld()->transform_instance(as<TPX_instance_set>(instance), flat(transform));
    });
}

TPX_OUTCOME TPX_MD::get_transform(TPX_NODE* instance, double transform[4][4])
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::get_transform", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__get_transform", this);
    entry << static_cast<const void*>(instance) << static_cast<const void*>(transform) << jendl;
    const TPX_OUTCOME outcome =
        world->qvworld()->get_transform(as<TPX_instance_set>(instance), transform ? &transform[0][0] : nullptr);
    transform_contents(entry, transform) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::get_reference_set_of_instance(TPX_NODE* instance, TPX_NODE** out)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::get_reference_set_of_instance", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__get_reference_set_of_instance", this);
    entry << static_cast<const void*>(instance) << static_cast<const void*>(out) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->get_reference_set_of_instance(instance, out);
    handle_result(entry, out) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::get_application_object_pointer(TPX_NODE* node, TPX_AG** out)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::get_application_object_pointer", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__get_application_object_pointer", this);
    entry << static_cast<const void*>(node) << static_cast<const void*>(out) << jendl;
    void* pointer = nullptr;
    const TPX_OUTCOME outcome = world->qvworld()->get_application_object_pointer(node, out ? &pointer : nullptr);
    if (out)
        *out = static_cast<TPX_AG*>(pointer);
    entry << address << static_cast<const void*>(pointer) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::set_application_object_pointer(TPX_NODE* node, TPX_AG* pointer)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::set_application_object_pointer", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__set_application_object_pointer", this);
    entry << static_cast<const void*>(node) << static_cast<const void*>(pointer) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->set_application_object_pointer(node, pointer);
    entry << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::set_curve_simplification(TPX_CURVE_SIMPLIFICATION mode)
{
    QV_world* qv = world->qvworld();
    TPX_experiment timing(qv->current_timer, "TPX_MD::set_curve_simplification", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__set_curve_simplification", this);
    entry << mode << jendl;
    if (mode != qv->curve_simplification) {
        qv->invalidate_hidden_line();
        if (qv->simplified_curve_count != 0 && !qv->edges.empty())
            qv->resimplify_curves = true;
        qv->curve_simplification = mode;
    }
    entry << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_MD::set_surface_simplification(TPX_SURFACE_SIMPLIFICATION mode)
{
    QV_world* qv = world->qvworld();
    TPX_experiment timing(qv->current_timer, "TPX_MD::set_surface_simplification", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__set_surface_simplification", this);
    entry << mode << jendl;
    if (mode != qv->surface_simplification) {
        qv->invalidate_hidden_line();
        qv->invalidate_collisions();
        qv->clap_valid = false;
        if (qv->simplified_surface_count != 0 && !qv->faces.empty())
            qv->resimplify_surfaces = true;
        qv->surface_simplification = mode;
    }
    entry << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_MD::bspline_discontinuity_enquiry(unsigned int flags)
{
    QV_world* qv = world->qvworld();
    TPX_experiment timing(qv->current_timer, "TPX_MD::bspline_discontinuity_enquiry", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__bspline_discontinuity_enquiry", this);
    md_bspline_discontinuity_enquiry(entry, flags) << jendl;
    qv->bspline_discontinuity_enquiry = static_cast<int>(flags);
    entry << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_MD::set_facet_tolerance(double tolerance)
{
    QV_world* qv = world->qvworld();
    TPX_experiment timing(qv->current_timer, "TPX_MD::set_facet_tolerance", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__set_facet_tolerance", this);
    entry << tolerance << jendl;
    qv->set_facet_tolerance(tolerance);
    entry << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_MD::set_sheet_edge_stitching(int on, double tolerance)
{
    QV_world* qv = world->qvworld();
    TPX_experiment timing(qv->current_timer, "TPX_MD::set_sheet_edge_stitching", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__set_sheet_edge_stitching", this);
    entry << on << tolerance << jendl;
    qv->set_sheet_edge_stitching(on != 0, tolerance);
    entry << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_MD::small_edge_removal(TPX_SMALL_EDGE_REMOVAL mode)
{
    QV_world* qv = world->qvworld();
    TPX_experiment timing(qv->current_timer, "TPX_MD::small_edge_removal", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__small_edge_removal", this);
    entry << mode << jendl;
    qv->small_edge_removal(mode);
    entry << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_MD::use_local_tolerances(int on)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::use_local_tolerances", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__use_local_tolerances", this);
    TPX_boolean(entry, on) << jendl;
    entry << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_MD::set_demand_unload_mode(TPX_DEMAND_UNLOAD_MODE mode)
{
    QV_world* qv = world->qvworld();
    TPX_experiment timing(qv->current_timer, "TPX_MD::set_demand_unload_mode", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__set_demand_unload_mode", this);
    entry << mode << jendl;
    const TPX_OUTCOME outcome = qv->set_demand_unload_mode(mode);
    entry << returning << outcome << jendl;
    return outcome;
}

namespace {

// One candidate list as a result: the capacity, the handles in brackets
// when the count fits the capacity, and the count.
void candidates_result(QV_JOURNAL& entry, int capacity, TPX_NODE** array, const int* count)
{
    entry << capacity;
    if (!array) {
        entry << "NULL";
    } else {
        entry << "[";
        if (count && capacity >= *count)
            for (int i = 0; i < *count; ++i)
                entry << static_cast<const void*>(array[i]);
        entry << "]";
    }
    if (count)
        entry << address << *count;
    else
        entry << "NULL";
}

} // namespace

TPX_OUTCOME TPX_MD::get_unload_candidates(int set_capacity, TPX_NODE** sets, int* set_count, int instance_capacity,
                                          TPX_NODE** instances, int* instance_count)
{
    QV_world* qv = world->qvworld();
    TPX_experiment timing(qv->current_timer, "TPX_MD::get_unload_candidates", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__get_unload_candidates", this);
    entry << set_capacity << static_cast<const void*>(sets) << static_cast<const void*>(set_count) << instance_capacity
          << static_cast<const void*>(instances) << static_cast<const void*>(instance_count) << jendl;
    const TPX_OUTCOME outcome =
        qv->get_unload_candidates(set_capacity, sets, set_count, instance_capacity, instances, instance_count);
    candidates_result(entry, set_capacity, sets, set_count);
    candidates_result(entry, instance_capacity, instances, instance_count);
    entry << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::unload_set_data(TPX_NODE* set)
{
    QV_world* qv = world->qvworld();
    return node_call(calls_journal(), qv, "TPX_MD::unload_set_data", "TPX_MD__unload_set_data", this, set,
                     [&] { return qv->unload_set_data(set); });
}

TPX_OUTCOME TPX_MD::load_set_data(TPX_NODE* set)
{
    QV_world* qv = world->qvworld();
    return node_call(calls_journal(), qv, "TPX_MD::load_set_data", "TPX_MD__load_set_data", this, set,
                     [&] { return qv->load_set_data(set); });
}
