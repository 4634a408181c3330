#pragma once
// Helpers for angles and periodic parameters.

// Maps a periodic value into the half-open interval between a and b (either
// order); the value comes back unchanged when a equals b.
double KSV3_map_into_range(double value, double a, double b);

// Arc cosine and arc sine of x clamped to [-1, 1], so that rounding just past
// the ends gives the end angle instead of a NaN.
double KSV3_safe_acos(double x);
double KSV3_safe_asin(double x);
