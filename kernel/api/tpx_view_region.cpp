#include "kernel/api/tpx_view_region.h"

#include "kernel/foundation/box3.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/view.h"
#include "kernel/foundation/xbox3.h"

TPX_view_region::TPX_view_region(const QV_box3& model_box, const QV_transform3* transform, const QV_view& view,
                                 const QV_resolution& resolution)
    : box(true), near_depth(-resolution.infinity()), far_depth(resolution.infinity())
{
    QV_box3 placed = model_box;
    const QV_xbox3 xbox(placed, transform);
    view.xbox_box(box, xbox);
    // The view widens a range from its start, so it starts empty.
    double nearest = resolution.infinity(), farthest = -resolution.infinity();
    view.depth_range(nearest, farthest, xbox);
    near_depth = nearest;
    far_depth = farthest;
    depth_valid = true;
    significant = box.is_valid() && model_box.diagonal_length() > resolution.resabs();
}

TPX_view_region::TPX_view_region(const QV_box2& box_, double near_depth_, double far_depth_)
    : box(box_), near_depth(near_depth_), far_depth(far_depth_), depth_valid(true), significant(box_.is_valid())
{
}

bool TPX_view_region::meets_in_view(const TPX_view_region& other) const
{
    return other.box.intersect_box(box);
}

bool TPX_view_region::meets(const TPX_view_region& other, double resabs) const
{
    return meets_in_view(other) && near_depth - other.far_depth <= resabs;
}
