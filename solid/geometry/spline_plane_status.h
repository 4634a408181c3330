#pragma once
// What the control points of a spline curve span: one point, one line or a
// plane (2 is never answered).

enum KSV3_spline_plane_status : int {
    KSV3_SPLINE_PLANE_POINT = 0,
    KSV3_SPLINE_PLANE_LINE = 1,
    KSV3_SPLINE_PLANE_FOUND = 3
};
