// The debug facade: switches, keywords, timing and model enquiries.

#include "kernel/api/tpx_deb.h"

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/timer.h"
#include "kernel/topology/edge.h"
#include "kernel/tpxcore.h"

TPX_OUTCOME TPX_DEB::switch_setting(const char* tag, bool& field, int on)
{
    QV_JOURNAL entry(calls_journal(), tag, this);
    TPX_boolean(entry, on) << jendl;
    if (field != (on != 0)) {
        world->qvworld()->invalidate_hidden_line();
        field = on != 0;
    }
    TPX_boolean(entry, on) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::allow_boxing(int on)
{
    return switch_setting("TPX_DEB__allow_boxing", world->qvworld()->allow_boxing, on);
}

TPX_OUTCOME TPX_DEB::assert_on(int on)
{
    return switch_setting("TPX_DEB__assert_on", world->qvworld()->assert_on, on);
}

TPX_OUTCOME TPX_DEB::verify_on(int on)
{
    return switch_setting("TPX_DEB__verify_on", world->qvworld()->verify_on, on);
}

TPX_OUTCOME TPX_DEB::set_new_algorithm(int on)
{
    return switch_setting("TPX_DEB__set_new_algorithm", world->qvworld()->new_algorithm, on);
}

TPX_OUTCOME TPX_DEB::set_approx_gensil(int on)
{
    return switch_setting("TPX_DEB__set_approx_gensil", world->qvworld()->approx_gensil, on);
}

TPX_OUTCOME TPX_DEB::set_hidden_line_salvaging(int on)
{
    return switch_setting("TPX_DEB__set_hidden_line_salvaging", world->qvworld()->hidden_line_salvaging, on);
}

TPX_OUTCOME TPX_DEB::set_track_interpolation(int value)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__set_track_interpolation", this);
    entry << value << jendl;
    QV_world* qv = world->qvworld();
    if (qv->track_interpolation != value) {
        qv->invalidate_hidden_line();
        qv->track_interpolation = value;
    }
    entry << value << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::set_frustum_silhouettes(int on)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__set_frustum_silhouettes", this);
    TPX_boolean(entry, on) << jendl;
    world->qvworld()->frustum_silhouettes = on != 0;
    TPX_boolean(entry, on) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::force_full_compute_hidden_line()
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__force_full_compute_hidden_line", this);
    entry << jendl;
    world->qvworld()->invalidate_hidden_line();
    entry << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::set_limited_range(double range, double* centre)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__set_limited_range", this);
    vector3(entry << range, centre) << jendl;
    double* limited = world->qvworld()->limited_range;
    limited[0] = range;
    for (int i = 0; i < 3; ++i)
        limited[i + 1] = range < 0.0 ? 0.0 : centre[i];
    vector3(entry << range, centre) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::set_debug_vector(double* vector, TPX_DEB_DEBUG_VECTOR_OPT option)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__set_debug_vector", this);
    vector3(entry, vector) << option << jendl;
    TPX_OUTCOME outcome = TPX_OUTCOME_OK;
    QV_world* qv = world->qvworld();
    switch (option) {
    case TPX_DEB_DEBUG_VECTOR_NONE:
    case TPX_DEB_DEBUG_VECTOR_1_OFF:
        qv->set_debug_vector_mode(option);
        break;
    case TPX_DEB_DEBUG_VECTOR_1_ON:
        qv->set_debug_vector_mode(option);
        qv->set_debug_vector(vector[0], vector[1], vector[2]);
        break;
    default:
        outcome = TPX_OUTCOME_ERROR;
        break;
    }
    vector3(entry, vector) << option << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::control_switch(const char* keyword)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__control_switch", this);
    quote(entry, keyword) << jendl;
    const TPX_OUTCOME outcome =
        keyword && world->qvworld()->control_switch(keyword) ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
    quote(entry, keyword) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::performance(void* timing_functions)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__performance", this);
    entry << static_cast<const void*>(timing_functions) << jendl;
    QV_world* qv = world->qvworld();
    if (timing_functions) {
        const auto& functions = *static_cast<const TPX_timing_functions*>(timing_functions);
        qv->saved_timer = qv->current_timer;
        qv->current_timer = &qv->timer;
        qv->timer.clock = functions.clock;
        qv->timer.report = functions.report;
        TPX_set_timing_level(functions.level);
    } else {
        qv->current_timer = qv->saved_timer;
    }
    entry << static_cast<const void*>(timing_functions) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::mark(TPX_NODE* node, int* out)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__mark", this);
    entry << static_cast<const void*>(node) << static_cast<const void*>(out) << jendl;
    *out = 0;
    entry << static_cast<const void*>(node) << address << *out << returning << TPX_OUTCOME_NOT_INSTALLED << jendl;
    return TPX_OUTCOME_NOT_INSTALLED;
}

TPX_OUTCOME TPX_DEB::enquire_frustum_functions()
{
    return TPX_OUTCOME_ERROR;
}

TPX_OUTCOME TPX_DEB::register_frustum_functions()
{
    return TPX_OUTCOME_ERROR;
}

namespace {

const void* ptr(const void* p)
{
    return p;
}

} // namespace

