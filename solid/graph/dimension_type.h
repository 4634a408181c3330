#pragma once
// Internal constraint types of dimension nodes, with the codes the journal
// prints. Codes without a printed name are internal to the solver.

#include <cstdint>

enum dimension_type : std::int32_t {
    DISTANCE = 0,
    ANGLE = 1,
    CONCENTRIC = 2,
    RADIUS = 3,
    PARALLEL = 4,
    PERPENDICULAR = 5,
    COINCIDENT = 6,
    TANGENT = 7,
    MAJOR_RADIUS = 10,
    MINOR_RADIUS = 11,
    EQUAL_RADIUS = 12,
    MIDPOINT = 14,
    DEPENDENCE = 15,
    PATTERNED = 16,
    EQUAL_PARAMETER = 17,
    EQUAL_DIRECTION = 19,
    EQUAL_CURVATURE = 20,
    EQUAL_FIRST_DERIVATIVE = 21,
    EQUAL_SECOND_DERIVATIVE = 22,
    CURVE_LENGTH = 25,
    SYMMETRIC = 50,
    HALF_ANGLE = 51,
    COINCIDENT_AROUND_SPINE = 52,
    COINCIDENT_WITH_SPINE = 53,
    EQUAL_HALF_ANGLES = 56,
    EQUAL_RELATIVE_TRANSFORM = 57,
    EQUAL_CURVATURE_VECTOR = 59,
    ANGLE_PLANAR = 60,
    SURFACE_NORMAL = 61,
    PROVISIONAL_62 = 62,
    PATTERN_VALUE_FREEDOM = 63,
    INTERSECT = 100,
    COPLANAR = 101,
    DIRECTED_DISTANCE = 102,
    SYMMETRY = 103,
    AXIS_SYMMETRY = 104,
    PARAMETER1 = 105,
    PARAMETER2 = 106,
    DERIVATIVE1 = 107,
    DERIVATIVE2 = 108,
    DERIV1_DIR = 109,
    DERIV1_LEN = 110,
    CURVATURE = 111,
    MINIMUM_DISTANCE = 112,
    MIDSTAR_END = 113,
    MIDSTAR_CEN = 114,
    SPLINE_CP_COI = 115,
    IDENTICAL = 116,
    CLSTAR_END = 118,
    CLSTAR_CURVE = 119,
    EQUAL_RELATIVE_TRANSFORM_END = 120,
    EQUAL_RELATIVE_TRANSFORM_CEN = 121,
    PATTERN_END = 122,
    PATTERN_CEN = 123,
    RESOLVING_DEPENDENCE = 124,
    RIGIDITY = 125,
    EQUAL_PATTERN_VALUES = 126,
    EQUAL_CURVATURE_DIRECTION = 127,
    EQUAL_DIMENSION_VALUE = 128,
    ARRAY_PATTERN_CEN = 131,
    ARRAY_PATTERN_END = 132
};

// The type a constraint acts as: distances, angles, midpoints, patterns,
// curve lengths, symmetries and relative transforms gather their variants.
dimension_type KSV3_effective_type(dimension_type type) noexcept;

// The journal's name of a type; null for a type without one.
const char* KSV3_enum_to_string(dimension_type type) noexcept;

// The constraints that make derivatives of two curves equal.
bool KSV3_equal_derivative_constraint(dimension_type type) noexcept;
