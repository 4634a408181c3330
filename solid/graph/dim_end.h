#pragma once
// KSV3_dim_end: what a dimension keeps for one of its geometries: the
// component the host named, whether the host places the dimension point
// (and its last answer), and the help point when the end needs one.

#include "solid/graph/help_point.h"
#include "solid/journal/call_back_enums.h"

#include <memory>

class KSV3_geometry;

struct KSV3_dim_end {
    KSV3_geometry* geometry = nullptr; // the geometry at this end; not owned
    KSV3_dimension_to component = KSV3_DIMENSION_TO_NOT_SPECIFIED;
    bool host_point = false;
    KSV3_help_points point_status = KSV3_DIM_TO_BOUNDARY;
    std::unique_ptr<KSV3_help_point> help_point; // null when the end needs none
    KSV3_half_space half_space = KSV3_HALF_SPACE_NOT_SPECIFIED; // ordinary or planar
    const KSV3_geometry* planar_reference = nullptr; // the plane of a planar half space; not owned
    bool planar_valid = true;                        // half_space is a valid planar half space
};
