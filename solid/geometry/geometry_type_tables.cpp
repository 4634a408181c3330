#include "solid/geometry/geometry_type_tables.h"

int rigid_dof_count(std::int32_t type) noexcept
{
    switch (type) {
    case KSV3_GT_POINT:
    case KSV3_GT_PLANE:
    case KSV3_GT_SPHERE:
    case 25:
        return 3;
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_CIRCULAR_PATTERN:
        return 4;
    case KSV3_GT_CIRCLE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return 5;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SET:
    case KSV3_GT_RELATIVE_TRANSFORM:
        return 6;
    case KSV3_GT_LINEAR_PATTERN:
        return 2;
    case 24:
        return 1;
    default:
        return 0;
    }
}

KSV3_geometry_type_bp type_bp_of_type(std::int32_t type) noexcept
{
    switch (type) {
    case KSV3_GT_POINT:
        return 0x1;
    case KSV3_GT_LINE:
        return 0x2;
    case KSV3_GT_CIRCLE:
        return 0x4;
    case KSV3_GT_ELLIPSE:
        return 0x100;
    case KSV3_GT_PLANE:
        return 0x8;
    case KSV3_GT_CYLINDER:
        return 0x10;
    case KSV3_GT_SPHERE:
        return 0x20;
    case KSV3_GT_TORUS:
        return 0x2000;
    case KSV3_GT_CONE:
        return 0x4000;
    case KSV3_GT_PARAMETRIC_CURVE:
        return 0x80;
    case KSV3_GT_SPLINE_CURVE:
        return 0x200;
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return 0x40;
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return 0x8000;
    case KSV3_GT_PARAMETRIC_SURFACE:
        return 0x1000;
    case KSV3_GT_SPLINE_SURFACE:
        return 0x40000;
    case KSV3_GT_SET:
        return 0x100000;
    case KSV3_GT_RELATIVE_TRANSFORM:
        return 0x4000000;
    case KSV3_GT_LINEAR_PATTERN:
        return 0x8000000;
    case KSV3_GT_CIRCULAR_PATTERN:
        return 0x10000000;
    case 24:
        return 0x200000;
    case 25:
        return 0x800000;
    case 26:
        return 0x20000000;
    case 29:
        return 0x2000000;
    case 31:
        return static_cast<KSV3_geometry_type_bp>(0x80000000u);
    default:
        return 0x1000000;
    }
}

int wild_transform_kind(std::int32_t type) noexcept
{
    switch (type) {
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_CIRCULAR_PATTERN:
        return 2;
    case KSV3_GT_PLANE:
        return 1;
    case KSV3_GT_ISO_PARAMETER_CURVE:
    case 19:
    case KSV3_GT_LINEAR_PATTERN:
        return 0;
    default:
        return type >= 23 ? 0 : 3;
    }
}
