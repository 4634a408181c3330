#pragma once
// Reference B-spline arithmetic for the tests, written from the textbook
// definitions and sharing nothing with the code under test: the Cox-de Boor
// recursion with its derivative rule, and polar forms (blossoms), whose
// values at consecutive knots are the control points that make a B-spline
// reproduce a polynomial exactly.

#include <vector>

namespace bspline_reference {

// The k-th derivative at u of N(i, p) over the knots t, where the degree-0
// function is 1 on the given span only (which fixes the side at a knot and
// extrapolates outside the range). Quotients with a zero knot span count 0.
inline double basis(const std::vector<double>& t, int span, int i, int p, int k, double u)
{
    if (p == 0)
        return k == 0 && i == span ? 1.0 : 0.0;
    const double left = t[i + p] - t[i];
    const double right = t[i + p + 1] - t[i + 1];
    double value = 0.0;
    if (k == 0) {
        if (left != 0.0)
            value += (u - t[i]) / left * basis(t, span, i, p - 1, 0, u);
        if (right != 0.0)
            value += (t[i + p + 1] - u) / right * basis(t, span, i + 1, p - 1, 0, u);
        return value;
    }
    if (left != 0.0)
        value += p * basis(t, span, i, p - 1, k - 1, u) / left;
    if (right != 0.0)
        value -= p * basis(t, span, i + 1, p - 1, k - 1, u) / right;
    return value;
}

// The span of u by a straight walk: the last non-empty span [t[i], t[i+1])
// holding u, or whose end u equals from below when lower is set.
inline int span_of(const std::vector<double>& t, int p, double u, bool lower)
{
    const int last = static_cast<int>(t.size()) - p - 1;
    int found = -1;
    for (int i = p; i < last; ++i) {
        if (t[i] == t[i + 1])
            continue;
        if (found < 0)
            found = i; // below the range: the first non-empty span
        const bool inside = lower ? (t[i] < u && u <= t[i + 1]) : (t[i] <= u && u < t[i + 1]);
        if (inside)
            return i;
        if (u >= t[i + 1])
            found = i; // beyond: the last non-empty span so far
    }
    return found;
}

// Elementary symmetric polynomial e_k of the values.
inline double symmetric(const std::vector<double>& a, int k)
{
    std::vector<double> e(k + 1, 0.0);
    e[0] = 1.0;
    for (double x : a) {
        for (int j = k; j >= 1; --j)
            e[j] += e[j - 1] * x;
    }
    return e[k];
}

inline double choose(int n, int k)
{
    double c = 1.0;
    for (int j = 1; j <= k; ++j)
        c = c * (n - k + j) / j;
    return c;
}

// The blossom of u^k in degree p at the arguments t[i+1]..t[i+p]: the i-th
// control coefficient that reproduces u^k.
inline double power_coefficient(const std::vector<double>& t, int p, int i, int k)
{
    const std::vector<double> args(t.begin() + i + 1, t.begin() + i + p + 1);
    return symmetric(args, k) / choose(p, k);
}

// The j-th derivative of u^k.
inline double power_derivative(int k, int j, double u)
{
    if (j > k)
        return 0.0;
    double f = 1.0;
    for (int m = 0; m < j; ++m)
        f *= k - m;
    double value = f;
    for (int m = 0; m < k - j; ++m)
        value *= u;
    return value;
}

} // namespace bspline_reference
