#include "kernel/topology/segmentation_cache.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/enter_leave.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/curve.h"
#include "kernel/hidden_line/enter_leave_ppair.h"
#include "kernel/topology/edge.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

bool holds(const QV_enter_leave* list, double t)
{
    return list && list->get_logical(t);
}

bool holds(const QV_enter_leave_ppair* list, double t)
{
    if (!list)
        return false;
    bool value = list->start;
    for (std::int32_t i = 0; i < list->n_crossings && t > list->crossings[i]; ++i)
        value = list->records[i].after != nullptr;
    return value;
}

void add_cuts(std::vector<double>& cuts, const QV_enter_leave* list)
{
    for (std::int32_t i = 0; list && i < list->n_crossings(); ++i)
        cuts.push_back(list->crossing_point(i));
}

TPX_edge_segment classify(const TPX_segment_lists& lists, double start, double end)
{
    const double t = 0.5 * (start + end);
    int visibility = TPX_SEGMENT_INVISIBLE;
    if (!lists.visible || lists.visible->get_logical(t))
        visibility = TPX_SEGMENT_VISIBLE;
    else if (holds(lists.other_occluded, t))
        visibility = TPX_SEGMENT_OCCLUDED;
    else if (holds(lists.own_occluded, t))
        visibility = TPX_SEGMENT_OWN_OCCLUDED;
    else if (holds(lists.own_hidden, t))
        visibility = TPX_SEGMENT_OWN_HIDDEN;
    int outline = 0;
    if (holds(lists.local_outline, t))
        outline |= TPX_SEGMENT_LOCAL_OUTLINE;
    if (holds(lists.global_outline, t))
        outline |= TPX_SEGMENT_GLOBAL_OUTLINE;
    if (holds(lists.regional[0], t) || holds(lists.regional[1], t))
        outline |= TPX_SEGMENT_REGIONAL;
    return {start, end, visibility, outline};
}

bool same_kind(const TPX_edge_segment& a, const TPX_edge_segment& b)
{
    return a.visibility == b.visibility && a.outline == b.outline;
}

} // namespace

TPX_segmentation_cache::~TPX_segmentation_cache()
{
    TPX_free_counted(m_segments);
}

void TPX_segmentation_cache::clear()
{
    reset();
    m_count = 0;
}

void TPX_segmentation_cache::reset()
{
    m_edge = nullptr;
    m_instance = nullptr;
}

bool TPX_segmentation_cache::push(const TPX_edge_segment& segment)
{
    if (m_count == m_capacity) {
        const int capacity = std::max(8, 2 * m_capacity);
        auto* grown = static_cast<TPX_edge_segment*>(
            TPX_allocate_counted(static_cast<std::uint64_t>(capacity), sizeof(TPX_edge_segment)));
        if (!grown)
            return false;
        if (m_count > 0)
            std::memcpy(grown, m_segments, sizeof(TPX_edge_segment) * static_cast<std::size_t>(m_count));
        TPX_free_counted(m_segments);
        m_segments = grown;
        m_capacity = capacity;
    }
    m_segments[m_count++] = segment;
    return true;
}

bool TPX_segmentation_cache::segment(TPX_edge* edge, const TPX_instance_set* instance, const TPX_segment_lists& lists,
                                     bool periodic)
{
    if (edge == m_edge && instance == m_instance)
        return true;
    clear();
    ++m_cuts;
    const double start = edge->start_t();
    double end = edge->end_t();
    double period = 0.0;
    const bool seam = edge->closed() && edge->curve() && edge->curve()->periodic(&period);
    if (seam)
        end = start + period;
    // Cuts closer than this to each other or to an end are one cut.
    const double tolerance = edge->get_res()->resabs();

    // Every change of a list is a cut; crossings with other edges are cuts
    // that always stay.
    std::vector<double> cuts;
    add_cuts(cuts, lists.visible);
    add_cuts(cuts, lists.own_hidden);
    add_cuts(cuts, lists.other_occluded);
    add_cuts(cuts, lists.own_occluded);
    add_cuts(cuts, lists.local_outline);
    add_cuts(cuts, lists.global_outline);
    for (const QV_enter_leave_ppair* regional : lists.regional)
        for (std::int32_t i = 0; regional && i < regional->n_crossings; ++i)
            cuts.push_back(regional->crossings[i]);
    std::vector<double> fixed(lists.crossings, lists.crossings + std::max(0, lists.crossing_count));
    cuts.insert(cuts.end(), fixed.begin(), fixed.end());
    std::sort(cuts.begin(), cuts.end());
    std::sort(fixed.begin(), fixed.end());
    const auto is_fixed = [&](double t) {
        return std::any_of(fixed.begin(), fixed.end(), [&](double f) { return std::fabs(f - t) <= tolerance; });
    };

    double from = start;
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const double to = i < cuts.size() ? cuts[i] : end;
        if (to - from <= tolerance && i < cuts.size())
            continue; // outside the range, or too close to the last cut
        const TPX_edge_segment piece = classify(lists, from, std::min(to, end));
        // A change of no list's value leaves one segment, unless the edge
        // crosses another there.
        if (m_count > 0 && same_kind(m_segments[m_count - 1], piece) && !is_fixed(from))
            m_segments[m_count - 1].end = piece.end;
        else if (!push(piece)) {
            clear();
            return false;
        }
        from = to;
        if (from >= end - tolerance)
            break;
    }
    // A last cut within the tolerance of the end belongs to the end.
    if (m_count > 0)
        m_segments[m_count - 1].end = end;
    if (periodic && seam && m_count > 1 && same_kind(m_segments[0], m_segments[m_count - 1]) && !is_fixed(start)) {
        m_segments[0].start = m_segments[m_count - 1].start - period;
        --m_count;
    }
    m_edge = edge;
    m_instance = instance;
    return true;
}
