// The world's inspection of its hidden-line results: the segmentation
// snapshot and its enquiries, the verification of the segments of the view
// instance sets and of the global outline.

#include "kernel/api/qv_world.h"
#include "kernel/diagnostics/checksum.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/hidden_line/segmentation_snapshot.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/set.h"

#include <algorithm>
#include <cmath>
#include <string>

TPX_OUTCOME QV_world::cache_segmentation_for_inspection()
{
    TPX_delete(segmentation_snapshot);
    segmentation_snapshot = TPX_new<QV_segmentation_snapshot>(*this);
    return segmentation_snapshot ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME QV_world::compare_segmentation_to_cached()
{
    return segmentation_snapshot && segmentation_snapshot->compare(*this) ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME QV_world::get_changed_edges_tags(int* tags)
{
    return segmentation_snapshot && segmentation_snapshot->changed_edge_tags(tags) ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME QV_world::number_of_changed_edges(int* count)
{
    if (!segmentation_snapshot || !count)
        return TPX_OUTCOME_ERROR;
    const int n = segmentation_snapshot->number_of_changed_edges();
    if (n < 0)
        return TPX_OUTCOME_ERROR;
    *count = n;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_suspect_faces_vis_hints(int* tags)
{
    return segmentation_snapshot && segmentation_snapshot->suspect_face_tags(tags) ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME QV_world::get_suspect_faces_vis_hints_ptr(TPX_AG** pointers)
{
    return segmentation_snapshot && segmentation_snapshot->suspect_face_pointers(pointers) ? TPX_OUTCOME_OK
                                                                                           : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME QV_world::number_of_suspect_faces_vis_hints(int* count)
{
    if (!segmentation_snapshot || !count)
        return TPX_OUTCOME_ERROR;
    const int n = segmentation_snapshot->number_of_suspect_faces();
    *count = n < 0 ? 0 : n;
    return n < 0 ? TPX_OUTCOME_ERROR : TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::track_suspect_faces_vis_hints()
{
    return segmentation_snapshot && segmentation_snapshot->track_suspect_faces(*this) ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

namespace {

// Calls visit(edge, instance, cache) for each edge of each view instance set.
template <class Visit> void each_view_edge(QV_world& world, Visit visit)
{
    world.segment_cache.reset();
    int count = 0;
    TPX_instance_set** instances = world.get_view_instance_sets(&count);
    for (int i = 0; i < count; ++i) {
        TPX_instance_set* instance = instances[i];
        TPX_set* set = instance ? instance->set() : nullptr;
        if (!set)
            continue;
        for (std::int32_t j = 0; j < set->edges().size(); ++j) {
            TPX_edge* edge = nullptr;
            if (!set->edges().examine(&edge, j) || !edge)
                continue;
            if (const TPX_segmentation_cache* cache = world.segment_edge(edge, instance))
                visit(*edge, *cache);
        }
    }
}

} // namespace

int QV_world::verify_qv(bool detailed, char* text, int size)
{
    int count = 0;
    get_view_instance_sets(&count);
    if (count < 1)
        return 1;
    QV_verification_counts counts;
    clear_verification_counts(counts);
    const double resabs = res->resabs();
    each_view_edge(*this, [&](TPX_edge& edge, const TPX_segmentation_cache& cache) {
        const double low = std::min(edge.start_t(), edge.end_t());
        const double high = std::max(edge.start_t(), edge.end_t());
        for (int k = 0; k < cache.segment_count(); ++k) {
            const TPX_edge_segment& segment = cache.segment(k);
            if (segment.end - segment.start < resabs)
                ++counts.counts[0];
            if (k > 0 && std::fabs(segment.start - cache.segment(k - 1).end) > resabs)
                ++counts.counts[1];
            if (segment.start < low - resabs || segment.end > high + resabs)
                ++counts.counts[3];
        }
    });
    std::string report;
    verification_report(counts, report, detailed);
    TPX_checksum::copy_text(report, size, nullptr, text);
    int problems = 0;
    for (int c : counts.counts)
        problems += c;
    return problems;
}

TPX_OUTCOME QV_world::outline_verification(int)
{
    if (global_outline_mode == TPX_GLOBAL_OUTLINE_MODE_OFF)
        return TPX_OUTCOME_NO_SOLUTION;
    int count = 0;
    get_view_instance_sets(&count);
    const bool set_mode = global_outline_mode == TPX_GLOBAL_OUTLINE_MODE_SET ||
                          global_outline_mode == TPX_GLOBAL_OUTLINE_MODE_SET_IGNORE_HIDDEN;
    if (set_mode && count > 1)
        return TPX_OUTCOME_NO_SOLUTION;
    // Where the outline ignores hidden parts, a hidden outline segment is
    // no fault.
    const bool must_be_seen =
        global_outline_mode == TPX_GLOBAL_OUTLINE_MODE_SET || global_outline_mode == TPX_GLOBAL_OUTLINE_MODE_MODEL;
    int outline_segments = 0;
    int unseen = 0;
    each_view_edge(*this, [&](TPX_edge&, const TPX_segmentation_cache& cache) {
        for (int k = 0; k < cache.segment_count(); ++k) {
            const TPX_edge_segment& segment = cache.segment(k);
            if (!(segment.outline & TPX_SEGMENT_GLOBAL_OUTLINE))
                continue;
            ++outline_segments;
            if (must_be_seen && segment.visibility != TPX_SEGMENT_VISIBLE)
                ++unseen;
        }
    });
    return outline_segments > 0 && unseen == 0 ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}
