// The world's view and the restrictions of hidden-line work: view boxes
// (rectangles in planes of the model, projected into the view) and compute
// volumes (boxes of the model with their transforms). Setting them only
// invalidates stored results; the runs read them.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_view_region.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/box2.h"
#include "kernel/geometry/transform3.h"

#include <algorithm>
#include <new>

namespace {

// A counted array of copies of count values; null for none.
template <class T> T* copies(int count, const T* values)
{
    if (count < 1 || !values)
        return nullptr;
    auto* array = static_cast<T*>(TPX_allocate_counted(static_cast<std::uint64_t>(count), sizeof(T)));
    if (array)
        for (int i = 0; i < count; ++i)
            new (array + i) T(values[i]);
    return array;
}

template <class T> void free_copies(T*& array)
{
    // The element types are trivially destructible.
    TPX_free_counted(array);
    array = nullptr;
}

// A direction within resnor of a coordinate axis is snapped onto it, keeping
// its length.
QV_vec3 snapped(const QV_vec3& vector, double resnor)
{
    const QV_vec3 unit = QV_unit_vector(vector);
    const double limit = resnor * resnor;
    QV_vec3 result = vector;
    if ((unit * QV_vec3(1, 0, 0)).sq() < limit)
        result.y = result.z = 0.0;
    else if ((unit * QV_vec3(0, 1, 0)).sq() < limit)
        result.x = result.z = 0.0;
    else if ((unit * QV_vec3(0, 0, 1)).sq() < limit)
        result.x = result.y = 0.0;
    return result;
}

} // namespace

bool QV_world::free_view_boxes()
{
    const bool had = view_boxes != nullptr;
    free_copies(view_boxes);
    view_box_count = 0;
    return had;
}

void QV_world::set_view(const QV_vec3* vector, bool eye_position)
{
    if (view.set_view(snapped(*vector, res->resnor()), eye_position))
        invalidate_hidden_line();
    if (view_box_definition)
        store_view_box_definition(0, nullptr, nullptr, nullptr, nullptr);
    if (free_view_boxes())
        invalidate_hidden_line();
}

void QV_world::store_view_box_definition(int count, const QV_vec3* origins, const QV_vec3* x_axes,
                                         const QV_vec3* y_axes, const QV_box2* rectangles)
{
    if (!view_box_definition) {
        if (count < 1)
            return;
        view_box_definition = TPX_new<view_box_definition_record>();
        if (!view_box_definition)
            return;
    }
    view_box_definition_record& d = *view_box_definition;
    free_copies(d.origins);
    free_copies(d.x_axes);
    free_copies(d.y_axes);
    free_copies(d.rectangles);
    d.count = count < 1 ? 0 : count;
    d.origins = copies(count, origins);
    d.x_axes = copies(count, x_axes);
    d.y_axes = copies(count, y_axes);
    d.rectangles = copies(count, rectangles);
}

bool QV_world::set_view_box(int count, const QV_vec3* origins, const QV_vec3* x_axes, const QV_vec3* y_axes,
                            const QV_box2* rectangles)
{
    store_view_box_definition(count, origins, x_axes, y_axes, rectangles);
    if (count < 1) {
        if (free_view_boxes())
            invalidate_hidden_line();
        return true;
    }
    // Each rectangle's corners in its plane, projected and grown by resabs.
    const auto projected = [&](int i) {
        const QV_box2& r = rectangles[i];
        const double us[2] = {r.u_min(), r.u_max()};
        const double vs[2] = {r.v_min(), r.v_max()};
        QV_box2 box;
        for (int corner = 0; corner < 4; ++corner) {
            const QV_vec3 point = origins[i] + x_axes[i] * us[corner / 2] + y_axes[i] * vs[corner % 2];
            if (corner == 0)
                view.point_box(box, point);
            else
                view.add_point_to_box(box, point);
        }
        view.grow_box(box, res->resabs());
        return box;
    };
    if (count == 1 && view_box_count == 1) {
        const QV_box2 box = projected(0);
        const QV_box2& old = view_boxes[0];
        // A shrinking single view box keeps the stored results.
        if (old.u_min() > box.u_min() || box.u_max() > old.u_max() || old.v_min() > box.v_min() ||
            box.v_max() > old.v_max())
            invalidate_hidden_line();
        view_boxes[0] = box;
        return true;
    }
    free_view_boxes();
    view_boxes = static_cast<QV_box2*>(TPX_allocate_counted(static_cast<std::uint64_t>(count), sizeof(QV_box2)));
    if (view_boxes) {
        for (int i = 0; i < count; ++i)
            new (view_boxes + i) QV_box2(projected(i));
        view_box_count = count;
    }
    invalidate_hidden_line();
    return true;
}

