#pragma once
// A scalar equation in one parameter, as the one-dimensional solvers see it.

class QV_1d_equation {
public:
    virtual ~QV_1d_equation() = default;
    // Whether evaluate can give n derivatives.
    virtual bool can_evaluate(int n) const = 0;
    // out[0] the value at t and, for n >= 1, out[1] the derivative; false
    // when the equation cannot be evaluated there.
    virtual bool evaluate(double t, int n, double* out) = 0;
};
