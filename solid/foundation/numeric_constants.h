#pragma once
// Numeric constants shared by the 3D solver.

// Ten machine epsilons: the numeric routines call a value negligible when it
// falls below this, scaled by a norm or the largest element of their data.
// Smaller would let rounding noise pass as data; larger would reject badly
// scaled but valid systems.
inline constexpr double KSV3_negligible = 2.220446049250313e-15;

// Square root of the machine epsilon (2^-26), set up when the library loads:
// the relative step of the default finite-difference derivative evaluators.
extern const double KSV3_sqrt_machine_epsilon;
