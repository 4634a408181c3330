#pragma once
// KSV3_record_transform: the number (1 to 4) of a record a spline saves its
// control points, knots and plane into and restores them from; other
// numbers name no record. Least form: records are used by number.

#include <cstdint>

enum KSV3_record_transform : std::int32_t {};
