#pragma once
// The type codes of solver geometries and geometry values, and the aliases
// under which a geometry can be seen. Only the numbers are fixed; they are
// what the journal, the host and the dispatchers compare.

#include <cstdint>

enum KSV3_geometry_type : std::int32_t {
    KSV3_GT_POINT = 0,
    KSV3_GT_LINE = 1,
    KSV3_GT_CIRCLE = 2,
    KSV3_GT_ELLIPSE = 3,
    KSV3_GT_PLANE = 4,
    KSV3_GT_CYLINDER = 5,
    KSV3_GT_SPHERE = 6,
    KSV3_GT_TORUS = 7,
    KSV3_GT_CONE = 8,
    KSV3_GT_PARAMETRIC_CURVE = 9,
    KSV3_GT_SPLINE_CURVE = 10,
    KSV3_GT_ISO_PARAMETER_CURVE = 11,
    KSV3_GT_SWEEP_SURFACE = 12,
    KSV3_GT_SPIN_SURFACE = 13,
    KSV3_GT_PARAMETRIC_SURFACE = 14,
    KSV3_GT_SPLINE_SURFACE = 15,
    KSV3_GT_SWEEP_SPLINE_SURFACE = 16,
    KSV3_GT_SPIN_SPLINE_SURFACE = 17,
    KSV3_GT_SET = 18,
    KSV3_GT_RELATIVE_TRANSFORM = 20,
    KSV3_GT_LINEAR_PATTERN = 21,
    KSV3_GT_CIRCULAR_PATTERN = 22,
    KSV3_GT_POSITIONED_FRAME = 27,
    KSV3_GT_NONE = 32
};

// How a geometry is seen: by its centre geometry (0 and 1), as a plane, by
// its rigid alias, or as itself.
enum KSV3_alias_type : std::int32_t {
    KSV3_ALIAS_SELF = 0,
    KSV3_ALIAS_CENTRE = 1,
    KSV3_ALIAS_PLANE = 2,
    KSV3_ALIAS_RIGID = 3,
    KSV3_ALIAS_MAJOR_AXIS = 4, // itself, its direction meaning the major axis
    KSV3_ALIAS_WHOLE = 5       // itself
};