TPX_OUTCOME TPX_DEB::core_tag(TPX_NODE* node, int* tag)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__core_tag", this);
    entry << ptr(node) << ptr(tag) << jendl;
    *tag = 0;
    *tag = TPX_cast_TPX_primitive(node)->get_tag();
    entry << ptr(node) << address << *tag << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::simplified(TPX_NODE* node, int* out)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__simplified", this);
    entry << ptr(node) << ptr(out) << jendl;
    *out = 0;
    const TPX_primitive* primitive = TPX_cast_TPX_primitive(node);
    TPX_OUTCOME outcome = TPX_OUTCOME_OK;
    if (primitive->am_i_a(TPX_EDGE))
        *out = primitive->is_simplified() || primitive->am_i_a(TPX_COMPOUND_EDGE) ? 1 : 0;
    else if (primitive->am_i_a(TPX_FACE))
        *out = primitive->is_simplified() ? 1 : 0;
    else
        outcome = TPX_OUTCOME_UNEXPECTED_ENTITY;
    TPX_boolean(entry << ptr(node) << address, *out) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::suppressed(TPX_NODE* node, int* out)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__suppressed", this);
    entry << ptr(node) << ptr(out) << jendl;
    *out = 0;
    TPX_OUTCOME outcome = TPX_OUTCOME_OK;
    if (const TPX_primitive* primitive = TPX_cast_TPX_primitive(node); primitive->am_i_a(TPX_EDGE))
        *out = static_cast<const TPX_edge*>(primitive)->is_app_suppressed() == 0 ? 1 : 0;
    else
        outcome = TPX_OUTCOME_UNEXPECTED_ENTITY;
    TPX_boolean(entry << ptr(node) << address, *out) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::show_all_current_tags(int capacity, int** tags, int* count)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__show_all_current_tags", this);
    entry << capacity << ptr(tags) << ptr(count) << jendl;
    int* array_out = tags ? *tags : nullptr;
    const TPX_OUTCOME outcome = world->qvworld()->DBG_show_all_current_tags(capacity, array_out, count);
    // The tags were written only when the array had room for all of them.
    const int written = array_out && count && *count >= 1 && *count <= capacity ? *count : 0;
    array(entry << capacity << address, array_out, written);
    (count ? entry << address << *count : entry << ptr(count)) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::point_in_face(TPX_NODE* face, TPX_NODE* instance, double point[3],
                                   TPX_DEB_CONTAINMENT_STATUS* status)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__point_in_face", this);
    vector3(entry << ptr(face) << ptr(instance), point) << ptr(status) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->deb_point_in_face(face, point, status);
    entry << address << *status << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::point_in_set(TPX_NODE* set, double point[3], TPX_DEB_CONTAINMENT_STATUS* status)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__point_in_set", this);
    vector3(entry << ptr(set), point) << ptr(status) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->deb_point_in_set(set, point, status);
    entry << address << *status << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::set_verification_mode(int mode)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__set_verification_mode", this);
    entry << mode << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->set_verification_mode(mode);
    entry << mode << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::cl_ap_verification_result(int* result)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__cl_ap_verification_results", this);
    entry << ptr(result) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->get_cl_ap_verification_result(result);
    (result ? entry << address << *result : entry << ptr(result)) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::collision_verification_results(int capacity, TPX_NODE** first, TPX_NODE** second, int* third,
                                                    int* count)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__collision_verification_results", this);
    entry << capacity << ptr(first) << ptr(second) << ptr(third) << ptr(count) << jendl;
    const TPX_OUTCOME outcome =
        world->qvworld()->get_collision_verification_results(capacity, first, second, third, count);
    // The arrays hold count entries only when they had room for them.
    const int written = count && first && second && third && capacity >= *count ? *count : 0;
    entry << capacity << "[";
    for (int i = 0; i < written; ++i)
        entry << ptr(first[i]);
    entry << "]"
          << "[";
    for (int i = 0; i < written; ++i)
        entry << ptr(second[i]);
    entry << "]"
          << "[";
    for (int i = 0; i < written; ++i)
        entry << third[i];
    entry << "]";
    (count ? entry << address << *count : entry << ptr(count)) << returning << outcome << jendl;
    return outcome;
}

extern "C" TPX_OUTCOME TPX_DEB_core_tag(TPX_BASE* base, TPX_NODE* node, int* tag)
{
    return base->deb()->core_tag(node, tag);
}

extern "C" TPX_OUTCOME TPX_DEB_simplified(TPX_BASE* base, TPX_NODE* node, int* out)
{
    return base->deb()->simplified(node, out);
}

extern "C" TPX_OUTCOME TPX_DEB_suppressed(TPX_BASE* base, TPX_NODE* node, int* out)
{
    return base->deb()->suppressed(node, out);
}

extern "C" TPX_OUTCOME TPX_DEB_show_all_current_tags(TPX_BASE* base, int capacity, int** tags, int* count)
{
    return base->deb()->show_all_current_tags(capacity, tags, count);
}

extern "C" TPX_OUTCOME TPX_DEB_point_in_face(TPX_BASE* base, TPX_NODE* face, TPX_NODE* instance, double point[3],
                                             TPX_DEB_CONTAINMENT_STATUS* status)
{
    return base->deb()->point_in_face(face, instance, point, status);
}

extern "C" TPX_OUTCOME TPX_DEB_point_in_set(TPX_BASE* base, TPX_NODE* set, double point[3],
                                            TPX_DEB_CONTAINMENT_STATUS* status)
{
    return base->deb()->point_in_set(set, point, status);
}

extern "C" TPX_OUTCOME TPX_DEB_set_verification_mode(TPX_BASE* base, int mode)
{
    return base->deb()->set_verification_mode(mode);
}

extern "C" TPX_OUTCOME TPX_DEB_cl_ap_verification_result(TPX_BASE* base, int* result)
{
    return base->deb()->cl_ap_verification_result(result);
}

extern "C" TPX_OUTCOME TPX_DEB_collision_verification_results(TPX_BASE* base, int capacity, TPX_NODE** first,
                                                              TPX_NODE** second, int* third, int* count)
{
    return base->deb()->collision_verification_results(capacity, first, second, third, count);
}
