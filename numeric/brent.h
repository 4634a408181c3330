#pragma once
// Brent's zero finder for a scalar function bracketed by [a, b], whose ends
// have values of opposite sign: inverse quadratic interpolation and secant
// steps, guarded by bisection. A solver derives from `brent` and supplies the
// function (`evaluate`), its value tolerance and the initial bracket.
//
// Differences from the textbook method: the position tolerance is relative to
// the current point only (no absolute term), interpolation needs the old end
// to be worse than the current point by more than the value tolerance, and the
// function may report that it has changed, upon which one bracket end is
// evaluated again.

namespace Tarvo::ksv3::utility::v1 {

// The function whose zero is sought.
class brent_enquiry {
public:
    virtual ~brent_enquiry() = default;

    // Computes the function at *x into *f; false when the evaluation failed.
    // When changed is not null, *changed is set true if the function itself
    // has changed since earlier evaluations (values elsewhere are stale).
    virtual bool evaluate(double* x, double* f, bool* changed) = 0;
    // True when f is close enough to zero; by default |f| < tolerance().
    virtual bool converged(double f, double x);
    // The function-value tolerance.
    virtual double tolerance() = 0;
};

// One step of the zero finder at a time, on the bracket it holds.
class brent_stepper : public virtual brent_enquiry {
public:
    enum result {
        root_found = 0,         // a converged point; its position and value are returned
        interval_converged = 1, // the bracket shrank to the position tolerance; b, fb returned
        evaluation_failed = 2,  // an evaluate call failed
        bracket_lost = 3,       // both ends have one sign and neither has converged
        stepped = 4,            // a new point was evaluated
        stepped_refreshed = 5,  // as stepped, and a bracket end was evaluated again
    };

    // The smallest and largest of a, b and c; an output is left unchanged when
    // NaN values make every comparison fail.
    void current_bound(double* low, double* high) const;

protected:
    // Takes one step; on root_found and interval_converged the point and its
    // value are written to x and f (each may be null).
    result take_step(double* x, double* f);

    double d = 0.0;    // current step
    double e = 0.0;    // step before
    double min1 = 0.0; // limits of the interpolation acceptance test
    double min2 = 0.0;
    double p = 0.0; // numerator and denominator of the interpolated step
    double q = 0.0;
    double r = 0.0; // value ratios fb / fc and fb / fa
    double s = 0.0;
    double tol1 = 0.0; // position tolerance of the current step
    double xm = 0.0;   // half the signed bracket width, (c - b) / 2
    double a = 0.0;    // previous point
    double b = 0.0;    // current best point
    double c = 0.0;    // opposite end of the bracket
    double fa = 0.0;
    double fb = 0.0;
    double fc = 0.0;

private:
    result root_at_either_end(double* x, double* f);
    void choose_step(double ftol);
    result refresh_bracket(double* x, double* f);
};

// The whole search: bracket, then steps up to a maximum.
class brent : public brent_stepper {
public:
    enum result {
        root_found = 0,         // a root within `converged` was found
        not_bracketed = 1,      // same strict sign at both ends, or lost before any step
        bracket_lost = 2,       // lost after at least one step
        evaluation_failed = 3,  // initialisation or an evaluation failed
        interval_converged = 4, // shrank to the position tolerance; b is returned
        iteration_limit = 5,    // the maximum number of steps was used
    };

    explicit brent(int max_steps);

    // Runs the search; x, f and steps may each be null. *steps is the number
    // of steps completed before the one that ended the search.
    result doit(double* x, double* f, int* steps);

    // Sets up the bracket: from initial_bracket, evaluating its ends unless
    // it did so itself; false when an evaluation failed.
    virtual bool initialise();
    // Sets *a and *b; true when it has also set *fa and *fb by its own
    // evaluations.
    virtual bool initial_bracket(double* a, double* b, double* fa, double* fb) = 0;

private:
    int m_max_steps;
};

} // namespace Tarvo::ksv3::utility::v1
