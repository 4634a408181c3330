// The region tests of hidden-line work: does a primitive reach a compute
// volume, lie in the computed region, can two boxes overlap in the view, can
// an edge lie in front of a planar face.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_view_region.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/xbox3.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/box2.h"
#include "kernel/geometry/res_calculation.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"

#include <cmath>

namespace {

// The axis-aligned model box around a placed box.
QV_box3 aligned(const QV_box3& box, const QV_transform3* transform, const QV_resolution& resolution)
{
    if (QV_transform3::is_identity(transform) || !box.is_valid())
        return box;
    QV_box3 copy = box;
    return QV_res_calculation(&resolution).aligned_box(QV_xbox3(copy, transform));
}

// The boxes meet in the model, to the resolution.
bool intersect(const QV_box3& a, const QV_box3& b, double resabs)
{
    return a.min.x - b.max.x <= resabs && b.min.x - a.max.x <= resabs && a.min.y - b.max.y <= resabs &&
           b.min.y - a.max.y <= resabs && a.min.z - b.max.z <= resabs && b.min.z - a.max.z <= resabs;
}

double component(const QV_vec3& v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

double low(const QV_box3& box, int axis)
{
    return component(box.min, axis);
}

double high(const QV_box3& box, int axis)
{
    return component(box.max, axis);
}

// The range of the box's corners along (p, q) in the plane of two axes.
void plane_range(const QV_box3& box, int i, int j, double p, double q, double& from, double& to)
{
    const double a = p * low(box, i), b = p * high(box, i);
    const double c = q * low(box, j), d = q * high(box, j);
    from = std::fmin(a, b) + std::fmin(c, d);
    to = std::fmax(a, b) + std::fmax(c, d);
}

// The side of the plane the point lies on: -1, 0 (within resabs) or 1.
int side(const QV_vec3& normal, const QV_vec3& origin, const QV_vec3& point, double resabs)
{
    const double distance = normal % (point - origin);
    return distance > resabs ? 1 : (distance < -resabs ? -1 : 0);
}

} // namespace

void QV_world::fill_view_direction_data()
{
    // The line of sight, into the model: the view's D points to the viewer.
    const QV_vec3 d = -view.direction;
    const double resnor = res->resnor();
    for (int axis = 0; axis < 3; ++axis) {
        const double c = component(d, axis);
        const double others = std::fabs(component(d, (axis + 1) % 3)) + std::fabs(component(d, (axis + 2) % 3));
        if (std::fabs(c) <= resnor)
            view_axis_sign[axis] = 0;
        else if (others <= resnor)
            view_axis_sign[axis] = c > 0.0 ? 1 : -1;
        else
            view_axis_sign[axis] = 2;
    }
    // Plane k spans the axes after k: yz, zx, xy.
    for (int k = 0; k < 3; ++k) {
        const double p = component(d, (k + 1) % 3);
        const double q = component(d, (k + 2) % 3);
        const double length = std::hypot(p, q);
        view_plane_direction[k][0] = length > resnor ? p / length : 0.0;
        view_plane_direction[k][1] = length > resnor ? q / length : 0.0;
    }
}

bool QV_world::in_compute_volumes(TPX_primitive* primitive) const
{
    if (!compute_volumes || compute_volumes->count < 1)
        return true;
    const QV_box3 placed = aligned(*primitive->my_box(), primitive->my_transform(), *res);
    for (int i = 0; i < compute_volumes->count; ++i)
        if (intersect(placed, aligned(compute_volumes->boxes[i], &compute_volumes->transforms[i], *res),
                      res->resabs()))
            return true;
    return false;
}

bool QV_world::meets_region_boxes(const QV_box2* box) const
{
    for (std::int32_t i = 0; i < region_boxes_b.size(); ++i) {
        TPX_view_region* region = nullptr;
        if (region_boxes_b.examine(&region, i) && region && region->box.intersect_box(*box))
            return true;
    }
    return false;
}

namespace {

// A primitive's view region, or false when it projects to nothing that
// matters.
bool region_of(TPX_primitive* primitive, const QV_transform3* transform, const QV_view& view,
               const QV_resolution& resolution, TPX_view_region& out)
{
    out = TPX_view_region(*primitive->my_box(), transform, view, resolution);
    return out.significant;
}

} // namespace

bool QV_world::primitive_in_region(TPX_primitive* primitive, const QV_transform3* transform) const
{
    if (volume_boxes.empty())
        return true;
    if (region_boxes_b.empty())
        return false;
    TPX_view_region region(QV_box2(true), 0.0, 0.0);
    if (!region_of(primitive, transform ? transform : primitive->my_transform(), view, *res, region))
        return false;
    // Model outlines see every face that reaches the volume, whatever lies
    // in front.
    const bool in_view_only = global_outline_mode == TPX_GLOBAL_OUTLINE_MODE_MODEL ||
                              global_outline_mode == TPX_GLOBAL_OUTLINE_MODE_MODEL_IGNORE_HIDDEN;
    for (std::int32_t i = 0; i < region_boxes_b.size(); ++i) {
        TPX_view_region* box = nullptr;
        if (!region_boxes_b.examine(&box, i) || !box)
            continue;
        if (in_view_only ? region.meets_in_view(*box) : region.meets(*box, res->resabs()))
            return true;
    }
    return false;
}

bool QV_world::primitive_in_volume_region(TPX_primitive* primitive, const QV_transform3* transform,
                                          bool with_regional) const
{
    if (volume_boxes.empty())
        return true;
    if (!primitive)
        return false;
    if (!transform)
        transform = primitive->my_transform();
    if (!hidden_line_region_valid && primitive->box_valid() && !reaches_compute_volume(*primitive->my_box(), transform))
        return false;
    TPX_view_region region(QV_box2(true), 0.0, 0.0);
    if (!region_of(primitive, transform, view, *res, region))
        return false;
    if (meets_volume_boxes(region))
        return true;
    return with_regional && !regional_boxes.empty() && meets_regional_boxes(region);
}

bool QV_world::reaches_compute_volume(const QV_box3& box, const QV_transform3* transform) const
{
    if (hidden_line_region_valid || !regional_boxes.empty() || !box.is_valid())
        return true;
    for (int i = 0; compute_volumes && i < compute_volumes->count; ++i) {
        int behind = 0;
        if (boxes_meet_in_view(box, transform, compute_volumes->boxes[i], &compute_volumes->transforms[i], &behind))
            return true;
    }
    return false;
}

bool QV_world::boxes_meet_in_view(const QV_box3& a_box, const QV_transform3* a_transform, const QV_box3& b_box,
                                  const QV_transform3* b_transform, int* behind_count) const
{
    if (!a_box.is_valid() || !b_box.is_valid())
        return true;
    const QV_box3 a = aligned(a_box, a_transform, *res);
    const QV_box3 b = aligned(b_box, b_transform, *res);
    const double resabs = res->resabs();
    // How far a lies beyond b along the view, per axis the view looks along.
    double beyond[3] = {};
    for (int axis = 0; axis < 3; ++axis) {
        const int s = view_axis_sign[axis];
        if (s != 1 && s != -1)
            continue;
        beyond[axis] = s == 1 ? low(a, axis) - high(b, axis) : low(b, axis) - high(a, axis);
        if (beyond[axis] > -resabs && behind_count)
            ++*behind_count;
    }
    if (intersect(a, b, resabs))
        return true;
    for (int axis = 0; axis < 3; ++axis) {
        const int s = view_axis_sign[axis];
        if ((s == 1 || s == -1) && beyond[axis] > resabs)
            return false;
    }
    for (int axis = 0; axis < 3; ++axis)
        if (view_axis_sign[axis] != 0 && view_axis_sign[axis] != 1 && view_axis_sign[axis] != -1)
            return true;
    // Across the view's projection in each coordinate plane.
    for (int k = 0; k < 3; ++k) {
        const double p = view_plane_direction[k][0];
        const double q = view_plane_direction[k][1];
        if (p == 0.0 && q == 0.0)
            continue;
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        double a_from = 0.0, a_to = 0.0, b_from = 0.0, b_to = 0.0;
        plane_range(a, i, j, -q, p, a_from, a_to);
        plane_range(b, i, j, -q, p, b_from, b_to);
        if (a_from - b_to > resabs || b_from - a_to > resabs)
            return false;
    }
    return true;
}

bool QV_world::edge_in_front_of_plane_face(TPX_edge* edge, TPX_face* face) const
{
    if (view.perspective || !edge->am_i_a(TPX_LINEAR_EDGE) || !face->am_i_a(TPX_PLANAR_FACE) || !face->surface())
        return true;
    QV_vec3 frame[3];
    if (!face->surface()->evaluate(0.0, 0.0, 1, frame))
        return true;
    QV_vec3 origin = frame[0];
    QV_vec3 normal = frame[1] * frame[2];
    if (const QV_transform3* transform = face->my_transform()) {
        transform->apply(origin);
        transform->apply_rotation(normal);
    }
    if (!normal.normalise())
        return true;
    // Along the line of sight, into the model (the view's D points to the
    // viewer): an end on the plane's near side can lie in front of it.
    const double facing = normal % (-view.direction);
    if (std::fabs(facing) <= edge->get_res()->resnor())
        return true;
    const int g = facing > 0.0 ? 1 : -1;
    QV_vec3 start = edge->local_start_cvec().pvec();
    QV_vec3 end = edge->local_end_cvec().pvec();
    if (const QV_transform3* transform = edge->my_transform()) {
        transform->apply(start);
        transform->apply(end);
    }
    const double resabs = res->resabs();
    const int m = side(normal, origin, start, resabs);
    const int t = side(normal, origin, end, resabs);
    if (m * g == -1)
        return true;
    return !(t * g != -1 && (m != 0 || t != 0));
}
