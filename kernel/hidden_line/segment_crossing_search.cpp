#include "kernel/hidden_line/segment_crossing_search.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/view.h"

namespace {

constexpr int point_order = 2; // the candidates are projected with curvature

bool project_end(QV_curve* curve, double t, const QV_view& view, double* uv)
{
    const QV_cvec point(curve, t, 0);
    return point.prepared() && view.project(point.pvec(), uv);
}

} // namespace

QV_segment_crossing* QV_segment_crossing_search(QV_curve* first, const QV_interval& first_range, QV_curve* second,
                                                const QV_interval& second_range, const QV_view& view)
{
    double a0[2], a1[2], b0[2], b1[2];
    if (!project_end(first, first_range.get_min(), view, a0) || !project_end(first, first_range.get_max(), view, a1) ||
        !project_end(second, second_range.get_min(), view, b0) ||
        !project_end(second, second_range.get_max(), view, b1))
        return nullptr;
    // a0 + s (a1 - a0) = b0 + r (b1 - b0), solved by Cramer's rule.
    const double ax = a1[0] - a0[0], ay = a1[1] - a0[1];
    const double bx = b1[0] - b0[0], by = b1[1] - b0[1];
    const double det = bx * ay - ax * by;
    if (det == 0.0)
        return nullptr;
    const double cx = b0[0] - a0[0], cy = b0[1] - a0[1];
    const double s = (bx * cy - by * cx) / det;
    const double r = (ax * cy - ay * cx) / det;
    if (s < 0.0 || s > 1.0 || r < 0.0 || r > 1.0)
        return nullptr;
    auto* crossing = TPX_new<QV_segment_crossing>();
    if (!crossing)
        return nullptr;
    crossing->first.set(first, first_range.get_min() + s * first_range.length(), point_order);
    crossing->second.set(second, second_range.get_min() + r * second_range.length(), point_order);
    crossing->first_range = first_range;
    crossing->second_range = second_range;
    return crossing;
}
