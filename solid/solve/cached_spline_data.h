#pragma once
// KSV3_cached_spline_data: which kept copy of a spline's data a computation
// pass writes: 0 before a drag or re-evaluation starts, 1 intermediate,
// 2 normal, 3 jiggled, 4 jiggled dimension. Least form: the kinds are used
// by number until the computation passes name them.

#include <cstdint>

enum KSV3_cached_spline_data : std::int32_t {};
