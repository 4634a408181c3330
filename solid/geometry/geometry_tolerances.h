#pragma once
// Tolerances that do not scale with the model. The floating-point limit is
// ten machine epsilons: a length, sine or derivative below it is zero, and a
// test that passes at the solver's resolution but not at this limit only
// agrees to the resolution (the caller's accuracy level is lowered).

inline constexpr double KSV3_float_limit = 2.220446049250313e-15;
// Its square, for comparing sums of squares.
inline constexpr double KSV3_float_limit_squared = 4.930380657631324e-30;
