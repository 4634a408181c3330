#pragma once
// Constants the kernel computes once at library load and never changes.

// The distance from 1.0 to the next larger double.
extern const double QV_machine_epsilon;
// (sqrt(5) + 1) / 2, for the golden-section steps of the searches.
extern const double QV_golden_ratio;
