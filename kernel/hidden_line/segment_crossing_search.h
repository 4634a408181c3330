#pragma once
// The crossing of two parameter pieces of curves in the view: the chords of
// the two pieces are projected and intersected, and where they cross the
// curve points at the matching parameters become the candidate for a
// closer search within the same pieces.

#include "kernel/foundation/interval.h"
#include "kernel/geometry/cvec.h"

class QV_view;

struct QV_segment_crossing {
    QV_cvec first;
    QV_cvec second;
    QV_interval first_range{0.0, 0.0};
    QV_interval second_range{0.0, 0.0};
};

// A candidate from TPX_core_memory (the caller destroys and frees it with
// TPX_delete), or null when the projected chords do not cross or a point
// cannot be projected.
QV_segment_crossing* QV_segment_crossing_search(QV_curve* first, const QV_interval& first_range, QV_curve* second,
                                                const QV_interval& second_range, const QV_view& view);
