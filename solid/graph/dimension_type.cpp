#include "solid/graph/dimension_type.h"

#include <initializer_list>

namespace {

bool one_of(std::int32_t x, std::initializer_list<std::int32_t> set) noexcept
{
    for (const std::int32_t s : set)
        if (x == s)
            return true;
    return false;
}

} // namespace

dimension_type KSV3_effective_type(dimension_type type) noexcept
{
    const std::int32_t t = type;
    if (one_of(t, {0, 2, 6, 7, 53, 64, 100, 101, 102, 112, 116}))
        return DISTANCE;
    if (one_of(t, {1, 4, 5, 129, 130}))
        return ANGLE;
    if (one_of(t, {14, 113, 114}))
        return MIDPOINT;
    if (one_of(t, {16, 62, 122, 123, 131, 132}))
        return PATTERNED;
    if (one_of(t, {25, 118, 119}))
        return CURVE_LENGTH;
    if (one_of(t, {50, 103, 104}))
        return SYMMETRY;
    if (one_of(t, {57, 120, 121}))
        return EQUAL_RELATIVE_TRANSFORM;
    return type;
}

const char* KSV3_enum_to_string(dimension_type type) noexcept
{
    switch (type) {
    case DISTANCE:
        return "DISTANCE";
    case ANGLE:
        return "ANGLE";
    case CONCENTRIC:
        return "CONCENTRIC";
    case RADIUS:
        return "RADIUS";
    case PARALLEL:
        return "PARALLEL";
    case PERPENDICULAR:
        return "PERPENDICULAR";
    case COINCIDENT:
        return "COINCIDENT";
    case TANGENT:
        return "TANGENT";
    case MAJOR_RADIUS:
        return "MAJOR_RADIUS";
    case MINOR_RADIUS:
        return "MINOR_RADIUS";
    case EQUAL_RADIUS:
        return "EQUAL_RADIUS";
    case DEPENDENCE:
        return "DEPENDENCE";
    case PATTERNED:
        return "PATTERNED";
    case EQUAL_PARAMETER:
        return "EQUAL_PARAMETER";
    case EQUAL_DIRECTION:
        return "EQUAL_DIRECTION";
    case EQUAL_CURVATURE:
        return "EQUAL_CURVATURE";
    case EQUAL_FIRST_DERIVATIVE:
        return "EQUAL_FIRST_DERIVATIVE";
    case EQUAL_SECOND_DERIVATIVE:
        return "EQUAL_SECOND_DERIVATIVE";
    case SYMMETRIC:
        return "SYMMETRIC";
    case HALF_ANGLE:
        return "HALF_ANGLE";
    case COINCIDENT_AROUND_SPINE:
        return "COINCIDENT_AROUND_SPINE";
    case COINCIDENT_WITH_SPINE:
        return "COINCIDENT_WITH_SPINE";
    case EQUAL_CURVATURE_VECTOR:
        return "EQUAL_CURVATURE VECTOR";
    case ANGLE_PLANAR:
        return "ANGLE_PLANAR";
    case INTERSECT:
        return "INTERSECT";
    case COPLANAR:
        return "COPLANAR";
    case DIRECTED_DISTANCE:
        return "DIRECTED_DISTANCE";
    case SYMMETRY:
        return "SYMMETRY";
    case AXIS_SYMMETRY:
        return "AXIS_SYMMETRY";
    case PARAMETER1:
        return "PARAMETER1";
    case PARAMETER2:
        return "PARAMETER2";
    case DERIVATIVE1:
        return "DERIVATIVE1";
    case DERIVATIVE2:
        return "DERIVATIVE2";
    case DERIV1_DIR:
        return "DERIV1_DIR";
    case DERIV1_LEN:
        return "DERIV1_LEN";
    case CURVATURE:
        return "CURVATURE";
    case MINIMUM_DISTANCE:
        return "MINIMUM_DISTANCE";
    case IDENTICAL:
        return "IDENTICAL";
    case PATTERN_END:
        return "PATTERN_END";
    case PATTERN_CEN:
        return "PATTERN_CEN";
    case RESOLVING_DEPENDENCE:
        return "RESOLVING_DEPENDENCE";
    case RIGIDITY:
        return "RIGIDITY";
    case EQUAL_CURVATURE_DIRECTION:
        return "EQUAL_CURVATURE DIRECTION";
    case EQUAL_DIMENSION_VALUE:
        return "EQUAL_DIMENSION_VALUE";
    default:
        return nullptr;
    }
}

bool KSV3_equal_derivative_constraint(dimension_type type) noexcept
{
    return one_of(type, {19, 20, 21, 22, 59, 107, 108, 111, 127});
}
