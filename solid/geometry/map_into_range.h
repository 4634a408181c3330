#pragma once
// Periodic ranges and a clamped arc cosine, for angles and periodic
// parameters.

// x shifted by whole periods (hi - lo) into [lo, hi), lo and hi being the
// smaller and larger of a and b; x itself when a equals b.
double KSV3_map_into_range(double x, double a, double b);

// The arc cosine of x clamped to [-1, 1], so rounding never gives NaN.
double KSV3_safe_acos(double x);
