// Whether a geometry node is of a kind seen through a parametrisation.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"

bool KSV3_g_node::an_alias_parametric() const noexcept
{
    switch (type()) {
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return true;
    default:
        return false;
    }
}
