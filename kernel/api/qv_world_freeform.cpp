// The world's side of the model definition for B-spline and polyline edges:
// the curve or the edge loads its own data from the host; the edge factory
// splits B-spline polygons into straight children, and with application data
// checking on the B-spline's ends are compared with the curve.

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/bspline_curve.h"
#include "kernel/geometry/cvec.h"
#include "kernel/topology/bspline_edge_factory.h"
#include "kernel/output/polyline.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/polygonal_edge.h"

void QV_world::note_curve_simplification()
{
    // The count says whether later work may use a simpler curve.
    const bool used = curve_simplification == TPX_CURVE_SIMPLIFICATION_LINEARLY_SCALED ||
                      curve_simplification == TPX_CURVE_SIMPLIFICATION_ALL;
    simplified_curve_count = used ? 1 : 2;
}

TPX_OUTCOME QV_world::add_bspline_edge(TPX_AG* ag, bool simplify, TPX_edge** out)
{
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    double start[3], end[3], t0 = 0.0, t1 = 0.0;
    if (callback_manager->QV_FQV_edge_data(application_pointer, ag, start, end) != TPX_F_OUTCOME_OK ||
        callback_manager->QV_FQV_edge_parameter_range(application_pointer, ag, &t0, &t1) != TPX_F_OUTCOME_OK)
        return TPX_OUTCOME_FRUSTUM_ERROR;
    auto* curve = TPX_new<TPX_bspline_curve>(this, t0, t1);
    if (!curve)
        return TPX_OUTCOME_ERROR;
    if (const TPX_OUTCOME loaded = curve->set_from_frustum(ag); loaded != TPX_OUTCOME_OK) {
        TPX_delete(curve);
        return loaded;
    }
    const QV_vec3 start_position(start[0], start[1], start[2]), end_position(end[0], end[1], end[2]);
    QV_cvec start_point(curve, start_position), end_point(curve, end_position);
    start_point.t(t0);
    end_point.t(t1);
    TPX_edge* edge = TPX_make_bspline_edge(ag, tag, curve, start_point, end_point, this, nullptr);
    if (!edge)
        return TPX_OUTCOME_ERROR;
    if (application_data_checking > 0 && jfile(0, true))
        check_bspline_ends(*edge, *curve, start_position, end_position);
    edges.push(edge);
    if (simplify && !edge->am_i_a(TPX_COMPOUND_EDGE)) {
        simplify_edge(&edge);
        note_curve_simplification();
    }
    *out = edge;
    return TPX_OUTCOME_OK;
}

void QV_world::check_bspline_ends(const TPX_edge& edge, const TPX_bspline_curve& curve, const QV_vec3& start,
                                  const QV_vec3& end)
{
    const double t0 = curve.start_t(), t1 = curve.end_t();
    if (t0 >= t1) {
        report_primitive_problem(edge, " bspline end parameter is not greater than start parameter");
        return;
    }
    // Whether the curve at t lies on the given point.
    auto on = [&](double t, const QV_vec3& position) {
        QV_vec3 at[1];
        return curve.evaluate(t, 0, at) && (at[0] - position).length() < res->resabs();
    };
    if (!on(t0, start))
        report_primitive_problem(edge, " bspline start point position is inconsistent with given parameter");
    if (!on(t1, end))
        report_primitive_problem(edge, " bspline end point position is inconsistent with given parameter");
}

TPX_OUTCOME QV_world::add_polyline_edge(TPX_AG* ag, TPX_edge** out)
{
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    double start[3], end[3];
    if (callback_manager->QV_FQV_edge_data(application_pointer, ag, start, end) != TPX_F_OUTCOME_OK)
        return TPX_OUTCOME_FRUSTUM_ERROR;
    auto* line = TPX_new<QV_polyline>(this);
    if (!line)
        return TPX_OUTCOME_ERROR;
    // Both ends wait for the points, which give their parameters.
    auto* edge = TPX_new<TPX_polygonal_edge>(ag, tag, line, QV_cvec(line, QV_vec3(start[0], start[1], start[2])),
                                             QV_cvec(line, QV_vec3(end[0], end[1], end[2])), this, nullptr);
    if (!edge) {
        TPX_delete(line);
        return TPX_OUTCOME_ERROR;
    }
    edge->load_polyline();
    edges.push(edge);
    *out = edge;
    return TPX_OUTCOME_OK;
}
