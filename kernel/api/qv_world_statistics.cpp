// The world's measurements of its model (gaps, sizes, misalignment, a
// primitive's own tolerance), the resolution they suggest, the consistency
// check, the enquiries on interpenetration results and the text of the
// hidden-line verification.

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_jou_data.h"
#include "kernel/diagnostics/model_statistics.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/named_tables.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/geometry/face_data.h"
#include "kernel/topology/compound_edge.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Asks for the statistics' text to be sent to the host.
constexpr int send_text_flag = 0x200;

// The smallest size a suggestion takes, and the smallest resolution it
// gives as a fraction of that size.
constexpr double smallest_size = 0.001;
constexpr double smallest_relative_resolution = 1e-10;

TPX_OUTCOME edge_at(const QV_typed_stack<TPX_edge>& edges, int index, TPX_edge** edge)
{
    if (index < 0 || index >= edges.size() || !edges.examine(edge, index))
        return TPX_OUTCOME_ERROR;
    return TPX_OUTCOME_OK;
}

// The first prop of the edge, then the next along its chain.
TPX_prop* first_prop_of(const TPX_edge& edge)
{
    TPX_sarc* first = edge.first_sarc();
    if (!first)
        return nullptr;
    if (first->kind() == TPX_sarc::prop_kind)
        return static_cast<TPX_prop*>(first);
    return TPX_prop::next_prop(first);
}

} // namespace

