// The region tests of hidden-line work: does a primitive reach a compute
// volume, lie in the computed region, can two boxes overlap in the view, can
// an edge lie in front of a planar face.

#include "kernel/api/qv_tag_pair_table.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_view_region.h"
#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/hash_table.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/xbox3.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/box2.h"
#include "kernel/geometry/res_calculation.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"

#include <algorithm>
#include <cmath>

namespace {

// Past this many faces in the region, over more than this share of the
// instance sets, the region is kept as one box: the filters would otherwise
// spend longer than the hidden-line work they save.
constexpr int region_face_limit = 10000;
constexpr double region_limit_share = 0.6;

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
        if (intersect(placed, aligned(compute_volumes->boxes[i], &compute_volumes->transforms[i], *res), res->resabs()))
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

bool QV_world::instance_in_region(const TPX_instance_set* instance) const
{
    bool in = false;
    return instance_region_marks && instance_region_marks->look(const_cast<TPX_instance_set*>(instance), &in) && in;
}

bool QV_world::build_region_boxes()
{
    if (volume_boxes.empty())
        return true;
    build_regional_boxes();
    if (!instance_region_marks)
        instance_region_marks = TPX_new<QV_hash_table<TPX_instance_set*, bool, TPX_pointer_bucket>>();
    if (instance_region_marks)
        instance_region_marks->clear();
    const double resabs = res->resabs();
    QV_tag_pair_table pairs;
    QV_box2 union_box(true);
    double union_near = res->infinity();
    double union_far = -res->infinity();
    bool limit_hit = false;
    int faces_in_region = 0;
    int sets_over_limit = 0;
    const int instance_count = instance_sets.size();

    for (std::int32_t i = 0; i < instance_count; ++i) {
        TPX_instance_set* instance = nullptr;
        if (!instance_sets.examine(&instance, i) || !instance)
            continue;
        TPX_set* set = instance->set();
        const QV_transform3* transform = instance->my_transform();
        QV_box3 box = instance->box_valid() ? *instance->my_box() : QV_box3();
        if (!box.is_valid() && set) {
            set->load();
            if (set->box_valid())
                box = *set->my_box();
        }
        bool pushed = false;
        int met = 0;
        // The faces of the instance whose regions meet the target: once one
        // meets and only the volumes are computed, the rest follow untested.
        const auto take_faces = [&](const TPX_view_region& target, bool regional) {
            if (!set)
                return;
            set->load();
            bool decided = false;
            for (std::int32_t f = 0; f < set->faces().size(); ++f) {
                TPX_face* face = nullptr;
                if (!set->faces().examine(&face, f) || !face || pairs.contains(face->get_tag(), instance->get_tag()))
                    continue;
                const TPX_view_region face_region(*face->my_box(), transform, view, *res);
                if (!decided) {
                    const bool meets =
                        regional
                            ? face_region.meets_in_view(target) && target.near_depth - face_region.far_depth <= resabs
                            : face_region.meets(target, resabs) && reaches_compute_volume(*face->my_box(), transform);
                    if (!meets)
                        continue;
                    decided = compute_volume_restricts;
                }
                pairs.insert(face->get_tag(), instance->get_tag());
                ++met;
                union_box.extend_box(face_region.box, res->resnor());
                union_near = std::min(union_near, face_region.near_depth);
                union_far = std::max(union_far, face_region.far_depth);
                if (!limit_hit)
                    if (auto* copy = TPX_new<TPX_view_region>(face_region)) {
                        region_boxes_b.push(copy);
                        pushed = true;
                    }
            }
        };
        if (reaches_compute_volume(box, transform)) {
            const TPX_view_region instance_region(box, transform, view, *res);
            for (std::int32_t v = 0; v < volume_boxes.size(); ++v) {
                TPX_view_region* volume = nullptr;
                if (volume_boxes.examine(&volume, v) && volume && instance_region.meets(*volume, resabs))
                    take_faces(*volume, false);
            }
            for (std::int32_t r = 0; r < regional_boxes.size(); ++r) {
                TPX_view_region* regional = nullptr;
                if (regional_boxes.examine(&regional, r) && regional && instance_region.meets_in_view(*regional) &&
                    regional->near_depth - instance_region.far_depth <= resabs)
                    take_faces(*regional, true);
            }
        }
        faces_in_region += met;
        if (faces_in_region > region_face_limit) {
            if (sets_over_limit > region_limit_share * instance_count)
                limit_hit = true;
            ++sets_over_limit;
        }
        if (instance_region_marks)
            instance_region_marks->insert(instance, pushed);
        instance->qv_region_recomputed();
    }
    if (limit_hit && union_box.is_valid()) {
        TPX_view_region* record = nullptr;
        while (region_boxes_b.pop(&record))
            TPX_delete(record);
        if (auto* whole = TPX_new<TPX_view_region>(union_box, union_near, union_far))
            region_boxes_b.push(whole);
    }
    return true;
}
