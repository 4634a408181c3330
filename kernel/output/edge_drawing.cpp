#include "kernel/output/edge_drawing.h"

#include "kernel/api/qv_world.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/instance_set.h"
#include "kernel/topology/set.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int most_steps = 1024;

// The edge's point at t in model space: through the edge's own placement,
// then through the instance's when it stands for a reference set.
QV_vec3 placed(const TPX_edge& edge, QV_vec3 point, const QV_transform3* instance)
{
    if (const QV_transform3* own = edge.my_transform(); !QV_transform3::is_identity(own))
        own->apply(point);
    if (!QV_transform3::is_identity(instance))
        instance->apply(point);
    return point;
}

QV_drawn_edge draw_edge(TPX_edge& edge, const QV_transform3* instance, const QV_view& view, double angular_step)
{
    TPX_vector<QV_vec3> points{edge.local_start_cvec().pvec()};
    if (!edge.am_i_a(TPX_LINEAR_EDGE) && edge.curve()) {
        const double t0 = edge.start_t();
        const double t1 = edge.end_t();
        const int steps = std::clamp(static_cast<int>(std::ceil(std::fabs(t1 - t0) / angular_step)), 1, most_steps);
        for (int i = 1; i < steps; ++i) {
            QV_cvec point(edge.curve(), t0 + (t1 - t0) * i / steps, 0);
            if (point.t_is_set())
                points.push_back(point.pvec());
        }
    }
    points.push_back(edge.local_end_cvec().pvec());
    QV_drawn_edge drawn;
    for (const QV_vec3& point : points) {
        QV_drawn_point uv{};
        if (view.project(placed(edge, point, instance), uv.u, uv.v))
            drawn.push_back(uv);
    }
    return drawn;
}

} // namespace

TPX_vector<QV_drawn_edge> QV_draw_edges_in_view(QV_world& world, const QV_view& view, double angular_step)
{
    TPX_vector<QV_drawn_edge> drawing;
    QV_typed_stack<TPX_instance_set>& instances = world.get_instance_sets();
    for (std::int32_t i = instances.size() - 1; i >= 0; --i) {
        TPX_instance_set* instance = nullptr;
        if (!instances.examine(&instance, i) || !instance || !instance->set())
            continue;
        // A set placed as itself carries its placement on its edges.
        const QV_transform3* placement = instance->am_i_a(TPX_SET) ? nullptr : instance->my_transform();
        QV_typed_stack<TPX_edge>& edges = instance->set()->edges();
        for (std::int32_t j = edges.size() - 1; j >= 0; --j) {
            TPX_edge* edge = nullptr;
            if (!edges.examine(&edge, j) || !edge)
                continue;
            QV_drawn_edge drawn = draw_edge(*edge, placement, view, angular_step);
            if (drawn.size() >= 2)
                drawing.push_back(std::move(drawn));
        }
    }
    return drawing;
}
