#pragma once
// A region of the view: a model box projected into the view, with its range
// of depth along the view. Compute volumes and the faces that reach them are
// kept as such regions, and the hidden-line filters test against them.

#include "kernel/geometry/box2.h"

struct QV_box3;
class QV_resolution;
class QV_transform3;
class QV_view;

struct TPX_view_region {
    // The projection of box (placed by transform, which may be null).
    TPX_view_region(const QV_box3& box, const QV_transform3* transform, const QV_view& view,
                    const QV_resolution& resolution);
    TPX_view_region(const QV_box2& box, double near_depth, double far_depth);

    // In view, the boxes overlap (the round test when other's box is not
    // rectangular); in depth, this region does not lie behind other by more
    // than resabs.
    bool meets(const TPX_view_region& other, double resabs) const;
    bool meets_in_view(const TPX_view_region& other) const;

    QV_box2 box;
    double near_depth;
    double far_depth;
    bool depth_valid = false;
    // The model box was large enough to matter: its diagonal exceeds resabs.
    bool significant = false;
};
