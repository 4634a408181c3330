#pragma once
// TPX_polygonal_edge: an edge along the host's polyline, whose points are
// loaded from the host once.

#include "kernel/topology/edge.h"

class QV_polyline;

class TPX_polygonal_edge final : public TPX_edge {
public:
    using TPX_edge::TPX_edge;

    TPX_primitive_type identify() const override { return TPX_POLYGONAL_EDGE; }
    bool am_i_a(int kind) const override { return kind == TPX_POLYGONAL_EDGE || TPX_edge::am_i_a(kind); }
    QV_polyline* polyline() const;

    // Reads the points and parameters from the host when the polyline has
    // none yet and puts the ends on the first and last point (parameters
    // 0 to n - 1 when the host gives none); false when the host fails or
    // gives no points.
    bool load_polyline();
};
