#pragma once
// KSV3_bs3_binomial: the binomial coefficient n over k of the rational
// B-spline quotient rule.

// From a table for n < 8 (0 for k > n); beyond, the falling product divided
// step by step, each division exact.
int KSV3_bs3_binomial(int n, int k) noexcept;
