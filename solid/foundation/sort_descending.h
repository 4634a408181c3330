#pragma once
// Sorting of doubles from largest to smallest, reproducibly (singular values
// are ordered this way before every rank decision).

// Sorts [first, last) in place, largest first; NaN values leave the order unspecified.
void KSV3_sort_descending(double* first, double* last);