TPX_OUTCOME QV_world::find_gaps(double* largest, int flags, const TPX_DEB_STATISTICS_REQUEST* request)
{
    TPX_gap_statistics gaps(this, request);
    gaps.run();
    if (!largest)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    *largest = gaps.accumulator().maximum();
    if (flags & send_text_flag)
        callback_manager->QV_FQV_debug_message(application_pointer, TPX_DEBUG_MESSAGE_UNREGISTERED_FRUSTUM_FUNCTION,
                                               "Statistics", gaps.accumulator().text().c_str());
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::find_size(double* size, int flags, const TPX_DEB_STATISTICS_REQUEST* request)
{
    TPX_size_statistics sizes(this, request);
    sizes.run();
    if (!size)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    *size = sizes.box().is_valid() ? sizes.box().diagonal_length() : -1.0;
    if (flags & send_text_flag) {
        callback_manager->QV_FQV_debug_message(application_pointer, TPX_DEBUG_MESSAGE_UNREGISTERED_FRUSTUM_FUNCTION,
                                               "Statistics", sizes.accumulator().text().c_str());
        if (sizes.unmeasured() > 0) {
            const std::string text = "Unable to measure " + std::to_string(sizes.unmeasured()) + " primitives.";
            callback_manager->QV_FQV_debug_message(application_pointer, TPX_DEBUG_MESSAGE_UNREGISTERED_FRUSTUM_FUNCTION,
                                                   "Debug message", text.c_str());
        }
    }
    return *size < 0.0 ? TPX_OUTCOME_ERROR : TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::find_misalignment(double* largest, bool edges)
{
    TPX_misalignment_finder finder(this, edges);
    if (!finder.run())
        return TPX_OUTCOME_ERROR;
    if (largest)
        *largest = finder.accumulator().maximum();
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::measure_tolerance(TPX_NODE* node, double* tolerance)
{
    TPX_primitive* primitive = TPX_cast_TPX_primitive(node);
    return primitive && primitive->measure_tolerance(tolerance) ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME QV_world::suggest_resolution(double* linear, double* size, int, int)
{
    TPX_size_statistics sizes(this, nullptr);
    sizes.run();
    const double smallest_tenth = sizes.accumulator().minimum() * 0.1;
    TPX_gap_statistics gaps(this, nullptr);
    gaps.run();
    const double twice_gap = 2.0 * gaps.accumulator().maximum();
    const double diagonal = sizes.box().is_valid() ? sizes.box().diagonal_length() : -1.0;
    *size = std::max(diagonal, smallest_size);
    *linear = std::max(std::min(twice_gap, smallest_tenth), *size * smallest_relative_resolution);
    return twice_gap > smallest_tenth ? TPX_OUTCOME_NO_SOLUTION : TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::check_model(int* problems, int kind)
{
    if (problems)
        *problems = 0;
    return run_model_check(problems, kind, false);
}

TPX_OUTCOME QV_world::run_model_check(int* problems, int kind, bool to_debug)
{
    const bool journal_on = jfile(TPX_JOURNAL_KIND_CALLS, false) != nullptr;
    TPX_consistency_checker checker(this, (application_data_checking & 2) && journal_on, false, journal_on, false);
    switch (kind) {
    case 0:
        checker.journal_output = true;
        checker.open_edges = true;
        break;
    case 1:
        checker.journal_output = true;
        break;
    case 2:
        break;
    case 3:
        checker.journal_output = false;
        checker.summary = true;
        break;
    default:
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    }
    checker.to_debug = to_debug;
    checker.run(problems);
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_computed_status(TPX_instance_set* instance, TPX_primitive* primitive, int* status)
{
    if (!status)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    const bool running_or_held = hidden_line_state == QV_RESULT_RUNNING || hidden_line_state == QV_RESULT_VALID ||
                                 hidden_line_state == QV_RESULT_MODEL_CHANGED;
    *status = running_or_held ? 1 : 0;
    if (!primitive) {
        if (!instance)
            return TPX_OUTCOME_UNEXPECTED_ENTITY;
        const TPX_set* set = instance->set();
        // An instance outside the compute volumes was left out of the run.
        const bool in_region = !compute_volume_restricts || regional_boxes.empty() || in_compute_volumes(instance);
        if (!(set && set->holds_data() && instance->changed_by_qv_compute() && in_region))
            *status = 0;
        return TPX_OUTCOME_OK;
    }
    if (primitive->am_i_a(TPX_EDGE)) {
        // Every piece of a compound edge must hold a current result as well.
        if (primitive->am_i_a(TPX_COMPOUND_EDGE)) {
            const auto* compound = static_cast<TPX_compound_edge*>(primitive);
            for (std::int32_t i = 0; i < compound->piece_count() && *status == 1; ++i)
                get_computed_status(instance, compound->piece(i), status);
        }
        const QV_edge_data* data = static_cast<TPX_edge*>(primitive)->retrieve_stored_qv_data(instance);
        if (!data || !data->computed())
            *status = 0;
        return TPX_OUTCOME_OK;
    }
    if (primitive->am_i_a(TPX_FACE)) {
        const QV_face_data* data = static_cast<TPX_face*>(primitive)->retrieve_stored_qv_data(instance);
        if (data && data->bit(QV_face_data::outside_voi_bit))
            *status = 0;
        return TPX_OUTCOME_OK;
    }
    return TPX_OUTCOME_UNEXPECTED_ENTITY;
}

TPX_OUTCOME QV_world::get_interpenetration_edge_count(int* count) const
{
    *count = interpenetration_edges.size();
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_interpenetration_edge(int index, TPX_edge** edge) const
{
    return edge_at(interpenetration_edges, index, edge);
}

TPX_OUTCOME QV_world::get_self_interpenetration_edge_count(TPX_set* set, int* count) const
{
    *count = set->self_interpenetration_edges().size();
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_self_interpenetration_edge(TPX_set* set, int index, TPX_edge** edge) const
{
    return edge_at(set->self_interpenetration_edges(), index, edge);
}

TPX_OUTCOME QV_world::get_interpenetration_edge_faces(TPX_edge* edge, TPX_face** face1, TPX_instance_set** instance1,
                                                      TPX_face** face2, TPX_instance_set** instance2) const
{
    // An interpenetration curve lies inside exactly two faces.
    TPX_prop* first = first_prop_of(*edge);
    TPX_prop* second = TPX_prop::next_prop(first);
    if (!first || !second || TPX_prop::next_prop(second) != first)
        return TPX_OUTCOME_ERROR;
    TPX_instance_set** pair = nullptr;
    if (!interpenetration_table || !interpenetration_table->look(edge, &pair) || !pair)
        return TPX_OUTCOME_ERROR;
    // An ordinary set placed as itself is no instance to the host.
    const auto reported = [](TPX_instance_set* instance) {
        return instance && instance->am_i_a(TPX_SET) ? nullptr : instance;
    };
    *face1 = first->face();
    *face2 = second->face();
    *instance1 = reported(pair[0]);
    *instance2 = reported(pair[1]);
    return TPX_OUTCOME_OK;
}

bool QV_world::interpenetration_records_of_face(QV_typed_stack<TPX_interpenetration_record>* out,
                                                const TPX_face* face) const
{
    for (std::int32_t i = 0; i < interpenetration_records.size(); ++i) {
        TPX_interpenetration_record* record = nullptr;
        if (interpenetration_records.examine(&record, i) && record && record->face == face)
            out->push(record);
    }
    return !out->empty();
}

bool QV_world::edge_has_interpenetration_record(const TPX_edge* edge) const
{
    for (std::int32_t i = 0; i < interpenetration_records.size(); ++i) {
        TPX_interpenetration_record* record = nullptr;
        if (interpenetration_records.examine(&record, i) && record && record->edge == edge)
            return true;
    }
    return false;
}

bool QV_world::has_interpenetration_record(const TPX_interpenetration_record* record) const
{
    for (std::int32_t i = 0; record && i < interpenetration_records.size(); ++i) {
        TPX_interpenetration_record* listed = nullptr;
        if (interpenetration_records.examine(&listed, i) && listed == record)
            return true;
    }
    return false;
}

void QV_world::remove_interpenetration_records_of_face(const TPX_face* face)
{
    QV_typed_stack<TPX_interpenetration_record> kept;
    TPX_interpenetration_record* record = nullptr;
    while (interpenetration_records.pop(&record)) {
        if (record->face == face)
            TPX_delete(record);
        else
            kept.push(record);
    }
    while (kept.pop(&record))
        interpenetration_records.push(record);
}

void QV_world::clear_interpenetration_table()
{
    if (!interpenetration_table)
        return;
    for (QV_interpenetration_pair_table_iter walk(*interpenetration_table); walk; ++walk)
        TPX_free_counted(walk.get_data());
    interpenetration_table->clear();
}

namespace {

void count_line(std::string& out, const char* label, int count, const char* end)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s%d%s", label, count, end);
    out += text;
}

} // namespace

void QV_world::verification_report(const QV_verification_counts& counts, std::string& out, bool detailed)
{
    const int* c = counts.counts;
    out = "QVL verification results: \n";
    out += "\n";
    count_line(out, "  Closed sils off face           : ", c[10], " \n");
    count_line(out, "  Sil starts off face boundaries : ", c[11], " \n");
    count_line(out, "  Sil ends off face boundaries   : ", c[12], " \n \n");
    count_line(out, "  Segments smaller than resabs   : ", c[0], " \n");
    count_line(out, "  Segment bounds not contiguous  : ", c[1], " \n");
    count_line(out, "  Segment bounds not on curve    : ", c[2], " \n");
    count_line(out, "  Segment bounds outside edge    : ", c[3], " \n");
    if (detailed) {
        out += "\n";
        count_line(out, "  Visible segments failed         : ", c[4], " \n");
        count_line(out, "  Visible segments inconsistent   : ", c[5], " \n");
        count_line(out, "  Occluded segments failed        : ", c[6], " \n");
        count_line(out, "  Occluded segments inconsistent  : ", c[7], " \n");
        count_line(out, "  Invisible segments failed       : ", c[8], " \n");
        count_line(out, "  Invisible segments inconsistent : ", c[9], " \n");
    }
    out += "\n";
}

void QV_world::clear_verification_counts(QV_verification_counts& counts)
{
    counts = QV_verification_counts{};
}
