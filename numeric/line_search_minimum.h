#pragma once
// Minimisation of a scalar function along a step [a, b] (in practice [0, 1]
// of a Newton step): the trial step is halved until its value improves on the
// start, then Brent's minimiser (parabolic interpolation guarded by golden
// sections) narrows in on the minimum. A solver derives from this class and
// supplies the interval, the tolerance and the evaluations; each evaluation
// moves the solver's own state, and the search leaves it at the best point.
// The halving assumes a = 0, which is how the step is always set up.

namespace Tarvo::ksv3::utility::v1 {

class line_search_minimum {
public:
    virtual ~line_search_minimum() = default;

    // Supplies the interval and the values at its ends; false aborts.
    virtual bool start_interval(double* a, double* f_a, double* b, double* f_b) = 0;
    // The position tolerance.
    virtual double tolerance() = 0;
    // The function value at t; the implementation moves its state to t.
    virtual double evaluate(double t) = 0;

    // The latest trial point.
    double last_eval() const { return u; }

protected:
    // Runs the search with at most max_evaluations halvings and rounds
    // together; false only when start_interval fails.
    bool doit(int max_evaluations);

    double a = 0.0; // current interval ends
    double b = 0.0;
    double u = 0.0; // latest trial point
    double v = 0.0; // third best point
    double w = 0.0; // second best point
    double x = 0.0; // best point
    double f_a = 0.0;
    double f_b = 0.0;
    double f_u = 0.0;
    double f_v = 0.0;
    double f_w = 0.0;
    double f_x = 0.0;
    double tol = 0.0; // position tolerance

private:
    void do_step();
    bool quadratic_minimum(double* t) const;
    double parabolic_trial(double t) const;
    double golden_section_trial() const;
};

} // namespace Tarvo::ksv3::utility::v1