void QV_world::store_compute_volumes(int count, const QV_box3* boxes, const QV_transform3* transforms)
{
    if (!compute_volumes)
        return;
    free_copies(compute_volumes->boxes);
    free_copies(compute_volumes->transforms);
    compute_volumes->count = count < 1 ? 0 : count;
    compute_volumes->boxes = copies(count, boxes);
    compute_volumes->transforms = copies(count, transforms);
}

TPX_OUTCOME QV_world::set_compute_volume(int count, const QV_box3* boxes, const QV_transform3* transforms,
                                         bool restricts)
{
    if (!compute_volumes) {
        compute_volumes = TPX_new<compute_volume_record>();
        if (!compute_volumes)
            return TPX_OUTCOME_ERROR;
    }
    for (int i = 0; i < count; ++i)
        if (res->resabs() > boxes[i].diagonal_length() || !transforms[i].is_rigid(res->resnor()))
            return TPX_OUTCOME_UNEXPECTED_ENTITY;
    const int held = compute_volumes->count;
    // A new set replacing held volumes invalidates too: whether it lies
    // inside the old ones is not worth settling here.
    if ((held > 0 && count < 1) || (held == 0 && count > 0) || (held > 0 && count > 0))
        invalidate_hidden_line();
    if (restricts != compute_volume_restricts) {
        invalidate_hidden_line();
        compute_volume_restricts = restricts;
    }
    store_compute_volumes(count, boxes, transforms);
    return TPX_OUTCOME_OK;
}

bool QV_world::in_view_boxes(const QV_box2* box) const
{
    for (int i = 0; i < view_box_count; ++i)
        if (view_boxes[i].contains_box(*box, res->resabs()))
            return true;
    return view_box_count == 0;
}

bool QV_world::meets_view_boxes(const QV_box2* box) const
{
    for (int i = 0; i < view_box_count; ++i)
        if (view_boxes[i].intersect_box(*box))
            return true;
    return view_box_count == 0;
}

namespace {

void empty(QV_typed_stack<TPX_view_region>& stack)
{
    TPX_view_region* region = nullptr;
    while (stack.pop(&region))
        TPX_delete(region);
}

// True when some record of the stack meets the region.
bool any_meets(const QV_typed_stack<TPX_view_region>& stack, const TPX_view_region& region, double resabs)
{
    TPX_view_region* record = nullptr;
    for (std::int32_t i = 0; stack.examine(&record, i); ++i)
        if (region.meets(*record, resabs))
            return true;
    return false;
}

} // namespace

void QV_world::empty_region_stacks()
{
    empty(volume_boxes);
    empty(region_boxes_b);
    empty(regional_boxes);
}

bool QV_world::build_volume_boxes()
{
    if (!compute_volumes)
        return true;
    empty_region_stacks();
    for (int i = 0; i < compute_volumes->count; ++i) {
        TPX_view_region* region =
            TPX_new<TPX_view_region>(compute_volumes->boxes[i], &compute_volumes->transforms[i], view, *res);
        if (region && region->significant)
            volume_boxes.push(region);
        else
            TPX_delete(region);
    }
    return true;
}

bool QV_world::meets_volume_boxes(const TPX_view_region& region) const
{
    return volume_boxes.empty() || any_meets(volume_boxes, region, res->resabs());
}

bool QV_world::meets_regional_boxes(const TPX_view_region& region) const
{
    return volume_boxes.empty() || any_meets(regional_boxes, region, res->resabs());
}

bool QV_world::regional_extent(QV_box2* union_box, TPX_view_region* out) const
{
    out->near_depth = res->infinity();
    out->far_depth = -res->infinity();
    TPX_view_region* record = nullptr;
    for (std::int32_t i = 0; regional_boxes.examine(&record, i); ++i) {
        union_box->extend_box(record->box, res->resnor());
        out->near_depth = std::min(out->near_depth, record->near_depth);
        out->far_depth = std::max(out->far_depth, record->far_depth);
    }
    out->depth_valid = true;
    return !regional_boxes.empty();
}
