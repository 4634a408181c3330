#pragma once
// The model's edges as a view shows them: one projected polyline
// per edge of every instance set, for the drawing writers.

#include "kernel/foundation/core_allocator.h"

class QV_world;
class QV_view;

struct QV_drawn_point {
    double u;
    double v;
};

using QV_drawn_edge = TPX_vector<QV_drawn_point>;

// A straight edge is drawn by its ends; a curved one by parameter steps no
// longer than angular_step. Points the view cannot project are left out,
// and so are edges with fewer than two drawn points.
TPX_vector<QV_drawn_edge> QV_draw_edges_in_view(QV_world& world, const QV_view& view, double angular_step);
