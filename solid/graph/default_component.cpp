#include "solid/graph/default_component.h"

#include "solid/geometry/geometry_type.h"
#include "solid/journal/call_back_enums.h"

#include <initializer_list>

namespace {

bool one_of(std::int32_t type, std::initializer_list<KSV3_geometry_type> types)
{
    for (const KSV3_geometry_type t : types)
        if (type == t)
            return true;
    return false;
}

} // namespace

bool KSV3_default_component(std::int32_t kind, std::int32_t type, KSV3_dimension_to& component)
{
    component = KSV3_DIMENSION_TO_EXTERIOR;
    if (one_of(type, {KSV3_GT_POINT, KSV3_GT_LINE, KSV3_GT_PLANE, KSV3_GT_LINEAR_PATTERN}))
        return true;
    if (type == KSV3_GT_CIRCULAR_PATTERN)
        component = KSV3_DIMENSION_TO_AXIS;
    switch (kind) {
    case KSV3_DISTANCE:
    case KSV3_COINCIDENT:
    case KSV3_TANGENT:
        return false;
    case KSV3_ANGLE:
    case KSV3_PARALLEL:
    case KSV3_PERPENDICULAR:
    case 129: // the solver's own angle kinds
    case 130:
        return type != KSV3_GT_ELLIPSE;
    case KSV3_CONCENTRIC:
        if (one_of(type, {KSV3_GT_CIRCLE, KSV3_GT_ELLIPSE, KSV3_GT_CYLINDER, KSV3_GT_TORUS, KSV3_GT_CONE,
                          KSV3_GT_SPIN_SURFACE, KSV3_GT_SPIN_SPLINE_SURFACE}))
            component = KSV3_DIMENSION_TO_AXIS;
        else if (type == KSV3_GT_SPHERE)
            component = KSV3_DIMENSION_TO_CENTRE_POINT;
        return true;
    case KSV3_COINCIDENT_WITH_SPINE:
        if (type == KSV3_GT_TORUS)
            component = KSV3_DIMENSION_TO_SPINE;
        return true;
    case KSV3_SURFACE_NORMAL:
        if (!one_of(type, {KSV3_GT_CIRCLE, KSV3_GT_CYLINDER, KSV3_GT_TORUS, KSV3_GT_CONE}))
            return false;
        component = KSV3_DIMENSION_TO_AXIS;
        return true;
    default:
        return true;
    }
}
